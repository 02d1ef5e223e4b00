// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"
#include "numbertext.h"

#include "boxdriver.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace boxdriver;

namespace {

// These are object names, looked up with findChild, so they must match the names in the window.
// edEval is left out because it shows the verdict and takes no answer.
const char* const kComparedFields[] = { "edRadius", "edCircumference", "edPeriod", "edFrequency",
    "edVelocityA", "edVelocityT", "edForceC", "edAcceleration", "edEnergy" };

// The correct value of the quantity a field holds.
double Correct(const tavrano::TQuestion& q, const QString& field)
{
    const std::pair<const char*, double> values[] = { { "edRadius", q.rRadius },
        { "edCircumference", q.rCircumference }, { "edPeriod", q.rPeriod },
        { "edFrequency", q.rFrequency }, { "edVelocityA", q.rVelocityA },
        { "edVelocityT", q.rVelocityT }, { "edForceC", q.rForceC },
        { "edAcceleration", q.rAcceleration }, { "edEnergy", q.rEnergy } };
    for (const auto& [name, value] : values) {
        if (field == QLatin1String(name))
            return value;
    }
    // A name missing from the table gives 0 without any failure, so a field added to
    // kComparedFields needs its own entry above.
    return 0;
}

// Gives the text both for typing a right answer and for checking the value the window shows after
// a wrong one, so it has to go through the same RFormat with 2 as the expected display.
QString RightText(const tavrano::TQuestion& q, const QString& field)
{
    return QString::fromStdString(tavrano::RFormat(Correct(q, field), 2));
}

// Everything the user sees of a field or the button.
struct Look {
    QString name, text;
    bool readOnly = false, enabled = false;
    QColor base;
    // The defaulted comparison takes in every member, so a member added to Look becomes part of
    // the before-and-after check in errorBoxForNonNumber by itself.
    bool operator==(const Look&) const = default;
};

} // namespace

// Drives a real main window through its menu items, fields and single button. Qt Test calls init
// and cleanup around each test function and around each row of a _data function, so no test may
// count on what an earlier one left behind. Boxes are answered by a ModalAnswer, which has to be
// armed before the click or menu item that opens the box.
class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeExercise();
    void numberOfQuestions_data();
    void numberOfQuestions();
    void countAppliesAtNextNew();
    void errorBoxForNonNumber_data();
    void errorBoxForNonNumber();
    void abortEndsProgram();
    void about();
    void exitClosesWithoutAsking();

private:
    // findChild gives null for an unknown name, and most callers use the result at once, so the
    // name must be exact.
    QLineEdit* Edit(const QString& name) const { return window_->findChild<QLineEdit*>(name); }
    QPushButton* Button() const
    {
        return window_->findChild<QPushButton*>(QStringLiteral("btExercise"));
    }
    // The tests look at the outcome of a dialog as soon as this returns, so any ModalAnswer must
    // already be armed when it is called.
    void Trigger(const char* item) const
    {
        window_->findChild<QAction*>(QLatin1String(item))->trigger();
    }
    // The same button moves the exercise on at each step: one press puts a question, the next
    // hands in the answers.
    void Press() const { QTest::mouseClick(Button(), Qt::LeftButton); }
    const tavrano::TQuestion& Question() const { return window_->controller().CurrentQuestion(); }
    // Types the right value into every field the user is to fill in.
    void AnswerRight() const;
    void ChooseQuestions(const QString& text);
    QList<Look> LookOfWindow() const;

    // Holds a window only between init and cleanup; all the helpers above rely on that.
    std::unique_ptr<TfMain> window_;
};

void MenuTest::initTestCase()
{
    // Exit closes the window under test, which must not end the test.
    QApplication::setQuitOnLastWindowClosed(false);
}

