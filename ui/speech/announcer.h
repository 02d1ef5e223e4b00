// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseview.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace tavrano {

// The announcer's sense of time: a steady clock and one timer, so that a test
// advances time instead of waiting.
class AnnouncerTime {
public:
    virtual ~AnnouncerTime() = default;
    // Milliseconds, steadily growing.
    virtual qint64 Now() const = 0;
    // Calls back once when Now() reaches at, replacing any call not yet made.
    virtual void CallAt(qint64 at, std::function<void()> call) = 0;
    virtual void Cancel() = 0;
};

// The one queue of what the screen reader is told without moving the focus:
// every announcement waits here until it can be heard, goes out in the order
// it was made, and is dropped when a newer one makes it stale.
//
// - A key stops the screen reader's speech, so an announcement made within
//   kRunMs of the one before is part of a quick run. The run is held until it
//   has ended (HoldTime after its last announcement, never longer than
//   kLongestHoldMs), then its last announcement is said, after the one before
//   it where that is the outcome of the press before a prompt (a verdict,
//   then the next question). Whatever else of the run is stale.
// - An announcement made after a pause of kRunMs or more ends the run before
//   it: what the window showed that long is said, before the new one.
// - While the window is not active, as while one of its boxes is open, what
//   is made waits, and is sent once the window has its focus back and the
//   screen reader has heard of it (FocusSettled).
// - Just before a box opens, its last announcement is said alone and at once;
//   the box tells the rest.
// - Nothing is said while the window has never been shown or is hidden:
//   start-up's announcements would only delay the window's own reading.
class Announcer : public QObject {
    Q_OBJECT

public:
    using Send = std::function<void(const QString& text)>;

    // Announces through the screen reader of the desktop, on real time.
    explicit Announcer(QWidget* window);
    // Announces through send, on the given time, or on real time.
    Announcer(QWidget* window, Send send, std::unique_ptr<AnnouncerTime> time = nullptr);
    ~Announcer() override;

    void Announce(const QString& text, News news);
    // A box of the window is about to open.
    void BeforeBox();
    // The window is active and its focus told to the screen reader: what
    // waited for that goes out.
    void FocusSettled();

    // Within this many milliseconds of the one before, an announcement is
    // part of a quick run.
    static constexpr qint64 kRunMs = 1000;
    // No hold lasts longer after the run's last announcement: the last state
    // must be heard within seconds of the last press.
    static constexpr int kLongestHoldMs = 6000;
    // How long a quick run with that many announcements held is held after
    // its last, before kLongestHoldMs is applied.
    static int HoldTime(int held);

private:
    struct Item {
        QString text;
        News news = News::Outcome;
    };

    void HoldEnded();
    void SendPending();

    QWidget* window_;
    Send send_;
    std::unique_ptr<AnnouncerTime> time_;
    // What is to be said, in order; from runStart_ on, the current run's.
    QList<Item> pending_;
    qsizetype runStart_ = 0;
    // The last announcement made, and when.
    Item last_;
    qint64 lastAt_ = 0;
    bool any_ = false;
    bool holding_ = false;
    int held_ = 0;
};

} // namespace tavrano
