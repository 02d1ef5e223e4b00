// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/designscale.h"

#include "look/designproperty.h"
#include "look/screenwatch.h"

#include <QGuiApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace tavrano {

namespace {

    // A control's place and size at the first scaling, kept on the control.
    constexpr char kDesignGeometry[] = "designGeometry";

} // namespace

void UseWholeDevicePixelRatios()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

double DesignScale(double logicalPpi, double designPpi)
{
    return logicalPpi / designPpi;
}

// Halves round away from zero: 5 at scale 1.5 is 7.5 and gives 8, and -5 gives -8.
int Scaled(int designLength, double scale)
{
    return static_cast<int>(std::lround(designLength * scale));
}

void ScaleControls(QWidget* contentArea, double scale)
{
    const auto controls = contentArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (!control->property(kDesignGeometry).isValid())
            control->setProperty(kDesignGeometry, control->geometry());
        const QRect design = control->property(kDesignGeometry).toRect();
        control->setGeometry(Scaled(design.x(), scale), Scaled(design.y(), scale),
            Scaled(design.width(), scale), Scaled(design.height(), scale));
        if (control->property("fontHeight").isValid()) {
            QFont font = control->font();
            font.setPixelSize(Scaled(DesignNumber(*control, "fontHeight"), scale));
            control->setFont(font);
        } else if (control->font().pixelSize() != contentArea->font().pixelSize()) {
            // A font narrowed to fit, or one Qt did not pass on anew, holds
            // the height it had then.
            QFont font = control->font();
            font.setPixelSize(contentArea->font().pixelSize());
            control->setFont(font);
        }
    }
}

namespace {

    // Rescales once for all the changes of one turn of the event loop.
    class DensityWatcher : public QObject {
    public:
        DensityWatcher(QWidget* window, std::function<void()> rescale)
            : QObject(window)
            , rescale_(std::move(rescale))
        {
            new ScreenWatch(window, this, [this] { Schedule(); });
        }

    private:
        void Schedule()
        {
            if (pending_)
                return;
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                rescale_();
            });
        }

        std::function<void()> rescale_;
        bool pending_ = false;
    };

} // namespace

void FollowScreenDensity(QWidget* window, std::function<void()> rescale)
{
    new DensityWatcher(window, std::move(rescale));
}

} // namespace tavrano
