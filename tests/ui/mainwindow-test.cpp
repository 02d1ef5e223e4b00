// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activewindow.h"
#include "fieldbackground.h"
#include "localeformat.h"
#include "look/fieldcolor.h"
#include "mainwindow.h"
#include "numberformat.h"
#include "numbertext.h"
#include "quantity.h"
#include "speech/fieldlabels.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using tavrano::Field;

namespace {

// The keyboard order of the tab stops at the start, from the main button on.
const QStringList kKeyboardOrder = { u"btExercise"_s, u"edRadius"_s, u"edCircumference"_s,
    u"edVelocityA"_s, u"edVelocityT"_s, u"edPeriod"_s, u"edFrequency"_s, u"edForceC"_s,
    u"edAcceleration"_s, u"edEnergy"_s, u"edEval"_s };

// Ties a field to the object names by which the tests find its widgets. It is a different type
// from tavrano::Quantity, which accessibleNames() reads to compare the window with the program's
// own table.
struct Quantity {
    Field field;
    // The object name of the field's edit. FocusName() gives the same name when the field holds
    // the focus, so the two can be compared.
    const char* name;
    const char* unit; // as its unit label shows it
    // The object name of the caption's QLabel, not its text.
    const char* label;
    const char* unitLabel;
};

// The verdict line edEval has no row here, so a loop over this table leaves it out and tests check
// it by name. The mass has a row, though it is missing from kKeyboardOrder, because it is no tab
// stop.
const Quantity kQuantities[] = {
    { Field::edRadius, "edRadius", "m", "Label2", "Label9" },
    { Field::edCircumference, "edCircumference", "m", "Label3", "Label10" },
    { Field::edVelocityA, "edVelocityA", "rad/s", "Label5", "Label11" },
    { Field::edVelocityT, "edVelocityT", "m/s", "Label6", "Label12" },
    { Field::edPeriod, "edPeriod", "s", "Label7", "Label13" },
    { Field::edFrequency, "edFrequency", "Hz", "Label8", "Label14" },
    { Field::edMass, "edMass", "kg", "Label16", "Label17" },
    { Field::edAcceleration, "edAcceleration", "m/s\u00b2", "Label21", "Label24" },
    { Field::edForceC, "edForceC", "N", "Label19", "Label22" },
    { Field::edEnergy, "edEnergy", "J", "Label26", "Label27" },
};

// Tests that need a question's values read them from the controller, so no correct value is
// written out here for this seed.
constexpr uint32_t kSeed = 20240611;

// Gives an empty string when nothing holds the focus, so that a comparison with an expected name
// fails with a readable message instead of following a null pointer.
QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The circle and rotation fields shown as given in the question on screen.
QStringList GivenFields(const tavrano::TQuestion& question)
{
    // The order is what gives iRotationGiven its meaning: 0 is the period, 1 the frequency, 2 the
    // angular and 3 the tangential velocity. The index must lie within 0 to 3.
    static const char* rotation[] = { "edPeriod", "edFrequency", "edVelocityA", "edVelocityT" };
    // The circle field comes first and the rotation field second;
    // givenFieldCanBeSelectedAndCopied() takes the front one. With iCircleGiven 1 and
    // iRotationGiven 2 the result is edRadius and edVelocityA.
    return { QString::fromLatin1(question.iCircleGiven > 0 ? "edRadius" : "edCircumference"),
        QString::fromLatin1(rotation[question.iRotationGiven]) };
}

// Closes the next modal box as soon as it is open, as the user would with Escape.
void CloseNextModalBox()
{
    // Allocated on the heap because it must outlive this call: the box opens later, while the
    // caller's next click is being handled. Call this function before that click, since a box with
    // an event loop of its own holds the click up until it is closed.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        // Null as long as no box is open; the timer then simply tries again at its next tick.
        if (QWidget* box = QApplication::activeModalWidget()) {
            poll->stop();
            // Deleted later and not at once, because the timer is still emitting the signal that
            // runs this lambda.
            poll->deleteLater();
            box->close();
        }
    });
    poll->start(5);
}

} // namespace

