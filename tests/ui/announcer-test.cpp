// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/announcer.h"
#include "speech/speechworkarounds.h"

#include <QAccessible>
#include <QWidget>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using tavrano::News;

// Here the announcer sends to a list, each text with the time it went out, on
// a clock the test moves on; one test sends to the desktop's screen reader
// and records the events Qt would give the accessibility bus. What Orca makes
// of them, make test-screenreader hears.

namespace {

class FakeTime : public tavrano::AnnouncerTime {
public:
    qint64 Now() const override { return now_; }
    void CallAt(qint64 at, std::function<void()> call) override
    {
        at_ = at;
        call_ = std::move(call);
    }
    void Cancel() override { call_ = nullptr; }

    // Moves the clock on to time, making the timer's call on the way.
    void AdvanceTo(qint64 time)
    {
        while (call_ && at_ <= time) {
            now_ = std::max(now_, at_);
            std::exchange(call_, nullptr)();
        }
        now_ = std::max(now_, time);
    }

private:
    qint64 now_ = 0;
    qint64 at_ = 0;
    std::function<void()> call_;
};

struct Made {
    qint64 at;
    QString text;
    News news;
};

// Verdicts are outcomes, questions and New prompts, as the exercise makes them.
Made Q(qint64 at, int question)
{
    return { at, u"Q%1."_s.arg(question), News::Prompt };
}
Made V(qint64 at, int question)
{
    return { at, u"V%1."_s.arg(question), News::Outcome };
}

// Figures that differ where Orca 43 needs the run's events worked through.
constexpr qint64 Slow(qint64 orca43, qint64 orca48)
{
    return tavrano::speechworkarounds::kSlowEventQueue ? orca43 : orca48;
}

} // namespace

Q_DECLARE_METATYPE(QList<Made>)

class AnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reachesTheScreenReaderAsAnEventItSpeaks();
    void saysWhatItIsGivenAtOnce();
    void saysNothingBeforeTheWindowIsFirstShown();
    void keepsTheLastStateOfARun_data();
    void keepsTheLastStateOfARun();
    void holdsARunLongerForMoreAnnouncementsUpToItsCap_data();
    void holdsARunLongerForMoreAnnouncementsUpToItsCap();
    void saysTheLastAloneBeforeABox();
    void saysWhatWaitedForTheWindowOnceAndInOrder();

private:
    void Make(const QList<Made>& made);
    void ShowOtherWindow();
    void ActivateAgain();

    std::unique_ptr<QWidget> window_;
    std::unique_ptr<QWidget> other_;
    QStringList sent_;
    FakeTime* time_ = nullptr;
    tavrano::Announcer* announcer_ = nullptr;
};

void AnnouncerTest::init()
{
    window_ = std::make_unique<QWidget>();
    sent_.clear();
    auto time = std::make_unique<FakeTime>();
    time_ = time.get();
    announcer_ = new tavrano::Announcer(
        window_.get(),
        [this](const QString& text) { sent_ << u"%1 @%2"_s.arg(text).arg(time_->Now()); },
        std::move(time));
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void AnnouncerTest::cleanup()
{
    window_.reset();
    other_.reset();
}

void AnnouncerTest::Make(const QList<Made>& made)
{
    for (const Made& one : made) {
        time_->AdvanceTo(one.at);
        announcer_->Announce(one.text, one.news);
    }
}

void AnnouncerTest::ShowOtherWindow()
{
    // A box of the window, or another window, has the keyboard.
    other_ = std::make_unique<QWidget>();
    other_->show();
    other_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other_.get()));
}

void AnnouncerTest::ActivateAgain()
{
    other_.reset();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

namespace {

QStringList busEvents;

void RecordBusEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* object = event->accessibleInterface();
    // The window's own show is not an announcement.
    if (event->type() == QAccessible::ObjectShow && object && !object->object()->isWidgetType())
        return;
    if (event->type() == QAccessible::ObjectShow && object
        && !static_cast<QWidget*>(object->object())->isWindow())
        busEvents << u"show %1 %2"_s.arg(object->role()).arg(object->text(QAccessible::Name));
#if !TAVRANO_HIDDEN_NOTIFICATION
    if (event->type() == QAccessible::Announcement)
        busEvents << u"announce "_s + static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
}

} // namespace

