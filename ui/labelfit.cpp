#include "labelfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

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
    // The natural width is measured with the font every other control draws
    // with, so that no second font is loaded for it.
    font.setStretch(QFont::AnyStretch);
    double width = TextWidth(font, text);
    if (width <= room || room <= 0)
        return font;
    // Font matching may pick a condensed face, so the width does not shrink
    // in proportion to the stretch: each guess is narrowed by what the last
    // one missed, until the text fits. Every stretch tried loads a font.
    int stretch = 100;
    while (stretch > kNarrowest && width > room) {
        const int guess = static_cast<int>(std::floor(stretch * room / width));
        stretch = std::max(kNarrowest, std::min(stretch - 1, guess));
        font.setStretch(stretch);
        width = TextWidth(font, text);
    }
    return font;
}

void FitLabelTexts(QWidget* contentArea)
{
    // The labels of one font that do not fit all get the stretch that the
    // tightest of them needs: they look alike, and one narrowed font is
    // loaded per font rather than one per label.
    struct Narrowing {
        QLabel* tightest = nullptr;
        double ratio = 1;
        std::vector<QLabel*> labels;
    };
    std::map<QString, Narrowing> narrowings;
    const auto labels = contentArea->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        const double room = label->contentsRect().width();
        const double width = TextWidth(label->font(), label->text());
        if (width <= room || room <= 0)
            continue;
        Narrowing& narrowing = narrowings[label->font().key()];
        narrowing.labels.push_back(label);
        if (room / width < narrowing.ratio) {
            narrowing.ratio = room / width;
            narrowing.tightest = label;
        }
    }
    for (const auto& [key, narrowing] : narrowings) {
        const QLabel* tightest = narrowing.tightest;
        const QFont font
            = FittingFont(tightest->font(), tightest->text(), tightest->contentsRect().width());
        for (QLabel* label : narrowing.labels)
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
    if (font.stretch() == QFont::AnyStretch && TextWidth(font, edit->text()) <= room)
        return;
    edit->setFont(FittingFont(font, edit->text(), room));
}

} // namespace tavrano
