// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What only the drawn pixels show, on a real X server in a real desktop theme:
// realscreen-run.sh sets the theme up, names it in REAL_SCREEN_THEME and the
// density in SCREEN_PPI. Contrast is judged by WCAG's formula written out in
// wcag.h.

#include "look/desktoplook.h"
#include "look/fieldcolor.h"
#include "mainwindow.h"
#include "screendensity.h"
#include "wcag.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;
using tavrano::Field;
using tavrano::test::DevicePixels;

namespace {

constexpr uint32_t kSeed = 20240611;
const QPoint kDesignedPlace(177, 195);

// What the desktop's theme asks for, as the test knows it from the theme's
// name that realscreen-run.sh gives.
bool HighContrastTheme()
{
    const QString theme = qEnvironmentVariable("REAL_SCREEN_THEME");
    return theme == u"highcontrast"_s || theme == u"inverse"_s || theme == u"kdehighcontrast"_s;
}

bool DarkTheme()
{
    const QString theme = qEnvironmentVariable("REAL_SCREEN_THEME");
    return theme == u"dark"_s || theme == u"inverse"_s || theme == u"kdehighcontrast"_s;
}

double TextContrast()
{
    return HighContrastTheme() ? 7.0 : 4.5;
}

// The colour that fills most of a part of the picture, and the contrast of
// the most contrasting colour in it against that: the text against its
// background.
double DrawnContrast(const QImage& shot, const QRect& area, QColor* background = nullptr)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    QRgb fill = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(fill))
            fill = it.key();
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, wcag::Contrast(QColor(fill), QColor(it.key())));
    if (background)
        *background = QColor(fill);
    return best;
}

// The four points halfway along a control's sides, each with the step that
// leads inwards from it.
struct Side {
    const char* name;
    QPoint edge;
    QPoint inwards;
};

QList<Side> SidesOf(const QRect& box)
{
    const QPoint middle = box.center();
    return { { "top", QPoint(middle.x(), box.top()), QPoint(0, 1) },
        { "bottom", QPoint(middle.x(), box.bottom()), QPoint(0, -1) },
        { "left", QPoint(box.left(), middle.y()), QPoint(1, 0) },
        { "right", QPoint(box.right(), middle.y()), QPoint(-1, 0) } };
}

// The grey tones of a part of the picture, as a greyscale view shows it
// (convert -colorspace Gray, a desktop's colour filter): the luma of the
// encoded values, each tone with its share of the part.
QHash<int, double> GreyTones(const QImage& shot, const QRect& area)
{
    QHash<int, double> tones;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(shot.pixel(x, y));
            tones[qRound(0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue())] += 1;
        }
    }
    const double pixels = double(area.width()) * area.height();
    for (double& share : tones)
        share /= pixels;
    return tones;
}

double GreyContrast(int a, int b)
{
    return wcag::Contrast(QColor(a, a, a), QColor(b, b, b));
}

// The most contrast that a tone taking at least a twentieth of one part has
// against the tone that fills most of another.
double ToneApart(const QHash<int, double>& part, const QHash<int, double>& other)
{
    int fill = other.cbegin().key();
    for (auto it = other.cbegin(); it != other.cend(); ++it) {
        if (it.value() > other.value(fill))
            fill = it.key();
    }
    double best = 1;
    for (auto it = part.cbegin(); it != part.cend(); ++it) {
        if (it.value() >= 0.05)
            best = std::max(best, GreyContrast(it.key(), fill));
    }
    return best;
}

// Keeps a picture for a person to look at, in the folder REAL_SCREEN_SHOTS
// names, if any, under the density and the theme: NAME-PPI-THEME.png.
void Keep(const QImage& shot, const char* name)
{
    const QString folder = qEnvironmentVariable("REAL_SCREEN_SHOTS");
    if (folder.isEmpty())
        return;
    shot.save(u"%1/%2-%3-%4.png"_s.arg(folder, QString::fromLatin1(name),
        qEnvironmentVariable("SCREEN_PPI"), qEnvironmentVariable("REAL_SCREEN_THEME")));
}

