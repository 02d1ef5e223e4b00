// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/cuttextmark.h"

#include "look/labelfit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

namespace tavrano {

namespace {

    const QString kEllipsis = QStringLiteral("\u2026");
    // Room around the ellipsis, so that no cut glyph touches it.
    constexpr int kMarkPadding = 2;

    class CutTextMark : public QObject {
    public:
        explicit CutTextMark(QLineEdit* edit)
            : QObject(edit)
            , edit_(edit)
        {
            edit->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched != edit_ || event->type() != QEvent::Paint || edit_->hasFocus()
                || EditShowsWhole(edit_))
                return false;
            // The edit paints itself first; the mark goes over its text.
            static_cast<QObject*>(edit_)->event(event);
            Paint();
            return true;
        }

    private:
        void Paint() const
        {
            // The edit keeps the cursor in view: resting at the start, as
            // the window leaves it, the text shows from its start and is cut
            // at its end; with the cursor at the end, the other way round.
            // The window never leaves it anywhere else.
            const QString text = edit_->text();
            const int cursor = edit_->cursorPosition();
            // The line's height as the edit centres the text in it, so that
            // the mark leaves the frame's shading alone.
            QRect line = EditTextLine(edit_);
            const int height = edit_->fontMetrics().height();
            line = QRect(
                line.left(), line.top() + (line.height() - height + 1) / 2, line.width(), height);
            const QRect area = line.adjusted(-kLineEditMargin, 0, kLineEditMargin, 0);
            const QFontMetricsF metrics(edit_->font());
            const double mark = metrics.horizontalAdvance(kEllipsis) + kMarkPadding;
            QPainter painter(edit_);
            painter.setFont(edit_->font());
            painter.setPen(edit_->palette().color(QPalette::Text));
            const QColor base = edit_->palette().color(QPalette::Base);

            if (cursor == 0) {
                // From the last whole character that leaves room for the mark.
                int shown = 0;
                while (shown < text.size()
                    && line.left() + metrics.horizontalAdvance(text.left(shown + 1)) + mark
                        <= area.right() + 1)
                    ++shown;
                const int left = line.left() + qFloor(metrics.horizontalAdvance(text.left(shown)));
                const QRect box(left, area.top(), area.right() + 1 - left, area.height());
                painter.fillRect(box, base);
                painter.drawText(box.adjusted(kMarkPadding / 2, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter, kEllipsis);
            }
            if (cursor == text.size()) {
                // Up to the first whole character that leaves room for it.
                int from = text.size();
                while (from > 0
                    && line.right() - metrics.horizontalAdvance(text.mid(from - 1)) - mark
                        >= area.left())
                    --from;
                const int right = line.right() - qFloor(metrics.horizontalAdvance(text.mid(from)));
                const QRect box(area.left(), area.top(), right - area.left(), area.height());
                painter.fillRect(box, base);
                painter.drawText(box.adjusted(0, 0, -kMarkPadding / 2, 0),
                    Qt::AlignRight | Qt::AlignVCenter, kEllipsis);
            }
        }

        QLineEdit* edit_;
    };

} // namespace

void MarkCutText(QLineEdit* edit)
{
    new CutTextMark(edit);
}

} // namespace tavrano
