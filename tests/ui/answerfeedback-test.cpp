// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window shows after "Answer": a press that fails reveals nothing,
// and each field marked wrong explains its value in its tooltip, shown also
// when the field takes the keyboard focus, and in its accessible description.

#include "activewindow.h"
#include "boxdriver.h"
#include "fieldbackground.h"
#include "mainwindow.h"
#include "numberformat.h"
#include "numbertext.h"
#include "quantity.h"
#include "workedsolution.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using tavrano::Field;

namespace {

// The first question of this seed gives the circumference 38 m, the
// frequency 0.05 Hz and the mass 11 kg.
constexpr uint32_t kCircumference38Frequency005Mass11 = 7;

struct Compared {
    Field field;
    const char* name;
};

const Compared kCompared[] = {
    { Field::edRadius, "edRadius" },
    { Field::edCircumference, "edCircumference" },
    { Field::edPeriod, "edPeriod" },
    { Field::edFrequency, "edFrequency" },
    { Field::edVelocityA, "edVelocityA" },
    { Field::edVelocityT, "edVelocityT" },
    { Field::edForceC, "edForceC" },
    { Field::edAcceleration, "edAcceleration" },
    { Field::edEnergy, "edEnergy" },
};

const QString kWrong = u"wrong; the correct value is shown"_s;

// As a screen reader reads it, from the event loop: the window describes a
// field once at the end of a turn.
QString Description(QWidget* widget)
{
    QCoreApplication::processEvents();
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// What a pupil can see of a field, and what a screen reader reads of it.
struct Seen {
    QString text;
    QColor base;
    QString toolTip;
    QString description;
    bool operator==(const Seen&) const = default;
};

Seen SeenOf(QLineEdit* edit)
{
    return { edit->text(), Base(edit), edit->toolTip(), Description(edit) };
}

// The tooltip window on screen, if one is open.
QWidget* OpenToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::ToolTip)
            return widget;
    return nullptr;
}

} // namespace

class AnswerFeedbackTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void uncomparableAnswerRevealsNothing_data();
    void uncomparableAnswerRevealsNothing();
    void anUnreadableAnswerTakesThePupilToItsField();
    void wrongFieldsExplainTheirValues();
    void focusOpensTheToolTipAtTheField();
    void nextQuestionAndNewRemoveTheExplanations();
    void aToolTipOpenOnARedFieldClosesWithItsLine();
    void explanationsFollowTheDecimalComma();

private:
    std::unique_ptr<TfMain> Open();
};

void AnswerFeedbackTest::cleanup()
{
    tavrano::SetNumberFormat(tavrano::NumberFormat {});
    QLocale::setDefault(QLocale::system());
}

std::unique_ptr<TfMain> AnswerFeedbackTest::Open()
{
    return OpenActiveWindow(kCircumference38Frequency005Mass11);
}

void AnswerFeedbackTest::uncomparableAnswerRevealsNothing_data()
{
    QTest::addColumn<QString>("energy");
    QTest::newRow("Inf") << u"Inf"_s;
    QTest::newRow("Nan") << u"Nan"_s;
    QTest::newRow("1e400") << u"1e400"_s;
}

