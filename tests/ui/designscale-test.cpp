// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/designscale.h"
#include "mainwindow.h"
#include "screendensity.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using tavrano::test::DensityUnderTest;
using tavrano::test::DevicePixels;

namespace {

// Checks a window designed at 120 pixels per inch against the density the test runs at. The
// arithmetic of the scale is tried first without a window, then the screen's reported density,
// then the window itself. One table holds the design values, and its entries become the rows of
// the test that builds a window and looks each control up by name. Table values and widget
// geometry, which Qt gives in logical pixels, are both turned into device pixels before they are
// compared. The last test needs the table for its count alone and looks at the frame, the overlaps
// and the resizing.
struct Control {
    const char* name;
    const char* className;
    // In design pixels, from the top left of the content area and not of the window or the screen.
    int left, top, width, height;
    // UTF-8. Empty for the line edits, whose text is not compared.
    const char* caption;
    // Compared with the font's pixel size, not its point size.
    int fontHeight;
    bool bold, underline;
};

// The window's controls as designed at 120 pixels per inch.
const Control kControls[] = {
    { "StaticText1", "QLabel", 10, 10, 342, 30, "Physics: Tavrano exercises.", 20, true, false },
    { "Label1", "QLabel", 10, 56, 46, 23, "Circle:", 17, false, true },
    { "Label2", "QLabel", 10, 92, 50, 23, "Radius", 17, false, false },
    { "Label3", "QLabel", 304, 92, 112, 25, "Circumference", 18, false, false },
    { "edRadius", "QLineEdit", 144, 88, 75, 31, "", 17, false, false },
    { "edCircumference", "QLineEdit", 456, 88, 75, 33, "", 18, false, false },
    { "Label4", "QLabel", 10, 144, 69, 23, "Rotation:", 17, false, true },
    { "Label5", "QLabel", 10, 180, 127, 25, "Angular velocity", 18, false, false },
    { "Label6", "QLabel", 304, 180, 144, 25, "Tangential velocity", 18, false, false },
    { "edVelocityA", "QLineEdit", 144, 176, 75, 33, "", 18, false, false },
    { "edVelocityT", "QLineEdit", 456, 176, 75, 33, "", 18, false, false },
    { "Label7", "QLabel", 608, 180, 50, 25, "Period", 18, false, false },
    { "Label8", "QLabel", 888, 180, 81, 25, "Frequency", 18, false, false },
    { "edPeriod", "QLineEdit", 752, 176, 75, 33, "", 18, false, false },
    { "edFrequency", "QLineEdit", 976, 176, 75, 33, "", 18, false, false },
    { "Label9", "QLabel", 224, 92, 15, 23, "m", 17, false, false },
    { "Label10", "QLabel", 536, 92, 16, 25, "m", 18, false, false },
    { "Label11", "QLabel", 224, 180, 41, 25, "rad/s", 18, false, false },
    { "Label12", "QLabel", 536, 180, 31, 25, "m/s", 18, false, false },
    { "Label13", "QLabel", 833, 180, 8, 25, "s", 18, false, false },
    { "Label14", "QLabel", 1056, 180, 21, 25, "Hz", 18, false, false },
    { "Label15", "QLabel", 608, 56, 42, 23, "Body:", 17, false, true },
    { "Label16", "QLabel", 608, 92, 41, 25, "Mass", 18, false, false },
    { "edMass", "QLineEdit", 752, 88, 75, 33, "", 18, false, false },
    { "Label17", "QLabel", 833, 92, 20, 25, "kg", 18, false, false },
    { "Label18", "QLabel", 8, 232, 96, 23, "Calculations:", 17, false, true },
    { "Label19", "QLabel", 304, 268, 130, 25, "Centripetal force", 18, false, false },
    { "edForceC", "QLineEdit", 456, 264, 75, 33, "", 18, false, false },
    { "Label21", "QLabel", 10, 268, 96, 25, "Acceleration", 18, false, false },
    { "edAcceleration", "QLineEdit", 144, 264, 75, 33, "", 18, false, false },
    { "Label24", "QLabel", 224, 268, 38, 25, "m/s\u00b2", 18, false, false },
    { "Label22", "QLabel", 536, 268, 13, 25, "N", 18, false, false },
    { "Label26", "QLabel", 608, 268, 139, 25, "Rotational energy", 18, false, false },
    { "edEnergy", "QLineEdit", 752, 264, 75, 33, "", 18, false, false },
    { "Label27", "QLabel", 833, 268, 6, 25, "J", 18, false, false },
    { "btExercise", "QPushButton", 983, 328, 94, 31, "Start", 18, false, false },
    { "edEval", "QLineEdit", 8, 326, 523, 31, "", 17, true, false },
    { "Label20", "QLabel", 536, 331, 419, 20,
        "Results with 2 decimal digits; calculations with \"full values\"!", 15, true, false },
};

constexpr uint32_t kSeed = 20240611;

// A widget's place and size on the screen, in device pixels.
QRect DeviceRect(const QWidget* widget)
{
    // geometry() of a child is relative to its parent, so x and y can be held against the table's
    // offsets. Place and size are rounded one by one, not the right and bottom edges: at a ratio
    // of 1.25, an x of 115 is 143.75 and becomes 144.
    const double ratio = widget->devicePixelRatioF();
    const QRect rect = widget->geometry();
    return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
        qRound(rect.height() * ratio));
}

} // namespace

