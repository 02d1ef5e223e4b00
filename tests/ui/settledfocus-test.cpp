// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/announcer.h"
#include "speech/fielddescriptions.h"
#include "speech/settledfocus.h"
#include "speech/speechworkarounds.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;
using tavrano::speechworkarounds::kRestingCaret;
using tavrano::speechworkarounds::kSelectAfterFocus;

namespace {

// The accessibility events Qt would send the bus, in order, as "focus A",
// "selection A", "caret A", for the objects named.
QStringList recorded;

void Record(QAccessibleEvent* event)
{
    const QString name = event->object() ? event->object()->objectName() : QString();
    if (name.isEmpty())
        return;
    switch (event->type()) {
    case QAccessible::Focus:
        recorded << u"focus "_s + name;
        break;
    case QAccessible::TextSelectionChanged:
        recorded << u"selection "_s + name;
        break;
    case QAccessible::TextCaretMoved:
        recorded << u"caret "_s + name;
        break;
    default:
        break;
    }
}

// A window like the program's: a content area with two edits holding text
// and a button, and an edit outside it.
struct Window {
    Window()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(content);
        auto* inner = new QVBoxLayout(content);
        for (QWidget* widget : { static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                 static_cast<QWidget*>(button) })
            inner->addWidget(widget);
        layout->addWidget(elsewhere);
        first->setObjectName(u"first"_s);
        second->setObjectName(u"second"_s);
        button->setObjectName(u"button"_s);
        elsewhere->setObjectName(u"elsewhere"_s);
        first->setText(u"81.68"_s);
        second->setText(u"12.5"_s);
        second->setToolTip(u"v = 12.5 m/s"_s);
    }

    QWidget window;
    QWidget* content = new QWidget(&window);
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QPushButton* button = new QPushButton(u"Answer"_s);
    QLineEdit* elsewhere = new QLineEdit(&window);
};

bool Show(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

enum class Move { ToAButton, ToAnotherWindow, ToABox, FromAnEditElsewhere };
Q_DECLARE_METATYPE(Move)

class SettledFocusTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsComeInTheOrderTheyAreStated();
    void theSelectionComesAfterTheFocusOnTheBus_data();
    void theSelectionComesAfterTheFocusOnTheBus();
    void aKeyBeforeTheStepsReplacesTheText();
    void theCaretRestsOnlyWhenTheFocusMovesWithinTheContentArea_data();
    void theCaretRestsOnlyWhenTheFocusMovesWithinTheContentArea();
};

void SettledFocusTest::init()
{
    recorded.clear();
    QAccessible::installUpdateHandler(&Record);
    QAccessible::setActive(true);
}

void SettledFocusTest::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
}

// Tab from a field to the next, while a description has changed.
void SettledFocusTest::stepsComeInTheOrderTheyAreStated()
{
    Window w;
    auto* announcer = new tavrano::Announcer(&w.window, [](const QString&) {});
    auto* settled = new tavrano::SettledFocus(&w.window, w.content, announcer);
    auto* descriptions = new tavrano::FieldDescriptions(
        &w.window, [](const QLineEdit* edit) -> QString { return edit->text() + u" metres"_s; });
    settled->Describe(descriptions);
    settled->OpenToolTipWhenEntered(w.second);
    QStringList steps;
    settled->TraceSteps([&steps](int step, QObject* object) {
        steps << u"%1 %2"_s.arg(step).arg(object->objectName());
    });
    QVERIFY(Show(w.window));
    w.first->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!steps.isEmpty());
    steps.clear();

    descriptions->setObjectName(u"descriptions"_s);
    announcer->setObjectName(u"announcer"_s);
    descriptions->Changed(w.second);
    QTest::keyClick(w.first, Qt::Key_Tab);
    QVERIFY(w.second->hasFocus());
    // Qt 6.8 selects in the focus event itself.
    QStringList order { u"1 first"_s, u"2 second"_s, u"3 descriptions"_s, u"4 second"_s,
        u"5 announcer"_s };
    if (!kSelectAfterFocus)
        order.removeAt(1);
    QTRY_COMPARE(steps, order);
    QCOMPARE(w.second->selectedText(), u"12.5"_s);
    QVERIFY(!w.first->hasSelectedText());
    QCOMPARE(w.second->accessibleDescription(), u"12.5 metres"_s);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"v = 12.5 m/s"_s);
    QToolTip::hideText();
}

void SettledFocusTest::theSelectionComesAfterTheFocusOnTheBus_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Tab") << Qt::Key_Tab << u"first"_s << u"second"_s;
    QTest::newRow("shift+Tab") << Qt::Key_Backtab << u"second"_s << u"first"_s;
}

