// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/announcer.h"

#include "speech/speechworkarounds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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
    : Announcer(window, ScreenReaderOf(window), [timer = std::make_shared<QElapsedTimer>()] {
        if (!timer->isValid())
            timer->start();
        return timer->elapsed();
    })
{
}

Announcer::Announcer(QWidget* window, Send send, Clock clock)
    : QObject(window)
    , window_(window)
    , send_(std::move(send))
    , clock_(std::move(clock))
    , hold_(new QTimer(this))
{
    window->installEventFilter(this);
    hold_->setSingleShot(true);
    // A coarse timer may fire 5 % early, 300 ms of a six-second hold, while
    // Orca 43 is still working through the run's events.
    hold_->setTimerType(Qt::PreciseTimer);
    connect(hold_, &QTimer::timeout, this, [this] {
        const QString text = before_.isEmpty() ? asked_ : before_ + u' ' + asked_;
        run_ = 0;
        if (window_->isActiveWindow())
            SendNow(text);
        else
            waiting_ = waiting_.isEmpty() ? text : waiting_ + u' ' + text;
    });
}

int Announcer::HoldTime(int announcements)
{
    // Orca 43 took about 600 ms to work through the events of one press
    // after a run of seven, and longer on a busy machine.
    constexpr int kPerAnnouncementMs = 1000;
    constexpr int kRunEndedMs = 400;
    if constexpr (speechworkarounds::kSlowEventQueue)
        return kPerAnnouncementMs * announcements;
    return kRunEndedMs;
}

void Announcer::Announce(const QString& text)
{
    if (!window_->isVisible() || text.isEmpty())
        return;
    const qint64 now = clock_();
    const bool inRun = !asked_.isEmpty() && now - askedAt_ < kRunMs;
    before_ = inRun ? asked_ : QString();
    asked_ = text;
    askedAt_ = now;
    if (!window_->isActiveWindow()) {
        waiting_ = waiting_.isEmpty() ? text : waiting_ + u' ' + text;
        return;
    }
    if (inRun || hold_->isActive()) {
        ++run_;
        hold_->start(HoldTime(run_));
        return;
    }
    SendNow(text);
}

void Announcer::SendNow(const QString& text)
{
    send_(text);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
        // After the focus event that the activation sends.
        QTimer::singleShot(0, this, [this] {
            if (waiting_.isEmpty() || !window_->isActiveWindow())
                return;
            const QString text = waiting_;
            waiting_.clear();
            SendNow(text);
        });
    return false;
}

} // namespace tavrano