// Qt Test runs each private slot as a test, once for each row where a slot of the same name ending
// in _data supplies rows. Every test builds its own window, but the number format, the default
// locale, the palette and the clipboard belong to the whole process and outlast it.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void menu();

    void startState();
    void focusedButtonTakesKey_data();
    void focusedButtonTakesKey();
    void keyboardOrder_data();
    void keyboardOrder();
    void oneQuestion();
    void givenFieldCannotBeChanged_data();
    void givenFieldCannotBeChanged();
    void givenFieldCanBeSelectedAndCopied();
    void tabSelectsWholeTextOfRedField();
    void typingGoesOnWhereItStoppedAfterTheWindowComesBack();
    void enterDoesNotPressButton_data();
    void enterDoesNotPressButton();
    void longTextKeptWhole();

    void backgrounds_data();
    void backgrounds();
    void defaultBackgroundFollowsTheme();

    void accessibleNames_data();
    void accessibleNames();
    void accessibleDescriptions_data();
    void accessibleDescriptions();

    void separators_data();
    void separators();
    void localeChangeFollowed();

private:
    // The window as the program shows it: active, with the keyboard focus.
    std::unique_ptr<TfMain> Open();
    void FinishExercise(TfMain& window);
};

// Runs after every test and every data row, also after a failed one. localeChangeFollowed()
// switches the process to German separators, and a check failing halfway would otherwise leave
// them to the tests that follow.
void MainWindowTest::cleanup()
{
    tavrano::SetNumberFormat(tavrano::NumberFormat {});
    QLocale::setDefault(QLocale::system());
}

// Tests that read QApplication::focusWidget() start from this window, since Qt reports a focus
// widget only while one of the program's windows is active.
std::unique_ptr<TfMain> MainWindowTest::Open()
{
    return OpenActiveWindow(kSeed);
}

// Goes through the whole exercise without typing an answer. Each question takes two clicks, one to
// show it and one to evaluate it: ten questions make twenty clicks, and the closing of the summary
// box is arranged just before the twentieth.
void MainWindowTest::FinishExercise(TfMain& window)
{
    QPushButton* button = Button(window);
    const int questions = window.controller().iQuestions();
    for (int question = 1; question <= questions; ++question) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Must come before the click that ends the exercise: that click opens the summary box, and
        // nothing after it would run until the box is closed.
        if (question == questions)
            CloseNextModalBox();
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void MainWindowTest::menu()
{
    TfMain window(kSeed);
    QCOMPARE(window.menuBar()->objectName(), u"mMenu"_s);

    struct Item {
        const char* menu;
        const char* title;
        QStringList items;
        QStringList captions;
    };
    // Compared by position, so the rows and the items within them stand in the order in which the
    // menu bar shows them.
    const Item expected[] = {
        { "mExercise", "Exercise", { u"mExerciseNew"_s, u"mExerciseExit"_s },
            { u"New"_s, u"Exit"_s } },
        { "mOptions", "Options", { u"mOptionsQuestions"_s }, { u"Number of questions"_s } },
        { "mHelp", "Help", { u"mHelpAbout"_s }, { u"About"_s } },
    };
    const QList<QAction*> menus = window.menuBar()->actions();
    // Checked before the loop because the loop indexes the table by the window's menus; one menu
    // too many would read past its end. The cast gives both sides the same type, which QCOMPARE
    // asks for.
    QCOMPARE(menus.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i]->menu();
        // An action that opens no menu returns null here.
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString::fromLatin1(expected[i].menu));
        QCOMPARE(menu->title(), QString::fromLatin1(expected[i].title));
        const QList<QAction*> items = menu->actions();
        // Guards the indexing of both string lists below in the same way.
        QCOMPARE(items.size(), expected[i].items.size());
        for (qsizetype j = 0; j < items.size(); ++j) {
            QCOMPARE(items[j]->objectName(), expected[i].items[j]);
            QCOMPARE(items[j]->text(), expected[i].captions[j]);
            QVERIFY(items[j]->shortcut().isEmpty());
            QVERIFY(!items[j]->isSeparator() && !items[j]->isCheckable());
            QVERIFY(items[j]->isEnabled() && items[j]->isVisible());
            QVERIFY(items[j]->icon().isNull());
        }
    }
}

