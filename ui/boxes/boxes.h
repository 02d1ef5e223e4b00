// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <string_view>

class QWidget;

namespace tavrano {

// Every box is modal and owned by the given window, or by the active window
// when that is null. Texts are shown as plain text; CR LF, CR and LF each
// start a new line.

// A modal information box with one "&OK" button; returns when it is closed.
void ShowInformation(QWidget* parent, const QString& caption, const QString& text);

// A modal one-line input dialog, centred on the screen: the edited text after
// "&OK", untrimmed and possibly empty; nothing after "Cancel", Escape or the
// close box.
std::optional<QString> AskText(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText);

// The error box of the event guard, titled with the application's title.
// "&OK", Enter, Escape and the close box return; "Abort" ends the program at
// once with exit status 0, and so does a failure reported while an error box
// is already open. The message is the program's own UTF-8 text.
void ReportFailure(QWidget* parent, std::string_view message);

// The title the desktop gives a program that sets none: the executable's file
// name without its folder and without its extension.
QString ApplicationTitle(const QString& executablePath);

} // namespace tavrano
