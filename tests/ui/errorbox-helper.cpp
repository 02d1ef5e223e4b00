// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the error box in a process of its own, so that a test can watch the
// box end the program. The argument says how:
//   ok      a failure; "&OK" is pressed and the program goes on
//   abort   a failure; "Abort" is pressed
//   ok-long, abort-long  the same with a message too long for a message box
//   nested  a failure, and a second one while its box is open
//   window  "Answer" in the window with a text that is not a number in
//           edForceC; "Abort" is pressed
// It prints the box's title, and "continued" once the failure has returned.

#include "boxes/eventguard.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

bool AnswerErrorBox(const QString& mode)
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box)
        return false;
    std::printf("title:%s\n", box->windowTitle().toUtf8().constData());
    std::fflush(stdout);
    if (mode == u"nested") {
        tavrano::RunGuarded(nullptr, [] { throw std::runtime_error("Second failure"); });
        return true;
    }
    const QString caption
        = mode.startsWith(u"ok") ? QStringLiteral("&OK") : QStringLiteral("Abort");
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == caption)
            button->click();
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (AnswerErrorBox(mode))
            poll.stop();
    });
    poll.start(10);

    if (mode == u"window") {
        TfMain window(1);
        window.show();
        auto* button = window.findChild<QPushButton*>(QStringLiteral("btExercise"));
        button->click();
        window.findChild<QLineEdit*>(QStringLiteral("edForceC"))->setText(QStringLiteral("abc"));
        button->click();
    } else {
        const std::string message
            = mode.endsWith(u"-long") ? std::string(20000, '7') : "First failure";
        tavrano::RunGuarded(nullptr, [&] { throw std::runtime_error(message); });
    }
    std::printf("continued\n");
    return 3;
}