// The whole screen, with every window on it.
QImage ScreenShot(QScreen* screen)
{
    return screen->grabWindow(0).toImage();
}

} // namespace

class RealScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placeAndSize();
    void textsReadable();
    void boundaries();
    void focusRing_data();
    void focusRing();
    void selectionReadable();
    void wrongStandsApart();
    void textClearOfRing_data();
    void textClearOfRing();
    void pointerToolTipBesideField_data();
    void pointerToolTipBesideField();
    void longWordBoxStaysWhole();
    // Last: it changes the desktop's density.
    void followsDensityChange();

private:
    QImage Shot() const;
    QRect Box(const QWidget* widget) const;
    // A question with every answer wrong: given values on cream, correct
    // values on red, and the verdict.
    void AnswerWrongly();

    std::unique_ptr<TfMain> window_;
};

void RealScreenTest::init()
{
    window_ = std::make_unique<TfMain>(kSeed);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Without a window manager to give it, the window takes the focus itself.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void RealScreenTest::cleanup()
{
    window_.reset();
}

QImage RealScreenTest::Shot() const
{
    QTest::qWait(100);
    return window_->screen()->grabWindow(window_->winId()).toImage();
}

QRect RealScreenTest::Box(const QWidget* widget) const
{
    return QRect(widget->mapTo(window_.get(), QPoint()), widget->size());
}

void RealScreenTest::AnswerWrongly()
{
    auto* button = window_->findChild<QPushButton*>(u"btExercise"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
}

void RealScreenTest::placeAndSize()
{
    // In the X server's own pixels, as the desktop shows them. The window
    // keeps its designed place where its frame fits on the screen, and
    // otherwise moves only as far as it must.
    QTest::qWait(200);
    const QScreen* screen = window_->screen();
    QCOMPARE(screen->devicePixelRatio(), 1.0);
    const QRect available = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    qInfo("frame at %d,%d, %dx%d, on %dx%d", frame.x(), frame.y(), frame.width(), frame.height(),
        available.width(), available.height());
    QVERIFY(available.contains(frame));
    const QPoint expected(std::min(kDesignedPlace.x(), available.right() + 1 - frame.width()),
        std::min(kDesignedPlace.y(), available.bottom() + 1 - frame.height()));
    QCOMPARE(frame.topLeft(), expected);
    // Panels, where the run put some, are outside the available area.
    if (qEnvironmentVariableIsSet("REAL_SCREEN_PANELS"))
        QVERIFY(available.height() < screen->geometry().height());

    QCOMPARE(window_->centralWidget()->size(), QSize(DevicePixels(1083), DevicePixels(365)));
    const auto* radius = window_->findChild<QLineEdit*>(u"edRadius"_s);
    const auto* energy = window_->findChild<QLineEdit*>(u"edEnergy"_s);
    QCOMPARE(radius->geometry(),
        QRect(DevicePixels(144), DevicePixels(88), DevicePixels(75), DevicePixels(31)));
    QCOMPARE(energy->geometry(),
        QRect(DevicePixels(752), DevicePixels(264), DevicePixels(75), DevicePixels(33)));
    QCOMPARE(radius->font().pixelSize(), DevicePixels(17));
    QCOMPARE(energy->font().pixelSize(), DevicePixels(18));
}

void RealScreenTest::textsReadable()
{
    // Every field's text, in every colour, every label's and the hint's,
    // at 4.5:1, or at 7:1 under high contrast; the inverse theme is dark.
    AnswerWrongly();
    const QImage shot = Shot();
    QWidget* content = window_->centralWidget();
    const double needed = TextContrast();
    for (const QLineEdit* edit : content->findChildren<QLineEdit*>()) {
        // Inside the frame and the focus ring, where only the background
        // and the text are.
        const QRect inside = Box(edit).adjusted(4, 4, -4, -4);
        QColor background;
        const double contrast = DrawnContrast(shot, inside, &background);
        qInfo("%s on %s: %.2f:1", qPrintable(edit->objectName()), qPrintable(background.name()),
            contrast);
        QVERIFY2(contrast >= needed, qPrintable(edit->objectName()));
    }
    for (const QLabel* label : content->findChildren<QLabel*>()) {
        QColor background;
        const double contrast = DrawnContrast(shot, Box(label), &background);
        if (label->objectName() == u"Label20"_s)
            qInfo("hint on %s: %.2f:1", qPrintable(background.name()), contrast);
        QVERIFY2(contrast >= needed, qPrintable(label->objectName()));
        QCOMPARE(wcag::Luminance(background) < 0.5, DarkTheme());
    }
}

void RealScreenTest::boundaries()
{
    // Each field's and the button's outermost pixels, halfway along every
    // side, against the window just outside it.
    AnswerWrongly();
    const QImage shot = Shot();
    QWidget* content = window_->centralWidget();
    QList<QWidget*> controls;
    for (QLineEdit* edit : content->findChildren<QLineEdit*>())
        controls << edit;
    controls << window_->findChild<QPushButton*>(u"btExercise"_s);
    double least = 21;
    for (QWidget* control : controls) {
        for (const Side& side : SidesOf(Box(control))) {
            const QColor edge(shot.pixel(side.edge));
            const QColor window(shot.pixel(side.edge - side.inwards));
            const double contrast = wcag::Contrast(edge, window);
            least = std::min(least, contrast);
            QVERIFY2(contrast >= 3.0,
                qPrintable(control->objectName() + u' ' + QString::fromLatin1(side.name) + u": "_s
                    + edge.name() + u" on "_s + window.name()));
        }
    }
    qInfo("least boundary contrast %.2f:1", least);
}

void RealScreenTest::focusRing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<tavrano::TColor>("color");
    QTest::newRow("button") << u"btExercise"_s << tavrano::clDefault;
    QTest::newRow("answer field") << u"edAcceleration"_s << tavrano::clDefault;
    QTest::newRow("wrong answer") << u"edEnergy"_s << tavrano::clRed;
    QTest::newRow("given value") << u"edMass"_s << tavrano::clCream;
    QTest::newRow("evaluation line") << u"edEval"_s << tavrano::clDefault;
}

void RealScreenTest::focusRing()
{
    // The keyboard focus changes at least two pixels inwards from the
    // boundary on every side, each by at least 3:1 against what it replaces,
    // and stands 3:1 against the window too, but for a light field on a dark
    // window: no colour stands out from a light boundary, the dark window and
    // the light field at once, and the ring touches only the first two.
    QFETCH(QString, control);
    QFETCH(tavrano::TColor, color);
    auto* widget = window_->findChild<QWidget*>(control);
    const std::pair<const char*, Field> fields[] = { { "edAcceleration", Field::edAcceleration },
        { "edEnergy", Field::edEnergy }, { "edMass", Field::edMass }, { "edEval", Field::edEval } };
    for (const auto& [name, field] : fields) {
        if (control == QString::fromLatin1(name))
            window_->SetFieldColor(field, color);
    }
    // The focus first on another control, far from this one.
    const char* elsewhere = control == u"btExercise"_s ? "edRadius" : "btExercise";
    window_->findChild<QWidget*>(QString::fromLatin1(elsewhere))->setFocus(Qt::TabFocusReason);
    const QImage before = Shot();
    widget->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->deselect();
    QVERIFY(widget->hasFocus());
    const QImage after = Shot();
    const bool lightOnDark = DarkTheme() && color == tavrano::clCream && !HighContrastTheme();

    const QColor window(before.pixel(Box(widget).topLeft() - QPoint(2, 2)));
    for (const Side& side : SidesOf(Box(widget))) {
        // The ring: the pixels from the boundary inwards that the focus
        // changed plainly, starting on the boundary or just inside it.
        auto plain = [&](const QPoint& at) {
            return wcag::Contrast(QColor(before.pixel(at)), QColor(after.pixel(at))) >= 3.0;
        };
        QPoint at = plain(side.edge) ? side.edge : side.edge + side.inwards;
        int thickness = 0;
        double againstWindow = 21;
        for (; plain(at); at += side.inwards) {
            againstWindow
                = std::min(againstWindow, wcag::Contrast(QColor(after.pixel(at)), window));
            ++thickness;
        }
        const QPoint first = plain(side.edge) ? side.edge : side.edge + side.inwards;
        qInfo("%s %s: %d px of %s over %s, %.2f:1 against the window", qPrintable(control),
            side.name, thickness, qPrintable(QColor(after.pixel(first)).name()),
            qPrintable(QColor(before.pixel(first)).name()), againstWindow);
        QVERIFY2(thickness >= 2, side.name);
        QVERIFY2(lightOnDark || againstWindow >= 3.0, side.name);
    }
}

void RealScreenTest::selectionReadable()
{
    // Tab into a field selects its text, which stays readable on its highlight.
    AnswerWrongly();
    auto* energy = window_->findChild<QLineEdit*>(u"edEnergy"_s);
    energy->setFocus(Qt::TabFocusReason);
    energy->selectAll();
    QVERIFY(energy->hasSelectedText());
    const QImage shot = Shot();
    // The selection lies around the text, right-aligned in the field.
    const QRect inside = Box(energy).adjusted(4, 4, -4, -4);
    QRect selection = inside;
    selection.setLeft(inside.right() - inside.width() / 3);
    QColor highlight;
    const double contrast = DrawnContrast(shot, selection, &highlight);
    qInfo("selected text on %s: %.2f:1", qPrintable(highlight.name()), contrast);
    QVERIFY(contrast >= TextContrast());
}

void RealScreenTest::wrongStandsApart()
{
    // A wrong answer differs from a given value and from a right answer by
    // the lightness of its fill, at least 3:1, not by its hue alone: so it
    // reads in greyscale too.
    window_->SetFieldText(Field::edRadius, "12.5");
    window_->SetFieldColor(Field::edRadius, tavrano::clDefault);
    window_->SetFieldText(Field::edMass, "16");
    window_->SetFieldColor(Field::edMass, tavrano::clCream);
    window_->SetFieldText(Field::edEnergy, "81.68");
    window_->SetFieldColor(Field::edEnergy, tavrano::clRed);
    window_->findChild<QPushButton*>(u"btExercise"_s)->setFocus(Qt::TabFocusReason);
    const QImage shot = Shot();
    Keep(shot, "fields");
    auto fill = [&](const char* name) {
        QColor background;
        DrawnContrast(shot,
            Box(window_->findChild<QLineEdit*>(QString::fromLatin1(name))).adjusted(4, 4, -4, -4),
            &background);
        return background;
    };
    const QColor right = fill("edRadius");
    const QColor given = fill("edMass");
    const QColor wrong = fill("edEnergy");
    const double fromRight = wcag::Contrast(wrong, right);
    const double fromGiven = wcag::Contrast(wrong, given);
    qInfo("wrong %s, right %s, given %s: wrong to right %.2f:1, to given %.2f:1",
        qPrintable(wrong.name()), qPrintable(right.name()), qPrintable(given.name()), fromRight,
        fromGiven);
    QVERIFY(fromRight >= 3.0);
    QVERIFY(fromGiven >= 3.0);

    // And in greyscale, where the red turns as dark as a dark theme's field:
    // some part of the wrong field, its fill or its lines, stands 3:1 apart
    // from each of the others.
    auto tones = [&](const char* name) {
        return GreyTones(shot,
            Box(window_->findChild<QLineEdit*>(QString::fromLatin1(name))).adjusted(4, 4, -4, -4));
    };
    const QHash<int, double> wrongTones = tones("edEnergy");
    const double greyFromRight = ToneApart(wrongTones, tones("edRadius"));
    const double greyFromGiven = ToneApart(wrongTones, tones("edMass"));
    qInfo("in greyscale: wrong to right %.2f:1, to given %.2f:1", greyFromRight, greyFromGiven);
    QVERIFY(greyFromRight >= 3.0);
    QVERIFY(greyFromGiven >= 3.0);
}

void RealScreenTest::textClearOfRing_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("focused") << true;
    QTest::newRow("not focused") << false;
}