void MainWindowTest::startState()
{
    auto window = Open();
    QCOMPARE(FocusName(), u"btExercise"_s);
    QCOMPARE(Button(*window)->text(), u"Start"_s);
    QVERIFY(Button(*window)->isEnabled());
    for (const Quantity& quantity : kQuantities) {
        QLineEdit* edit = EditOf(*window, quantity.name);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(Base(edit), StyleBase(edit));
        // The mass is given in every question, so it is read-only and out of the tab order before
        // the first one is shown.
        const bool mass = quantity.field == Field::edMass;
        QCOMPARE(edit->isReadOnly(), mass);
        // Tests the Tab bit alone, as a field passed over by Tab may still take the focus from a
        // click.
        QCOMPARE(bool(edit->focusPolicy() & Qt::TabFocus), !mass);
    }
    QVERIFY(EditOf(*window, "edEval")->text().isEmpty());
}

void MainWindowTest::focusedButtonTakesKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void MainWindowTest::focusedButtonTakesKey()
{
    // The button that holds the focus at the start is pressed from the
    // keyboard at once.
    QFETCH(int, key);
    auto window = Open();
    // Sent to whatever holds the focus, not to the button by name, so the test also fails when the
    // window opens with the focus elsewhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(Button(*window)->text(), u"Answer"_s);
}

enum class Stage { Start, Question, TabStopBackOn, ExerciseDone };
// Makes the enum known to Qt's meta-type system, through which the columns of a test table store
// and fetch their values. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Stage)

void MainWindowTest::keyboardOrder_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<bool>("backward");
    QTest::newRow("start, Tab") << Stage::Start << false;
    QTest::newRow("start, Shift+Tab") << Stage::Start << true;
    QTest::newRow("question, Tab") << Stage::Question << false;
    QTest::newRow("question, Shift+Tab") << Stage::Question << true;
    QTest::newRow("tab stop off and on, Tab") << Stage::TabStopBackOn << false;
    QTest::newRow("exercise done, Tab") << Stage::ExerciseDone << false;
    QTest::newRow("exercise done, Shift+Tab") << Stage::ExerciseDone << true;
}

// Works out the expected round from the stops that should be left and from the field that has the
// focus, then presses Tab once for each stop and compares the two lists. A stop missing, added or
// out of place changes the list.
void MainWindowTest::keyboardOrder()
{
    QFETCH(Stage, stage);
    QFETCH(bool, backward);
    auto window = Open();

    // A copy, from which each stage takes out the stops it does not have: eleven at the start,
    // nine during a question, eight once the exercise is done.
    QStringList stops = kKeyboardOrder;
    switch (stage) {
    case Stage::Start:
        break;
    case Stage::Question:
        QTest::mouseClick(Button(*window), Qt::LeftButton);
        for (const QString& given : GivenFields(window->controller().CurrentQuestion()))
            stops.removeOne(given);
        break;
    // A field that loses its tab stop and gets it back must return to its old place in the order,
    // not to the end of it.
    case Stage::TabStopBackOn:
        window->SetFieldTabStop(Field::edVelocityT, false);
        window->SetFieldTabStop(Field::edVelocityT, true);
        break;
    case Stage::ExerciseDone:
        FinishExercise(*window);
        QVERIFY(!Button(*window)->isEnabled());
        // The summary box has been closed; the desktop gives the keyboard back
        // to the window.
        QVERIFY(ActivateWindow(*window));
        for (const QString& given : GivenFields(window->controller().CurrentQuestion()))
            stops.removeOne(given);
        // A disabled button cannot take the focus, so it drops out of the round together with the
        // given fields.
        stops.removeOne(u"btExercise"_s);
        break;
    }

    // From wherever the focus is, a round through every stop comes back to it.
    const QString start = FocusName();
    // Without this, indexOf() could return -1 below and the expected round would start from a
    // place that does not exist.
    QVERIFY2(stops.contains(start), qPrintable(start));
    QStringList expected;
    const qsizetype at = stops.indexOf(start);
    // Counts from 1 up to the number of stops, so the last entry is the starting stop itself.
    for (qsizetype step = 1; step <= stops.size(); ++step) {
        const qsizetype next = backward ? at - step : at + step;
        // The remainder of a negative number is negative or zero in C++, hence the second one
        // after adding the size. Going backward from place 0 of 11, step 1 gives -1, then 10,
        // which is the last stop; step 11 gives -11, then 0, the start again.
        expected << stops[(next % stops.size() + stops.size()) % stops.size()];
    }
    QStringList visited;
    for (qsizetype step = 0; step < stops.size(); ++step) {
        // The receiver is looked up anew for each key, since the key before has moved the focus. A
        // QWidget takes Tab with Shift as a step backward.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
            backward ? Qt::ShiftModifier : Qt::NoModifier);
        visited << FocusName();
    }
    QCOMPARE(visited, expected);
}

