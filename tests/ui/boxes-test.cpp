// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxes/boxes.h"
#include "boxes/eventguard.h"

#include "boxdriver.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace tavrano;
using namespace boxdriver;

// Opens the program's modal boxes for real and answers them as a user would, then checks what was
// shown and what came back. A modal call blocks in an event loop of its own, so a test arms a
// ModalAnswer first; its timer reads and answers the box from inside that loop, and the checks run
// once the call has returned. Answers that end the process are tried in a helper run as a child,
// judged by its exit code and output. Tests with a _data method run once for each row it adds.
class BoxesTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();

    void informationBox_data();
    void informationBox();
    void informationLines_data();
    void informationLines();

    void askTextResult_data();
    void askTextResult();
    void askTextOpens();

    void errorBox();
    void errorBoxReturns_data();
    void errorBoxReturns();
    void errorBoxFitsOnScreen();
    void guardSkipsRestOfHandler();
    void guardReportsUnknownFailure();

    void errorBoxEndsProgram_data();
    void errorBoxEndsProgram();
};

void BoxesTest::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("windows path") << QStringLiteral("C:\\Programs\\drill.exe")
                                  << QStringLiteral("drill");
    // Only the last point starts the extension, so "my.drill.exe" loses ".exe" and keeps
    // "my.drill".
    QTest::newRow("two points") << QStringLiteral("C:\\Programs\\my.drill.exe")
                                << QStringLiteral("my.drill");
    QTest::newRow("no point") << QStringLiteral("/usr/bin/tavrano") << QStringLiteral("tavrano");
    // The point in "v1.0" belongs to a folder. A cut at the last point of the whole path would
    // leave "v1" here instead of the file's name.
    QTest::newRow("point in folder only")
        << QStringLiteral("/opt/v1.0/tavrano") << QStringLiteral("tavrano");
    // The colon ends the drive part just as a slash or backslash ends a folder, so "C:" must not
    // stay in the title.
    QTest::newRow("drive without folder")
        << QStringLiteral("C:drill.exe") << QStringLiteral("drill");
    QTest::newRow("mixed separators")
        << QStringLiteral("C:/a\\b/drill.exe") << QStringLiteral("drill");
    QTest::newRow("bare name") << QStringLiteral("drill.exe") << QStringLiteral("drill");
    QTest::newRow("trailing point") << QStringLiteral("/bin/drill.") << QStringLiteral("drill");
    // The only point is the first character of the name, so nothing is left before it and the
    // title is empty.
    QTest::newRow("only an extension") << QStringLiteral("/bin/.drill") << QString();
}

void BoxesTest::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

void BoxesTest::informationBox_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("OK clicked") << Answer::ClickOk;
    QTest::newRow("Enter") << Answer::Enter;
    QTest::newRow("Escape") << Answer::Escape;
    QTest::newRow("close box") << Answer::CloseBox;
}

void BoxesTest::informationBox()
{
    QFETCH(Answer, answer);
    ModalAnswer modal;
    SeenBox seen;
    // The lambda may capture these locals by reference because the call below does not return
    // until the box has closed. Reading comes before answering: once the box is hidden its buttons
    // no longer count as visible, and the list of buttons would come out empty.
    modal.Arm([&](QWidget* box) {
        seen.Read(box);
        Give(box, answer);
    });
    ShowInformation(nullptr, QStringLiteral("Tavrano"), QStringLiteral("Right: 3 of 5"));

    // Shows that the lambda ran; without it the values in seen would be mere defaults.
    QVERIFY(modal.opened);
    QVERIFY2(!modal.closedByForce, "the box did not close");
    QCOMPARE(seen.title, QStringLiteral("Tavrano"));
    QCOMPARE(seen.text, QStringLiteral("Right: 3 of 5"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QStringList { QStringLiteral("&OK") });
    QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
}

void BoxesTest::informationLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Each CR LF pair becomes one LF: the three pairs in this text give three breaks, two of them
    // in a row before "c".
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n\r\nc") << QStringLiteral("a\nb\n\nc");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("lone LF") << QStringLiteral("a\nb") << QStringLiteral("a\nb");
    // Only CR followed by LF is a pair. In the opposite order each character is a break by itself,
    // so "a" and "b" end up with an empty line between them.
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a\n\nb");
    // With automatic format detection Qt could take the tags for rich text and show a bold x,
    // hence the check for PlainText in the test.
    QTest::newRow("markup shown as typed")
        << QStringLiteral("<b>x</b> &amp;") << QStringLiteral("<b>x</b> &amp;");
}