// QtTest runs the slots in the order declared and takes the rows of a test from the slot of the
// same name with _data added, so both names of a pair must change together. The tests share no
// window; those that need one build their own.
class DesignScaleTest : public QObject {
    Q_OBJECT

private slots:
    void scale_data();
    void scale();

    void densityIsTheDesktopSetting();
    void controls_data();
    void controls();
    void window();
};

void DesignScaleTest::scale_data()
{
    QTest::addColumn<double>("screenPpi");
    QTest::addColumn<double>("devicePixelRatio");
    QTest::addColumn<double>("scale");
    QTest::newRow("96 ppi") << 96.0 << 1.0 << 0.8;
    QTest::newRow("120 ppi, design") << 120.0 << 1.0 << 1.0;
    QTest::newRow("144 ppi") << 144.0 << 1.0 << 1.2;
    // Qt already draws each logical pixel 1.25 device pixels wide.
    QTest::newRow("120 ppi through Qt's 1.25") << 120.0 << 1.25 << 0.8;
    // 144 / 1.5 leaves 96 logical pixels per inch, and 96 / 120 is 0.8.
    QTest::newRow("144 ppi through Qt's 1.5") << 144.0 << 1.5 << 0.8;
    // Qt already draws each logical pixel twice as wide.
    QTest::newRow("192 ppi through Qt's 2") << 192.0 << 2.0 << 0.8;
    QTest::newRow("288 ppi through Qt's 2") << 288.0 << 2.0 << 1.2;
}

void DesignScaleTest::scale()
{
    QFETCH(double, screenPpi);
    QFETCH(double, devicePixelRatio);
    QFETCH(double, scale);
    // Qt reports the screen's density divided by its own device pixel ratio.
    const double factor = tavrano::DesignScale(screenPpi / devicePixelRatio, 120);
    QCOMPARE(factor, scale);
    // In device pixels every design length comes out at screenPpi / 120.
    for (int design : { 18, 33, 1083 }) {
        // The result can be off by half a logical pixel, which is half the ratio in device pixels.
        // For 18 at 144 ppi through 1.5, 18 * 0.8 = 14.4 taken as 14 gives 21 device pixels
        // against 21.6: off by 0.6, within 0.75.
        const double device = tavrano::Scaled(design, factor) * devicePixelRatio;
        QVERIFY(std::abs(device - design * screenPpi / 120) <= devicePixelRatio / 2);
    }
}

void DesignScaleTest::densityIsTheDesktopSetting()
{
    // The screen's physical size says another density, which the window must
    // not follow; Qt draws one device pixel per logical pixel below 192.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A precondition: were the two densities close, a window that followed the physical size could
    // pass the other tests as well.
    QVERIFY(std::abs(screen->physicalDotsPerInch() - DensityUnderTest()) > 3);
    QCOMPARE(screen->devicePixelRatio(), 1.0);
    QCOMPARE(screen->logicalDotsPerInch(), double(DensityUnderTest()));
}

void DesignScaleTest::controls_data()
{
    QTest::addColumn<int>("index");
    // The row carries only the index, but is named after the control, so a failure names the
    // widget.
    for (int index = 0; index < int(std::size(kControls)); ++index)
        QTest::newRow(kControls[index].name) << index;
}

