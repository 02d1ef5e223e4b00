// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives the program's modal boxes from a test as a user would: waits for the
// open box, reads it, and answers it.

#include "boxes/longtextbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace boxdriver {

// How a test answers a box, as a user would.
enum class Answer { ClickOk, ClickCancel, Enter, Escape, CloseBox };

// Runs `answer` on the next modal box as soon as it is open and active. A box
// still open a while after the answer is closed by force, so that a fault
// shows as a failed check instead of a hang; `closedByForce` tells.
class ModalAnswer {
public:
    ModalAnswer() = default;
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;
    ~ModalAnswer() { delete poll_; }

    bool opened = false;
    bool closedByForce = false;

    // `previous` is a box still open that is not the one to answer.
    void Arm(std::function<void(QWidget*)> answer, QWidget* previous = nullptr)
    {
        delete poll_;
        poll_ = new QTimer;
        QObject::connect(
            poll_, &QTimer::timeout, poll_, [this, answer, previous = QPointer<QWidget>(previous)] {
                // Keys go where a user's would only once the box is active.
                QWidget* box = QApplication::activeModalWidget();
                if (!box || box != QApplication::activeWindow() || box == previous.data())
                    return;
                poll_->stop();
                opened = true;
                answer(box);
                QTimer::singleShot(2000, box, [this, box = QPointer<QWidget>(box)] {
                    if (auto* dialog = qobject_cast<QDialog*>(box.data());
                        dialog && dialog->isVisible()) {
                        closedByForce = true;
                        dialog->done(QDialog::Rejected);
                    }
                });
            });
        poll_->start(5);
    }

private:
    QPointer<QTimer> poll_;
};

inline QAbstractButton* ButtonWithText(QWidget* box, const QString& text)
{
    for (auto* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline void Give(QWidget* box, Answer answer)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
    switch (answer) {
    case Answer::ClickOk:
        QTest::mouseClick(ButtonWithText(box, QStringLiteral("&OK")), Qt::LeftButton);
        break;
    case Answer::ClickCancel:
        QTest::mouseClick(ButtonWithText(box, QStringLiteral("Cancel")), Qt::LeftButton);
        break;
    case Answer::Enter:
        QTest::keyClick(target, Qt::Key_Return);
        break;
    case Answer::Escape:
        QTest::keyClick(target, Qt::Key_Escape);
        break;
    case Answer::CloseBox:
        box->close();
        break;
    }
}

// The buttons the user sees, left to right.
inline QList<QPushButton*> ShownButtons(QWidget* box)
{
    QList<QPushButton*> buttons;
    for (auto* button : box->findChildren<QPushButton*>()) {
        if (button->isVisible())
            buttons.append(button);
    }
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return buttons;
}

// What a test reads from an open message box: a QMessageBox, or the box of
// the program's own for a text too long for one, whose view shows the text.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    Qt::TextFormat format = Qt::AutoText;
    QRect geometry;
    QRect screen;
    bool scrolls = false; // the text is in a view that scrolls

    void Read(QWidget* widget)
    {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            text = box->text();
            icon = box->icon();
            format = box->textFormat();
        } else if (auto* box = qobject_cast<tavrano::LongTextBox*>(widget)) {
            auto* view = box->findChild<QPlainTextEdit*>();
            QVERIFY(view && view->isVisible());
            text = view->toPlainText();
            icon = box->icon();
            format = Qt::PlainText;
            scrolls = true;
        } else {
            QFAIL("the open box is no message box");
        }
        title = widget->windowTitle();
        for (QPushButton* button : ShownButtons(widget)) {
            buttons << button->text();
            if (button->isDefault())
                defaultButton = button->text();
        }
        geometry = widget->frameGeometry();
        screen = widget->screen()->availableGeometry();
    }
};

inline const QString kReportTail = QStringLiteral(
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

} // namespace boxdriver