void BoxesTest::informationLines()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    ModalAnswer modal;
    SeenBox seen;
    modal.Arm([&](QWidget* box) {
        seen.Read(box);
        Give(box, Answer::Escape);
    });
    ShowInformation(nullptr, QStringLiteral("Tavrano"), text);

    QCOMPARE(seen.text, shown);
    QCOMPARE(seen.format, Qt::PlainText);
}

void BoxesTest::askTextResult_data()
{
    QTest::addColumn<QString>("typed"); // replaces the selected default text; null types nothing
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<std::optional<QString>>("result");
    // An empty optional means the dialog was given up, which differs from any accepted text, even
    // an empty one.
    const std::optional<QString> none;
    QTest::newRow("default kept, OK")
        << QString() << Answer::ClickOk << std::optional(QStringLiteral("10"));
    QTest::newRow("typed, OK") << QStringLiteral("20") << Answer::ClickOk
                               << std::optional(QStringLiteral("20"));
    QTest::newRow("typed, Enter") << QStringLiteral("7") << Answer::Enter
                                  << std::optional(QStringLiteral("7"));
    // The text comes back untrimmed, with the blank on either side of the 7.
    QTest::newRow("blanks kept") << QStringLiteral(" 7 ") << Answer::Enter
                                 << std::optional(QStringLiteral(" 7 "));
    QTest::newRow("typed, Escape") << QStringLiteral("20") << Answer::Escape << none;
    QTest::newRow("typed, close box") << QStringLiteral("20") << Answer::CloseBox << none;
}

void BoxesTest::askTextResult()
{
    QFETCH(QString, typed);
    QFETCH(Answer, answer);
    QFETCH(std::optional<QString>, result);
    ModalAnswer modal;
    modal.Arm([&](QWidget* dialog) {
        // The keys go to the widget with the focus. Since the default "10" is selected there,
        // typing "20" replaces it; without the selection the result would hold the digits of both.
        if (!typed.isNull())
            QTest::keyClicks(QApplication::focusWidget(), typed);
        Give(dialog, answer);
    });
    const auto got = AskText(nullptr, QStringLiteral("Tavrano"),
        QStringLiteral("Number of questions"), QStringLiteral("10"));

    QVERIFY2(!modal.closedByForce, "the dialog did not close");
    QCOMPARE(got, result);
}

void BoxesTest::askTextOpens()
{
    // The owner's centre lies near (120, 70), so a dialog centred on its owner instead of the
    // screen would fail the last check.
    QWidget owner;
    owner.setGeometry(20, 20, 200, 100); // off the screen's centre
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    ModalAnswer modal;
    // Copies of what the dialog showed, kept for the checks after AskText returns, when its
    // widgets may be gone.
    QString title, prompt, selected, focusText, cancelText, okText, defaultText;
    QRect geometry, screen;
    bool fixed = false;
    modal.Arm([&](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        // A failure here returns from the lambda only and leaves the dialog unanswered.
        // ModalAnswer then closes it after two seconds, so that AskText can return.
        QVERIFY(dialog);
        title = dialog->windowTitle();
        prompt = dialog->findChild<QLabel*>()->text();
        // Reading through the focus widget also tests the focus: if it is not in a line edit, both
        // strings stay empty and the comparisons with "10" fail.
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            focusText = edit->text();
            selected = edit->selectedText();
        }
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->isDefault())
                defaultText = button->text();
        }
        okText = ButtonWithText(dialog, QStringLiteral("&OK")) ? QStringLiteral("&OK") : QString();
        cancelText = ButtonWithText(dialog, QStringLiteral("Cancel")) ? QStringLiteral("Cancel")
                                                                      : QString();
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        fixed = dialog->minimumSize() == dialog->maximumSize();
        geometry = dialog->geometry();
        screen = dialog->screen()->availableGeometry();
        QTest::mouseClick(ButtonWithText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    const auto got = AskText(&owner, QStringLiteral("Tavrano"),
        QStringLiteral("Number of questions"), QStringLiteral("10"));

    // Cancel gives no value although the field still held "10".
    QCOMPARE(got, std::nullopt);
    QCOMPARE(title, QStringLiteral("Tavrano"));
    QCOMPARE(prompt, QStringLiteral("Number of questions"));
    QCOMPARE(focusText, QStringLiteral("10"));
    QCOMPARE(selected, QStringLiteral("10"));
    QCOMPARE(okText, QStringLiteral("&OK"));
    QCOMPARE(cancelText, QStringLiteral("Cancel"));
    QCOMPARE(defaultText, QStringLiteral("&OK"));
    QVERIFY(fixed);
    // The sum of the horizontal and vertical distances may reach 2, which allows for rounding in
    // the centres: one pixel off both ways passes, two and one do not.
    QVERIFY2(
        (geometry.center() - screen.center()).manhattanLength() <= 2, "not centred on the screen");
}

