// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labelfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace tavrano {

namespace {

    // A text may run this far past its box: no more than a fraction of a
    // pixel of antialiasing is cut.
    constexpr double kSlack = 0.5;

    double TextWidth(const QFont& font, const QString& text)
    {
        return QFontMetricsF(font).horizontalAdvance(text);
    }

    bool Fits(QFont font, int stretch, const QString& text, double room)
    {
        font.setStretch(stretch);
        return TextWidth(font, text) <= room + kSlack;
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

    double EditTextRoom(const QLineEdit* edit)
    {
        // QLineEdit shows the whole text, rather than the part around the
        // cursor, where the text and one pixel for the cursor fit between its
        // frame and two pixels of margin on each side.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->contentsRect();
        option.lineWidth = edit->hasFrame()
            ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
            : 0;
        const QRect contents
            = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
    }

} // namespace

QFont FittingFont(QFont font, const QString& text, double room)
{
    // The natural width is measured with the font every other control draws
    // with, so that no second font is loaded for it.
    font.setStretch(QFont::AnyStretch);
    const double natural = TextWidth(font, text);
    if (room <= 0 || natural <= room + kSlack)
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
    for (QLabel* label : labels) {
        const QMargins margins = label->contentsMargins();
        const int frame = margins.left() + margins.right() + 2 * label->margin();
        if (!label->property("fixedSize").toBool()) {
            const int natural
                = static_cast<int>(std::ceil(TextWidth(label->font(), label->text()))) + frame;
            label->resize(std::min(natural, RoomBeforeNeighbour(label, contentArea, contentWidth)),
                label->height());
        }
        const QFont font = FittingFont(label->font(), label->text(), label->width() - frame);
        if (font.stretch() != QFont::AnyStretch)
            label->setFont(font);
    }
}

void FitEditText(QLineEdit* edit)
{
    // Set only when it changes: every keystroke comes here.
    const QFont font = FittingFont(edit->font(), edit->text(), EditTextRoom(edit));
    if (font != edit->font())
        edit->setFont(font);
}

} // namespace tavrano
