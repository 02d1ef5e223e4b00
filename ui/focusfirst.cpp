// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusfirst.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tavrano {

namespace {

    // The edit that has the focus in Qt but not yet on the bus, and the
    // update handler that was in place before it took the focus.
    bool holding = false;
    QPointer<QLineEdit> entering;
    QAccessible::UpdateHandler previous = nullptr;

    void HoldBack(QAccessibleEvent* event);

    void Stop()
    {
        if (!holding)
            return;
        holding = false;
        entering = nullptr;
        QAccessible::installUpdateHandler(previous);
    }

    void Forward(QAccessibleEvent* event)
    {
        if (previous) {
            previous(event);
            return;
        }
        // With no handler, Qt gives the event to the platform's bridge.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        if (holding)
            QAccessible::installUpdateHandler(HoldBack);
    }

    void HoldBack(QAccessibleEvent* event)
    {
        const QAccessible::Event type = event->type();
        if (entering && event->object() == entering
            && (type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved))
            return;
        Forward(event);
        if (type == QAccessible::Focus)
            Stop();
    }

    // Holds back from the edit's focus-in to the focus event that Qt sends
    // right after it, in the same turn of the event loop; the turn's end
    // stops it too, should no focus event come, so that nothing the pupil
    // does later is held back.
    void Start(QLineEdit* edit)
    {
        if (!holding) {
            previous = QAccessible::installUpdateHandler(HoldBack);
            holding = true;
            QTimer::singleShot(0, qApp, &Stop);
        }
        entering = edit;
    }

    class FocusWatcher : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The reasons for which a line edit selects its text on focus;
            // the handler is only called while a screen reader listens.
            if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                auto* edit = qobject_cast<QLineEdit*>(watched);
                if (edit
                    && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                        || reason == Qt::ShortcutFocusReason))
                    Start(edit);
            }
            return false;
        }
    };

} // namespace

void AnnounceFocusFirst()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    qApp->installEventFilter(new FocusWatcher(qApp));
}

} // namespace tavrano