void MenuTest::init()
{
    window_ = std::make_unique<TfMain>(20261222);
    window_->show();
    // Keystrokes and QApplication::focusWidget() depend on an active window. If it doesn't become
    // active, the failure here keeps the test function from running.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MenuTest::cleanup()
{
    window_.reset();
}

void MenuTest::AnswerRight() const
{
    for (const char* name : kComparedFields) {
        QLineEdit* edit = Edit(QLatin1String(name));
        // Read-only fields hold the given quantities and are skipped. keyClicks adds to the text
        // already there, so this belongs right after a new question, while the fields to fill in
        // are still empty.
        if (!edit->isReadOnly())
            QTest::keyClicks(edit, RightText(Question(), edit->objectName()));
    }
}

void MenuTest::ChooseQuestions(const QString& text)
{
    ModalAnswer dialog;
    dialog.Arm([&](QWidget* box) {
        // The keys go to whichever widget has the focus in the open dialog. The offered text is
        // selected there, so typing replaces it.
        QTest::keyClicks(QApplication::focusWidget(), text);
        Give(box, Answer::Enter);
    });
    Trigger("mOptionsQuestions");
    QVERIFY(dialog.opened);
}

QList<Look> MenuTest::LookOfWindow() const
{
    QList<Look> looks;
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        looks.append({ edit->objectName(), edit->text(), edit->isReadOnly(), edit->isEnabled(),
            edit->palette().color(QPalette::Base) });
    }
    // The button has no read-only state or base colour to record, so those two get fixed values
    // that compare equal in every snapshot.
    looks.append({ Button()->objectName(), Button()->text(), false, Button()->isEnabled(), {} });
    return looks;
}

