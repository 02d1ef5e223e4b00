// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Tavrano's start-up: a bare Qt window with the same kinds
// and number of controls, at the same places, in the same fonts and with the
// same texts, and nothing else: no exercise, no event wiring, no icon.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

// Builds one Qt main window from a constant table of controls, shows it and runs the event loop.
// main derives a scale from the screen's logical resolution, sets a default font on a content
// widget and walks the table. MakeControl turns a row into a label, edit or button, and main then
// places it and gives it its own font where the row departs from the default. The menus are filled
// before the window gets its size, because the menu bar's height is part of it.
enum class Kind { Label, Edit, Button };
// Each trait is one bit, so a row can join several: Bold | Blue is 1 | 4 = 5. Regular is zero and
// cannot be tested with &.
enum Trait { Regular = 0, Bold = 1, Underline = 2, Blue = 4, RightAligned = 8, ReadOnly = 16 };

// Positions count from the top left of the content widget, below the menu bar, and lengths are
// unscaled design pixels. The text is UTF-8.
struct Control {
    Kind kind;
    int left, top, width, height;
    const char* text;
    int fontHeight;
    int traits;
};

// At a logical resolution of 96 the scale is 96 / 120 = 0.8, so a width of 342 becomes 273.6 and
// rounds to 274.
constexpr int kDesignPpi = 120;
constexpr int kWindowFontHeight = 18;

// Controls are created in row order, which Qt also takes as the default Tab order, so moving a row
// changes more than the table.
constexpr Control kControls[] = {
    { Kind::Label, 10, 10, 342, 30, "Physics: Tavrano exercises.", 20, Bold },
    { Kind::Label, 10, 56, 46, 23, "Circle:", 17, Underline },
    { Kind::Label, 10, 92, 50, 23, "Radius", 17, Regular },
    { Kind::Label, 304, 92, 112, 25, "Circumference", 18, Regular },
    { Kind::Edit, 144, 88, 75, 31, "", 17, RightAligned },
    { Kind::Edit, 456, 88, 75, 33, "", 18, RightAligned },
    { Kind::Label, 10, 144, 69, 23, "Rotation:", 17, Underline },
    { Kind::Label, 10, 180, 127, 25, "Angular velocity", 18, Regular },
    { Kind::Label, 304, 180, 144, 25, "Tangential velocity", 18, Regular },
    { Kind::Edit, 144, 176, 75, 33, "", 18, RightAligned },
    { Kind::Edit, 456, 176, 75, 33, "", 18, RightAligned },
    { Kind::Label, 608, 180, 50, 25, "Period", 18, Regular },
    { Kind::Label, 888, 180, 81, 25, "Frequency", 18, Regular },
    { Kind::Edit, 752, 176, 75, 33, "", 18, RightAligned },
    { Kind::Edit, 976, 176, 75, 33, "", 18, RightAligned },
    { Kind::Label, 224, 92, 15, 23, "m", 17, Regular },
    { Kind::Label, 536, 92, 16, 25, "m", 18, Regular },
    { Kind::Label, 224, 180, 41, 25, "rad/s", 18, Regular },
    { Kind::Label, 536, 180, 31, 25, "m/s", 18, Regular },
    { Kind::Label, 833, 180, 8, 25, "s", 18, Regular },
    { Kind::Label, 1056, 180, 21, 25, "Hz", 18, Regular },
    { Kind::Label, 608, 56, 42, 23, "Body:", 17, Underline },
    { Kind::Label, 608, 92, 41, 25, "Mass", 18, Regular },
    { Kind::Edit, 752, 88, 75, 33, "", 18, RightAligned | ReadOnly },
    { Kind::Label, 833, 92, 20, 25, "kg", 18, Regular },
    { Kind::Label, 8, 232, 96, 23, "Calculations:", 17, Underline },
    { Kind::Label, 304, 268, 130, 25, "Centripetal force", 18, Regular },
    { Kind::Edit, 456, 264, 75, 33, "", 18, RightAligned },
    { Kind::Label, 10, 268, 96, 25, "Acceleration", 18, Regular },
    { Kind::Edit, 144, 264, 75, 33, "", 18, RightAligned },
    { Kind::Label, 224, 268, 38, 25, "m/s\u00b2", 18, Regular },
    { Kind::Label, 536, 268, 13, 25, "N", 18, Regular },
    { Kind::Label, 608, 268, 139, 25, "Rotational energy", 18, Regular },
    { Kind::Edit, 752, 264, 75, 33, "", 18, RightAligned },
    { Kind::Label, 833, 268, 6, 25, "J", 18, Regular },
    { Kind::Button, 983, 328, 94, 31, "Start", 18, Regular },
    { Kind::Edit, 8, 326, 523, 31, "", 17, Bold },
    { Kind::Label, 536, 331, 419, 20,
        "Results with 2 decimal digits; calculations with \"full values\"!", 15, Bold | Blue },
};

// The parent owns the new widget, so nothing here deletes it. main uses the result without a null
// check, so a new Kind needs its own case.
QWidget* MakeControl(const Control& control, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        if (control.traits & Blue) {
            // The palette is a copy: it has to be set back on the label, and its other colours
            // stay as they were.
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::blue);
            label->setPalette(palette);
        }
        return label;
    }
    case Kind::Edit: {
        auto* edit = new QLineEdit(parent);
        if (control.traits & RightAligned)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setReadOnly(control.traits & ReadOnly);
        return edit;
    }
    case Kind::Button:
        return new QPushButton(text, parent);
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object must exist before any widget, and being declared first it also
    // outlives the window.
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tavrano"));

    const double scale = window.screen()->logicalDotsPerInch() / kDesignPpi;
    // Rounding goes to the nearest pixel, so close sizes can meet: at scale 0.8 the font heights
    // 17 and 18 both give 14.
    const auto scaled
        = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };

    auto* content = new QWidget(&window);
    // The window takes ownership of the content widget and fits it to the area below the menu bar.
    // It has no layout, so the controls keep the geometry set below.
    window.setCentralWidget(content);
    QFont windowFont = content->font();
    windowFont.setPixelSize(scaled(kWindowFontHeight));
    content->setFont(windowFont);

    for (const Control& control : kControls) {
        QWidget* widget = MakeControl(control, content);
        widget->setGeometry(scaled(control.left), scaled(control.top), scaled(control.width),
            scaled(control.height));
        // Rows with the default height and neither Bold nor Underline inherit the content widget's
        // font. The other traits do not concern the font.
        if (control.fontHeight != kWindowFontHeight || (control.traits & (Bold | Underline))) {
            QFont font = widget->font();
            font.setPixelSize(scaled(control.fontHeight));
            font.setBold(control.traits & Bold);
            font.setUnderline(control.traits & Underline);
            widget->setFont(font);
        }
    }

    QMenuBar* menuBar = window.menuBar();
    QMenu* exercise = menuBar->addMenu(QStringLiteral("Exercise"));
    exercise->addAction(QStringLiteral("New"));
    exercise->addAction(QStringLiteral("Exit"));
    menuBar->addMenu(QStringLiteral("Options"))->addAction(QStringLiteral("Number of questions"));
    menuBar->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));

    // The design height covers the content alone, so the menu bar's own height is added, unscaled
    // because Qt already gives it in real pixels.
    window.resize(scaled(1083), scaled(365) + menuBar->sizeHint().height());
    window.move(177, 195);
    window.show();
    return app.exec();
}
