// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/screenwatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tavrano {

// Watches in two steps: the window's events lead to its native window, and that one's screen to
// the density signal.
ScreenWatch::ScreenWatch(QWidget* window, QObject* owner, std::function<void()> changed)
    : QObject(owner)
    , window_(window)
    , changed_(std::move(changed))
{
    window->installEventFilter(this);
    WatchScreen();
}

bool ScreenWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_
        && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
        WatchScreen();
    return false;
}

void ScreenWatch::WatchScreen()
{
    QWindow* handle = window_->windowHandle();
    // Each Show comes here again; a native window already watched is skipped, or one screen change
    // would call changed_ twice.
    if (!handle || handle == watchedWindow_)
        return;
    watchedWindow_ = handle;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
        WatchDensity(screen);
        changed_();
    });
    WatchDensity(handle->screen());
}

void ScreenWatch::WatchDensity(QScreen* screen)
{
    // Lets go of the former screen first, or its density changes would still be reported; a null
    // screen leaves nothing connected.
    disconnect(densityConnection_);
    if (screen)
        densityConnection_
            = connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { changed_(); });
}

} // namespace tavrano
