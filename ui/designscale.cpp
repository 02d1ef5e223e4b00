/*
 * Turns lengths of a design into lengths on a given screen. ScreenPpi measures in physical pixels,
 * so DesignScale divides by the device pixel ratio to get Qt's logical ones: 192 against a design
 * of 96 at ratio 2 gives 1. ScaleControls applies such a factor through Scaled.
 */
#include "designscale.h"

#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace tavrano {

double ScreenPpi(const QScreen* screen)
{
    return screen->logicalDotsPerInch() * screen->devicePixelRatio();
}

double DesignScale(double screenPpi, double designPpi, double devicePixelRatio)
{
    return screenPpi / designPpi / devicePixelRatio;
}

int Scaled(int designLength, double scale)
{
    return static_cast<int>(std::lround(designLength * scale));
}

// Takes the current geometry as the design, so a second call would scale positions and sizes
// again.
void ScaleControls(QWidget* contentArea, double scale)
{
    const auto controls = contentArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        const QRect design = control->geometry();
        control->setGeometry(Scaled(design.x(), scale), Scaled(design.y(), scale),
            Scaled(design.width(), scale), Scaled(design.height(), scale));
        const QVariant fontHeight = control->property("fontHeight");
        if (fontHeight.isValid()) {
            QFont font = control->font();
            font.setPixelSize(Scaled(fontHeight.toInt(), scale));
            control->setFont(font);
        }
    }
}

} // namespace tavrano
