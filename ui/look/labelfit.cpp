// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/labelfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace tavrano {

namespace {

    // It shows the text whole while the text's width, rounded, and one pixel
    // for the cursor fit that room; a right-aligned text is then drawn one
    // pixel further left again, which takes that pixel from the margin on the
    // left (QLineEdit::paintEvent, its hscroll, in Qt 6.4 and 6.8).
    constexpr int kLineEditCursor = 1;
    constexpr int kLineEditRightAlignedShift = 1;

    // The label's box before it was first fitted, kept on the label.
    constexpr char kDesignBox[] = "designBox";

    int RoundedWidth(const QFont& font, const QString& text)
    {
        return qRound(QFontMetricsF(font).horizontalAdvance(text));
    }

    bool Fits(QFont font, int stretch, const QString& text, int room)
    {
        font.setStretch(stretch);
        return RoundedWidth(font, text) <= room;
    }

    // The room from the label's left edge to the gap before the nearest
    // control to its right in the same row, or to the content area's edge.
    int RoomBeforeNeighbour(const QLabel* label, const QWidget* contentArea, int contentWidth)
    {
        const QRect box = label->geometry();
        int right = contentWidth;
        const auto controls = contentArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* other : controls) {
            const QRect place = other->geometry();
            const bool sameRow = place.top() <= box.bottom() && box.top() <= place.bottom();
            if (other != label && sameRow && place.left() > box.left())
                right = std::min(right, place.left() - kLabelGap);
        }
        return right - box.left();
    }

    // Puts the label back in its box and font from before the first fitting.
    void Unfit(QLabel* label)
    {
        const QVariant box = label->property(kDesignBox);
        if (!box.isValid()) {
            label->setProperty(kDesignBox, label->geometry());
            return;
        }
        label->setGeometry(box.toRect());
        if (label->font().stretch() != QFont::AnyStretch) {
            QFont font = label->font();
            font.setStretch(QFont::AnyStretch);
            label->setFont(font);
        }
    }

} // namespace

QFont FittingFont(QFont font, const QString& text, int room)
{
    // The natural width is measured with the font every other control draws
    // with, so that no second font is loaded for it.
    font.setStretch(QFont::AnyStretch);
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (room <= 0 || qRound(natural) <= room)
        return font;
    // The width does not shrink in exact proportion to the stretch: hinting
    // rounds each glyph, and where the desktop has a condensed face (DejaVu
    // Sans Condensed, say) font matching picks it. So from the proportional
    // guess the stretch moves in single steps to the widest that fits, either
    // way. Every stretch tried loads a font of its own, which start-up pays
    // for; the guess keeps that to a step or two.
    int stretch
        = std::clamp(static_cast<int>(std::floor(100 * room / natural)), kNarrowestStretch, 99);
    while (stretch > kNarrowestStretch && !Fits(font, stretch, text, room))
        --stretch;
    while (stretch < 99 && Fits(font, stretch + 1, text, room))
        ++stretch;
    font.setStretch(stretch);
    return font;
}

void FitLabelTexts(QWidget* contentArea, int contentWidth)
{
    const auto labels = contentArea->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels)
        Unfit(label);
    for (QLabel* label : labels) {
        const QMargins margins = label->contentsMargins();
        const int frame = margins.left() + margins.right() + 2 * label->margin();
        if (!label->property("fixedSize").toBool()) {
            const int natural = static_cast<int>(
                std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
            label->resize(
                std::min(natural + frame, RoomBeforeNeighbour(label, contentArea, contentWidth)),
                label->height());
        }
        const QFont font = FittingFont(label->font(), label->text(), label->width() - frame);
        if (font.stretch() != QFont::AnyStretch)
            label->setFont(font);
    }
}

void ForgetLabelFit(QWidget* contentArea)
{
    const auto labels = contentArea->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels)
        label->setProperty(kDesignBox, QVariant());
}

QRect EditTextLine(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .marginsRemoved(edit->textMargins())
        .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

int EditTextRoom(const QLineEdit* edit)
{
    const bool right
        = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment()) & Qt::AlignRight;
    return EditTextLine(edit).width() - kLineEditCursor - (right ? kLineEditRightAlignedShift : 0);
}

bool EditShowsWhole(const QLineEdit* edit)
{
    return RoundedWidth(edit->font(), edit->text()) <= EditTextRoom(edit);
}

void FitEditText(QLineEdit* edit)
{
    // Set only when it changes: every keystroke comes here.
    const QFont font = FittingFont(edit->font(), edit->text(), EditTextRoom(edit));
    if (font != edit->font())
        edit->setFont(font);
}

} // namespace tavrano
