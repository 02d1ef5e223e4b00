// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a screen reader names a quantity's field, and reads its row in flat
// review: the name label as shown, the value, then the unit label in words,
// which says what the field holds.

#include "activewindow.h"
#include "numbertext.h"
#include "spokenlabels.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The first question of this seed gives the circumference 38 m, the
// frequency 0.05 Hz and the mass 11 kg.
constexpr uint32_t kCircumference38Frequency005Mass11 = 7;

// The text of the label, or what it says to a screen reader instead.
QString Spoken(QWidget* window, const char* label)
{
    QCoreApplication::processEvents();
    return QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QLatin1String(label)))
        ->text(QAccessible::Name);
}

} // namespace

class SpokenLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void theLabelSaysTheUnitInWordsAndWhatTheFieldHolds();
    void theFieldIsNamedByItsLabelAloneAndTheUnitLabelIsSilent();
    void everyFieldGivesTheQuestionAsItsHelp();
};

void SpokenLabelsTest::theLabelSaysTheUnitInWordsAndWhatTheFieldHolds()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    // Label2 names the radius, Label3 the circumference, Label21 the
    // acceleration, Label16 the mass.
    QCOMPARE(Spoken(window.get(), "Label2"), u"Radius in metres, empty"_s);
    QCOMPARE(
        Spoken(window.get(), "Label21"), u"Acceleration in metres per second squared, empty"_s);

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Spoken(window.get(), "Label3"), u"Circumference in metres, given"_s);
    QCOMPARE(Spoken(window.get(), "Label16"), u"Mass in kilograms, given"_s);
    QTest::keyClicks(EditOf(*window, "edRadius"), u"6"_s);
    QCOMPARE(Spoken(window.get(), "Label2"), u"Radius in metres"_s);
    // Typing over it again, the field is not read as empty on the way.
    EditOf(*window, "edRadius")->selectAll();
    QTest::keyClicks(EditOf(*window, "edRadius"), u"6.05"_s);
    QCOMPARE(Spoken(window.get(), "Label2"), u"Radius in metres"_s);

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Spoken(window.get(), "Label2"), u"Radius in metres"_s); // right
    QCOMPARE(
        Spoken(window.get(), "Label21"), u"Acceleration in metres per second squared, corrected"_s);
    // The label on screen stays as it is.
    QCOMPARE(window->findChild<QLabel*>(u"Label21"_s)->text(), u"Acceleration"_s);
}

// Orca 43 reads only one label of a field, Orca 48 its own name too, and flat
// review every label of the row.
void SpokenLabelsTest::theFieldIsNamedByItsLabelAloneAndTheUnitLabelIsSilent()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    QAccessibleInterface* radius
        = QAccessible::queryAccessibleInterface(EditOf(*window, "edRadius"));
    QCOMPARE(radius->text(QAccessible::Name), QString());
    const auto labels = radius->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), window->findChild<QLabel*>(u"Label2"_s));
    // Label9 shows the radius's unit.
    QCOMPARE(Spoken(window.get(), "Label9"), QString());
    QCOMPARE(window->findChild<QLabel*>(u"Label9"_s)->text(), u"m"_s);
    // A field without a label keeps its name.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(EditOf(*window, "edEval"))->text(QAccessible::Name),
        u"Evaluation"_s);
}

// Orca's Where Am I speaks it; moving the focus does not.
void SpokenLabelsTest::everyFieldGivesTheQuestionAsItsHelp()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    auto help = [&](const char* field) {
        return QAccessible::queryAccessibleInterface(EditOf(*window, field))
            ->text(QAccessible::Help);
    };
    QCOMPARE(help("edRadius"), QString());
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    const QString question = u"Question 1 of 10. Given circumference 38 metres, frequency 0.05 "
                             u"hertz, mass 11 kilograms."_s;
    for (const char* field : { "edRadius", "edCircumference", "edEnergy", "edEval" })
        QCOMPARE(help(field), question);
    QVERIFY(QAccessible::queryAccessibleInterface(EditOf(*window, "edRadius"))
                ->text(QAccessible::Description)
                .isEmpty());
}

QTEST_MAIN(SpokenLabelsTest)
#include "spokenlabels-test.moc"
