#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tavrano {

// A modal information box with one "&OK" button; returns when it is closed.
void ShowInformation(QWidget* parent, const QString& caption, const QString& text);

// A modal one-line input dialog: the edited text after "&OK", nothing after
// "Cancel", Escape or the close box.
std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& defaultText);

// The error box of the event guard. "&OK" returns; "Abort" ends the program
// at once with exit status 0.
void ReportFailure(QWidget* parent, const QString& message);

} // namespace tavrano