// Follows one question from being shown to its verdict, with a single wrong answer, and checks
// every field before and after the evaluation.
void MainWindowTest::oneQuestion()
{
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Button(*window)->text(), u"Answer"_s);

    const tavrano::TQuestion& question = window->controller().CurrentQuestion();
    // GivenFields() names the two fields that change from question to question; the mass is added
    // because it is given in each.
    const QStringList given = GivenFields(question) << u"edMass"_s;
    // Indexed by the numeric value of Field, so the order must be that of its enumerators: edMass
    // has to be 6 to find rMass and edEnergy 9 to find rEnergy. The keyboard order will not do, as
    // it has the force before the acceleration.
    const double correct[] = { question.rRadius, question.rCircumference, question.rVelocityA,
        question.rVelocityT, question.rPeriod, question.rFrequency, question.rMass,
        question.rAcceleration, question.rForceC, question.rEnergy };
    auto correctOf
        = [&](const Quantity& quantity) { return correct[static_cast<size_t>(quantity.field)]; };

    for (const Quantity& quantity : kQuantities) {
        QLineEdit* edit = EditOf(*window, quantity.name);
        if (given.contains(QString::fromLatin1(quantity.name))) {
            // Given values are written by NumberText(), while the correct answers further down are
            // written by RFormat() with 2 as its second argument. The two must not be swapped in
            // these checks.
            QCOMPARE(
                edit->text(), QString::fromStdString(tavrano::NumberText(correctOf(quantity))));
            QVERIFY(edit->isReadOnly());
            QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
            QCOMPARE(Base(edit), QColor(255, 251, 240));
        } else {
            QVERIFY(edit->text().isEmpty());
            QVERIFY(!edit->isReadOnly());
            QCOMPARE(Base(edit), StyleBase(edit));
        }
    }
    // The circle field that is not given is the first stop after the button that still takes an
    // answer. With iCircleGiven 1 the radius is given and the focus goes to the circumference.
    const QString answeredCircle = question.iCircleGiven > 0 ? u"edCircumference"_s : u"edRadius"_s;
    QCOMPARE(FocusName(), answeredCircle);

    // Answers typed field by field along the keyboard order, all right but
    // the energy.
    QStringList typedInto;
    // Relies on Tab leading from field to field, so the focus itself decides where each answer
    // goes. The verdict field is the last stop and ends the round.
    while (FocusName() != u"edEval"_s) {
        const Quantity* quantity = nullptr;
        for (const Quantity& candidate : kQuantities) {
            if (FocusName() == QString::fromLatin1(candidate.name))
                quantity = &candidate;
        }
        // A stop without a row in kQuantities, such as the button, ends the test here. It keeps
        // the loop from using a null pointer, and from going round for ever if Tab should pass
        // edEval by.
        QVERIFY2(quantity, qPrintable(FocusName()));
        // The answer "1" has to be wrong for the energy, so the question drawn for kSeed must have
        // another one.
        const std::string answer
            = quantity->field == Field::edEnergy ? "1" : tavrano::RFormat(correctOf(*quantity), 2);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(answer));
        typedInto << FocusName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Ten quantities less the mass, the given circle field and the given rotation field.
    QCOMPARE(typedInto.size(), 7);

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    for (const Quantity& quantity : kQuantities) {
        QLineEdit* edit = EditOf(*window, quantity.name);
        const QString name = QString::fromLatin1(quantity.name);
        if (quantity.field == Field::edEnergy) {
            // The wrong "1" has been replaced by the correct value, and the red background tells
            // the pupil so.
            QCOMPARE(edit->text(), QString::fromStdString(tavrano::RFormat(question.rEnergy, 2)));
            QCOMPARE(Base(edit), QColor(255, 0, 0));
        } else if (given.contains(name)) {
            QCOMPARE(Base(edit), QColor(255, 251, 240));
        } else {
            // A right answer stays as it was typed and keeps the style's background.
            QCOMPARE(
                edit->text(), QString::fromStdString(tavrano::RFormat(correctOf(quantity), 2)));
            QCOMPARE(Base(edit), StyleBase(edit));
        }
    }
    QCOMPARE(EditOf(*window, "edEval")->text(),
        u"Question 1/10: One or more of your answers are false!"_s);
    QCOMPARE(Button(*window)->text(), u"Question"_s);
    // One wrong answer is enough for the whole question not to count as correct.
    QCOMPARE(window->controller().iCorrect(), 0);
}

