// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QtTest>

namespace {

// The environment of a console with no display of any kind.
QProcessEnvironment WithoutDisplay()
{
    // Starting from the whole environment keeps things like PATH for the program. QT_QPA_PLATFORM
    // goes too: if the test run itself had it set to "offscreen", the program would inherit it and
    // have a platform after all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace

// Each test runs the built program as a child process and judges it from outside, by its output,
// its exit status and whether it is still running. Qt Test calls a slot once for each row of the
// _data slot of the same name, and QFETCH finds a column by its exact name and type, so both must
// change together.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void otherArgumentsOpenTheWindow_data();
    void otherArgumentsOpenTheWindow();
    void saysWhyNoWindowOpens_data();
    void saysWhyNoWindowOpens();
    void passesOnQtsMessagesWhenTheWindowOpens();
};

void CommandLineTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // a regular expression for the whole output

    // A regular expression: \S* lets a path stand before the program's name, .* covers the
    // description, over several lines if need be, and " +" leaves the column spacing free.
    const QString help = QStringLiteral(
        "Usage: \\S*tavrano \\[options\\]\n.*\n"
        "Options:\n  -h, --help +Shows this help.\n  -v, --version +Shows the version.\n");
    // Literal text, so the rows escape it; otherwise each dot of the version would match any
    // character.
    const QString version = QStringLiteral("tavrano ") + QStringLiteral(TAVRANO_VERSION) + u'\n';
    QTest::newRow("--help") << QStringList { QStringLiteral("--help") } << help;
    QTest::newRow("-h") << QStringList { QStringLiteral("-h") } << help;
    QTest::newRow("--version") << QStringList { QStringLiteral("--version") }
                               << QRegularExpression::escape(version);
    QTest::newRow("-v") << QStringList { QStringLiteral("-v") }
                        << QRegularExpression::escape(version);
    QTest::newRow("beside Qt's and unknown options") << QStringList { QStringLiteral("-style"),
        QStringLiteral("fusion"), QStringLiteral("--frobnicate"), QStringLiteral("--version") }
                                                     << QRegularExpression::escape(version);
}

void CommandLineTest::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(QStringLiteral(TAVRANO_PROGRAM), arguments);
    // A program that opened a window instead of answering would still be running here and fail on
    // the timeout.
    QVERIFY(program.waitForFinished(20000));

    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));
    // Anchored at both ends, so a stray line before or after the expected text fails the match.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(expected),
        QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(whole.match(output).hasMatch(), qPrintable(output));
    QCOMPARE(errors, QString());
}

void CommandLineTest::otherArgumentsOpenTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList { QStringLiteral("--frobnicate") };
    QTest::newRow("file name") << QStringList { QStringLiteral("exercise.txt") };
    // One dash and a word with a 'v' in it: Qt's option, not the version.
    QTest::newRow("Qt's -reverse") << QStringList { QStringLiteral("-reverse") };
}

void CommandLineTest::otherArgumentsOpenTheWindow()
{
    QFETCH(QStringList, arguments);
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay();
    // Qt's offscreen platform opens windows without a display, so this also runs on a machine that
    // has none.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRANO_PROGRAM), arguments);
    // Without this check a program that could not be started would pass the next one, since
    // waitForFinished returns false for it as well.
    QVERIFY(program.waitForStarted());

    // The program runs its window until it is closed; a second is ample to
    // see that it did not answer and end instead.
    QVERIFY2(!program.waitForFinished(1000), qPrintable(QString::fromLocal8Bit(program.readAll())));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // Nobody closes the window, so the program is ended by force; waiting afterwards keeps
    // QProcess from being destroyed while its process still runs.
    program.kill();
    program.waitForFinished();
}

void CommandLineTest::saysWhyNoWindowOpens_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("variable"); // NAME=VALUE set for the program, or empty
    QTest::addColumn<QString>("cause"); // what its line must say

    const QString noDisplay = QStringLiteral("no display (DISPLAY is not set)");
    QTest::newRow("no display") << QStringList {} << QString() << noDisplay;
    // Naming a real platform must not shift the blame to the variable: the cause is still the
    // missing display.
    QTest::newRow("Qt's X platform by name")
        << QStringList {} << QStringLiteral("QT_QPA_PLATFORM=xcb") << noDisplay;
    // No X server listens on a display of so high a number.
    QTest::newRow("a display that does not answer")
        << QStringList {} << QStringLiteral("DISPLAY=:4097")
        << QStringLiteral("no connection to the display :4097");
    // This row and the next ask for the same platform in two ways; the line must name the one used
    // and how to undo it.
    QTest::newRow("-platform nonsense")
        << QStringList { QStringLiteral("-platform"), QStringLiteral("nonsense") } << QString()
        << QStringLiteral("\"nonsense\" that -platform asks for; leave out -platform");
    QTest::newRow("QT_QPA_PLATFORM=nonsense")
        << QStringList {} << QStringLiteral("QT_QPA_PLATFORM=nonsense")
        << QStringLiteral("\"nonsense\" that QT_QPA_PLATFORM asks for; unset QT_QPA_PLATFORM");
}

void CommandLineTest::saysWhyNoWindowOpens()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, variable);
    QFETCH(QString, cause);
    QProcessEnvironment environment = WithoutDisplay();
    // Splits at the first "=", so a value may hold more of them: "DISPLAY=:4097" sets DISPLAY to
    // ":4097".
    if (!variable.isEmpty())
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRANO_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));

    // One line, and the status the manual page gives: no abort of Qt's.
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 1, qPrintable(errors));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // A single line break that is also the last character means exactly one line; a second message
    // from Qt would add another.
    QVERIFY2(errors.startsWith(QStringLiteral("tavrano: cannot open a window: "))
            && errors.count(u'\n') == 1 && errors.endsWith(u'\n'),
        qPrintable(errors));
    QVERIFY2(errors.contains(cause), qPrintable(errors));
}

// The program holds Qt's messages back while Qt opens the display, to say in
// one line why it cannot; once the window can open they go out.
void CommandLineTest::passesOnQtsMessagesWhenTheWindowOpens()
{
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // A style that does not exist makes Qt complain by name without keeping the window from
    // opening.
    program.start(QStringLiteral(TAVRANO_PROGRAM),
        { QStringLiteral("-style"), QStringLiteral("no-such-style") });
    QVERIFY(program.waitForStarted());
    QVERIFY(!program.waitForFinished(1000));
    program.kill();
    program.waitForFinished();
    // Read once the program has ended, so that everything it wrote has arrived; QProcess keeps the
    // output after the exit.
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("no-such-style")), qPrintable(errors));
}

// Runs the tests with a QCoreApplication, so the test program needs no display itself.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline-test.moc"