void DesignScaleTest::controls()
{
    QFETCH(int, index);
    const Control& control = kControls[index];
    TfMain window(kSeed);

    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.name));
    QVERIFY(widget);
    // The exact class is wanted: a subclass with its own Q_OBJECT would fail here, though the
    // casts below would accept it.
    QCOMPARE(widget->metaObject()->className(), control.className);
    // The lookup by name searches at any depth. Only a direct child of the content area has its
    // geometry in the table's coordinates.
    QCOMPARE(widget->parentWidget(), window.centralWidget());
    const QRect device = DeviceRect(widget);
    const QRect expected(DevicePixels(control.left), DevicePixels(control.top),
        DevicePixels(control.width), DevicePixels(control.height));
    // A label takes the width of its caption; the label fitting's own test
    // checks that width.
    if (qobject_cast<QLabel*>(widget) && !widget->property("fixedSize").toBool()) {
        // A label without the property fixedSize lands here too, since an unset property reads as
        // false.
        QCOMPARE(device.topLeft(), expected.topLeft());
        QCOMPARE(device.height(), expected.height());
    } else {
        QCOMPARE(device, expected);
    }

    const QFont font = widget->font();
    // pixelSize() is -1 for a font set in points, so such a font fails here at any ratio.
    QCOMPARE(
        qRound(font.pixelSize() * widget->devicePixelRatioF()), DevicePixels(control.fontHeight));
    QCOMPARE(font.bold(), control.bold);
    QCOMPARE(font.underline(), control.underline);
    QCOMPARE(font.italic(), false);
    QCOMPARE(font.family(), QApplication::font().family());

    // Label24's superscript two takes two bytes in UTF-8; read as Latin-1 it would become two
    // characters.
    const QString caption = QString::fromUtf8(control.caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const bool evaluation = qstrcmp(control.name, "edEval") == 0;
        // The mask drops the vertical bits, which alignment() returns along with the horizontal
        // ones.
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask,
            evaluation ? Qt::AlignLeft : Qt::AlignRight);
        QCOMPARE(edit->isReadOnly(), qstrcmp(control.name, "edMass") == 0);
    }
}

void DesignScaleTest::window()
{
    TfMain window(kSeed);

    QCOMPARE(window.objectName(), u"fMain"_s);
    QCOMPARE(window.windowTitle(), u"Tavrano"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(
        DeviceRect(window.centralWidget()).size(), QSize(DevicePixels(1083), DevicePixels(365)));
    QCOMPARE(window.size(),
        window.centralWidget()->size() + QSize(0, window.menuBar()->sizeHint().height()));
    // The place on the screen is in screen pixels and is not scaled.
    QCOMPARE(window.pos() * window.devicePixelRatioF(), QPoint(177, 195));

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // QWIDGETSIZE_MAX is Qt's value for no limit: the window has no maximize button but can still
    // be made larger, as the resizing below does.
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // Controls lie inside the content area, none on another, and stay put
    // when the window is resized.
    const auto controls
        = window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The test of the single controls finds a missing one; the count finds one that the table does
    // not have.
    QCOMPARE(controls.size(), qsizetype(std::size(kControls)));
    for (QWidget* control : controls) {
        QVERIFY2(window.centralWidget()->rect().contains(control->geometry()),
            qPrintable(control->objectName()));
        // Each pair is tried both ways round. Controls may touch, since intersects() needs a
        // shared pixel. In the design edRadius ends before 144 + 75 = 219 and Label9 starts at
        // 224.
        for (QWidget* other : controls) {
            QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                qPrintable(control->objectName() + u' ' + other->objectName()));
        }
    }
    // A layout would move the controls on every resize.
    QVERIFY(!window.centralWidget()->layout());
    std::vector<QRect> before;
    for (QWidget* control : controls)
        before.push_back(control->geometry());
    // Taken before the first resize, as the measure for the cut-off check below.
    const QSize full = window.centralWidget()->size();
    window.resize(window.size() * 3 / 2);
    QTest::qWait(20);
    // Divides the size already enlarged: a width of 1000 goes to 1500 and then to 500, half of the
    // first. The waits let the resize events arrive before the geometry is read.
    window.resize(window.size() / 3);
    QTest::qWait(20);
    // Smaller than its content, which is cut off rather than squeezed.
    QVERIFY(window.centralWidget()->width() < full.width());
    QVERIFY(window.centralWidget()->height() < full.height());
    // The list of controls is not fetched again, so an index means the same widget in both.
    for (size_t i = 0; i < before.size(); ++i)
        QCOMPARE(controls[qsizetype(i)]->geometry(), before[i]);
}

TAVRANO_DENSITY_TEST_MAIN(DesignScaleTest)
#include "designscale-test.moc"
