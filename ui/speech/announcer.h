// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace tavrano {

// Speaks texts through the user's screen reader without moving the focus.
//
// A quick run of announcements, as quick presses make, is held until it ends,
// and only its last is said, after the one before it: a screen reader stops
// speaking at a key, so Answer then Question at once would cut the verdict,
// and quicker presses would be said one after the other, or dropped
// (speechworkarounds.h). While the window is not active, as while one of
// its boxes is open or closing, an announcement waits and is sent once the
// window is active again, after the screen reader has heard of the focus.
class Announcer : public QObject {
    Q_OBJECT

public:
    using Send = std::function<void(const QString& text)>;
    using Clock = std::function<qint64()>; // milliseconds, steadily

    // Announces through the screen reader of the desktop.
    explicit Announcer(QWidget* window);
    // Announces through send, and tells the time by clock.
    Announcer(QWidget* window, Send send, Clock clock);

    // Nothing is said while the window is hidden, e.g. while it is built.
    void Announce(const QString& text);

    // Within this many milliseconds of the one before, an announcement is
    // part of a quick run.
    static constexpr qint64 kRunMs = 1000;
    // How long the last of a quick run of that many announcements is held
    // after it, in milliseconds.
    static int HoldTime(int announcements);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SendNow(const QString& text);

    QWidget* window_;
    Send send_;
    Clock clock_;
    QTimer* hold_ = nullptr;
    QString waiting_;
    // The last text asked for, and when; the one before it, in a quick run.
    QString asked_;
    qint64 askedAt_ = 0;
    QString before_;
    int run_ = 0;
};

} // namespace tavrano
