// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktoplook.h"

#include "appearanceportal.h"
#include "contrast.h"
#include "contrastpalette.h"
#include "contraststyle.h"
#include "desktopcontrast.h"

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>

namespace tavrano {

namespace {

    // Written by DesktopLook::Apply and read by the two query functions below; false until the
    // first Apply.
    bool highContrast = false;

    class DesktopLook : public QObject {
    public:
        explicit DesktopLook(QObject* parent)
            : QObject(parent)
            , portal_(new AppearancePortal(this))
            , themeToolTips_(QToolTip::palette())
        {
            // The style the desktop or the user (-style) chose, made plain.
            QApplication::setStyle(
                new ContrastStyle(QStyleFactory::create(QApplication::style()->name())));
            // Runs once at once, so the palette is in place before any change is signalled.
            Apply();
            connect(portal_, &AppearancePortal::Changed, this, &DesktopLook::Apply);
            qApp->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Qt tells every window of a change of theme; one look-up serves them all.
            if (event->type() == QEvent::ThemeChange && !pending_) {
                // Further theme events are dropped until the timer fires, on the next pass of the
                // event loop. The flag is cleared before Apply, so a change that arrives while it
                // runs schedules another look-up.
                pending_ = true;
                QTimer::singleShot(0, this, [this] {
                    pending_ = false;
                    Apply();
                });
            }
            return false;
        }

    private:
        // Works out the contrast asked for and sets the palettes to match. It can run any number
        // of times, as each run starts again from the platform's palette.
        void Apply()
        {
            // The palette that the platform theme gives, without the one set here.
            if (applied_)
                QApplication::setPalette(QPalette());
            const QPalette platform = QApplication::palette();

            ContrastSettings settings = portal_->Settings();
            // The environment variable overrides the theme name the portal reports, even when it
            // is set but empty.
            if (qEnvironmentVariableIsSet("GTK_THEME"))
                settings.gtkTheme = qEnvironmentVariable("GTK_THEME");
            const Contrast contrast = ContrastAskedFor(settings, platform);

            // Must be set before ReadableSelection is called below, because TextContrastInUse()
            // reads it to choose the ratio.
            highContrast = contrast != Contrast::Theme;
            QPalette palette = platform;
            if (contrast == Contrast::High || contrast == Contrast::HighInverse)
                palette = HighContrastPalette(contrast == Contrast::HighInverse
                        ? Polarity::LightOnDark
                        : Polarity::DarkOnLight);
            const QPalette selection = ReadableSelection(palette, TextContrastInUse());
            // In these two cases the platform's colours stay. An empty palette with only the two
            // selection colours set overrides just those, and the other roles still come from the
            // platform.
            if (contrast == Contrast::Theme || contrast == Contrast::HighFromPalette)
                palette = QPalette();
            palette.setColor(QPalette::Highlight, selection.color(QPalette::Highlight));
            palette.setColor(QPalette::HighlightedText, selection.color(QPalette::HighlightedText));
            QApplication::setPalette(palette);
            // Tool tips have a palette of their own. Leaving high contrast puts back the one saved
            // at construction, before the first Apply could replace it.
            QToolTip::setPalette(highContrast ? palette : themeToolTips_);
            applied_ = true;
        }

        AppearancePortal* portal_;
        const QPalette themeToolTips_;
        bool applied_ = false;
        bool pending_ = false;
    };

} // namespace

// Needs an existing QApplication, which owns the object and deletes it. Call it once: another call
// would wrap the style again and add a second filter.
void FollowDesktopLook()
{
    new DesktopLook(qApp);
}

bool HighContrastInUse()
{
    return highContrast;
}

// The ratio follows the current state, so a caller that keeps it must ask again after the look
// changes.
double TextContrastInUse()
{
    return highContrast ? kHighContrastText : kReadableContrast;
}

} // namespace tavrano
