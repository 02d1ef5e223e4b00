#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace tavrano {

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

} // namespace tavrano
