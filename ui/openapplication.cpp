// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openapplication.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tavrano {
namespace {

    struct HeldMessage {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    // The message handler is a plain function: what it needs lives here while
    // the application is made.
    QtMessageHandler qtHandler = nullptr;
    std::vector<HeldMessage> heldMessages;
    QString noWindowLine;

    std::string Copied(const char* text)
    {
        return text ? text : "";
    }

    void ReplayHeldMessages()
    {
        for (const HeldMessage& held : heldMessages) {
            const QMessageLogContext context(
                held.file.c_str(), held.line, held.function.c_str(), held.category.c_str());
            qtHandler(held.type, context, held.text);
        }
        heldMessages.clear();
    }

    void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtFatalMsg) {
            heldMessages.push_back({ type, Copied(context.file), context.line,
                Copied(context.function), Copied(context.category), text });
            return;
        }
        // Qt names its platform only once it has started one.
        if (QGuiApplication::platformName().isEmpty()) {
            std::fputs(qPrintable(noWindowLine + u'\n'), stderr);
            std::fflush(stderr);
            std::_Exit(kNoWindowStatus);
        }
        // Any other fatal message ends the program as Qt ends it, after the rest.
        ReplayHeldMessages();
        qtHandler(type, context, text);
    }

    // What the user asked Qt for, as Qt reads it: -platform NAME (or --platform)
    // on the command line, before QT_QPA_PLATFORM; the name up to its options.
    struct AskedPlatform {
        QString name;
        QString askedBy;
        QString undo;
    };

    AskedPlatform PlatformAskedFor(int argc, char** argv)
    {
        AskedPlatform asked;
        const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM");
        if (!fromEnvironment.isEmpty())
            asked = { fromEnvironment, QStringLiteral("QT_QPA_PLATFORM"),
                QStringLiteral("unset QT_QPA_PLATFORM") };
        for (int i = 1; i + 1 < argc; ++i) {
            const QByteArray argument(argv[i]);
            if (argument == "-platform" || argument == "--platform") {
                const QString option = QString::fromLatin1(argument);
                asked = { QString::fromLocal8Bit(argv[i + 1]), option, u"leave out " % option };
            }
        }
        asked.name = asked.name.section(u':', 0, 0);
        return asked;
    }

    // Says why no window opened and what to do, for the platform asked for or
    // else the X display, which is what Debian's Qt opens by default.
    QString NoWindowLine(int argc, char** argv)
    {
        const QString start = QStringLiteral("tavrano: cannot open a window: ");
        const AskedPlatform asked = PlatformAskedFor(argc, argv);
        if (!asked.name.isEmpty() && asked.name != QLatin1String("xcb")) {
            return start % QStringLiteral("Qt cannot start the platform \"") % asked.name
                % QStringLiteral("\" that ") % asked.askedBy % QStringLiteral(" asks for; ")
                % asked.undo % QStringLiteral(" in a desktop session");
        }
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty()) {
            return start
                % QStringLiteral(
                    "no display (DISPLAY is not set); start it from a desktop session");
        }
        return start % QStringLiteral("no connection to the display ") % display
            % QStringLiteral(" (DISPLAY); start it from a desktop session");
    }

} // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv)
{
    // Where a developer asks Qt to abort on its warnings, a held one would be
    // lost in the abort.
    if (qEnvironmentVariableIsSet("QT_FATAL_WARNINGS")
        || qEnvironmentVariableIsSet("QT_FATAL_CRITICALS"))
        return std::make_unique<QApplication>(argc, argv);
    noWindowLine = NoWindowLine(argc, argv);
    qtHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    ReplayHeldMessages();
    return application;
}

} // namespace tavrano
