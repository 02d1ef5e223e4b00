// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/announcer.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// What reaches the screen reader is checked by make test-screenreader: Qt
// passes accessibility events on only to a live screen reader's bridge, which
// the offscreen platform has not. Here the announcer sends to a list.
class AnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saysWhatItIsGiven();
    void saysNothingWhileTheWindowIsHidden();
    void saysAgainWhatTheNextTextCameTooSoonAfter_data();
    void saysAgainWhatTheNextTextCameTooSoonAfter();
    void aQuickRunEndsWithItsLastAnnouncement();
    void waitsWhileTheWindowIsNotActive();

private:
    std::unique_ptr<QWidget> window_;
    QStringList sent_;
    qint64 now_ = 0;
    tavrano::Announcer* announcer_ = nullptr;
};

void AnnouncerTest::init()
{
    window_ = std::make_unique<QWidget>();
    sent_.clear();
    now_ = 0;
    announcer_ = new tavrano::Announcer(
        window_.get(), [this](const QString& text) { sent_ << text; }, [this] { return now_; });
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void AnnouncerTest::cleanup()
{
    window_.reset();
}

void AnnouncerTest::saysWhatItIsGiven()
{
    announcer_->Announce(u"Question 1/5: All answers are correct."_s);
    QCOMPARE(sent_, QStringList { u"Question 1/5: All answers are correct."_s });
    announcer_->Announce(QString());
    QCOMPARE(sent_.size(), 1);
}

void AnnouncerTest::saysNothingWhileTheWindowIsHidden()
{
    window_->hide();
    announcer_->Announce(u"before"_s);
    QVERIFY(sent_.isEmpty());
}

void AnnouncerTest::saysAgainWhatTheNextTextCameTooSoonAfter_data()
{
    const QString verdict = u"Question 1/5: One or more of your answers are false!"_s;
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("sent");
    QTest::newRow("at once") << qint64(100) << verdict + u" Question 2 of 5."_s;
    QTest::newRow("just within a quick run")
        << tavrano::Announcer::kRunMs - 1 << verdict + u" Question 2 of 5."_s;
    QTest::newRow("after a quick run") << tavrano::Announcer::kRunMs << u"Question 2 of 5."_s;
}

// A key stops the screen reader: a verdict cut by Question pressed at once is
// said again before the new question.
void AnnouncerTest::saysAgainWhatTheNextTextCameTooSoonAfter()
{
    QFETCH(qint64, after);
    QFETCH(QString, sent);
    announcer_->Announce(u"Question 1/5: One or more of your answers are false!"_s);
    now_ += after;
    announcer_->Announce(u"Question 2 of 5."_s);
    QTRY_COMPARE(sent_.size(), 2);
    QCOMPARE(sent_.last(), sent);
}

// Seven presses 40 ms apart: the last state is said, after the one before.
void AnnouncerTest::aQuickRunEndsWithItsLastAnnouncement()
{
    QElapsedTimer held;
    for (int press = 1; press <= 7; ++press) {
        announcer_->Announce(u"state %1."_s.arg(press));
        now_ += 40;
    }
    held.start();
    QTRY_COMPARE_WITH_TIMEOUT(sent_.size(), 2, tavrano::Announcer::HoldTime(6) + 2000);
    // Only the first and the last go out; the last once the run has stopped
    // long enough.
    QCOMPARE(sent_, (QStringList { u"state 1."_s, u"state 6. state 7."_s }));
    QVERIFY(held.elapsed() >= tavrano::Announcer::HoldTime(6) - 100);
}

void AnnouncerTest::waitsWhileTheWindowIsNotActive()
{
    // A box of the window, or another window, has the keyboard.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    announcer_->Announce(u"Exercise done."_s);
    announcer_->Announce(u"Exercise, New starts another."_s);
    QVERIFY(sent_.isEmpty());

    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_COMPARE(sent_, QStringList { u"Exercise done. Exercise, New starts another."_s });
}

QTEST_MAIN(AnnouncerTest)
#include "announcer-test.moc"
