// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/popupkeys.h"

#include "speech/speechworkarounds.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tavrano {

namespace {

    // An event filter on the application notices each popup window being shown and, in a later
    // turn of the event loop, switches off its keyboard grab.
    class PopupKeys : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && widget && widget->isWindow()
                && widget->windowType() == Qt::Popup) {
                // Qt grabs the keyboard after the popup's show event.
                QTimer::singleShot(0, widget, [popup = QPointer<QWidget>(widget)] {
                    // The popup can be closed or deleted before this runs, and without a window
                    // handle there is nothing to call.
                    if (popup && popup->isVisible() && popup->windowHandle())
                        popup->windowHandle()->setKeyboardGrabEnabled(false);
                });
            }
            return QObject::eventFilter(watched, event);
        }
    };

} // namespace

void LeavePopupKeysToTheScreenReader()
{
    if constexpr (!speechworkarounds::kPopupKeepsNoKeyboard)
        return;
    // A second call installs nothing more. The pointer becomes null when the application, the
    // filter's parent, is destroyed, so a later application gets a filter of its own.
    static QPointer<PopupKeys> installed;
    if (installed)
        return;
    installed = new PopupKeys(qApp);
    qApp->installEventFilter(installed);
}

} // namespace tavrano
