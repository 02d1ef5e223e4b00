// Opens the error box in a process of its own, so that a test can watch the
// box end the program. The argument says how the box is answered:
//   ok      presses "&OK"; the program goes on
//   abort   presses "Abort"
//   nested  fails again while the box is open
// It prints the box's title, and "continued" if the failure returned.

#include "eventguard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    auto answer = [mode] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        std::printf("title:%s\n", box->windowTitle().toUtf8().constData());
        std::fflush(stdout);
        if (mode == u"nested") {
            tavrano::RunGuarded(nullptr, [] { throw std::runtime_error("Second failure"); });
            return true;
        }
        const QString caption = mode == u"abort" ? QStringLiteral("Abort") : QStringLiteral("&OK");
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == caption)
                button->click();
        }
        return true;
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (answer())
            poll.stop();
    });
    poll.start(10);

    tavrano::RunGuarded(nullptr, [] { throw std::runtime_error("First failure"); });
    std::printf("continued\n");
    return 3;
}
