// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Palettes as desktops give them, taken from Qt's platform themes.

#include <QPalette>

namespace sample {

inline QPalette Make(QColor window, QColor windowText, QColor base, QColor text, QColor highlight,
    QColor highlightedText)
{
    QPalette palette(windowText, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, windowText);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    return palette;
}

// Qt's own light palette, which Qt 6.4's GTK theme gives for Adwaita and
// for both GTK high-contrast themes.
inline QPalette Light()
{
    return Make(QColor(0xef, 0xef, 0xef), Qt::black, Qt::white, Qt::black, QColor(0x30, 0x8c, 0xc6),
        Qt::white);
}

// Qt 6.4's GTK theme for Adwaita:dark.
inline QPalette Dark()
{
    return Make(QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x24, 0x24, 0x24),
        QColor(0xf0, 0xf0, 0xf0), QColor(0x30, 0x8c, 0xc6), QColor(0xf0, 0xf0, 0xf0));
}

// Qt 6.8's GTK theme for Adwaita:dark, with a deep highlight.
inline QPalette DarkDeepHighlight()
{
    return Make(QColor(0x32, 0x32, 0x32), Qt::white, QColor(0x32, 0x32, 0x32), Qt::white,
        QColor(0x15, 0x53, 0x9e), Qt::white);
}

// Qt 6.8's GTK theme for HighContrast: its selection is an ordinary one.
inline QPalette GtkHighContrast()
{
    return Make(QColor(0xfe, 0xfe, 0xfd), Qt::black, QColor(0xfe, 0xfe, 0xfd), Qt::black,
        QColor(0x1b, 0x6a, 0xcb), Qt::white);
}

// A KDE colour scheme of high contrast, white and yellow on black.
inline QPalette KdeHighContrast()
{
    return Make(Qt::black, Qt::white, Qt::black, Qt::white, QColor(0xff, 0xd0, 0x00), Qt::black);
}

} // namespace sample
