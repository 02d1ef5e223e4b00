// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a screen reader names a quantity's field, and reads its row in flat
// review: the name label as shown, the value, then the unit label in words,
// which says what the field holds.

#include "activewindow.h"
#include "numbertext.h"
#include "speech/spokenlabels.h"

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
    void theUnitLabelSaysWhatTheFieldHolds();
    void theFieldAndItsLabelSayTheUnitInWords();
};

// Flat review reads it after the value: "Mass in kilograms 11 given".
void SpokenLabelsTest::theUnitLabelSaysWhatTheFieldHolds()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    // Label9 shows the radius's unit, Label10 the circumference's, Label24 the
    // acceleration's, Label17 the mass's.
    QCOMPARE(Spoken(window.get(), "Label9"), u"empty"_s);
    QCOMPARE(Spoken(window.get(), "Label24"), u"empty"_s);

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Spoken(window.get(), "Label10"), u"given"_s);
    QCOMPARE(Spoken(window.get(), "Label17"), u"given"_s);
    QTest::keyClicks(EditOf(*window, "edRadius"), u"6"_s);
    QCOMPARE(Spoken(window.get(), "Label9"), QString());
    // Typing over it again, the field is not said to be empty on the way.
    EditOf(*window, "edRadius")->selectAll();
    QTest::keyClicks(EditOf(*window, "edRadius"), u"6.05"_s);
    QCOMPARE(Spoken(window.get(), "Label9"), QString());

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Spoken(window.get(), "Label9"), QString()); // right
    QCOMPARE(Spoken(window.get(), "Label24"), u"corrected"_s);
    // The unit on screen stays as it is.
    QCOMPARE(window->findChild<QLabel*>(u"Label24"_s)->text(), u"m/s\u00b2"_s);
}

// Orca 43 reads a field's one label, Orca 48 the label and the field's name,
// once where they are alike; neither is ever changed, as Orca 48 keeps what it
// read of a label for a minute.
void SpokenLabelsTest::theFieldAndItsLabelSayTheUnitInWords()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    QAccessibleInterface* radius
        = QAccessible::queryAccessibleInterface(EditOf(*window, "edRadius"));
    QCOMPARE(radius->text(QAccessible::Name), u"Radius in metres"_s);
    const auto labels = radius->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), u"Radius in metres"_s);
    QCOMPARE(Spoken(window.get(), "Label21"), u"Acceleration in metres per second squared"_s);
    // The label on screen stays as it is.
    QCOMPARE(window->findChild<QLabel*>(u"Label21"_s)->text(), u"Acceleration"_s);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(EditOf(*window, "edEval"))->text(QAccessible::Name),
        u"Evaluation"_s);
}

QTEST_MAIN(SpokenLabelsTest)
#include "spokenlabels-test.moc"
