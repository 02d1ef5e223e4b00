// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "restingcaret.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

class RestingCaretTest : public QObject {
    Q_OBJECT

private slots:
    void theCaretRestsWhenTheFocusLeaves();
};

void RestingCaretTest::theCaretRestsWhenTheFocusLeaves()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* typed = new QLineEdit(&window);
    auto* button = new QPushButton(u"Answer"_s, &window);
    layout->addWidget(typed);
    layout->addWidget(button);
    QLineEdit outside;
    tavrano::RestCaretsWhenFocusLeaves(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    typed->setFocus();
    QTest::keyClicks(typed, u"75.4"_s);
    QCOMPARE(typed->cursorPosition(), 4);
    button->setFocus();
    QCOMPARE(typed->cursorPosition(), 0);
    QCOMPARE(typed->text(), u"75.4"_s);
    // A later write moves no caret.
    typed->setText(QString());
    QCOMPARE(typed->cursorPosition(), 0);

    // An edit elsewhere is left alone.
    outside.setText(u"12"_s);
    QCOMPARE(outside.cursorPosition(), 2);
}

QTEST_MAIN(RestingCaretTest)
#include "restingcaret-test.moc"
