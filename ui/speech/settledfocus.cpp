// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/settledfocus.h"

#include "speech/announcer.h"
#include "speech/fielddescriptions.h"
#include "speech/focustooltip.h"
#include "speech/speechworkarounds.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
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

    // The reasons for which a line edit keeps its selection when it loses the
    // focus: the window lost it, or a popup of the edit took it.
    bool Keeps(Qt::FocusReason reason)
    {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }

    enum Step { kLeft = 1, kSelected, kDescribed, kToolTip, kAnnounced };

} // namespace

SettledFocus::SettledFocus(QWidget* window, QWidget* contentArea, Announcer* announcer)
    : QObject(window)
    , window_(window)
    , contentArea_(contentArea)
    , announcer_(announcer)
{
    qApp->installEventFilter(this);
}

void SettledFocus::Describe(FieldDescriptions* descriptions)
{
    descriptions_.append(descriptions);
    descriptions->ScheduleBy([this] { Soon(); });
}

void SettledFocus::OpenToolTipWhenEntered(QWidget* widget)
{
    toolTips_.append(widget);
}

void SettledFocus::SelectOnceActive(QLineEdit* edit)
{
    selectWhenActive_ = edit;
    if (window_->isActiveWindow())
        Soon();
}

void SettledFocus::Soon()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, &SettledFocus::Settle);
}

bool SettledFocus::Ours(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->window() == window_;
}

bool SettledFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (passing_)
        return false;
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
        Soon();
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // A key typed before the steps have run replaces the text, as it would
    // have had the edit selected it at once.
    if (edit && edit == selecting_
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
        selecting_ = nullptr;
        if (!edit->hasSelectedText())
            edit->selectAll();
        return false;
    }
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    if (!Ours(watched))
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* widget = static_cast<QWidget*>(watched);
    Soon();

    if (event->type() == QEvent::FocusOut) {
        if (!edit || Keeps(reason))
            return false;
        left_ = edit;
        if constexpr (!speechworkarounds::kSelectAfterFocus)
            return false;
        // The edit loses the focus as for a popup, which keeps its
        // selection; step 1 takes it away once the new focus is told.
        QFocusEvent keeping(QEvent::FocusOut, Qt::PopupFocusReason);
        passing_ = true;
        QCoreApplication::sendEvent(edit, &keeping);
        passing_ = false;
        return true;
    }

    if (toolTips_.contains(widget))
        entered_ = widget;
    if (!edit || !Selects(reason))
        return false;
    if constexpr (!speechworkarounds::kSelectAfterFocus)
        return false;
    // The edit takes the focus as for any other reason, which selects
    // nothing; step 2 selects its text.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    passing_ = true;
    QCoreApplication::sendEvent(edit, &plain);
    passing_ = false;
    selecting_ = edit;
    return true;
}

void SettledFocus::Settle()
{
    scheduled_ = false;
    auto step = [this](int number, QObject* object) {
        if (trace_)
            trace_(number, object);
    };
    QWidget* focus = QApplication::focusWidget();
    const bool focusInWindow = focus && focus->window() == window_ && window_->isActiveWindow();

    if (QLineEdit* left = std::exchange(left_, nullptr); left && left != focus && focusInWindow) {
        if constexpr (speechworkarounds::kSelectAfterFocus)
            left->deselect();
        if (speechworkarounds::kRestingCaret && contentArea_->isAncestorOf(left))
            left->setCursorPosition(0);
        step(kLeft, left);
    }

    if (QLineEdit* edit = std::exchange(selecting_, nullptr); edit && edit == focus) {
        if (!edit->hasSelectedText())
            edit->selectAll();
        step(kSelected, edit);
    }
    if (selectWhenActive_ && window_->isActiveWindow()) {
        QLineEdit* edit = std::exchange(selectWhenActive_, nullptr);
        edit->selectAll();
        step(kSelected, edit);
    }

    for (FieldDescriptions* descriptions : std::as_const(descriptions_))
        if (descriptions->Apply())
            step(kDescribed, descriptions);

    if (QWidget* entered = std::exchange(entered_, nullptr);
        entered && entered == focus && !entered->toolTip().isEmpty()) {
        ShowToolTipBeside(entered);
        step(kToolTip, entered);
    }

    if (announcer_ && window_->isActiveWindow()) {
        announcer_->FocusSettled();
        step(kAnnounced, announcer_);
    }
}

} // namespace tavrano
