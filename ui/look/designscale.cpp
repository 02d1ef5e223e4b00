// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/designscale.h"

#include "look/designproperty.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace tavrano {

void UseWholeDevicePixelRatios()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

double DesignScale(double logicalPpi, double designPpi)
{
    return logicalPpi / designPpi;
}

int Scaled(int designLength, double scale)
{
    return static_cast<int>(std::lround(designLength * scale));
}

void ScaleControls(QWidget* contentArea, double scale)
{
    const auto controls = contentArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        const QRect design = control->geometry();
        control->setGeometry(Scaled(design.x(), scale), Scaled(design.y(), scale),
            Scaled(design.width(), scale), Scaled(design.height(), scale));
        if (control->property("fontHeight").isValid()) {
            QFont font = control->font();
            font.setPixelSize(Scaled(DesignNumber(*control, "fontHeight"), scale));
            control->setFont(font);
        }
    }
}

} // namespace tavrano