enum class Change { Type, Backspace, Delete, Cut, Paste };
Q_DECLARE_METATYPE(Change)

void MainWindowTest::givenFieldCannotBeChanged_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("typing") << Change::Type;
    QTest::newRow("Backspace") << Change::Backspace;
    QTest::newRow("Delete") << Change::Delete;
    QTest::newRow("cut") << Change::Cut;
    QTest::newRow("paste") << Change::Paste;
}

void MainWindowTest::givenFieldCannotBeChanged()
{
    QFETCH(Change, change);
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    // The mass is given whichever question is drawn, so this test need not ask the controller for
    // a given field.
    QLineEdit* mass = EditOf(*window, "edMass");
    const QString shown = mass->text();
    // An empty field would make the test worthless: Backspace, Delete and Cut would have nothing
    // to remove.
    QVERIFY(!shown.isEmpty());

    // A click, because Tab passes over a given field.
    QTest::mouseClick(mass, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), mass);
    // With everything selected, a change let through could not be missed: Backspace would leave
    // the field empty, and typing would leave "9".
    mass->selectAll();
    // Filled for every row, though it matters for the paste: with an empty clipboard, pasting
    // would change nothing even in an editable field.
    QApplication::clipboard()->setText(u"42"_s);
    switch (change) {
    case Change::Type:
        QTest::keyClicks(mass, u"9"_s);
        break;
    case Change::Backspace:
        QTest::keyClick(mass, Qt::Key_Backspace);
        break;
    case Change::Delete:
        QTest::keyClick(mass, Qt::Key_Delete);
        break;
    case Change::Cut:
        // A key sequence stands for the platform's own shortcut, so the test does not depend on
        // which keys that is.
        QTest::keySequence(mass, QKeySequence::Cut);
        break;
    case Change::Paste:
        QTest::keySequence(mass, QKeySequence::Paste);
        break;
    }
    QCOMPARE(mass->text(), shown);
}

void MainWindowTest::givenFieldCanBeSelectedAndCopied()
{
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    const QString givenName = GivenFields(window->controller().CurrentQuestion()).front();
    QLineEdit* given = window->findChild<QLineEdit*>(givenName);

    // Passed over by Tab, yet a click puts the focus into it.
    QTest::mouseClick(given, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), given);
    QTest::keySequence(given, QKeySequence::SelectAll);
    QCOMPARE(given->selectedText(), given->text());
    // Emptied first, so that text left by an earlier test cannot pass for the copied one.
    QApplication::clipboard()->clear();
    QTest::keySequence(given, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), given->text());
}

