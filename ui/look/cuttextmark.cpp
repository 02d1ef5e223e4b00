// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/cuttextmark.h"

#include "look/labelfit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QTextLayout>

namespace tavrano {

namespace {

    const QString kEllipsis = QStringLiteral("\u2026");
    // Room around the ellipsis, so that no cut glyph touches it.
    constexpr int kMarkPadding = 2;
    // QLineEdit's cursor rectangle starts this many pixels left of the
    // cursor's place in the text (QWidgetLineControl::rectForPos, in Qt 6.4
    // and 6.8).
    constexpr int kCursorRectLead = 5;

    // The text laid out in one line as the edit lays it out, for the place of
    // each character boundary.
    class TextLine {
    public:
        TextLine(const QString& text, const QFont& font)
            : layout_(text, font)
        {
            QTextOption option = layout_.textOption();
            option.setFlags(QTextOption::IncludeTrailingSpaces);
            layout_.setTextOption(option);
            layout_.beginLayout();
            line_ = layout_.createLine();
            layout_.endLayout();
        }

        double X(int position) const { return line_.cursorToX(position); }
        double Width() const { return line_.naturalTextWidth(); }

    private:
        QTextLayout layout_;
        QTextLine line_;
    };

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
            // The edit paints itself first, and with that places its text
            // where its cursor is in view; the mark goes over that text.
            static_cast<QObject*>(edit_)->event(event);
            Paint();
            return true;
        }

    private:
        void Paint() const
        {
            const QString text = edit_->text();
            const TextLine layout(text, edit_->font());
            // Where the edit drew the text's start: its cursor's place, less
            // the way from the start to the cursor. The cursor may rest
            // anywhere, so either end, or both, may be cut.
            const int cursor = edit_->cursorPosition();
            const QRect cursorRect = edit_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const int origin = cursorRect.x() + kCursorRectLead - qRound(layout.X(cursor));
            // The line's height as the edit centres the text in it, so that
            // the mark leaves the frame's shading alone.
            QRect line = EditTextLine(edit_);
            const int height = edit_->fontMetrics().height();
            line = QRect(
                line.left(), line.top() + (line.height() - height + 1) / 2, line.width(), height);
            const QRect area = line.adjusted(-kLineEditMargin, 0, kLineEditMargin, 0);
            const double mark
                = QFontMetricsF(edit_->font()).horizontalAdvance(kEllipsis) + kMarkPadding;
            QPainter painter(edit_);
            painter.setFont(edit_->font());
            painter.setPen(edit_->palette().color(QPalette::Text));
            const QColor base = edit_->palette().color(QPalette::Base);

            if (origin + layout.Width() > line.right() + 1) {
                // From the last whole character that leaves room for the mark.
                int shown = 0;
                while (
                    shown < text.size() && origin + layout.X(shown + 1) + mark <= area.right() + 1)
                    ++shown;
                const int left = std::max(area.left(), origin + qFloor(layout.X(shown)));
                const QRect box(left, area.top(), area.right() + 1 - left, area.height());
                painter.fillRect(box, base);
                painter.drawText(box.adjusted(kMarkPadding / 2, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter, kEllipsis);
            }
            if (origin < line.left()) {
                // Up to the first whole character that leaves room for it.
                int from = text.size();
                while (from > 0 && origin + layout.X(from - 1) - mark >= area.left())
                    --from;
                const int right = std::min(area.right() + 1, origin + qCeil(layout.X(from)));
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
