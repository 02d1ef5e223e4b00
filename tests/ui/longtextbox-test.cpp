// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxes/longtextbox.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;

class LongTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void theMessageCanBeReadAndCopiedButNotChanged();
    void aShortTextShowsWholeWithoutScrolling();
};

// A pupil, or a screen reader's user moving through it, may type into the
// view of a long message: it stays as reported.
void LongTextBoxTest::theMessageCanBeReadAndCopiedButNotChanged()
{
    const QString text = u"\"12,,3\" is an invalid float.\n\nPress OK to ignore."_s;
    tavrano::LongTextBox box(nullptr, QMessageBox::Critical, u"tavrano"_s, text, QSize(400, 200),
        { u"&OK"_s, u"Abort"_s });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* view = box.findChild<QPlainTextEdit*>(u"messageText"_s);
    QVERIFY(view);
    view->setFocus();
    view->selectAll();
    QTest::keyClicks(view, u"typed"_s);
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view->toPlainText(), text);

    view->selectAll();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
}

// A message of one word far wider than the box, with the error box's own
// lines after it: the view wraps within the word and is as tall as the lines
// need, so that none of them hides behind a scroll bar, nor is the box
// taller than it must be.
void LongTextBoxTest::aShortTextShowsWholeWithoutScrolling()
{
    const QString text = u'"' + QString(150, u'x') + QString(150, u'y')
        + u"\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n"
          u"Press Abort to kill the program."_s;
    const QSize room(512, 300);
    tavrano::LongTextBox box(
        nullptr, QMessageBox::Critical, u"tavrano"_s, text, room, { u"&OK"_s, u"Abort"_s });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* view = box.findChild<QPlainTextEdit*>(u"messageText"_s);
    QVERIFY(view);
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
    QVERIFY2(view->height() < room.height(), qPrintable(QString::number(view->height())));
}

QTEST_MAIN(LongTextBoxTest)
#include "longtextbox-test.moc"