void BoxesTest::errorBox()
{
    ModalAnswer modal;
    SeenBox seen;
    modal.Arm([&](QWidget* box) {
        seen.Read(box);
        Give(box, Answer::ClickOk);
    });
    // The message has no full stop of its own; the box adds one before the tail. The "<1,5>" looks
    // like a tag and must still be shown as it stands.
    ReportFailure(nullptr, "\"<1,5>\" is not a valid floating point value");

    QVERIFY2(!modal.closedByForce, "the box did not close");
    QCOMPARE(seen.title, QStringLiteral("boxes-test"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(
        seen.text, QStringLiteral("\"<1,5>\" is not a valid floating point value.") + kReportTail);
    QCOMPARE(seen.format, Qt::PlainText);
    // The outer parentheses keep the comma between the two names from splitting the macro's
    // arguments; a list of one name needs none.
    QCOMPARE(seen.buttons, (QStringList { QStringLiteral("&OK"), QStringLiteral("Abort") }));
    QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
}

void BoxesTest::errorBoxReturns_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("message");
    const QString shortText = QStringLiteral("Floating point overflow");
    // Too long for a message box: it scrolls in a box of its own.
    const QString longText = QString(20000, u'7');
    // The first pair fixes the element type for the braced ones after it. Four answers with two
    // texts each make eight rows.
    for (const auto& [name, answer] :
        { std::pair { "OK clicked", Answer::ClickOk }, { "Enter", Answer::Enter },
            { "Escape", Answer::Escape }, { "close box", Answer::CloseBox } }) {
        QTest::addRow("%s, short text", name) << answer << shortText;
        QTest::addRow("%s, long text", name) << answer << longText;
    }
}

void BoxesTest::errorBoxReturns()
{
    QFETCH(Answer, answer);
    QFETCH(QString, message);
    ModalAnswer modal;
    // Escape and the close box must count as OK. If one of them counted as Abort, this test
    // process itself would end here, which is why Abort is left to the helper in
    // errorBoxEndsProgram.
    modal.Arm([&](QWidget* box) { Give(box, answer); });
    ReportFailure(nullptr, message.toStdString());

    QVERIFY(modal.opened);
    QVERIFY2(!modal.closedByForce, "the box did not close");
}

void BoxesTest::errorBoxFitsOnScreen()
{
    // The longest text a field took by Qt's default, pasted without a blank.
    const QString pasted(32767, u'7');
    const QString message
        = u'"' + pasted + QStringLiteral("\" is not a valid floating point value");
    ModalAnswer modal;
    SeenBox seen;
    bool okVisible = false;
    int textHeight = 0;
    modal.Arm([&](QWidget* box) {
        seen.Read(box);
        // Without such a view the height stays 0 and the check for a quarter of the screen fails.
        if (auto* view = box->findChild<QPlainTextEdit*>())
            textHeight = view->height();
        QWidget* ok = ButtonWithText(box, QStringLiteral("&OK"));
        // A button pushed past the edge of the box still counts as visible to Qt, so its
        // rectangle, mapped to the box's coordinates, must also lie wholly inside the box.
        okVisible = ok && ok->isVisible()
            && box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
        Give(box, Answer::Enter);
    });
    ReportFailure(nullptr, message.toStdString());

    QVERIFY2(!modal.closedByForce, "the box did not close");
    // The box is measured with its window frame, and the screen without the areas that panels
    // reserve.
    QVERIFY2(seen.screen.contains(seen.geometry), "the box is larger than the screen");
    QVERIFY2(seen.scrolls, "the text is not in a view that scrolls");
    // On a screen with 800 usable pixels of height the view must be at least 200 high.
    QVERIFY2(textHeight >= seen.screen.height() / 4, "the text has too little room");
    // As pasted: no line break that the text does not hold.
    QVERIFY(seen.text == message + u'.' + kReportTail);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QStringLiteral("boxes-test"));
    QCOMPARE(seen.buttons, (QStringList { QStringLiteral("&OK"), QStringLiteral("Abort") }));
    QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
    QVERIFY(okVisible);
}

