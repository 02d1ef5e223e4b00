// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/contrastpalette.h"
#include "look/contraststyle.h"
#include "look/desktoplook.h"
#include "samplepalettes.h"
#include "wcag.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The field's or button's pixels down its middle, from the top edge, and
// across its middle, from the right edge (the left has an edit's cursor):
// where a boundary and a ring show.
struct Edges {
    // Index 0 is the outermost pixel and higher indexes go inwards, in both lists, so one set of
    // indexes serves either edge.
    QList<QColor> down;
    QList<QColor> across;
};

// Draws the widget into an image and samples five pixels inwards from each edge. For the 94 by 31
// button at a device pixel ratio of 1, that is column 47, rows 0 to 4, and row 15, columns 93 down
// to 89.
Edges EdgesOf(QWidget* widget)
{
    // Lets pending events, such as those a focus or palette change leaves behind, take effect
    // before the picture is taken.
    QCoreApplication::processEvents();
    const QImage image = widget->grab().toImage();
    Edges edges;
    for (int y = 0; y < 5; ++y)
        edges.down << QColor(image.pixel(image.width() / 2, y));
    for (int x = image.width() - 1; x >= image.width() - 5; --x)
        edges.across << QColor(image.pixel(x, image.height() / 2));
    return edges;
}

} // namespace

class ContrastStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boundaryAndRing_data();
    void boundaryAndRing();
    void boundaryInTheTextColourUnderHighContrast_data();
    void boundaryInTheTextColourUnderHighContrast();

private:
    // A plain member works because QTEST_MAIN creates the application before the test object; a
    // QWidget cannot exist earlier.
    QWidget window_;
    QLineEdit* edit_ = nullptr;
    QPushButton* button_ = nullptr;
};

void ContrastStyleTest::initTestCase()
{
    // Fusion is named as the base so that the pixels do not depend on the desktop's style. The
    // application takes ownership of the style.
    QApplication::setStyle(new tavrano::ContrastStyle(QStyleFactory::create(u"fusion"_s)));
    auto* layout = new QVBoxLayout(&window_);
    edit_ = new QLineEdit(&window_);
    edit_->setFixedSize(75, 33);
    button_ = new QPushButton(u"Start"_s, &window_);
    button_->setFixedSize(94, 31);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    window_.show();
    window_.activateWindow();
    // A widget has the focus only while its window is active, so without this wait the hasFocus
    // check below could fail.
    QVERIFY(QTest::qWaitForWindowActive(&window_));
}

void ContrastStyleTest::boundaryAndRing_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("fieldBase");
    const QColor cream(255, 251, 240);
    const QColor red(255, 0, 0);
    const std::pair<const char*, QPalette> themes[] = {
        { "light", sample::Light() },
        { "dark", sample::Dark() },
        { "GTK high contrast through Qt 6.8", sample::GtkHighContrast() },
        { "high contrast", tavrano::HighContrastPalette(tavrano::Polarity::DarkOnLight) },
        { "high contrast inverse", tavrano::HighContrastPalette(tavrano::Polarity::LightOnDark) },
    };
    for (const auto& [name, palette] : themes) {
        QTest::addRow("%s, default", name) << palette << palette.color(QPalette::Base);
        QTest::addRow("%s, cream", name) << palette << cream;
        // Red is a hard base for a ring. Its luminance is 0.2126, so 3:1 needs a ring at 0.738 or
        // lighter, or at 0.0375 or darker.
        QTest::addRow("%s, red", name) << palette << red;
    }
}

void ContrastStyleTest::boundaryAndRing()
{
    // The boundary, on the outermost pixels, stands 3:1 against the window.
    // The focus ring takes the next two pixels and stands 3:1 against what
    // it covers and against the boundary; the pixels after it are as before.
    QFETCH(QPalette, palette);
    QFETCH(QColor, fieldBase);
    // The theme goes on before the field's palette is read, so the copy starts from this row's
    // colours and differs in Base alone.
    QApplication::setPalette(palette);
    QPalette field = edit_->palette();
    field.setColor(QPalette::Base, fieldBase);
    edit_->setPalette(field);
    const QColor window = palette.color(QPalette::Window);

    for (QWidget* control : { static_cast<QWidget*>(edit_), static_cast<QWidget*>(button_) }) {
        QWidget* other = control == edit_ ? static_cast<QWidget*>(button_) : edit_;
        // Focus moves to the other control instead of being cleared, so the window stays active
        // and the two pictures differ by the focus alone.
        other->setFocus();
        const Edges plain = EdgesOf(control);
        control->setFocus();
        QVERIFY(control->hasFocus());
        const Edges focused = EdgesOf(control);

        for (const auto& [before, after] :
            { std::pair(plain.down, focused.down), std::pair(plain.across, focused.across) }) {
            QVERIFY2(wcag::Contrast(before[0], window) >= 3.0, qPrintable(before[0].name()));
            // The ring must leave the boundary itself untouched.
            QCOMPARE(after[0], before[0]);
            for (int ring : { 1, 2 }) {
                QVERIFY2(wcag::Contrast(after[ring], before[ring]) >= 3.0,
                    qPrintable(after[ring].name() + u" over "_s + before[ring].name()));
                QVERIFY(wcag::Contrast(after[ring], before[0]) >= 3.0);
            }
            // Index 3 is the first pixel past the ring, so a ring drawn too thick shows here.
            QCOMPARE(after[3], before[3]);
        }
    }
    // A default-constructed palette hands the application back its standard colours.
    QApplication::setPalette(QPalette());
}

void ContrastStyleTest::boundaryInTheTextColourUnderHighContrast_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("HighContrast") << u"HighContrast"_s;
    QTest::newRow("HighContrastInverse") << u"HighContrastInverse"_s;
}

void ContrastStyleTest::boundaryInTheTextColourUnderHighContrast()
{
    // A pupil who asked for high contrast sees every field and button bounded
    // in the colour of the text, not in a grey that merely reaches 3:1.
    QFETCH(QString, theme);
    qputenv("GTK_THEME", theme.toUtf8());
    static const bool following = [] {
        QApplication::setStyle(QStyleFactory::create(u"fusion"_s));
        tavrano::FollowDesktopLook();
        return true;
    }();
    // The desktop tells of its new theme as Qt does, by a change-of-theme event.
    QEvent change(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&window_, &change);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QVERIFY(following && tavrano::HighContrastInUse());

    const QColor text = QApplication::palette().color(QPalette::WindowText);
    for (QWidget* control : { static_cast<QWidget*>(edit_), static_cast<QWidget*>(button_) }) {
        const Edges edges = EdgesOf(control);
        QCOMPARE(edges.down[0], text);
        QCOMPARE(edges.across[0], text);
    }
    qunsetenv("GTK_THEME");
}

QTEST_MAIN(ContrastStyleTest)
#include "contraststyle-test.moc"
