#include "applicationicon.h"
#include "commandline.h"
#include "localeformat.h"
#include "mainwindow.h"

#include <QApplication>

// Takes no argument of its own beyond --help and --version; Qt's platform
// options are Qt's.
int main(int argc, char* argv[])
{
    if (const auto status = tavrano::AnswerInformationOptions(argc, argv))
        return *status;
    QApplication app(argc, argv);
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrano"));
    QApplication::setWindowIcon(tavrano::ApplicationIcon());
    tavrano::FollowSystemLocale();

    TfMain fMain;
    fMain.show();
    return app.exec();
}