void MainWindowTest::tabSelectsWholeTextOfRedField()
{
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    // The second click evaluates the question with no answer typed, which makes the energy wrong:
    // red, and filled with the correct value.
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QLineEdit* energy = EditOf(*window, "edEnergy");
    QCOMPARE(Base(energy), QColor(255, 0, 0));

    // Where a screen reader needs it, the edit selects its text in the turn
    // after its focus (speechworkarounds.h).
    EditOf(*window, "edAcceleration")->setFocus(Qt::MouseFocusReason);
    // The energy follows the acceleration in the keyboard order, so a single Tab reaches it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), energy);
    // Waits for the selection, since it may come only after the focus has moved.
    QTRY_COMPARE(energy->selectedText(), energy->text());

    // A red field stays editable: typing replaces the correct value shown.
    QTest::keyClicks(energy, u"7"_s);
    QCOMPARE(energy->text(), u"7"_s);

    EditOf(*window, "edEval")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), energy);
    QTRY_COMPARE(energy->selectedText(), u"7"_s);

    // Typed at once after the Tab, before the turn ends, a key still replaces
    // the whole text; it is not put before it at the caret.
    EditOf(*window, "edEval")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    // No waiting in between, unlike above. The field holds "7" here, so the keys landing at a
    // caret in front of it would leave "127".
    QTest::keyClicks(energy, u"12"_s);
    QCOMPARE(energy->text(), u"12"_s);
}

void MainWindowTest::typingGoesOnWhereItStoppedAfterTheWindowComesBack()
{
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QLineEdit* answer = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(answer);
    QTest::keyClicks(answer, u"222.0"_s);
    // A second window of the same program takes the activation away, as happens when the user
    // switches windows.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    // Activation is up to the window system and comes later, so both changes of window are waited
    // for; keys sent earlier could find no focus widget.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), answer);
    QTest::keyClicks(answer, u"7"_s);
    // The caret must be where it was, with nothing selected. Had coming back selected the text,
    // the 7 would have replaced it and left "7"; a caret at the front would have given "7222.0".
    QCOMPARE(answer->text(), u"222.07"_s);
}