void MenuTest::wholeExercise()
{
    // The choice takes effect only with the next new exercise, so it has to come before
    // mExerciseNew.
    ChooseQuestions(QStringLiteral("5"));
    Trigger("mExerciseNew");

    // Two wrong questions: one left empty, one with a single wrong answer.
    const bool right[] = { true, false, true, true, false };
    // Declared outside the loop because the box opens in the last round but is checked after the
    // loop.
    ModalAnswer summary;
    SeenBox seen;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(Button()->text(), i == 0 ? QStringLiteral("Start") : QStringLiteral("Question"));
        Press();
        QCOMPARE(Button()->text(), QStringLiteral("Answer"));
        // Round 1 types nothing, which gives the empty question. Round 4 is filled in correctly
        // first, so that edEnergy alone is wrong after the next step.
        if (right[i] || i == 4)
            AnswerRight();
        if (i == 4) {
            Edit(QStringLiteral("edEnergy"))->setText(QStringLiteral("-1"));
            // Armed only for the fifth question, since the summary is expected when its answers
            // are handed in.
            summary.Arm([&](QWidget* box) {
                seen.Read(box);
                Give(box, Answer::Enter);
            });
        }
        Press();
        const QString verdict = right[i] ? QStringLiteral("All answers are correct.")
                                         : QStringLiteral("One or more of your answers are false!");
        QCOMPARE(Edit(QStringLiteral("edEval"))->text(),
            QStringLiteral("Question %1/5: ").arg(i + 1) + verdict);
    }
    // The wrong answer shows the right one.
    QCOMPARE(Edit(QStringLiteral("edEnergy"))->text(),
        RightText(Question(), QStringLiteral("edEnergy")));

    QVERIFY(summary.opened);
    QCOMPARE(seen.title, QStringLiteral("Tavrano"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    // The array right holds three true values out of five, hence 3 correct and 3 * 100 / 5 = 60%.
    QCOMPARE(seen.text,
        QStringLiteral("Exercise done. From 5 questions, you answered 3 correctly. Your score "
                       "for this exercise: 60%."));
    QVERIFY(!Button()->isEnabled());

    Trigger("mExerciseNew");
    QCOMPARE(Button()->text(), QStringLiteral("Start"));
    QVERIFY(Button()->isEnabled());
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    // The chosen count outlives the exercise: the new one has 5 questions again, not the initial
    // 10.
    QCOMPARE(window_->controller().iQuestions(), 5);
}

void MenuTest::numberOfQuestions_data()
{
    QTest::addColumn<QString>("earlier"); // chosen before; null for none
    QTest::addColumn<QString>("typed"); // replaces the offered text; null keeps it
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("error"); // the error box's first line; null for none

    // A null string means "not given". The test asks isNull, not isEmpty, so that typing nothing
    // stays a case of its own.
    const QString none;
    const QString twenty = QStringLiteral("20");
    QTest::newRow("offered text kept") << none << none << Answer::Enter << 10 << none;
    QTest::newRow("20") << none << twenty << Answer::ClickOk << 20 << none;
    QTest::newRow("1000") << none << QStringLiteral("1000") << Answer::Enter << 1000 << none;
    // This row and the next two pin the lower limit: 3, 0 and -7 are all raised to 5 without an
    // error box, while 1000 above is taken as it is.
    QTest::newRow("3 stored as 5") << none << QStringLiteral("3") << Answer::Enter << 5 << none;
    QTest::newRow("0 stored as 5") << none << QStringLiteral("0") << Answer::Enter << 5 << none;
    QTest::newRow("-7 stored as 5") << none << QStringLiteral("-7") << Answer::Enter << 5 << none;
    // 7 would be a valid count, so if a dismissed dialog still stored its text, the result would
    // be 7 instead of 20.
    QTest::newRow("Cancel keeps 20")
        << twenty << QStringLiteral("7") << Answer::ClickCancel << 20 << none;
    QTest::newRow("Escape keeps 20")
        << twenty << QStringLiteral("7") << Answer::Escape << 20 << none;
    QTest::newRow("close box keeps 20")
        << twenty << QStringLiteral("7") << Answer::CloseBox << 20 << none;
    QTest::newRow("empty text keeps 20")
        << twenty << QStringLiteral("") << Answer::ClickOk << 20 << none;
    QTest::newRow("not an integer keeps 20")
        << twenty << QStringLiteral("12a") << Answer::Enter << 20
        << QStringLiteral("\"12a\" is an invalid integer.");
    // A pasted NUL character stays in the text and in the whole message.
    const QString nul = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
    // If the text were cut at the NUL, "1" would pass as a number and be raised to 5. The expected
    // 20 and the full message rule that out.
    QTest::newRow("NUL inside keeps 20")
        << twenty << nul << Answer::Enter << 20
        << u'"' + nul + QStringLiteral("\" is an invalid integer.");
}

void MenuTest::numberOfQuestions()
{
    QFETCH(QString, earlier);
    QFETCH(QString, typed);
    QFETCH(Answer, answer);
    QFETCH(int, next);
    QFETCH(QString, error);
    if (!earlier.isNull())
        ChooseQuestions(earlier);

    ModalAnswer dialog, errorBox;
    QString offered;
    SeenBox seen;
    dialog.Arm([&](QWidget* box) {
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        offered = edit->text();
        if (typed.contains(QChar(u'\0'))) {
            edit->setText(typed); // pasted: a key cannot give a NUL
        } else if (!typed.isNull()) {
            // Deleting first matters when there is nothing to type: keyClicks alone would then
            // leave the offered 10 in place.
            QTest::keyClick(edit, Qt::Key_Delete); // the offered text is selected
            QTest::keyClicks(edit, typed);
        }
        // Must be armed before the dialog gets its answer, because that answer is what brings up
        // the error box.
        errorBox.Arm(
            [&](QWidget* box) {
                seen.Read(box);
                Give(box, Answer::ClickOk);
            },
            box);
        Give(box, answer);
    });
    Trigger("mOptionsQuestions");

    QVERIFY(dialog.opened);
    QVERIFY2(!dialog.closedByForce && !errorBox.closedByForce, "a box did not close");
    // The count of the exercise in progress, not the option.
    QCOMPARE(offered, QStringLiteral("10"));
    // The choice goes to iQuestionsNext while the running exercise stays at 10. With 20 chosen
    // earlier and Cancel now, next is 20 and the offered text still 10.
    QCOMPARE(window_->controller().iQuestionsNext(), next);
    QCOMPARE(window_->controller().iQuestions(), 10);
    // Checks both directions: a row with an error needs the box, and a row without one fails if a
    // box appears.
    QCOMPARE(errorBox.opened, !error.isNull());
    if (!error.isNull()) {
        QCOMPARE(seen.text, error + kReportTail);
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }
}

void MenuTest::countAppliesAtNextNew()
{
    // Starts question 1 under the old count, so that the choice of 20 falls in the middle of a
    // question.
    Press();
    ChooseQuestions(QStringLiteral("20"));
    Press();
    QVERIFY(Edit(QStringLiteral("edEval"))->text().startsWith(QStringLiteral("Question 1/10:")));

    // The dialog offers the count in progress; Cancel keeps the choice.
    ModalAnswer dialog;
    QString offered;
    dialog.Arm([&](QWidget* box) {
        offered = qobject_cast<QLineEdit*>(QApplication::focusWidget())->text();
        Give(box, Answer::Escape);
    });
    Trigger("mOptionsQuestions");
    QCOMPARE(offered, QStringLiteral("10"));

    // After New, one press puts the question and one answers it. A total of 20 shows that the
    // Escape above did not undo the earlier choice.
    Trigger("mExerciseNew");
    Press();
    Press();
    QVERIFY(Edit(QStringLiteral("edEval"))->text().startsWith(QStringLiteral("Question 1/20:")));
}

void MenuTest::errorBoxForNonNumber_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("typed"); // typed into the field key by key, or set whole
    QTest::newRow("word") << QStringLiteral("abc") << false;
    // A pasted NUL character stays in the field and in the message.
    QTest::newRow("NUL inside") << QStringLiteral("4") + QChar(u'\0') + QStringLiteral("2")
                                << false;
    QTest::newRow("markup") << QStringLiteral("<b>7</b>") << false;
    // A field of blanks is not empty: it is read, and fails.
    QTest::newRow("blanks typed") << QStringLiteral("   ") << true;
    QTest::newRow("unit typed") << QStringLiteral("5 m²") << true;
}

