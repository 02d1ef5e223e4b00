// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focustooltip.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace tavrano {

namespace {

    class FocusToolTip : public QObject {
    public:
        explicit FocusToolTip(QWidget* widget)
            : QObject(widget)
            , widget_(widget)
        {
            widget->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == widget_ && event->type() == QEvent::FocusIn)
                // After the focus change is complete: the tooltip closes on
                // every focus event that reaches the application.
                QTimer::singleShot(0, widget_, [widget = QPointer<QWidget>(widget_)] {
                    if (widget && widget->hasFocus() && !widget->toolTip().isEmpty())
                        // Qt places a tooltip a little below and right of the point.
                        QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height() / 2)),
                            widget->toolTip(), widget);
                });
            else if (watched == widget_ && event->type() == QEvent::FocusOut
                && QToolTip::isVisible() && QToolTip::text() == widget_->toolTip())
                QToolTip::hideText();
            return false;
        }

    private:
        QWidget* widget_;
    };

} // namespace

void ShowToolTipOnFocus(QWidget* widget)
{
    new FocusToolTip(widget);
}

} // namespace tavrano
