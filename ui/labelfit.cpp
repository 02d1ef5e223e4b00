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
    // Every stretch loads a font of its own: stretches go in steps, so that
    // texts that need about the same narrowing share one.
    constexpr int kStep = 10;
    // A text may run this far past its box: no more than a fraction of a
    // pixel of antialiasing is cut.
    constexpr double kSlack = 0.5;

    double TextWidth(const QFont& font, const QString& text)
    {
        return QFontMetricsF(font).horizontalAdvance(text);
    }

    bool Fits(const QFont& font, const QString& text, double room)
    {
        return TextWidth(font, text) <= room + kSlack;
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
    // Font matching may pick a condensed face, so the width does not shrink
    // in proportion to the stretch: from the proportional guess, the font is
    // narrowed on step by step until the text fits.
    int stretch
        = std::max(kNarrowest, static_cast<int>(std::floor(100 * room / natural / kStep)) * kStep);
    font.setStretch(stretch);
    while (stretch > kNarrowest && !Fits(font, text, room)) {
        stretch = std::max(kNarrowest, stretch - kStep);
        font.setStretch(stretch);
    }
    return font;
}

void FitLabelTexts(QWidget* contentArea)
{
    const auto labels = contentArea->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        const QFont font = FittingFont(label->font(), label->text(), label->contentsRect().width());
        if (font.stretch() != QFont::AnyStretch)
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
    if (font.stretch() == QFont::AnyStretch && Fits(font, edit->text(), room))
        return;
    edit->setFont(FittingFont(font, edit->text(), room));
}

} // namespace tavrano