void AnswerFeedbackTest::uncomparableAnswerRevealsNothing()
{
    QFETCH(QString, energy);
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    // Any numbers, or nothing, in the other fields.
    QTest::keyClicks(EditOf(*window, "edRadius"), u"6"_s);
    QTest::keyClicks(EditOf(*window, "edVelocityT"), u"2"_s);
    QTest::keyClicks(EditOf(*window, "edEnergy"), energy);
    std::vector<Seen> before;
    for (const Compared& compared : kCompared)
        before.push_back(SeenOf(EditOf(*window, compared.name)));

    boxdriver::ModalAnswer modal;
    boxdriver::SeenBox box;
    modal.Arm([&](QWidget* widget) {
        box.Read(widget);
        boxdriver::Give(widget, boxdriver::Answer::ClickOk);
    });
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QTRY_VERIFY(modal.opened);
    QVERIFY2(!modal.closedByForce, "the error box did not close");
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, u"Invalid floating point operation."_s + boxdriver::kReportTail);

    for (size_t i = 0; i < std::size(kCompared); ++i)
        QVERIFY2(SeenOf(EditOf(*window, kCompared[i].name)) == before[i], kCompared[i].name);
    QCOMPARE(EditOf(*window, "edEval")->text(), QString());
    QCOMPARE(Button(*window)->text(), u"Answer"_s);
    QVERIFY(Button(*window)->isEnabled());
    QCOMPARE(window->controller().iCorrect(), 0);

    // The pupil mends only the energy: the rest is judged as it was typed.
    QLineEdit* energyEdit = EditOf(*window, "edEnergy");
    energyEdit->selectAll();
    QTest::keyClicks(energyEdit,
        QString::fromStdString(
            tavrano::RFormat(window->controller().CurrentQuestion().rEnergy, 2)));
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(EditOf(*window, "edEval")->text(),
        u"Question 1/10: One or more of your answers are false!"_s);
    QCOMPARE(Base(EditOf(*window, "edRadius")), QColor(255, 0, 0));
    QCOMPARE(Base(energyEdit), StyleBase(energyEdit));
    QCOMPARE(Button(*window)->text(), u"Question"_s);
    QCOMPARE(window->controller().iCorrect(), 0);
}

// After its error box the focus is in the field that failed, its text
// selected for typing over, and the screen reader says which it is.
void AnswerFeedbackTest::anUnreadableAnswerTakesThePupilToItsField()
{
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QLineEdit* force = EditOf(*window, "edForceC");
    QTest::keyClicks(force, u"12,,3"_s);
    QTest::keyClicks(EditOf(*window, "edEnergy"), u"abc"_s);
    Button(*window)->setFocus(Qt::TabFocusReason);

    boxdriver::ModalAnswer modal;
    boxdriver::SeenBox box;
    modal.Arm([&](QWidget* widget) {
        box.Read(widget);
        boxdriver::Give(widget, boxdriver::Answer::Enter);
    });
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QTRY_VERIFY(modal.opened);
    QCOMPARE(box.text, u"\"12,,3\" is an invalid float."_s + boxdriver::kReportTail);
    // The desktop gives the keyboard back to the window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), force);
    QTRY_COMPARE(force->selectedText(), u"12,,3"_s);
    QCOMPARE(Button(*window)->text(), u"Answer"_s);
    QTest::keyClicks(force, u"7"_s);
    QCOMPARE(force->text(), u"7"_s);
}

void AnswerFeedbackTest::wrongFieldsExplainTheirValues()
{
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    // Before "Answer" no field explains anything.
    for (const Compared& compared : kCompared)
        QCOMPARE(EditOf(*window, compared.name)->toolTip(), QString());

    const tavrano::TQuestion& question = window->controller().CurrentQuestion();
    QTest::keyClicks(
        EditOf(*window, "edEnergy"), QString::fromStdString(tavrano::RFormat(question.rEnergy, 2)));
    QTest::mouseClick(Button(*window), Qt::LeftButton);

    for (const Compared& compared : kCompared) {
        QLineEdit* edit = EditOf(*window, compared.name);
        const bool given = edit->isReadOnly();
        const bool right = compared.field == Field::edEnergy;
        const QString line
            = QString::fromStdString(tavrano::WorkedSolution(question, compared.field));
        const QString spoken
            = QString::fromStdString(tavrano::SpokenWorkedSolution(question, compared.field));
        if (given || right) {
            QCOMPARE(edit->toolTip(), QString());
            // The unit in words, which no worked line gives here.
            const QString unit
                = u"in "_s + QString::fromStdString(tavrano::SpokenUnit(compared.field));
            QCOMPARE(Description(edit), given ? unit + u". given value"_s : unit);
            continue;
        }
        QVERIFY(!line.isEmpty());
        QCOMPARE(edit->toolTip(), line);
        // On screen as written, to the screen reader in words.
        QCOMPARE(Description(edit), kWrong + u". "_s + spoken);
        QVERIFY2(line.section(u" = "_s, -1).startsWith(edit->text() + u' '), qPrintable(line));
    }
    QCOMPARE(EditOf(*window, "edMass")->toolTip(), QString());
    QCOMPARE(
        EditOf(*window, "edForceC")->toolTip(), u"F = m·a = 2π·m·C·f² = 2π·11·38·0.05² = 6.57 N"_s);
}

