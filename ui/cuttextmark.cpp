// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cuttextmark.h"

#include "labelfit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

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
        // Where the text area lies, as the edit lays its text out.
        QRect TextArea() const
        {
            QStyleOptionFrame option;
            option.initFrom(edit_);
            option.rect = edit_->contentsRect();
            option.lineWidth = edit_->hasFrame()
                ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit_)
                : 0;
            return edit_->style()
                ->subElementRect(QStyle::SE_LineEditContents, &option, edit_)
                .marginsRemoved(edit_->textMargins());
        }

        void Paint() const
        {
            // The edit keeps the cursor in view: resting at the start, as
            // the window leaves it, the text is cut at its end; at the end,
            // at its start; anywhere else, maybe at both.
            const int cursor = edit_->cursorPosition();
            const bool cutAtStart = cursor > 0;
            const bool cutAtEnd = cursor < edit_->text().size();

            const QRect area = TextArea();
            const int width
                = qCeil(QFontMetricsF(edit_->font()).horizontalAdvance(kEllipsis)) + kMarkPadding;
            QPainter painter(edit_);
            painter.setFont(edit_->font());
            painter.setPen(edit_->palette().color(QPalette::Text));
            const QColor base = edit_->palette().color(QPalette::Base);
            for (const bool atStart : { true, false }) {
                if (atStart ? !cutAtStart : !cutAtEnd)
                    continue;
                const int left = atStart ? area.left() : area.right() + 1 - width;
                const QRect mark(left, area.top(), width, area.height());
                painter.fillRect(mark, base);
                painter.drawText(mark, Qt::AlignCenter, kEllipsis);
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
