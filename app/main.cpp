// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "applicationicon.h"
#include "bootclock.h"
#include "localeformat.h"
#include "look/designscale.h"
#include "look/desktoplook.h"
#include "mainwindow.h"
#include "openapplication.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// Answers -h/--help and -v/--version on standard output, without opening a
// display, and gives the exit status; nothing when neither is asked for.
std::optional<int> AnswerInformationOptions(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options are words after one dash: -reverse is read whole, never
    // as the letters -r -e -v ..., of which one would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Drill in the physics of uniform circular motion: opens the exercise "
                       "window.\nQt's own options, such as -platform or -style, go to Qt;\n"
                       "any other argument is ignored."));
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Shows this help."));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Shows the version."));
    parser.addOptions({ help, version });
    // Unknown options are no error here; the parser only looks for these two.
    parser.parse(arguments);
    if (!parser.isSet(help) && !parser.isSet(version))
        return std::nullopt;

    // A core application, unlike the window's, needs no display; the help's
    // usage line takes the program's name from it.
    QCoreApplication core(argc, argv);
    const QString text = parser.isSet(help)
        ? parser.helpText()
        : QStringLiteral("tavrano %1\n").arg(QStringLiteral(TAVRANO_VERSION));
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

// Takes no argument of its own beyond --help and --version; Qt takes its own
// options (-platform, -style, ...) and the program ignores the rest.
int main(int argc, char* argv[])
{
    if (const auto status = AnswerInformationOptions(argc, argv))
        return *status;
    tavrano::UseWholeDevicePixelRatios();
    const auto application = tavrano::OpenApplication(argc, argv);
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrano"));
    QApplication::setWindowIcon(tavrano::ApplicationIcon());
    tavrano::FollowDesktopLook();
    tavrano::FollowSystemLocale();
    // Before the window is made, whose texts are translated as it is built.
    tavrano::FollowMessageLanguage();

    TfMain fMain(tavrano::MillisecondsSinceBoot());
    fMain.show();
    return QApplication::exec();
}
