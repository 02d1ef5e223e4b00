// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QSize>
#include <QStringList>

namespace tavrano {

// A modal message box for a text too long for QMessageBox, which grows with
// its text past the screen's edge: the icon, the text as given in a view as
// wide as given and as tall as the text needs, up to the height given, that
// wraps (between words, or within a word too long for a line) and scrolls,
// and a row of buttons in the order given. exec() returns the index of the button pressed; the
// first is the default button, and Escape and the close box press it too.
class LongTextBox : public QDialog {
    Q_OBJECT

public:
    LongTextBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
        QSize textSize, const QStringList& buttons);

    QMessageBox::Icon icon() const { return icon_; }

private:
    QMessageBox::Icon icon_;
};

} // namespace tavrano
