#pragma once

// Drives the program's modal boxes from a test as a user would: waits for the
// open box, reads it, and answers it.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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

inline QStringList ButtonTexts(QMessageBox* box)
{
    // In the order the user sees them, left to right.
    auto buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList texts;
    for (auto* button : buttons)
        texts << button->text();
    return texts;
}

// What a test reads from an open message box.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    Qt::TextFormat format = Qt::AutoText;
    QRect geometry;
    QRect screen;

    void Read(QWidget* widget)
    {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = ButtonTexts(box);
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        format = box->textFormat();
        geometry = box->frameGeometry();
        screen = box->screen()->availableGeometry();
    }
};

inline const QString kReportTail = QStringLiteral(
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

} // namespace boxdriver
