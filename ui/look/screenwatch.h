// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QScreen;
class QWidget;
class QWindow;

namespace tavrano {

// Calls changed, as long as its owner lives, whenever the window comes to
// another screen or the logical density of its screen changes. The window's
// native window, and with it its screen, exists only once it has been shown,
// so the watch begins then if it cannot begin at once. The callers gather
// several changes into one refit or rescale themselves.
class ScreenWatch : public QObject {
public:
    ScreenWatch(QWidget* window, QObject* owner, std::function<void()> changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchScreen();
    void WatchDensity(QScreen* screen);

    QWidget* window_;
    std::function<void()> changed_;
    QPointer<QWindow> watchedWindow_;
    QMetaObject::Connection densityConnection_;
};

} // namespace tavrano