void BoxesTest::guardSkipsRestOfHandler()
{
    ModalAnswer modal;
    SeenBox seen;
    modal.Arm([&](QWidget* box) {
        seen.Read(box);
        Give(box, Answer::Enter);
    });
    // Counts how far the handler gets: the step before the throw makes it 1, and the one after
    // stands for the rest of the handler and must not run. That the comparison is reached at all
    // shows that RunGuarded lets no exception out.
    int steps = 0;
    RunGuarded(nullptr, [&] {
        ++steps;
        throw std::invalid_argument("\"x\" is not a valid integer value");
        ++steps;
    });

    QCOMPARE(steps, 1);
    QCOMPARE(seen.text, QStringLiteral("\"x\" is not a valid integer value.") + kReportTail);
}

void BoxesTest::guardReportsUnknownFailure()
{
    ModalAnswer modal;
    SeenBox seen;
    modal.Arm([&](QWidget* box) {
        seen.Read(box);
        Give(box, Answer::Enter);
    });
    // An int carries no message and is no std::exception, yet it must still bring up the error
    // box. The checks leave the wording open and ask only for the icon and the usual tail.
    RunGuarded(nullptr, [] { throw 42; });

    QVERIFY(modal.opened);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(seen.text.endsWith(kReportTail));
}

void BoxesTest::errorBoxEndsProgram_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    // OK and Abort differ in two ways: after OK the helper prints "continued" and exits with 3,
    // after Abort it prints only the title and exits with 0.
    QTest::newRow("OK goes on") << QStringLiteral("drill.exe") << QStringLiteral("ok") << 3
                                << QStringLiteral("title:drill\ncontinued\n");
    QTest::newRow("Abort ends") << QStringLiteral("my.drill.exe") << QStringLiteral("abort") << 0
                                << QStringLiteral("title:my.drill\n");
    QTest::newRow("Abort ends, long text")
        << QStringLiteral("drill") << QStringLiteral("abort-long") << 0
        << QStringLiteral("title:drill\n");
    QTest::newRow("OK goes on, long text") << QStringLiteral("drill") << QStringLiteral("ok-long")
                                           << 3 << QStringLiteral("title:drill\ncontinued\n");
    // Expected to leave the same traces as Abort: exit code 0 and no "continued".
    QTest::newRow("failure with the box open ends") << QStringLiteral(
        "tavrano") << QStringLiteral("nested") << 0 << QStringLiteral("title:tavrano\n");
}

void BoxesTest::errorBoxEndsProgram()
{
    QFETCH(QString, executable);
    QFETCH(QString, mode);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    // The title comes from the executable's own name, so the helper runs under
    // the name of the case.
    QTemporaryDir dir;
    // Each row has a fresh directory, removed when the test returns. Two rows use the name
    // "drill", and QFile::copy fails if the target exists.
    const QString path = dir.filePath(executable);
    QVERIFY(QFile::copy(QStringLiteral(ERRORBOX_HELPER), path));

    QProcess child;
    child.start(path, { mode });
    // Also false if the helper could not start or still runs after 20 seconds, for example with a
    // box that nobody answered.
    QVERIFY(child.waitForFinished(20000));
    // Checked before the exit code, which means something only after a normal exit; a crash must
    // not pass for an Abort.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), output);
}

QTEST_MAIN(BoxesTest)
#include "boxes-test.moc"
