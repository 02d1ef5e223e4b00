// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/accessiblelineedit.h"
#include "speech/speechworkarounds.h"

#include <QAccessible>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

class AccessibleLineEditTest : public QObject {
    Q_OBJECT

private slots:
    // The window's own use of it is in buswrite-test, where nothing else
    // installs it.
    void init();
    void oneAttributeRunSpansTheText_data();
    void oneAttributeRunSpansTheText();
    void readsAndSelectsAsTheEditShows();
    void keepsAHiddenTextHidden();
    void placesCharactersWhereTheyAreDrawn();
    void editsThroughTheInterface();
};

namespace {

QAccessibleTextInterface* TextOf(QLineEdit* edit)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    return accessible ? accessible->textInterface() : nullptr;
}

} // namespace

void AccessibleLineEditTest::init()
{
    tavrano::InstallAccessibleLineEdits();
}

void AccessibleLineEditTest::oneAttributeRunSpansTheText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("offset");
    QTest::newRow("start") << u"81.68"_s << 0;
    QTest::newRow("last character") << u"81.68"_s << 4;
    QTest::newRow("end") << u"81.68"_s << 5;
    QTest::newRow("one character") << u"7"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

// Orca 43 reads a line by these runs; an empty run at the last character lost
// it. Where Orca needs no such run, the edit answers as Qt's own does.
void AccessibleLineEditTest::oneAttributeRunSpansTheText()
{
    QFETCH(QString, value);
    QFETCH(int, offset);
    QLineEdit edit(value);
    int start = -1;
    int end = -1;
    QVERIFY(TextOf(&edit)->attributes(offset, &start, &end).isEmpty());
    if constexpr (tavrano::speechworkarounds::kWholeAttributeRun) {
        QCOMPARE(start, 0);
        QCOMPARE(end, value.size());
    } else {
        QCOMPARE(start, offset);
        QCOMPARE(end, offset);
    }
}

void AccessibleLineEditTest::readsAndSelectsAsTheEditShows()
{
    QLineEdit edit(u"81.68"_s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    QAccessibleTextInterface* text = accessible->textInterface();
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), u"81.68"_s);
    QVERIFY(accessible->state().editable && !accessible->state().readOnly);
    QCOMPARE(text->characterCount(), 5);
    QCOMPARE(text->text(1, 4), u"1.6"_s);

    // Tab into an edit selects all of it: the selection is the whole text.
    edit.selectAll();
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 5);
    QCOMPARE(text->cursorPosition(), 5);
    edit.setCursorPosition(2);
    QCOMPARE(text->selectionCount(), 0);
    text->selection(0, &start, &end);
    QCOMPARE(end - start, 0);
    QCOMPARE(text->cursorPosition(), 2);

    // The given values are read-only.
    edit.setReadOnly(true);
    QVERIFY(accessible->state().readOnly && !accessible->state().editable);
}

void AccessibleLineEditTest::keepsAHiddenTextHidden()
{
    QLineEdit edit(u"secret"_s);
    edit.setEchoMode(QLineEdit::Password);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    QCOMPARE(accessible->text(QAccessible::Value), u"******"_s);
    QVERIFY(accessible->textInterface()->text(0, 6).isEmpty());
    QVERIFY(accessible->state().passwordEdit);
}

void AccessibleLineEditTest::placesCharactersWhereTheyAreDrawn()
{
    QLineEdit edit(u"81.68"_s);
    edit.resize(200, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setCursorPosition(0);
    QAccessibleTextInterface* text = TextOf(&edit);
    const QRect shown(edit.mapToGlobal(QPoint(0, 0)), edit.size());
    int left = shown.left() - 1;
    for (int offset = 0; offset < 5; ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(shown.contains(character), qPrintable(QString::number(offset)));
        QVERIFY(character.left() > left);
        left = character.left();
        // A point on the character's left part is nearest its own offset.
        const QPoint inside(character.left() + character.width() / 4, character.center().y());
        QCOMPARE(text->offsetAtPoint(inside), offset);
    }
    // The end, where the pupil types, has a box of no width at the caret.
    const QRect last = text->characterRect(4);
    const QRect end = text->characterRect(5);
    QCOMPARE(end.width(), 0);
    // The text's advance, which can round a pixel apart from its characters'.
    QVERIFY(qAbs(end.left() - (last.left() + last.width())) <= 1);
    QCOMPARE(end.top(), last.top());
    QCOMPARE(end.height(), last.height());
    QVERIFY(shown.contains(end.topLeft()) && shown.contains(end.bottomLeft()));
    QVERIFY(text->characterRect(6).isNull());
    QVERIFY(text->characterRect(-1).isNull());
}

void AccessibleLineEditTest::editsThroughTheInterface()
{
    QLineEdit edit(u"81.68"_s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QVERIFY(editable);
    editable->deleteText(2, 5);
    QCOMPARE(edit.text(), u"81"_s);
    editable->insertText(2, u".7"_s);
    QCOMPARE(edit.text(), u"81.7"_s);
    editable->replaceText(0, 2, u"12"_s);
    QCOMPARE(edit.text(), u"12.7"_s);

    // A value the edit would refuse from the keyboard is refused here too.
    edit.setValidator(new QDoubleValidator(&edit));
    accessible->setText(QAccessible::Value, u"abc"_s);
    QCOMPARE(edit.text(), u"12.7"_s);
    editable->insertText(0, u"x"_s);
    QCOMPARE(edit.text(), u"12.7"_s);
    accessible->setText(QAccessible::Value, u"3.5"_s);
    QCOMPARE(edit.text(), u"3.5"_s);

    // Nor does a read-only edit take what its keys would not.
    edit.setReadOnly(true);
    accessible->setText(QAccessible::Value, u"4"_s);
    editable->insertText(0, u"1"_s);
    editable->deleteText(0, 1);
    editable->replaceText(0, 1, u"2"_s);
    QCOMPARE(edit.text(), u"3.5"_s);
}

QTEST_MAIN(AccessibleLineEditTest)
#include "accessiblelineedit-test.moc"
