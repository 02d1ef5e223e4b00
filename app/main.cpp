#include "applicationicon.h"
#include "localeformat.h"
#include "mainwindow.h"

#include <QApplication>

// Takes no argument of its own; Qt's platform options are Qt's.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(tavrano::ApplicationIcon());
    tavrano::FollowSystemLocale();

    TfMain fMain;
    fMain.show();
    return app.exec();
}