void RealScreenTest::textClearOfRing()
{
    // A typed answer that fills its field, right-aligned, leaves a pixel
    // between its ink and the focus ring, whether the ring shows or not:
    // the ring lies on the two pixels inside the boundary.
    QFETCH(bool, focused);
    auto* edit = window_->findChild<QLineEdit*>(u"edAcceleration"_s);
    auto* button = window_->findChild<QPushButton*>(u"btExercise"_s);
    auto shoot = [&](const char* text) {
        window_->SetFieldText(Field::edAcceleration, text);
        if (focused) {
            edit->setFocus(Qt::TabFocusReason);
            edit->deselect();
            // The cursor at the text's end, on the right.
            edit->setCursorPosition(edit->text().size());
        } else {
            button->setFocus(Qt::TabFocusReason);
        }
        return Shot().copy(Box(edit));
    };
    const QImage empty = shoot("");
    const QImage typed = shoot("-1234.56");
    int first = typed.width();
    int last = -1;
    for (int x = 0; x < typed.width(); ++x) {
        for (int y = 0; y < typed.height(); ++y) {
            if (empty.pixel(x, y) != typed.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // The boundary, the ring, then the one clear pixel.
    const int ringEnd = 1 + 2;
    qInfo("ink from %d to %d in a field %d wide: %d and %d pixels clear of the ring", first, last,
        typed.width(), first - ringEnd, typed.width() - 1 - ringEnd - last);
    QVERIFY2(first >= ringEnd + 1, qPrintable(QString::number(first)));
    // The cursor, when focused, stands at the right end.
    if (!focused)
        QVERIFY2(last <= typed.width() - 1 - ringEnd - 1, qPrintable(QString::number(last)));
}

void RealScreenTest::pointerToolTipBesideField_data()
{
    QTest::addColumn<double>("height");
    QTest::newRow("near the top") << 0.1;
    QTest::newRow("in the middle") << 0.5;
    QTest::newRow("near the bottom") << 0.9;
}

void RealScreenTest::pointerToolTipBesideField()
{
    // The pointer resting anywhere on a red field opens its worked line just
    // beside the field, never over it.
    QFETCH(double, height);
    AnswerWrongly();
    auto* edit = window_->findChild<QLineEdit*>(u"edEnergy"_s);
    QVERIFY(!edit->toolTip().isEmpty());
    window_->findChild<QPushButton*>(u"btExercise"_s)->setFocus(Qt::TabFocusReason);
    QToolTip::hideText();
    QTest::qWait(100);
    const QPoint at(edit->width() / 2, static_cast<int>(edit->height() * height));
    QTest::mouseMove(edit, at - QPoint(3, 0));
    QTest::mouseMove(edit, at);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text() == edit->toolTip(), 5000);
    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("QTipLabel"))
            tip = window;
    }
    QVERIFY(tip);
    QTest::qWait(100);
    if (height == 0.5)
        Keep(ScreenShot(window_->screen()), "hovered");
    const QRect tipBox = tip->frameGeometry();
    const QRect field(edit->mapToGlobal(QPoint()), edit->size());
    qInfo("tip %d,%d %dx%d, field %d,%d %dx%d", tipBox.x(), tipBox.y(), tipBox.width(),
        tipBox.height(), field.x(), field.y(), field.width(), field.height());
    QVERIFY(!tipBox.intersects(field));
    QVERIFY(window_->screen()->availableGeometry().contains(tipBox));
    QToolTip::hideText();
}

