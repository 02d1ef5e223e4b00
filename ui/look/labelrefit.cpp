// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/labelrefit.h"

#include "look/labelfit.h"
#include "look/screenwatch.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace tavrano {

namespace {

    // The width given by SetRefitWidth, kept on the content area.
    constexpr char kRefitWidth[] = "refitWidth";

    // Both the window's own change events and its ScreenWatch end in Schedule, which puts the
    // fitting off to a zero timer, so that a burst of changes costs one pass over labels and
    // edits. The window is its parent, so it goes when the window does.
    class LabelRefit : public QObject {
    public:
        LabelRefit(QWidget* window, QWidget* contentArea, int contentWidth)
            : QObject(window)
            , window_(window)
            , contentArea_(contentArea)
            , contentWidth_(contentWidth)
        {
            window->installEventFilter(this);
            new ScreenWatch(window, this, [this] { Schedule(); });
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched != window_)
                return false;
            switch (event->type()) {
            case QEvent::FontChange:
            case QEvent::ApplicationFontChange:
            case QEvent::ThemeChange:
            case QEvent::StyleChange:
                Schedule();
                break;
            default:
                break;
            }
            // False lets the window handle the event itself; the fit comes later, from the event
            // loop.
            return false;
        }

    private:
        void Schedule()
        {
            if (pending_)
                return;
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                // Cleared before the fitting, so that a change arriving meanwhile asks for another
                // pass.
                pending_ = false;
                // Read when the timer fires, not when it is set: built with 400 and given 500 by
                // SetRefitWidth in between, it fits to 500.
                const QVariant width = contentArea_->property(kRefitWidth);
                FitLabelTexts(contentArea_, width.isValid() ? width.toInt() : contentWidth_);
                const auto edits
                    = contentArea_->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
                for (QLineEdit* edit : edits)
                    FitEditText(edit);
            });
        }

        QWidget* window_;
        QWidget* contentArea_;
        int contentWidth_;
        bool pending_ = false;
    };

} // namespace

void RefitOnChanges(QWidget* window, QWidget* contentArea, int contentWidth)
{
    new LabelRefit(window, contentArea, contentWidth);
}

void SetRefitWidth(QWidget* contentArea, int contentWidth)
{
    // Only stores the width; the next scheduled pass picks it up.
    contentArea->setProperty(kRefitWidth, contentWidth);
}

} // namespace tavrano
