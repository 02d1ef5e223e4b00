// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"
#include "mainwindow.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

class AnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void isAHiddenNotification();
    void saysNothingWhileTheWindowIsHidden();
    void windowAnnouncesAPresentedQuestion();
};

void AnnouncerTest::isAHiddenNotification()
{
    QWidget window;
    tavrano::Announcer announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    announcer.Announce(u"Question 1/5: All answers are correct."_s);

    QVERIFY(announcer.isHidden());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&announcer);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), u"Question 1/5: All answers are correct."_s);
}

// What Orca hears is checked by make test-screenreader: Qt passes accessibility
// events on only to a live screen reader's bridge, which the offscreen
// platform has not.
void AnnouncerTest::saysNothingWhileTheWindowIsHidden()
{
    QWidget window;
    tavrano::Announcer announcer(&window);
    announcer.Announce(u"before"_s);
    QVERIFY(announcer.accessibleName().isEmpty());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    announcer.Announce(u"once"_s);
    QCOMPARE(announcer.accessibleName(), u"once"_s);
}

void AnnouncerTest::windowAnnouncesAPresentedQuestion()
{
    auto window = std::make_unique<TfMain>(20240611);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* announcer = window->findChild<tavrano::Announcer*>();
    QVERIFY(announcer);
    window->findChild<QPushButton*>(u"btExercise"_s)->click();
    QVERIFY(announcer->accessibleName().startsWith(u"Question 1 of 10. Given "_s));
}

QTEST_MAIN(AnnouncerTest)
#include "announcer-test.moc"