void RealScreenTest::longWordBoxStaysWhole()
{
    // A word far wider than any box, typed as an answer: the error box lies
    // wholly on the available area, and its text wraps within the word, so
    // that none of it runs past the box's edge.
    auto* button = window_->findChild<QPushButton*>(u"btExercise"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    auto* radius = window_->findChild<QLineEdit*>(u"edRadius"_s);
    const QString word = QString(150, u'x') + QString(150, u'y');
    radius->setText(word);

    QRect frame;
    QRect available;
    bool wraps = false;
    bool whole = false;
    bool buttonsInside = true;
    bool fitsWithoutScrolling = false;
    bool seen = false;
    QTimer watch;
    watch.setInterval(100);
    int ticks = 0;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || ++ticks < 5)
            return;
        watch.stop();
        seen = true;
        frame = box->frameGeometry();
        available = box->screen()->availableGeometry();
        if (auto* view = box->findChild<QPlainTextEdit*>()) {
            wraps = view->horizontalScrollBar()->maximum() == 0
                && view->wordWrapMode() != QTextOption::NoWrap;
            // The box is as tall as its few lines need.
            fitsWithoutScrolling = view->verticalScrollBar()->maximum() == 0;
            whole = view->toPlainText().contains(word);
        }
        for (QPushButton* each : box->findChildren<QPushButton*>())
            buttonsInside = buttonsInside
                && box->rect().contains(QRect(each->mapTo(box, QPoint()), each->size()));
        Keep(ScreenShot(box->screen()), "longword");
        qInfo("box %d,%d %dx%d on %d,%d %dx%d", frame.x(), frame.y(), frame.width(), frame.height(),
            available.x(), available.y(), available.width(), available.height());
        QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(available.contains(frame));
    QVERIFY2(wraps, "the text runs past the view's edge");
    QVERIFY(whole);
    QVERIFY(fitsWithoutScrolling);
    QVERIFY(buttonsInside);
}