// Orca 43 reads a selection that comes before the focus on its own ("81.68",
// "selected"), then the field again, and says "Text unselected." of a field
// that loses it before the next is focused.
void SettledFocusTest::theSelectionComesAfterTheFocusOnTheBus()
{
    if (!kSelectAfterFocus)
        QSKIP("Qt selects in the focus event; Orca 48 reads the field once either way");
    QFETCH(Qt::Key, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Window w;
    new tavrano::SettledFocus(&w.window, w.content, nullptr);
    QVERIFY(Show(w.window));
    auto* start = w.window.findChild<QLineEdit*>(from);
    start->setFocus(key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    QTRY_VERIFY(start->hasSelectedText());
    recorded.clear();

    QTest::keyClick(start, key);
    auto* entered = w.window.findChild<QLineEdit*>(to);
    QTRY_VERIFY(entered->hasSelectedText());
    QVERIFY(!start->hasSelectedText());
    const qsizetype focus = recorded.indexOf(u"focus "_s + to);
    QVERIFY2(focus >= 0, qPrintable(recorded.join(u", "_s)));
    for (const QString& after : QStringList { u"selection "_s + to, u"selection "_s + from })
        QVERIFY2(recorded.indexOf(after) > focus, qPrintable(recorded.join(u", "_s)));
}

void SettledFocusTest::aKeyBeforeTheStepsReplacesTheText()
{
    Window w;
    new tavrano::SettledFocus(&w.window, w.content, nullptr);
    QVERIFY(Show(w.window));
    w.first->setFocus(Qt::OtherFocusReason);
    // Tab and a digit in the same turn, before the steps run.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w.first, &tab);
    QTest::keyClick(w.second, Qt::Key_7);
    QCOMPARE(w.second->text(), u"7"_s);
}

void SettledFocusTest::theCaretRestsOnlyWhenTheFocusMovesWithinTheContentArea_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<bool>("rests");
    QTest::newRow("to a button of the window") << Move::ToAButton << kRestingCaret;
    // The pupil switches to another window, or a box opens, and comes back:
    // typing must go on where it stopped.
    QTest::newRow("to another window") << Move::ToAnotherWindow << false;
    // A box of the window's own, whose button takes the focus.
    QTest::newRow("to a box") << Move::ToABox << false;
    QTest::newRow("from an edit off the content area") << Move::FromAnEditElsewhere << false;
}

// Orca 43 takes a caret event of an edit that is being focused for the focus
// and says nothing: a caret at rest has nothing to move when a question
// writes the field.
void SettledFocusTest::theCaretRestsOnlyWhenTheFocusMovesWithinTheContentArea()
{
    QFETCH(Move, move);
    QFETCH(bool, rests);
    Window w;
    QWidget other;
    QMessageBox box(QMessageBox::Critical, u"Tavrano"_s, u"Cannot be read as a number."_s,
        QMessageBox::Ok, &w.window);
    new tavrano::SettledFocus(&w.window, w.content, nullptr);
    QVERIFY(Show(w.window));

    QLineEdit* typed = move == Move::FromAnEditElsewhere ? w.elsewhere : w.first;
    typed->clear();
    typed->setFocus();
    QVERIFY(typed->hasFocus());
    QTest::keyClicks(typed, u"222.0"_s);
    QCOMPARE(typed->cursorPosition(), 5);
    if (move == Move::ToAnotherWindow) {
        QVERIFY(Show(other));
        QVERIFY(!typed->hasFocus());
        QVERIFY(Show(w.window));
    } else if (move == Move::ToABox) {
        QVERIFY(Show(box));
        QTRY_VERIFY(box.isAncestorOf(QApplication::focusWidget()));
        box.accept();
        QVERIFY(Show(w.window));
    } else {
        recorded.clear();
        w.button->setFocus(Qt::TabFocusReason);
    }
    QTRY_COMPARE(typed->cursorPosition(), rests ? 0 : 5);
    QTest::qWait(20);
    QCOMPARE(typed->cursorPosition(), rests ? 0 : 5);
    QCOMPARE(typed->text(), u"222.0"_s);
    if (rests) {
        // The caret moves once the bus has the new focus, on an edit that no
        // longer has it.
        QVERIFY2(recorded.indexOf(u"caret first"_s) > recorded.indexOf(u"focus button"_s),
            qPrintable(recorded.join(u", "_s)));
        // A later write moves no caret.
        typed->setText(QString());
        QCOMPARE(typed->cursorPosition(), 0);
    }
    if (!rests && (move == Move::ToAnotherWindow || move == Move::ToABox)) {
        QCOMPARE(QApplication::focusWidget(), typed);
        QTest::keyClicks(typed, u"7"_s);
        QCOMPARE(typed->text(), u"222.07"_s);
    }
}

QTEST_MAIN(SettledFocusTest)
#include "settledfocus-test.moc"
