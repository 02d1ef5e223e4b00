// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/focusfirst.h"

#include "speech/speechworkarounds.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tavrano {

namespace {

    // The reasons for which a line edit selects its text when it takes the
    // focus.
    bool Selects(Qt::FocusReason reason)
    {
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason;
    }

    class SelectAfterFocus : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (!edit)
                return false;
            // A key typed before the next turn replaces the text, as it
            // would have had the edit selected it at once.
            if (edit == selecting_
                && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
                SelectNow();
                return false;
            }
            if (event->type() != QEvent::FocusIn || passing_
                || !Selects(static_cast<QFocusEvent*>(event)->reason()))
                return false;
            // The edit takes the focus as for any other reason, which selects
            // nothing; its selection follows in the next turn of the event
            // loop, after the focus event that Qt sends for it.
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            passing_ = true;
            QCoreApplication::sendEvent(edit, &plain);
            passing_ = false;
            selecting_ = edit;
            QTimer::singleShot(0, this, &SelectAfterFocus::SelectNow);
            return true;
        }

    private:
        void SelectNow()
        {
            QLineEdit* edit = selecting_;
            selecting_ = nullptr;
            if (edit && edit->hasFocus() && !edit->hasSelectedText())
                edit->selectAll();
        }

        bool passing_ = false;
        QPointer<QLineEdit> selecting_;
    };

    class SelectWhenActive : public QObject {
    public:
        SelectWhenActive(QWidget* window, QLineEdit* edit)
            : QObject(window)
            , edit_(edit)
        {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::WindowActivate)
                QTimer::singleShot(0, this, [this] {
                    if (edit_)
                        edit_->selectAll();
                    deleteLater();
                });
            return false;
        }

    private:
        QPointer<QLineEdit> edit_;
    };

} // namespace

void SelectOnceActive(QWidget* window, QLineEdit* edit)
{
    if (window->isActiveWindow()) {
        edit->selectAll();
        return;
    }
    new SelectWhenActive(window, edit);
}

void SelectTextAfterFocus()
{
    if constexpr (!speechworkarounds::kSelectAfterFocus)
        return;
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    qApp->installEventFilter(new SelectAfterFocus(qApp));
}

} // namespace tavrano