void RealScreenTest::followsDensityChange()
{
    // The desktop's text size (GNOME's text scaling, KDE's font density)
    // changes Xft.dpi while the program runs; where Qt reports it, the window
    // scales anew to it.
    const int from = tavrano::test::DensityUnderTest();
    const int to = from == 144 ? 96 : 144;
    auto setDensity = [](int ppi) {
        QProcess::execute(u"xprop"_s,
            { u"-root"_s, u"-f"_s, u"RESOURCE_MANAGER"_s, u"8s"_s, u"-set"_s, u"RESOURCE_MANAGER"_s,
                u"Xft.dpi:\t%1\n"_s.arg(ppi) });
    };
    setDensity(to);
    QScreen* screen = window_->screen();
    const bool reported
        = QTest::qWaitFor([&] { return qRound(screen->logicalDotsPerInch()) == to; }, 3000);
    QTest::qWait(200);
    const QRect radius = window_->findChild<QLineEdit*>(u"edRadius"_s)->geometry();
    setDensity(from);
    if (!reported)
        QSKIP("this Qt reports no change of Xft.dpi while it runs");
    auto scaled = [to](int design) { return static_cast<int>(std::lround(design * to / 120.0)); };
    QCOMPARE(radius, QRect(scaled(144), scaled(88), scaled(75), scaled(31)));
}

int main(int argc, char* argv[])
{
    tavrano::UseWholeDevicePixelRatios();
    QApplication app(argc, argv);
    tavrano::FollowDesktopLook();
    RealScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "realscreen-test.moc"
