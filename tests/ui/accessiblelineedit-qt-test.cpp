// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's accessible line edit beside Qt's own, each asked the same of
// an edit in the same state: where the header says that they differ, Qt's
// answer and the program's are both pinned, so that a Qt release that changes
// its side, or a change of the program's, is seen here.

#include "speech/accessiblelineedit.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

class AccessibleLineEditQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readOnlyIsNotEditable();
    void noSelectionIsAtTheCaret();
    void theCharacterBoxIsAsHighAsTheCaretAndEndsAtTheEnd_data();
    void theCharacterBoxIsAsHighAsTheCaretAndEndsAtTheEnd();
    void aBusWriteGoesThroughTheEdit();
    void answersAsQtsOwnElsewhere();

private:
    // Both edits, set up alike; Qt's edit has Qt's interface, made before the
    // program's was installed, and Qt keeps the interface it made first.
    void Alike(const std::function<void(QLineEdit&)>& setUp);
    QAccessibleInterface* Qt() const { return QAccessible::queryAccessibleInterface(qts_.get()); }
    QAccessibleInterface* Ours() const
    {
        return QAccessible::queryAccessibleInterface(ours_.get());
    }

    std::unique_ptr<QLineEdit> qts_;
    std::unique_ptr<QLineEdit> ours_;
};

void AccessibleLineEditQtTest::initTestCase()
{
    qts_ = std::make_unique<QLineEdit>();
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(qts_.get());
    QVERIFY(qts && qts->textInterface());
    tavrano::InstallAccessibleLineEdits();
    ours_ = std::make_unique<QLineEdit>();
    QVERIFY(Ours() != qts && Qt() == qts);
    // Shown the same, side by side: the boxes are on the screen.
    for (QLineEdit* edit : { qts_.get(), ours_.get() }) {
        edit->resize(150, 30);
        edit->setAlignment(Qt::AlignRight);
        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit));
    }
}

void AccessibleLineEditQtTest::Alike(const std::function<void(QLineEdit&)>& setUp)
{
    for (QLineEdit* edit : { qts_.get(), ours_.get() }) {
        edit->setReadOnly(false);
        edit->setEchoMode(QLineEdit::Normal);
        edit->setPlaceholderText(QString());
        edit->setAccessibleDescription(QString());
        edit->setText(u"81.68"_s);
        setUp(*edit);
    }
}

void AccessibleLineEditQtTest::readOnlyIsNotEditable()
{
    Alike([](QLineEdit& edit) { edit.setReadOnly(true); });
    QVERIFY(Qt()->state().readOnly && Qt()->state().editable);
    QVERIFY(Ours()->state().readOnly && !Ours()->state().editable);
    Alike([](QLineEdit&) {});
    QVERIFY(!Qt()->state().readOnly && Qt()->state().editable);
    QVERIFY(!Ours()->state().readOnly && Ours()->state().editable);
}

void AccessibleLineEditQtTest::noSelectionIsAtTheCaret()
{
    Alike([](QLineEdit& edit) { edit.setCursorPosition(2); });
    int start = 0;
    int end = 0;
    Qt()->textInterface()->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(-1, -1));
    Ours()->textInterface()->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(2, 2));
    // A selection is the same on both.
    Alike([](QLineEdit& edit) { edit.setSelection(1, 3); });
    Qt()->textInterface()->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(1, 4));
    Ours()->textInterface()->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(1, 4));
}

void AccessibleLineEditQtTest::theCharacterBoxIsAsHighAsTheCaretAndEndsAtTheEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("caret at the end") << u"81.68"_s << 5;
    QTest::newRow("caret at the start") << u"81.68"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void AccessibleLineEditQtTest::theCharacterBoxIsAsHighAsTheCaretAndEndsAtTheEnd()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    Alike([&](QLineEdit& edit) {
        edit.setText(text);
        edit.setCursorPosition(caret);
    });
    const QRect caretRect = ours_->inputMethodQuery(Qt::ImCursorRectangle)
                                .toRect()
                                .translated(ours_->mapToGlobal(QPoint(0, 0)));
    const int fontHeight = QFontMetrics(qts_->font()).height();
    for (int offset = 0; offset <= text.size(); ++offset) {
        const QRect qts = Qt()->textInterface()->characterRect(offset);
        const QRect ours = Ours()->textInterface()->characterRect(offset);
        const QByteArray where = QByteArray::number(offset);
        QCOMPARE(ours.top(), caretRect.top());
        QCOMPARE(ours.height(), caretRect.height());
        if (offset == text.size()) {
            // Qt's gives none where the pupil types; the program's gives the
            // caret's place.
            QVERIFY2(qts.isNull(), where);
            QCOMPARE(ours.width(), 0);
            if (offset == caret)
                QVERIFY2(qAbs(ours.left() - caretRect.center().x()) <= 1, where);
            continue;
        }
        // The same width in the same font; Qt's as high as the font, from
        // its own measure of the line.
        QCOMPARE(ours.width(), qts.width());
        QCOMPARE(qts.height(), fontHeight);
    }
}

