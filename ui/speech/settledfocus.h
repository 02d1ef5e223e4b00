// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QLineEdit;
class QWidget;

namespace tavrano {

class Announcer;
class FieldDescriptions;

// The one place for what follows a change of the focus, or of what the
// window shows, once Qt has told the screen reader of it: at the end of the
// event loop's turn, after the focus event that Qt sends the bus, in this
// order:
//
// 1. The edit the focus left, for another control of the content area, loses
//    its selection and puts its caret to rest at the start (Qt 6.4).
// 2. An edit entered by the keyboard selects its text (Qt 6.4), and so does
//    an edit asked to once the window is active again.
// 3. The fields' descriptions are set, as changed during the turn.
// 4. The tooltip of a widget just entered opens beside it.
// 5. The announcements that waited for the window go out.
//
// The screen reader reads a field with its selection once when the selection
// comes after the focus (1, 2); a description set after an announcement would
// be read over it (3); the announcement comes last, so that nothing of the
// focus cuts it (5). Where the window loses the focus to another window or to
// one of its boxes, the edit keeps its selection and caret: typing there must
// go on where it stopped.
class SettledFocus : public QObject {
    Q_OBJECT

public:
    // Watches the focus within window; the caret rests only in contentArea;
    // announcer may be null, for a box.
    SettledFocus(QWidget* window, QWidget* contentArea, Announcer* announcer);

    // Step 3 sets what these keep, instead of a timer of their own.
    void Describe(FieldDescriptions* descriptions);
    // Step 4 opens the tooltip of this widget when it is entered; it closes
    // when the focus leaves (focustooltip.h).
    void OpenToolTipWhenEntered(QWidget* widget);
    // The edit's text is selected once the window is active again, as after
    // an error box, or in this turn's steps where it is.
    void SelectOnceActive(QLineEdit* edit);
    // Something of the steps changed: they run at the end of this turn.
    void Soon();

    // Every step the last run took, in its order, as 1 to 5 above: for tests.
    using Trace = std::function<void(int step, QObject* object)>;
    void TraceSteps(Trace trace) { trace_ = std::move(trace); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Settle();
    bool Ours(const QObject* object) const;

    QWidget* window_;
    QWidget* contentArea_;
    Announcer* announcer_;
    QList<FieldDescriptions*> descriptions_;
    QList<QPointer<QWidget>> toolTips_;
    bool scheduled_ = false;
    bool passing_ = false;
    QPointer<QLineEdit> left_;
    QPointer<QLineEdit> selecting_;
    QPointer<QLineEdit> selectWhenActive_;
    QPointer<QWidget> entered_;
    Trace trace_;
};

} // namespace tavrano