void AnswerFeedbackTest::focusOpensTheToolTipAtTheField()
{
    auto window = Open();
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Button(*window));

    // From the button, Tab enters the radius, which is red.
    QLineEdit* radius = EditOf(*window, "edRadius");
    QTest::keyClick(Button(*window), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), radius);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"r = C/(2π) = 38/(2π) = 6.05 m"_s);
    QWidget* tip = OpenToolTip();
    QVERIFY(tip);
    const QRect field(radius->mapToGlobal(QPoint(0, 0)), radius->size());
    const QRect shown = tip->frameGeometry();
    QVERIFY2(shown.left() >= field.left() && shown.left() <= field.right(), "not at the field");
    QVERIFY2(shown.top() >= field.top() && shown.top() <= field.bottom() + 8, "not at the field");

    // On to the next red field, whose tooltip replaces it.
    QTest::keyClick(radius, Qt::Key_Tab);
    QLineEdit* angular = EditOf(*window, "edVelocityA");
    QCOMPARE(QApplication::focusWidget(), angular);
    QTRY_COMPARE(QToolTip::text(), angular->toolTip());
    QVERIFY(QToolTip::isVisible());

    // A field without an explanation opens none.
    EditOf(*window, "edEval")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void AnswerFeedbackTest::nextQuestionAndNewRemoveTheExplanations()
{
    auto window = Open();
    auto explained = [&] {
        QStringList fields;
        for (const Compared& compared : kCompared) {
            QLineEdit* edit = EditOf(*window, compared.name);
            if (!edit->toolTip().isEmpty() || Description(edit).contains(u'='))
                fields << QString::fromLatin1(compared.name);
        }
        return fields;
    };
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(explained().size(), 7);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Button(*window)->text(), u"Answer"_s);
    QCOMPARE(explained(), QStringList());

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(explained().size(), 7);
    window->controller().mExerciseNewClick();
    QCOMPARE(explained(), QStringList());
}

// A screen reader presses the button through its action, and the focus stays
// in the red field whose tooltip is open.
void AnswerFeedbackTest::aToolTipOpenOnARedFieldClosesWithItsLine()
{
    // Its first two questions give the circumference, 57 m and 69 m: the
    // radius is answered in both, and the focus stays in it.
    constexpr uint32_t kCircumference57Then69 = 16;
    auto window = OpenActiveWindow(kCircumference57Then69);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QLineEdit* radius = EditOf(*window, "edRadius");
    radius->setFocus(Qt::TabFocusReason);
    const QString line = u"r = C/(2π) = 57/(2π) = 9.07 m"_s;
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), line);

    QAccessibleActionInterface* actions
        = QAccessible::queryAccessibleInterface(Button(*window))->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(Button(*window)->text(), u"Answer"_s);
    QCOMPARE(QApplication::focusWidget(), radius);
    QVERIFY(radius->toolTip().isEmpty());
    QTRY_VERIFY(!QToolTip::isVisible() || QToolTip::text() != line);
}

void AnswerFeedbackTest::explanationsFollowTheDecimalComma()
{
    // What Qt does when the desktop announces new regional settings.
    QLocale::setDefault(QLocale(u"de_DE"_s));
    auto window = Open();
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    QCOMPARE(tavrano::CurrentNumberFormat().decimalSeparator, ',');

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(EditOf(*window, "edFrequency")->text(), u"0,05"_s);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QLineEdit* force = EditOf(*window, "edForceC");
    const QString line = u"F = m·a = 2π·m·C·f² = 2π·11·38·0,05² = 6,57 N"_s;
    QCOMPARE(force->text(), u"6,57"_s);
    QCOMPARE(force->toolTip(), line);
    // The decimal comma is heard as it is typed, each digit after it.
    QCOMPARE(Description(force),
        kWrong
            + u". F equals m acceleration equals 2 pi m C f squared equals 2 pi times 11 times 38 "
              u"times "
              u"0 comma 0 5 squared equals 6 comma 5 7 newtons"_s);

    force->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), line);
}

QTEST_MAIN(AnswerFeedbackTest)
#include "answerfeedback-test.moc"