// The header's first difference: Qt's writes the text into any edit.
void AccessibleLineEditQtTest::aBusWriteGoesThroughTheEdit()
{
    Alike([](QLineEdit& edit) { edit.setReadOnly(true); });
    Qt()->editableTextInterface()->insertText(0, u"9"_s);
    Ours()->editableTextInterface()->insertText(0, u"9"_s);
    QCOMPARE(qts_->text(), u"981.68"_s);
    QCOMPARE(ours_->text(), u"81.68"_s);
    // An editable one takes it as typed, which the pupil can undo.
    Alike([](QLineEdit&) {});
    Qt()->editableTextInterface()->insertText(0, u"9"_s);
    Ours()->editableTextInterface()->insertText(0, u"9"_s);
    QCOMPARE(ours_->text(), qts_->text());
    QVERIFY(ours_->isUndoAvailable());
    QVERIFY(!qts_->isUndoAvailable());
}

void AccessibleLineEditQtTest::answersAsQtsOwnElsewhere()
{
    struct Case {
        const char* what;
        std::function<void(QLineEdit&)> setUp;
        std::function<QString(QAccessibleInterface*)> ask;
    };
    auto around = [](QAccessible::TextBoundaryType boundary, int offset) {
        return [boundary, offset](QAccessibleInterface* accessible) {
            int start = 0;
            int end = 0;
            QAccessibleTextInterface* text = accessible->textInterface();
            const QString before = text->textBeforeOffset(offset, boundary, &start, &end);
            const QString at = text->textAtOffset(offset, boundary, &start, &end);
            const QString atRange = u"%1-%2"_s.arg(start).arg(end);
            const QString after = text->textAfterOffset(offset, boundary, &start, &end);
            return QStringList { before, at, atRange, after }.join(u'|');
        };
    };
    const Case cases[] = {
        { "the placeholder as description",
            [](QLineEdit& edit) { edit.setPlaceholderText(u"in metres"_s); },
            [](QAccessibleInterface* a) { return a->text(QAccessible::Description); } },
        { "a description before the placeholder",
            [](QLineEdit& edit) {
                edit.setPlaceholderText(u"in metres"_s);
                edit.setAccessibleDescription(u"given value"_s);
            },
            [](QAccessibleInterface* a) { return a->text(QAccessible::Description); } },
        { "-2, the caret, for a character", [](QLineEdit& edit) { edit.setCursorPosition(3); },
            around(QAccessible::CharBoundary, -2) },
        { "-2, the caret, for a word",
            [](QLineEdit& edit) {
                edit.setText(u"12 and 3"_s);
                edit.setCursorPosition(4);
            },
            around(QAccessible::WordBoundary, -2) },
        { "a hidden text's stars", [](QLineEdit& edit) { edit.setEchoMode(QLineEdit::Password); },
            [](QAccessibleInterface* a) { return a->text(QAccessible::Value); } },
        { "no part of a hidden text",
            [](QLineEdit& edit) { edit.setEchoMode(QLineEdit::Password); },
            around(QAccessible::CharBoundary, 1) },
        { "the value", [](QLineEdit&) {},
            [](QAccessibleInterface* a) { return a->text(QAccessible::Value); } },
    };
    for (const Case& c : cases) {
        Alike(c.setUp);
        QCOMPARE(c.ask(Ours()), c.ask(Qt()));
        QVERIFY2(!c.ask(Qt()).isEmpty() || QByteArray(c.what).contains("no part"), c.what);
    }
}

QTEST_MAIN(AccessibleLineEditQtTest)
#include "accessiblelineedit-qt-test.moc"
