// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/restingcaret.h"
#include "speech/speechworkarounds.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

// Checks where a line edit's cursor stands after the keyboard focus has left it, using real
// windows that must become active. Each data row pairs one way of moving the focus with whether
// the cursor should then be at the start. The test builds its windows afresh for each row, types
// into an edit, moves the focus that way and compares cursor and text.
enum class Move { ToAButton, ToAnotherWindow, ToABox, FromAnEditElsewhere };
Q_DECLARE_METATYPE(Move)

class RestingCaretTest : public QObject {
    Q_OBJECT

private slots:
    void theCaretRestsOnlyWhenTheFocusMovesWithinTheContentArea_data();
    void theCaretRestsOnlyWhenTheFocusMovesWithinTheContentArea();
};

void RestingCaretTest::theCaretRestsOnlyWhenTheFocusMovesWithinTheContentArea_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<bool>("rests");
    // The expectation follows this constant: when it is false, the first row too demands that the
    // cursor stays at 5.
    const bool resting = tavrano::speechworkarounds::kRestingCaret;
    QTest::newRow("to a button of the window") << Move::ToAButton << resting;
    // The pupil switches to another window, or a box opens, and comes back:
    // typing must go on where it stopped.
    QTest::newRow("to another window") << Move::ToAnotherWindow << false;
    // A box of the window's own, whose button takes the focus.
    QTest::newRow("to a box") << Move::ToABox << false;
    // The focus goes to the same button as in the first row, so only the edit it leaves makes the
    // difference.
    QTest::newRow("from an edit off the content area") << Move::FromAnEditElsewhere << false;
}

void RestingCaretTest::theCaretRestsOnlyWhenTheFocusMovesWithinTheContentArea()
{
    QFETCH(Move, move);
    QFETCH(bool, rests);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* contentArea = new QWidget(&window);
    auto* inner = new QVBoxLayout(contentArea);
    auto* field = new QLineEdit(contentArea);
    auto* button = new QPushButton(u"Answer"_s, contentArea);
    inner->addWidget(field);
    inner->addWidget(button);
    auto* elsewhere = new QLineEdit(&window);
    layout->addWidget(contentArea);
    layout->addWidget(elsewhere);
    QWidget other;
    // Declared after its parent window, so it is destroyed first; otherwise the window would
    // delete an object on the stack.
    QMessageBox box(QMessageBox::Critical, u"Tavrano"_s, u"Cannot be read as a number."_s,
        QMessageBox::Ok, &window);
    tavrano::RestCaretsWhenFocusLeaves(contentArea);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QLineEdit* typed = move == Move::FromAnEditElsewhere ? elsewhere : field;
    typed->setFocus();
    QVERIFY(typed->hasFocus());
    QTest::keyClicks(typed, u"222.0"_s);
    QCOMPARE(typed->cursorPosition(), 5);
    if (move == Move::ToAnotherWindow) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!typed->hasFocus());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    } else if (move == Move::ToABox) {
        // Shown without exec(), which would block here until the box closed.
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // An active box need not have its focus widget set yet, so this polls.
        QTRY_VERIFY(box.isAncestorOf(QApplication::focusWidget()));
        box.accept();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    } else {
        button->setFocus();
    }
    QCOMPARE(typed->cursorPosition(), rests ? 0 : 5);
    QCOMPARE(typed->text(), u"222.0"_s);
    // No setFocus() call brings the focus back here: reactivating the window must do it. The 7
    // typed at position 5 gives 222.07; at position 0 it would give 7222.0.
    if (!rests && (move == Move::ToAnotherWindow || move == Move::ToABox)) {
        QCOMPARE(QApplication::focusWidget(), typed);
        QTest::keyClicks(typed, u"7"_s);
        QCOMPARE(typed->text(), u"222.07"_s);
    }
    // A later write moves no caret.
    if (rests) {
        typed->setText(QString());
        QCOMPARE(typed->cursorPosition(), 0);
    }
}

QTEST_MAIN(RestingCaretTest)
#include "restingcaret-test.moc"
