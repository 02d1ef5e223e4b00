// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPalette>

// The background a field shows now.
inline QColor Base(const QLineEdit* edit)
{
    return edit->palette().color(QPalette::Base);
}

// The background the style gives a field, which one without a colour of its
// own shows.
inline QColor StyleBase(const QLineEdit* edit)
{
    return QApplication::palette(edit).color(QPalette::Base);
}
