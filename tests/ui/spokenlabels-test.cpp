// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a screen reader names a quantity's field, and reads its row in flat
// review: the name label as shown, the value, then the unit label in words,
// which says what the field holds. The field's name is the caption alone, so
// that a braille display has room for its text.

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
    void theFieldAndItsLabelSayTheCaptionAndTheUnitFollows();
};

// Flat review reads it after the value: "Mass 11 kilograms given".
void SpokenLabelsTest::theUnitLabelSaysWhatTheFieldHolds()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    // Label9 shows the radius's unit, Label10 the circumference's, Label24 the
    // acceleration's, Label17 the mass's.
    QCOMPARE(Spoken(window.get(), "Label9"), u"metres empty"_s);
    QCOMPARE(Spoken(window.get(), "Label24"), u"metres per second squared empty"_s);

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Spoken(window.get(), "Label10"), u"metres given"_s);
    QCOMPARE(Spoken(window.get(), "Label17"), u"kilograms given"_s);
    QTest::keyClicks(EditOf(*window, "edRadius"), u"6"_s);
    QCOMPARE(Spoken(window.get(), "Label9"), u"metres"_s);
    EditOf(*window, "edRadius")->selectAll();
    QTest::keyClicks(EditOf(*window, "edRadius"), u"1"_s);
    QCOMPARE(Spoken(window.get(), "Label9"), u"metre"_s);
    // Typing over it again, the field is not said to be empty on the way.
    EditOf(*window, "edRadius")->selectAll();
    QTest::keyClicks(EditOf(*window, "edRadius"), u"6.05"_s);
    QCOMPARE(Spoken(window.get(), "Label9"), u"metres"_s);

    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Spoken(window.get(), "Label9"), u"metres"_s); // right
    QCOMPARE(Spoken(window.get(), "Label24"), u"metres per second squared corrected"_s);
    // The unit on screen stays as it is.
    QCOMPARE(window->findChild<QLabel*>(u"Label24"_s)->text(), u"m/s\u00b2"_s);
}

// Orca 43 reads a field's one label, Orca 48 the label and the field's name,
// once where they are alike; neither is ever changed, as Orca 48 keeps what it
// read of a label for a minute. The unit in words follows the value, in the
// description, which a red field's worked line ends with.
void SpokenLabelsTest::theFieldAndItsLabelSayTheCaptionAndTheUnitFollows()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    QAccessibleInterface* radius
        = QAccessible::queryAccessibleInterface(EditOf(*window, "edRadius"));
    QCOMPARE(radius->text(QAccessible::Name), u"Radius"_s);
    const auto labels = radius->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), u"Radius"_s);
    QCOMPARE(Spoken(window.get(), "Label21"), u"Acceleration"_s);
    QCOMPARE(radius->text(QAccessible::Description), u"in metres"_s);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(EditOf(*window, "edEval"))->text(QAccessible::Name),
        u"Evaluation"_s);

    // Left empty, the radius is wrong: its worked line says the unit.
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QString red = radius->text(QAccessible::Description);
    QVERIFY2(red.startsWith(u"wrong; the correct value is shown. r equals "_s), qPrintable(red));
    QVERIFY2(red.endsWith(u" metres"_s), qPrintable(red));
    QCOMPARE(red.count(u"metres"_s), 1);
}

QTEST_MAIN(SpokenLabelsTest)
#include "spokenlabels-test.moc"