void MenuTest::errorBoxForNonNumber()
{
    QFETCH(QString, entry);
    QFETCH(bool, typed);
    Press();
    // Gives the other open fields valid numbers, so that the entry in edForceC is the first one
    // that cannot be read.
    AnswerRight();
    QLineEdit* forceC = Edit(QStringLiteral("edForceC"));
    if (typed) {
        forceC->setFocus();
        QTest::keyClick(forceC, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(forceC, entry);
        // Holds only if the field is open to typing in this question and accepts every key,
        // including letters and blanks.
        QCOMPARE(forceC->text(), entry);
    } else {
        forceC->setText(entry);
    }
    // Read after edForceC, so not read at all.
    Edit(QStringLiteral("edEnergy"))->setText(QStringLiteral("xyz"));
    // Taken after the bad entries are in place and just before the press, so any change found
    // later comes from the failed reading.
    const QList<Look> before = LookOfWindow();

    ModalAnswer errorBox;
    SeenBox seen;
    errorBox.Arm([&](QWidget* box) {
        seen.Read(box);
        Give(box, Answer::ClickOk);
    });
    Press();

    QVERIFY(errorBox.opened);
    QCOMPARE(seen.title, QStringLiteral("menu-test"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.text, u'"' + entry + QStringLiteral("\" is an invalid float.") + kReportTail);
    QCOMPARE(seen.buttons, (QStringList { QStringLiteral("&OK"), QStringLiteral("Abort") }));
    QCOMPARE(LookOfWindow(), before);
    // The failed press does not use up the question: it is still number 1 with nothing counted as
    // correct, which lets the corrected answers score below.
    QCOMPARE(window_->controller().iQuestion(), 1);
    QCOMPARE(window_->controller().iCorrect(), 0);

    // The exercise goes on from where it stood.
    Edit(QStringLiteral("edForceC"))->setText(RightText(Question(), QStringLiteral("edForceC")));
    Edit(QStringLiteral("edEnergy"))->setText(RightText(Question(), QStringLiteral("edEnergy")));
    Press();
    QCOMPARE(Edit(QStringLiteral("edEval"))->text(),
        QStringLiteral("Question 1/10: All answers are correct."));
    QCOMPARE(window_->controller().iCorrect(), 1);
}

void MenuTest::abortEndsProgram()
{
    // Abort ends the whole process, so it is tried in a helper program; here it would end the test
    // run itself.
    QProcess child;
    child.start(QStringLiteral(ERRORBOX_HELPER), { QStringLiteral("window") });
    QVERIFY(child.waitForFinished(20000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // One box, and nothing after it.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
        QStringLiteral("title:errorbox-helper\n"));
}

void MenuTest::about()
{
    ModalAnswer modal;
    SeenBox seen;
    modal.Arm([&](QWidget* box) {
        seen.Read(box);
        Give(box, Answer::Enter);
    });
    Trigger("mHelpAbout");

    QVERIFY(modal.opened);
    QCOMPARE(seen.title, QStringLiteral("About \"Tavrano\""));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QStringList { QStringLiteral("&OK") });
    const QStringList lines = seen.text.split(u'\n');
    // Checked before the lines are indexed, since QCOMPARE leaves the function on a mismatch.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Physics:"));
    QCOMPARE(lines[1], QStringLiteral("Tavrano exercise generator."));
    QCOMPARE(lines[2], QString());
    QVERIFY(lines[3].startsWith(QStringLiteral("Version 1.0")));
}

void MenuTest::exitClosesWithoutAsking()
{
    Press(); // in the middle of a question
    ModalAnswer modal;
    // If a question box did open, this would dismiss it and set opened, so the test would fail at
    // the end instead of hanging on the box.
    modal.Arm([](QWidget* box) { Give(box, Answer::Escape); });
    Trigger("mExerciseExit");
    // Runs the event loop for a moment, so that a box opened with a delay would be noticed too.
    QTest::qWait(100);
    QVERIFY(!window_->isVisible());
    QVERIFY(!modal.opened);
}

QTEST_MAIN(MenuTest)
#include "menu-test.moc"