// Qt 6.4 has no announcement event: a hidden widget with the notification
// role is shown, which Orca 43 speaks. Qt 6.8 sends the announcement itself.
void AnnouncerTest::reachesTheScreenReaderAsAnEventItSpeaks()
{
    busEvents.clear();
    QAccessible::installUpdateHandler(&RecordBusEvent);
    QWidget window;
    tavrano::Announcer announcer(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    announcer.Announce(u"Question 1 of 5."_s, News::Prompt);
    QAccessible::installUpdateHandler(nullptr);
#if TAVRANO_HIDDEN_NOTIFICATION
    QCOMPARE(
        busEvents, QStringList { u"show %1 Question 1 of 5."_s.arg(QAccessible::Notification) });
#else
    QCOMPARE(busEvents, QStringList { u"announce Question 1 of 5."_s });
#endif
}

void AnnouncerTest::saysWhatItIsGivenAtOnce()
{
    Make({ V(0, 1), { 5000, QString(), News::Outcome }, Q(9000, 2) });
    QCOMPARE(sent_, (QStringList { u"V1. @0"_s, u"Q2. @9000"_s }));
}

// Start-up's announcement is made before the window is first shown; the
// window's own reading comes first, and it would only delay that.
void AnnouncerTest::saysNothingBeforeTheWindowIsFirstShown()
{
    QWidget fresh;
    auto time = std::make_unique<FakeTime>();
    FakeTime* clock = time.get();
    QStringList sent;
    tavrano::Announcer announcer(
        &fresh, [&sent](const QString& text) { sent << text; }, std::move(time));
    announcer.Announce(u"New exercise of 10 questions ready."_s, News::Prompt);
    fresh.show();
    fresh.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fresh));
    announcer.FocusSettled();
    clock->AdvanceTo(60000);
    QVERIFY2(sent.isEmpty(), qPrintable(sent.join(u'|')));
    // Once shown, the window speaks.
    announcer.Announce(u"The next exercise will have 5 questions."_s, News::Outcome);
    QCOMPARE(sent, QStringList { u"The next exercise will have 5 questions."_s });
}

void AnnouncerTest::keepsTheLastStateOfARun_data()
{
    QTest::addColumn<QList<Made>>("made");
    QTest::addColumn<QStringList>("sent");

    // A key stops the screen reader: the verdict it cut is said again before
    // the question, once the run has ended.
    QTest::newRow("Answer, then Question at once")
        << QList<Made> { V(0, 1), Q(100, 2) } << QStringList { u"V1. @0"_s, u"V1. Q2. @500"_s };
    QTest::newRow("just out of a run")
        << QList<Made> { V(0, 1), Q(1000, 2) } << QStringList { u"V1. @0"_s, u"Q2. @1000"_s };
    // The pupil acted on the prompt: it is not said again.
    QTest::newRow("New, then Start at once") << QList<Made> { { 0, u"New."_s, News::Prompt },
        Q(700, 1) } << QStringList { u"New. @0"_s, u"Q1. @1100"_s };
    QTest::newRow("a question, then its verdict at once")
        << QList<Made> { Q(0, 1), V(300, 1) } << QStringList { u"Q1. @0"_s, u"V1. @700"_s };
    QTest::newRow("a run that ends on a verdict") << QList<Made> { Q(0, 1), V(40, 1), Q(80, 2),
        V(120, 2) } << QStringList { u"Q1. @0"_s, u"V2. @%1"_s.arg(Slow(2520, 520)) };
    // A pause of a second within Orca 43's hold ends the run before it, whose
    // last state is then said first.
    QTest::newRow("a gap inside a hold")
        << QList<Made> { Q(0, 1), V(100, 1), Q(200, 2), V(300, 2), Q(400, 3), V(1500, 3) }
        << (tavrano::speechworkarounds::kSlowEventQueue
                   ? QStringList { u"Q1. @0"_s, u"V2. Q3. V3. @5900"_s }
                   : QStringList { u"Q1. @0"_s, u"V2. Q3. @800"_s, u"V3. @1500"_s });
    // Enter held on the button, 25 presses a second for three seconds.
    QList<Made> held;
    for (int press = 0; press < 75; ++press)
        held << (press % 2 == 0 ? Q(press * 40, press / 2 + 1) : V(press * 40, press / 2 + 1));
    QTest::newRow("a held key") << held
                                << QStringList { u"Q1. @0"_s,
                                       u"V37. Q38. @%1"_s.arg(Slow(8960, 3360)) };
}

