// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/windowplace.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tavrano {

namespace {

    int PlaceOnAxis(int designed, int length, int first, int extent)
    {
        const int last = first + extent - length;
        return std::max(first, std::min(designed, last));
    }

    void Fit(QWidget* window, const QPoint& designed)
    {
        const QRect available = window->screen()->availableGeometry();
        const QPoint place = PlaceOnScreen(designed, window->frameGeometry().size(), available);
        if (place != window->pos())
            window->move(place);
    }

    // Fits the window again once it has a frame. The window manager's frame
    // comes with the first move after the window is shown; later moves are
    // the user's, and stay as they are.
    class FrameWatcher : public QObject {
    public:
        FrameWatcher(QWidget* window, const QPoint& designed)
            : QObject(window)
            , window_(window)
            , designed_(designed)
        {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == window_
                && (event->type() == QEvent::Move || event->type() == QEvent::Show)
                && window_->isVisible() && window_->windowHandle()
                && !window_->windowHandle()->frameMargins().isNull()) {
                window_->removeEventFilter(this);
                Fit(window_, designed_);
                deleteLater();
            }
            return false;
        }

    private:
        QWidget* window_;
        QPoint designed_;
    };

} // namespace

QPoint PlaceOnScreen(const QPoint& designed, const QSize& frame, const QRect& available)
{
    return QPoint(PlaceOnAxis(designed.x(), frame.width(), available.left(), available.width()),
        PlaceOnAxis(designed.y(), frame.height(), available.top(), available.height()));
}

void PlaceWindow(QWidget* window, const QPoint& designed)
{
    window->move(designed);
    Fit(window, designed);
    new FrameWatcher(window, designed);
}

} // namespace tavrano
