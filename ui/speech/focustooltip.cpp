// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/focustooltip.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

namespace tavrano {

namespace {

    // Between the field and its tooltip, so that the tip's frame never
    // touches the field's.
    constexpr int kGap = 2;

    // Qt's tooltip window, by the name Qt gives it (style sheets use it too).
    QWidget* ShownToolTip()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window->isVisible() && window->objectName() == u"qtooltip_label")
                return window;
        }
        return nullptr;
    }

    // Qt puts a tooltip a cursor's height below the point it is given, the
    // pointer's or any other, and where that leaves the screen, a fixed 24
    // pixels above it: the tip covers the field's lower part at some density,
    // or the whole field where the pointer rests near its top. So the tip
    // goes just below the field, or just above it where the screen ends below.
    void ShowBeside(QWidget* widget)
    {
        const QRect field(widget->mapToGlobal(QPoint()), widget->size());
        QToolTip::showText(field.bottomLeft(), widget->toolTip(), widget);
        QWidget* tip = ShownToolTip();
        if (!tip)
            return;
        // A window's place is its frame's, where the platform draws one.
        const QRect screen = widget->screen()->availableGeometry();
        const int height = tip->frameGeometry().height();
        QPoint place(tip->x(), field.bottom() + 1 + kGap);
        if (place.y() + height > screen.bottom() + 1)
            place.setY(field.top() - kGap - height);
        tip->move(place);
    }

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
            if (watched == widget_ && event->type() == QEvent::ToolTip) {
                // The pointer rests on the widget: Qt's own placement is
                // replaced, not corrected after it.
                if (widget_->toolTip().isEmpty())
                    return false;
                ShowBeside(widget_);
                return true;
            }
            if (watched == widget_ && event->type() == QEvent::FocusOut && QToolTip::isVisible()
                && QToolTip::text() == widget_->toolTip())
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

void ShowToolTipBeside(QWidget* widget)
{
    ShowBeside(widget);
}

} // namespace tavrano