void AnnouncerTest::keepsTheLastStateOfARun()
{
    QFETCH(QList<Made>, made);
    QFETCH(QStringList, sent);
    Make(made);
    time_->AdvanceTo(made.last().at + 60000);
    QCOMPARE(sent_, sent);
}

void AnnouncerTest::holdsARunLongerForMoreAnnouncementsUpToItsCap_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<qint64>("hold");
    // Orca 43 drops an announcement that reaches it while it still works
    // through many presses' events; Orca 48 needs only the run to have ended.
    QTest::newRow("1") << 1 << Slow(400, 400);
    QTest::newRow("2") << 2 << Slow(1400, 400);
    QTest::newRow("6") << 6 << Slow(5400, 400);
    QTest::newRow("7, the cap") << 7 << Slow(6000, 400);
    QTest::newRow("40") << 40 << Slow(6000, 400);
}

void AnnouncerTest::holdsARunLongerForMoreAnnouncementsUpToItsCap()
{
    QFETCH(int, held);
    QFETCH(qint64, hold);
    // The first goes out at once; the others are held.
    QList<Made> made;
    for (int i = 0; i <= held; ++i)
        made << V(i * 40, i + 1);
    Make(made);
    const qint64 last = made.last().at;
    time_->AdvanceTo(last + hold - 1);
    QCOMPARE(sent_.size(), 1);
    time_->AdvanceTo(last + hold);
    QCOMPARE(sent_.size(), 2);
    QCOMPARE(sent_.last(), u"V%1. @%2"_s.arg(held + 1).arg(last + hold));
}

// The last press of an exercise opens the summary box: its verdict is said
// before the box, alone, and after the box the end of the exercise, once.
void AnnouncerTest::saysTheLastAloneBeforeABox()
{
    Make({ V(0, 4), Q(40, 5), V(80, 5) });
    time_->AdvanceTo(100);
    announcer_->BeforeBox();
    QCOMPARE(sent_, (QStringList { u"V4. @0"_s, u"V5. @100"_s }));
    ShowOtherWindow();
    Make({ { 3000, u"Done."_s, News::Outcome } });
    time_->AdvanceTo(60000);
    QCOMPARE(sent_.size(), 2);
    ActivateAgain();
    announcer_->FocusSettled();
    announcer_->FocusSettled();
    QCOMPARE(sent_, (QStringList { u"V4. @0"_s, u"V5. @100"_s, u"Done. @60000"_s }));
}

// A box opens during a hold, as an error box does: the hold ends while it is
// open, and what was held and what was made meanwhile go out together once
// the window has its focus back.
void AnnouncerTest::saysWhatWaitedForTheWindowOnceAndInOrder()
{
    Make({ V(0, 1), Q(100, 2) });
    ShowOtherWindow();
    Make({ { 2000, u"Radius cannot be read."_s, News::Outcome } });
    time_->AdvanceTo(30000);
    QCOMPARE(sent_, QStringList { u"V1. @0"_s });
    ActivateAgain();
    announcer_->FocusSettled();
    time_->AdvanceTo(60000);
    announcer_->FocusSettled();
    QCOMPARE(sent_, (QStringList { u"V1. @0"_s, u"V1. Q2. Radius cannot be read. @30000"_s }));
}

QTEST_MAIN(AnnouncerTest)
#include "announcer-test.moc"