void MainWindowTest::enterDoesNotPressButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void MainWindowTest::enterDoesNotPressButton()
{
    QFETCH(int, key);
    auto window = Open();
    // Space on the button shows the question and moves the focus on to the first answer field,
    // where the key under test is pressed first.
    QTest::keyClick(Button(*window), Qt::Key_Space);
    QCOMPARE(Button(*window)->text(), u"Answer"_s);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // The verdict field is tried too, by a click, as it is read from and not answered in.
    QTest::mouseClick(EditOf(*window, "edEval"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // An evaluation would have changed the caption to "Question" and filled the verdict field.
    QCOMPARE(Button(*window)->text(), u"Answer"_s);
    QVERIFY(EditOf(*window, "edEval")->text().isEmpty());
}

void MainWindowTest::longTextKeptWhole()
{
    // The fields have no length limit of their own.
    TfMain window(kSeed);
    // Well past 32767 characters, the length at which a QLineEdit cuts its text off unless told
    // otherwise.
    const std::string text(100000, '7');
    window.SetFieldText(Field::edForceC, text);
    QCOMPARE(window.GetFieldText(Field::edForceC), text);
    QLineEdit* edit = EditOf(window, "edForceC");
    // Puts the caret behind the text without selecting any of it; typing over a selection would
    // shorten the text. The two keys then make it 100002 characters.
    edit->end(false);
    QTest::keyClicks(edit, u"12"_s);
    QCOMPARE(edit->text().size(), qsizetype(text.size() + 2));
}

void MainWindowTest::backgrounds_data()
{
    QTest::addColumn<tavrano::TColor>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("cream") << tavrano::clCream << QColor(255, 251, 240);
    QTest::newRow("red") << tavrano::clRed << QColor(255, 0, 0);
}

void MainWindowTest::backgrounds()
{
    QFETCH(tavrano::TColor, color);
    QFETCH(QColor, expected);
    TfMain window(kSeed);
    for (const Quantity& quantity : kQuantities) {
        QLineEdit* edit = EditOf(window, quantity.name);
        // Taken before the first colour change, since both are what the field must come back to.
        const QColor text = edit->palette().color(QPalette::Text);
        const QColor styleBase = StyleBase(edit);

        window.SetFieldColor(quantity.field, color);
        QCOMPARE(Base(edit), expected);
        // A window in the background draws from the inactive colour group, so a colour set for the
        // active group alone would vanish when the user switches windows.
        QCOMPARE(edit->palette().color(QPalette::Inactive, QPalette::Base), expected);
        QCOMPARE(edit->palette().color(QPalette::Text), text);

        // Passing clDefault must undo the colour entirely, not paint another over it.
        window.SetFieldColor(quantity.field, tavrano::clDefault);
        QCOMPARE(Base(edit), styleBase);
        QCOMPARE(edit->palette().color(QPalette::Text), text);
    }
}

void MainWindowTest::defaultBackgroundFollowsTheme()
{
    TfMain window(kSeed);
    // The field is coloured and then reset, because a reset that merely copied the style's present
    // colour into the field would look right until the theme changed.
    window.SetFieldColor(Field::edPeriod, tavrano::clRed);
    window.SetFieldColor(Field::edPeriod, tavrano::clDefault);

    const QPalette original = QApplication::palette();
    QPalette theme = original;
    theme.setColor(QPalette::Base, QColor(30, 30, 40));
    QApplication::setPalette(theme);
    QCoreApplication::sendPostedEvents();
    const QColor followed = Base(EditOf(window, "edPeriod"));
    // The palette is put back before the check and not after it: a failing QCOMPARE returns at
    // once and would leave the theme to all later tests.
    QApplication::setPalette(original);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(followed, QColor(30, 30, 40));
}

void MainWindowTest::accessibleNames_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(kQuantities)); ++index)
        QTest::newRow(kQuantities[index].name) << index;
}

void MainWindowTest::accessibleNames()
{
    QFETCH(int, index);
    const Quantity& quantity = kQuantities[index];
    TfMain window(kSeed);
    QLineEdit* edit = EditOf(window, quantity.name);
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(quantity.label));
    auto* unitLabel = window.findChild<QLabel*>(QString::fromLatin1(quantity.unitLabel));
    // The layout gives the field the labels that the window shows beside it,
    // whose texts are the quantity's.
    const tavrano::FieldLabels labels = tavrano::LabelsOf(edit);
    QCOMPARE(labels.name, label);
    QCOMPARE(labels.unit, unitLabel);
    const tavrano::Quantity* known = tavrano::QuantityOf(quantity.field);
    QCOMPARE(label->text(), QString::fromUtf8(known->label));
    QCOMPARE(unitLabel->text(), QString::fromUtf8(known->written.unit));

    // Named, as its one label, by the caption as shown, which a braille
    // display shows with the field's text.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), label->text());
    const auto relations = accessible->relations(QAccessible::Label);
    // Exactly one relation: the unit label must not count as a second label of the field, or a
    // screen reader could read it as part of the name.
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first->object(), label);
    QCOMPARE(relations.first().first->text(QAccessible::Name), label->text());
}

void MainWindowTest::accessibleDescriptions_data()
{
    QTest::addColumn<tavrano::TColor>("color");
    QTest::addColumn<QString>("description");
    // The %1 stands for the spoken unit, which differs from field to field and is filled in by the
    // test.
    QTest::newRow("cream") << tavrano::clCream << u"in %1. given value"_s;
    QTest::newRow("red") << tavrano::clRed << u"in %1. wrong; the correct value is shown"_s;
    QTest::newRow("default after red") << tavrano::clDefault << u"in %1"_s;
}

