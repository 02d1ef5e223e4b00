// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QtTest>

namespace {

// The environment of a console with no display of any kind.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void otherArgumentsOpenTheWindow_data();
    void otherArgumentsOpenTheWindow();
};

void CommandLineTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // a regular expression for the whole output

    const QString help = QStringLiteral(
        "Usage: \\S*tavrano \\[options\\]\n.*\n"
        "Options:\n  -h, --help +Shows this help.\n  -v, --version +Shows the version.\n");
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
    QVERIFY(program.waitForFinished(20000));

    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));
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
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRANO_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());

    // The program runs its window until it is closed; a second is ample to
    // see that it did not answer and end instead.
    QVERIFY2(!program.waitForFinished(1000), qPrintable(QString::fromLocal8Bit(program.readAll())));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    program.kill();
    program.waitForFinished();
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline-test.moc"
