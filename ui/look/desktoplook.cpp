// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/desktoplook.h"

#include "look/appearanceportal.h"
#include "look/contrast.h"
#include "look/contrastpalette.h"
#include "look/contraststyle.h"
#include "look/desktopcontrast.h"

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>

#include <optional>

namespace tavrano {

namespace {

    bool highContrast = false;

    class DesktopLook : public QObject {
    public:
        explicit DesktopLook(QObject* parent)
            : QObject(parent)
            , portal_(new AppearancePortal(this))
        {
            // The style the desktop or the user (-style) chose, made plain.
            QApplication::setStyle(
                new ContrastStyle(QStyleFactory::create(QApplication::style()->name())));
            Apply();
            connect(portal_, &AppearancePortal::Changed, this, &DesktopLook::Apply);
            qApp->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Qt tells every window of a change of theme; one look-up serves them all.
            if (event->type() == QEvent::ThemeChange && !pending_) {
                pending_ = true;
                QTimer::singleShot(0, this, [this] {
                    pending_ = false;
                    Apply();
                });
            }
            return false;
        }

    private:
        void Apply()
        {
            // The palette that the platform theme gives, without the one set here.
            if (applied_)
                QApplication::setPalette(QPalette());
            const QPalette platform = QApplication::palette();
            ContrastSettings settings = portal_->Settings();
            if (qEnvironmentVariableIsSet("GTK_THEME"))
                settings.gtkTheme = qEnvironmentVariable("GTK_THEME");
            const Contrast contrast = ContrastAskedFor(settings, platform);

            highContrast = contrast != Contrast::Theme;
            // The program's own high-contrast palette, or the platform's as it
            // is, with nothing set on it but the selection.
            const bool own = contrast == Contrast::High || contrast == Contrast::HighInverse;
            QPalette palette = own
                ? HighContrastPalette(contrast == Contrast::HighInverse ? Polarity::LightOnDark
                                                                        : Polarity::DarkOnLight)
                : QPalette();
            const QPalette selection = ReadableSelection(palette, TextContrastInUse());
            palette.setColor(QPalette::Highlight, selection.color(QPalette::Highlight));
            palette.setColor(QPalette::HighlightedText, selection.color(QPalette::HighlightedText));
            QApplication::setPalette(palette);
            // Qt gives tooltips the theme's own palette, again at every change
            // of theme; under high contrast they take the window's.
            if (highContrast) {
                if (!themeToolTips_)
                    themeToolTips_ = QToolTip::palette();
                QToolTip::setPalette(palette);
            } else if (themeToolTips_) {
                QToolTip::setPalette(*themeToolTips_);
                themeToolTips_.reset();
            }
            applied_ = true;
        }

        AppearancePortal* portal_;
        std::optional<QPalette> themeToolTips_;
        bool applied_ = false;
        bool pending_ = false;
    };

} // namespace

void FollowDesktopLook()
{
    new DesktopLook(qApp);
}

bool HighContrastInUse()
{
    return highContrast;
}

double TextContrastInUse()
{
    return highContrast ? kHighContrastText : kReadableContrast;
}

} // namespace tavrano