void MainWindowTest::accessibleDescriptions()
{
    QFETCH(tavrano::TColor, color);
    QFETCH(QString, description);
    TfMain window(kSeed);
    for (const Quantity& quantity : kQuantities) {
        QAccessibleInterface* accessible
            = QAccessible::queryAccessibleInterface(EditOf(window, quantity.name));
        // Lets the window set its first description, so that the check below sees the plain unit
        // before any colour is given.
        QCoreApplication::processEvents();
        const QString unit = QString::fromStdString(tavrano::SpokenUnit(quantity.field));
        QCOMPARE(accessible->text(QAccessible::Description), u"in %1"_s.arg(unit));
        // Red is set first in every row and replaced within the same turn, so the description must
        // follow the last colour alone. In the default row nothing about a wrong answer may be
        // left over.
        window.SetFieldColor(quantity.field, tavrano::clRed);
        window.SetFieldColor(quantity.field, color);
        // The window describes a field at the end of the event loop's turn.
        QCoreApplication::processEvents();
        QCOMPARE(accessible->text(QAccessible::Description), description.arg(unit));
    }
}

void MainWindowTest::separators_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<char>("thousands");
    // The columns are single chars because NumberFormat holds each separator as one; a separator
    // outside ASCII therefore needs a replacement, as the rows below show.
    QTest::newRow("en_US") << u"en_US"_s << '.' << ',';
    QTest::newRow("de_DE") << u"de_DE"_s << ',' << '.';
    // U+202F, the narrow no-break space, is taken as the blank.
    QTest::newRow("fr_FR") << u"fr_FR"_s << ',' << ' ';
    // U+2019, the right single quotation mark, has no one-character stand-in.
    QTest::newRow("de_CH") << u"de_CH"_s << '.' << ',';
    QTest::newRow("ru_RU, no-break space") << u"ru_RU"_s << ',' << ' ';
    QTest::newRow("ar_EG, Arabic separators") << u"ar_EG"_s << ',' << '\'';
}

void MainWindowTest::separators()
{
    QFETCH(QString, locale);
    QFETCH(char, decimal);
    QFETCH(char, thousands);
    // Works on a locale made for the row and leaves the process's default locale alone.
    const tavrano::NumberFormat format = tavrano::NumberFormatOf(QLocale(locale));
    QCOMPARE(format.decimalSeparator, decimal);
    QCOMPARE(format.thousandsSeparator, thousands);
}

void MainWindowTest::localeChangeFollowed()
{
    auto window = Open();
    // The test shows a change from point to comma, so it has to start from the point.
    QCOMPARE(tavrano::CurrentNumberFormat().decimalSeparator, '.');

    // What Qt does when the desktop announces new regional settings.
    QLocale::setDefault(QLocale(u"de_DE"_s));
    QEvent change(QEvent::LocaleChange);
    // Setting the default locale announces nothing by itself; the event is what tells the program
    // to read the separators again.
    QApplication::sendEvent(qApp, &change);
    QCOMPARE(tavrano::CurrentNumberFormat().decimalSeparator, ',');
    QCOMPARE(tavrano::CurrentNumberFormat().thousandsSeparator, '.');

    // The next answer is read with the new separator.
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QLineEdit* energy = EditOf(*window, "edEnergy");
    QTest::keyClicks(energy,
        QString::fromStdString(
            tavrano::RFormat(window->controller().CurrentQuestion().rEnergy, 2)));
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    // Not red, so the answer was taken as right. The energy alone is checked, because the other
    // fields were left blank.
    QCOMPARE(Base(energy), StyleBase(energy));

    // The way back is tested too, and with the same event, which can be sent more than once as it
    // lives on the stack.
    QLocale::setDefault(QLocale(u"en_US"_s));
    QApplication::sendEvent(qApp, &change);
    QCOMPARE(tavrano::CurrentNumberFormat().decimalSeparator, '.');
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow-test.moc"
