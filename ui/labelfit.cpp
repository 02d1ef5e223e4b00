#include "labelfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tavrano {

namespace {

    constexpr int kNarrowest = 50;

    double TextWidth(const QFont& font, const QString& text)
    {
        return QFontMetricsF(font).horizontalAdvance(text);
    }

} // namespace

QFont FittingFont(QFont font, const QString& text, double room)
{
    font.setStretch(QFont::Unstretched);
    const double natural = TextWidth(font, text);
    if (natural <= room || room <= 0)
        return font;
    // Font matching may pick a condensed face, so the width does not shrink
    // in proportion to the stretch: the proportional guess is narrowed on
    // until the text fits.
    int stretch = std::max(kNarrowest, static_cast<int>(std::floor(100.0 * room / natural)));
    font.setStretch(stretch);
    while (stretch > kNarrowest && TextWidth(font, text) > room)
        font.setStretch(--stretch);
    return font;
}

void FitLabelTexts(QWidget* contentArea)
{
    const auto labels = contentArea->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        const QFont font = FittingFont(label->font(), label->text(), label->contentsRect().width());
        if (font.stretch() != QFont::Unstretched)
            label->setFont(font);
    }
}

void FitEditText(QLineEdit* edit)
{
    // QLineEdit keeps two pixels between its frame and the text, and one for
    // the cursor.
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const QMargins margins = edit->textMargins();
    const double room = edit->width() - 2 * frame - 2 * 2 - 1 - margins.left() - margins.right();
    QFont font = edit->font();
    if (font.stretch() == QFont::Unstretched && TextWidth(font, edit->text()) <= room)
        return;
    edit->setFont(FittingFont(font, edit->text(), room));
}

} // namespace tavrano
