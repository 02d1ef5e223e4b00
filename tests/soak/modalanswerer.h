// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Answers every modal box of the program as a pupil who reads it and clicks
// "&OK", for as long as it lives; it counts the boxes by their icon.

#include "boxdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace tavrano::soak {

class ModalAnswerer : public QObject {
public:
    int errorBoxes = 0;
    int informationBoxes = 0;
    // Runs on every box just before it is answered.
    std::function<void(QWidget*)> onBox;

    ModalAnswerer()
    {
        connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::AnswerOpenBox);
        poll_.start(1);
    }

private:
    void AnswerOpenBox()
    {
        QWidget* box = QApplication::activeModalWidget();
        // Clicking hides the box at once, so each box is answered once.
        if (!box || !box->isVisible())
            return;
        boxdriver::SeenBox seen;
        seen.Read(box);
        if (seen.icon == QMessageBox::Critical)
            ++errorBoxes;
        else
            ++informationBoxes;
        if (onBox)
            onBox(box);
        if (QAbstractButton* ok = boxdriver::ButtonWithText(box, QStringLiteral("&OK")))
            ok->click();
    }

    QTimer poll_;
};

} // namespace tavrano::soak
