#include "applicationicon.h"
#include "bootclock.h"
#include "designscale.h"
#include "localeformat.h"
#include "mainwindow.h"

#include <QApplication>

// Takes no argument of its own; Qt's platform options are Qt's.
int main(int argc, char* argv[])
{
    tavrano::UseWholeDevicePixelRatios();
    QApplication app(argc, argv);
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrano"));
    QApplication::setWindowIcon(tavrano::ApplicationIcon());
    tavrano::FollowSystemLocale();

    TfMain fMain(tavrano::MillisecondsSinceBoot());
    fMain.show();
    return app.exec();
}
