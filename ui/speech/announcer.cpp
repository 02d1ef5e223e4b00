// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/announcer.h"

#include "speech/speechworkarounds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>

namespace tavrano {

namespace {

#if TAVRANO_HIDDEN_NOTIFICATION
    constexpr char kNotification[] = "tavranoNotification";

    QAccessibleInterface* NotificationFactory(const QString&, QObject* object)
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->property(kNotification).toBool())
            return new QAccessibleWidget(widget, QAccessible::Notification);
        return nullptr;
    }

    // Orca 43 reads a shown notification's name when it comes to the event,
    // which may be after the next announcement: each of a few notifications
    // in turn keeps its text that long.
    class HiddenNotifications {
    public:
        explicit HiddenNotifications(QWidget* window)
        {
            // Qt forgets the factories installed before the application
            // object; installing it again changes nothing.
            QAccessible::installFactory(NotificationFactory);
            for (QPointer<QWidget>& notification : notifications_) {
                notification = new QWidget(window);
                notification->setObjectName(QStringLiteral("announcement"));
                notification->setProperty(kNotification, true);
                notification->hide();
            }
        }

        void Show(const QString& text)
        {
            QWidget* notification = notifications_[next_];
            next_ = (next_ + 1) % notifications_.size();
            if (!notification)
                return;
            notification->setAccessibleName(text);
            QAccessibleEvent event(notification, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }

    private:
        std::array<QPointer<QWidget>, 4> notifications_;
        size_t next_ = 0;
    };
#endif

    // Real time, on a precise timer: a coarse one may fire 5 % early, 300 ms of
    // a six-second hold, while Orca 43 is still working through the run.
    class SteadyTime : public AnnouncerTime {
    public:
        SteadyTime()
        {
            clock_.start();
            timer_.setSingleShot(true);
            timer_.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
                if (call_)
                    std::exchange(call_, nullptr)();
            });
        }

        qint64 Now() const override { return clock_.elapsed(); }

        void CallAt(qint64 at, std::function<void()> call) override
        {
            call_ = std::move(call);
            timer_.start(static_cast<int>(std::max<qint64>(0, at - Now())));
        }

        void Cancel() override
        {
            timer_.stop();
            call_ = nullptr;
        }

    private:
        QElapsedTimer clock_;
        QTimer timer_;
        std::function<void()> call_;
    };

    Announcer::Send ScreenReaderOf(QWidget* window)
    {
#if TAVRANO_HIDDEN_NOTIFICATION
        auto notifications = std::make_shared<HiddenNotifications>(window);
        return [notifications](const QString& text) { notifications->Show(text); };
#else
        // Orca 48 speaks it whatever has the focus; coming from the window it
        // is never taken for a repeat of another object's event.
        return [window](const QString& text) {
            QAccessibleAnnouncementEvent event(window, text);
            QAccessible::updateAccessibility(&event);
        };
#endif
    }

} // namespace

Announcer::Announcer(QWidget* window)
    : Announcer(window, ScreenReaderOf(window), std::make_unique<SteadyTime>())
{
}

Announcer::Announcer(QWidget* window, Send send, std::unique_ptr<AnnouncerTime> time)
    : QObject(window)
    , window_(window)
    , send_(std::move(send))
    , time_(time ? std::move(time) : std::make_unique<SteadyTime>())
{
}

Announcer::~Announcer()
{
    time_->Cancel();
}

int Announcer::HoldTime(int held)
{
    // Orca 43 took about 600 ms to work through the events of one press
    // after a run of seven, and longer on a busy machine; two presses' events
    // are few enough for it to keep up. Orca 48 needs only the run to have
    // ended.
    constexpr int kRunEndedMs = 400;
    constexpr int kPerPressMs = 1000;
    if constexpr (speechworkarounds::kSlowEventQueue)
        return std::min(kRunEndedMs + kPerPressMs * (held - 1), kLongestHoldMs);
    return kRunEndedMs;
}

void Announcer::Announce(const QString& text, News news)
{
    if (!window_->isVisible() || text.isEmpty())
        return;
    const qint64 now = time_->Now();
    const bool quick = any_ && now - lastAt_ < kRunMs;
    if (quick) {
        // The run so far is stale, but for the outcome of the press before a
        // prompt, which a key may have cut off or never let begin.
        pending_.resize(runStart_);
        if (last_.news == News::Outcome && news == News::Prompt)
            pending_.append(last_);
    } else {
        // What the window showed for a pause is said, before what follows.
        runStart_ = pending_.size();
    }
    last_ = { text, news };
    lastAt_ = now;
    any_ = true;
    pending_.append(last_);
    if (quick || holding_) {
        holding_ = true;
        ++held_;
        time_->CallAt(now + HoldTime(held_), [this] { HoldEnded(); });
        return;
    }
    if (window_->isActiveWindow())
        SendPending();
}

void Announcer::HoldEnded()
{
    holding_ = false;
    held_ = 0;
    if (window_->isActiveWindow())
        SendPending();
}

void Announcer::BeforeBox()
{
    if (pending_.isEmpty() || !window_->isActiveWindow())
        return;
    time_->Cancel();
    holding_ = false;
    held_ = 0;
    pending_ = { pending_.last() };
    SendPending();
}

void Announcer::FocusSettled()
{
    if (!holding_ && window_->isActiveWindow())
        SendPending();
}

void Announcer::SendPending()
{
    if (pending_.isEmpty())
        return;
    QString text = pending_.first().text;
    for (qsizetype i = 1; i < pending_.size(); ++i)
        text += u' ' + pending_[i].text;
    pending_.clear();
    runStart_ = 0;
    send_(text);
}

} // namespace tavrano
