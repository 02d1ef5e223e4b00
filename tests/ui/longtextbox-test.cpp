// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxes/longtextbox.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

class LongTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void theMessageCanBeReadAndCopiedButNotChanged();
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

QTEST_MAIN(LongTextBoxTest)
#include "longtextbox-test.moc"
