// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a write over the accessibility bus does to the window's fields, as a
// voice control or scripting tool sends it: a read-only field takes nothing in
// any state of the exercise, an editable one takes the text as typed. Only the
// window installs the program's accessible line edit in this test, so every
// case also shows that it does.

#include "activewindow.h"
#include "boxdriver.h"
#include "mainwindow.h"
#include "numbertext.h"
#include "speech/speechworkarounds.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The first question of this seed gives the circumference 38 m, the
// frequency 0.05 Hz and the mass 11 kg.
constexpr uint32_t kCircumference38Frequency005Mass11 = 7;

QAccessibleInterface* AccessibleOf(QLineEdit* edit)
{
    return QAccessible::queryAccessibleInterface(edit);
}

// The writes a bus client can send, each from the start of the text.
struct Write {
    const char* name;
    std::function<void(QAccessibleInterface*)> send;
};

const Write kWrites[] = {
    { "set the value", [](QAccessibleInterface* a) { a->setText(QAccessible::Value, u"99"_s); } },
    { "insert",
        [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(0, u"7"_s); } },
    { "delete", [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(0, 1); } },
    { "delete to the end",
        [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(0, -1); } },
    { "replace",
        [](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(0, 1, u"5"_s); } },
};

enum class Stage { Ready, Asking, Between, Done, NewAfterAQuestion };

void Reach(TfMain& window, Stage stage)
{
    switch (stage) {
    case Stage::Ready:
        return;
    case Stage::Asking:
        QTest::mouseClick(Button(window), Qt::LeftButton);
        return;
    case Stage::Between:
        QTest::mouseClick(Button(window), Qt::LeftButton);
        QTest::mouseClick(Button(window), Qt::LeftButton);
        return;
    case Stage::Done: {
        const int questions = window.controller().iQuestions();
        for (int question = 1; question <= questions; ++question) {
            QTest::mouseClick(Button(window), Qt::LeftButton);
            boxdriver::ModalAnswer summary;
            if (question == questions)
                summary.Arm([](QWidget* box) { boxdriver::Give(box, boxdriver::Answer::Enter); });
            QTest::mouseClick(Button(window), Qt::LeftButton);
        }
        QVERIFY(!Button(window)->isEnabled());
        return;
    }
    case Stage::NewAfterAQuestion:
        QTest::mouseClick(Button(window), Qt::LeftButton);
        window.controller().mExerciseNewClick();
        return;
    }
}

} // namespace

Q_DECLARE_METATYPE(Stage)

class BusWriteTest : public QObject {
    Q_OBJECT

private slots:
    void aReadOnlyFieldTakesNoWrite_data();
    void aReadOnlyFieldTakesNoWrite();
    void anAnswerFieldTakesAWriteAsTyped();
    void theEvaluationLineTakesAWriteUntilTheNextVerdict();
    void theFieldsReportTheirAttributeRuns();
};

void BusWriteTest::aReadOnlyFieldTakesNoWrite_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("mass at the start") << Stage::Ready << u"edMass"_s << QString();
    QTest::newRow("given circumference") << Stage::Asking << u"edCircumference"_s << u"38"_s;
    QTest::newRow("given frequency") << Stage::Asking << u"edFrequency"_s << u"0.05"_s;
    QTest::newRow("mass") << Stage::Asking << u"edMass"_s << u"11"_s;
    QTest::newRow("given frequency after Answer")
        << Stage::Between << u"edFrequency"_s << u"0.05"_s;
    // The text is the last question's mass.
    QTest::newRow("mass when done") << Stage::Done << u"edMass"_s << QString();
    QTest::newRow("emptied given field after New")
        << Stage::NewAfterAQuestion << u"edFrequency"_s << QString();
}

void BusWriteTest::aReadOnlyFieldTakesNoWrite()
{
    QFETCH(Stage, stage);
    QFETCH(QString, field);
    QFETCH(QString, text);
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    Reach(*window, stage);
    QLineEdit* edit = window->findChild<QLineEdit*>(field);
    QVERIFY(edit->isReadOnly());
    if (stage == Stage::Done)
        text = QString::fromStdString(
            tavrano::NumberText(window->controller().CurrentQuestion().rMass));
    QCOMPARE(edit->text(), text);

    QAccessibleInterface* accessible = AccessibleOf(edit);
    QVERIFY(accessible->state().readOnly && !accessible->state().editable);
    for (const Write& write : kWrites) {
        write.send(accessible);
        QVERIFY2(edit->text() == text, write.name);
    }
}

void BusWriteTest::anAnswerFieldTakesAWriteAsTyped()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    const tavrano::TQuestion& question = window->controller().CurrentQuestion();
    const QString radius = QString::fromStdString(tavrano::RFormat(question.rRadius, 2));
    QLineEdit* edit = EditOf(*window, "edRadius");
    QAccessibleInterface* accessible = AccessibleOf(edit);
    QVERIFY(accessible->state().editable);

    // Each write edits the text where it says, as keys would.
    accessible->setText(QAccessible::Value, u"6.1"_s);
    QCOMPARE(edit->text(), u"6.1"_s);
    accessible->editableTextInterface()->insertText(3, u"5"_s);
    QCOMPARE(edit->text(), u"6.15"_s);
    accessible->editableTextInterface()->replaceText(2, 4, u"05"_s);
    QCOMPARE(edit->text(), u"6.05"_s);
    accessible->editableTextInterface()->deleteText(3, 4);
    QCOMPARE(edit->text(), u"6.0"_s);
    // An empty range deletes nothing, a range past the end stops at it.
    accessible->editableTextInterface()->deleteText(1, 1);
    QCOMPARE(edit->text(), u"6.0"_s);
    accessible->editableTextInterface()->insertText(99, u"5"_s);
    QCOMPARE(edit->text(), u"6.05"_s);
    // Typing can be undone; so can a write.
    QVERIFY(edit->isUndoAvailable());
    accessible->setText(QAccessible::Value, radius);

    // Answer grades it as typed: the radius is right, so it stays as written.
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(Button(*window)->text(), u"Question"_s);
    QCOMPARE(edit->text(), radius);
    QVERIFY(edit->toolTip().isEmpty());
    QVERIFY(!EditOf(*window, "edPeriod")->toolTip().isEmpty());
}

void BusWriteTest::theEvaluationLineTakesAWriteUntilTheNextVerdict()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QLineEdit* evaluation = EditOf(*window, "edEval");
    AccessibleOf(evaluation)->setText(QAccessible::Value, u"notes"_s);
    QCOMPARE(evaluation->text(), u"notes"_s);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QCOMPARE(evaluation->text(), u"Question 1/10: One or more of your answers are false!"_s);
}

// Orca 43 reads a field by its runs of text attributes; one that ends short
// of the text cut the value's last digit.
void BusWriteTest::theFieldsReportTheirAttributeRuns()
{
    auto window = OpenActiveWindow(kCircumference38Frequency005Mass11);
    QTest::mouseClick(Button(*window), Qt::LeftButton);
    QLineEdit* given = EditOf(*window, "edFrequency");
    QCOMPARE(given->text(), u"0.05"_s);
    int start = -1;
    int end = -1;
    AccessibleOf(given)->textInterface()->attributes(3, &start, &end);
    if constexpr (tavrano::speechworkarounds::kWholeAttributeRun) {
        QCOMPARE(start, 0);
        QCOMPARE(end, 4);
    } else {
        QCOMPARE(start, 3);
        QCOMPARE(end, 3);
    }
}

QTEST_MAIN(BusWriteTest)
#include "buswrite-test.moc"
