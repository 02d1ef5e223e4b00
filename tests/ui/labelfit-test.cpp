// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activewindow.h"
#include "look/labelfit.h"
#include "mainwindow.h"
#include "screendensity.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;
using tavrano::Field;

namespace {

constexpr uint32_t kSeed = 20240611;

// No label is drawn narrower than this stretch, in percent: below it the
// letters run into each other.
constexpr int kFloor = 80;

// Fewer clear pixels than this between a label's letters and the control to
// its right, and the two read as touching.
constexpr int kClearPixels = 2;

double Advance(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// A label's text fits its room when it runs less than half a pixel past it.
bool FitsRoom(const QFont& font, const QString& text, int room)
{
    return qRound(Advance(font, text)) <= room;
}

QFont Natural(QFont font)
{
    font.setStretch(QFont::AnyStretch);
    return font;
}

// Where the edit puts its cursor, as Qt lays the text out when it paints.
int CursorAt(QLineEdit* edit, int position)
{
    edit->setCursorPosition(position);
    edit->repaint();
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// How the edit lays out its current text and font: where its start and end
// lie with the cursor resting at the start, and where its end lies with the
// cursor at the end, where the edit scrolls a text too long to show.
struct Layout {
    int start;
    int end;
    int endWithCursorThere;
};

Layout LayoutOf(QLineEdit* edit)
{
    const int cursor = edit->cursorPosition();
    Layout layout;
    layout.endWithCursorThere = CursorAt(edit, edit->text().size());
    layout.start = CursorAt(edit, 0);
    layout.end = layout.start + qRound(Advance(edit->font(), edit->text()));
    edit->setCursorPosition(cursor);
    return layout;
}

// Where the edit's normal margins lie: where a left-aligned text starts and
// a short right-aligned one ends, in an edit like it.
std::pair<int, int> NormalMargins(const QLineEdit* edit)
{
    QLineEdit like(edit->parentWidget());
    like.setGeometry(edit->geometry());
    like.setFont(edit->font());
    like.show();
    like.setText(edit->text());
    like.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int leftmost = LayoutOf(&like).start;
    like.setText(edit->text().left(1));
    like.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return { leftmost, LayoutOf(&like).end };
}

// Whether the edit shows its whole text within its normal margins: unscrolled
// with the cursor at its end, starting no further left than a left-aligned
// text starts, and ending no further right than a short right-aligned one.
bool ShownWhole(QLineEdit* edit)
{
    const Layout layout = LayoutOf(edit);
    const auto [leftmost, rightmost] = NormalMargins(edit);
    const bool whole = layout.endWithCursorThere == layout.end && layout.start >= leftmost
        && layout.end <= rightmost;
    if (!whole)
        qInfo("%s: \"%s\" at %d %%, %.2f px, from %d to %d (%d with the cursor there); room "
              "from %d to %d",
            qPrintable(edit->objectName()), qPrintable(edit->text()), edit->font().stretch(),
            Advance(edit->font(), edit->text()), layout.start, layout.end,
            layout.endWithCursorThere, leftmost, rightmost);
    return whole;
}

// The edit's font at another stretch, for asking the edit whether it would
// show the text whole at that stretch too.
bool ShownWholeAt(QLineEdit* edit, int stretch)
{
    const QFont font = edit->font();
    QFont other = font;
    other.setStretch(stretch);
    edit->setFont(other);
    const bool whole = ShownWhole(edit);
    edit->setFont(font);
    return whole;
}

// The nearest control to the label's right in its row, if any.
const QWidget* RightNeighbour(const QLabel* label)
{
    const QWidget* nearest = nullptr;
    const QRect box = label->geometry();
    for (const QWidget* other :
        label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = other->geometry();
        if (other != label && place.top() <= box.bottom() && box.top() <= place.bottom()
            && place.left() > box.left() && (!nearest || place.left() < nearest->x()))
            nearest = other;
    }
    return nearest;
}

// How far right the label may reach: to the gap before the nearest control
// to its right in its row, or to the content area's edge.
int RightLimit(const QLabel* label)
{
    const QWidget* neighbour = RightNeighbour(label);
    return neighbour ? neighbour->x() - tavrano::kLabelGap : label->parentWidget()->width();
}

// What a label's geometry and font come to, for comparing two windows.
QMap<QString, std::pair<QRect, int>> LabelFits(const TfMain& window)
{
    QMap<QString, std::pair<QRect, int>> fits;
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        fits[label->objectName()] = { label->geometry(), label->font().stretch() };
    return fits;
}

// The stretch of every field's font, for comparing two windows.
QMap<QString, int> EditFits(const TfMain& window)
{
    QMap<QString, int> fits;
    for (const QLineEdit* edit : window.centralWidget()->findChildren<QLineEdit*>())
        fits[edit->objectName()] = edit->font().stretch();
    return fits;
}

} // namespace

class LabelFitTest : public QObject {
    Q_OBJECT

private slots:
    void fittingFont_data();
    void fittingFont();
    void labels_data();
    void labels();
    void labelsClearOfTheirNeighbours();
    void typedTextsShownWhole_data();
    void typedTextsShownWhole();
    void writtenTextsShownWhole();
    void fittedAgainAfterAFontChange();
    void answersFittedAgainAfterAFontChange();
    void fittedAgainWhenTheDensitySettingChanges();
};

void LabelFitTest::fittingFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("share");
    QTest::newRow("room to spare") << u"Centripetal force"_s << 1.2;
    QTest::newRow("just fits") << u"Centripetal force"_s << 1.0;
    QTest::newRow("a little short") << u"Centripetal force"_s << 0.93;
    QTest::newRow("far too short") << u"12345.67"_s << 0.6;
    // Hinting rounds each glyph, so a stretch's width is not in proportion
    // to it: in a run of rooms, some fit wider than the proportional guess.
    for (const QString& text : { u"12345.67"_s, u"Centripetal force"_s }) {
        for (int percent = 80; percent < 100; ++percent)
            QTest::addRow("%s in %d %%", qPrintable(text), percent) << text << percent / 100.0;
    }
}

void LabelFitTest::fittingFont()
{
    // Narrowed only where the text does not fit, and then to the widest
    // stretch that fits; never widened.
    QFETCH(QString, text);
    QFETCH(double, share);
    QFont font = QApplication::font();
    font.setPixelSize(18);
    const int room = qRound(Advance(font, text) * share);
    const QFont fitted = tavrano::FittingFont(font, text, room);
    QCOMPARE(fitted.pixelSize(), 18);
    if (FitsRoom(font, text, room)) {
        QCOMPARE(fitted.stretch(), int(QFont::AnyStretch));
        return;
    }
    QVERIFY(fitted.stretch() < 100);
    QVERIFY(fitted.stretch() >= tavrano::kNarrowestStretch);
    QVERIFY(FitsRoom(fitted, text, room));
    QFont wider = fitted;
    wider.setStretch(fitted.stretch() + 1);
    QVERIFY(!FitsRoom(wider, text, room));
}

void LabelFitTest::labels_data()
{
    QTest::addColumn<QString>("name");
    TfMain window(kSeed);
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        QTest::newRow(qPrintable(label->objectName())) << label->objectName();
}

void LabelFitTest::labels()
{
    QFETCH(QString, name);
    auto window = OpenActiveWindow(kSeed);
    const auto* label = window->findChild<QLabel*>(name);
    const QFont font = label->font();
    const QString text = label->text();
    const int room = label->contentsRect().width();
    const double needed = Advance(Natural(font), text);
    const bool fixedSize = label->property("fixedSize").toBool();

    // Every letter is shown, and the label keeps its gap to its neighbour.
    QVERIFY2(FitsRoom(font, text, room), qPrintable(text));
    if (!fixedSize)
        QVERIFY(label->geometry().right() + 1 <= RightLimit(label));

    const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    if (stretch == 100) {
        // A label with room takes the width of its caption, no more.
        if (!fixedSize)
            QCOMPARE(label->width(), int(std::ceil(needed)));
        return;
    }
    // A narrowed label has no room for its caption, and is narrowed no
    // further than it takes.
    qInfo("%s \"%s\" at %d %%: needs %.1f px, has %d", qPrintable(name), qPrintable(text), stretch,
        needed, room);
    QVERIFY(stretch < 100);
    QVERIFY2(stretch >= kFloor, qPrintable(QString::number(stretch)));
    QVERIFY(!FitsRoom(Natural(font), text, room));
    if (!fixedSize)
        QCOMPARE(label->geometry().right() + 1, RightLimit(label));
    QFont wider = font;
    wider.setStretch(stretch + 1);
    QVERIFY(!FitsRoom(wider, text, room));
}

void LabelFitTest::labelsClearOfTheirNeighbours()
{
    // As drawn: between the last pixel of a label's letters and the first
    // pixel of the control to its right lie clear pixels of the window.
    auto window = OpenActiveWindow(kSeed);
    QWidget* content = window->centralWidget();
    const QImage shot = content->grab().toImage();
    const QRgb ground = content->palette().color(QPalette::Window).rgb();
    for (const QLabel* label : content->findChildren<QLabel*>()) {
        const QWidget* neighbour = RightNeighbour(label);
        if (!neighbour)
            continue;
        const QRect box = label->geometry();
        int ink = box.left();
        for (int x = neighbour->x() - 1; x >= box.left() && ink == box.left(); --x) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                if (shot.pixel(x, y) != ground) {
                    ink = x;
                    break;
                }
            }
        }
        const int clear = neighbour->x() - 1 - ink;
        QVERIFY2(clear >= kClearPixels,
            qPrintable(label->objectName() + u" and "_s + neighbour->objectName() + u": "_s
                + QString::number(clear)));
    }
}

void LabelFitTest::typedTextsShownWhole_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    const std::pair<Field, const char*> fields[] = { { Field::edRadius, "edRadius" },
        { Field::edCircumference, "edCircumference" }, { Field::edVelocityA, "edVelocityA" },
        { Field::edVelocityT, "edVelocityT" }, { Field::edPeriod, "edPeriod" },
        { Field::edFrequency, "edFrequency" }, { Field::edAcceleration, "edAcceleration" },
        { Field::edForceC, "edForceC" }, { Field::edEnergy, "edEnergy" } };
    for (const auto& [field, name] : fields) {
        for (const QString& text : { u"12345.67"_s, u"-1234.56"_s, u"1749.15"_s })
            QTest::addRow("%s, %s", name, qPrintable(text)) << field << text;
    }
}

void LabelFitTest::typedTextsShownWhole()
{
    // Answers are typed in the desktop's font, which may run wider than the
    // fields were drawn for: the field keeps its size and shows them whole.
    QFETCH(Field, field);
    QFETCH(QString, text);
    auto window = OpenActiveWindow(kSeed);
    QTest::mouseClick(window->findChild<QPushButton*>(u"btExercise"_s), Qt::LeftButton);
    window->SetFieldText(field, "");
    window->SetFieldReadOnly(field, false);
    window->FocusField(field);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edit);
    const QSize size = edit->size();
    const int pixelSize = edit->font().pixelSize();

    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
    QVERIFY(ShownWhole(edit));
    QCOMPARE(edit->size(), size);
    QCOMPARE(edit->font().pixelSize(), pixelSize);
    // Narrowed no further than it takes: the edit would not show it whole a
    // step wider.
    const int stretch = edit->font().stretch();
    if (stretch != QFont::AnyStretch)
        QVERIFY2(!ShownWholeAt(edit, stretch + 1), qPrintable(QString::number(stretch)));

    // Back to a short text, the field's own font returns.
    edit->selectAll();
    QTest::keyClicks(edit, u"7"_s);
    QCOMPARE(edit->font().stretch(), int(QFont::AnyStretch));
}

void LabelFitTest::writtenTextsShownWhole()
{
    // The verdict and the correct values are shown whole, also where the
    // desktop font runs wider than the one the layout was drawn with.
    auto window = OpenActiveWindow(kSeed);
    auto* button = window->findChild<QPushButton*>(u"btExercise"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!window->findChild<QLineEdit*>(u"edEval"_s)->text().isEmpty());
    for (auto* edit : window->centralWidget()->findChildren<QLineEdit*>()) {
        QVERIFY2(ShownWhole(edit), qPrintable(edit->objectName() + u": "_s + edit->text()));
        QCOMPARE(edit->cursorPosition(), 0);
    }
}

void LabelFitTest::fittedAgainAfterAFontChange()
{
    // The desktop's font changes to a wider one while the window is open, and
    // back: the window's labels fit each font as a window opened in it does.
    const QFont desktop = QApplication::font();
    QFont wider = desktop;
    wider.setFamilies({ u"DejaVu Serif"_s });
    if (QFontInfo(wider).family() == QFontInfo(desktop).family())
        QSKIP("No second font family is installed");
    auto window = OpenActiveWindow(kSeed);
    const auto before = LabelFits(*window);

    QApplication::setFont(wider);
    const TfMain opened(kSeed);
    QTRY_COMPARE(LabelFits(*window), LabelFits(opened));
    QVERIFY(LabelFits(*window) != before);
    for (const QLabel* label : window->centralWidget()->findChildren<QLabel*>())
        QVERIFY2(FitsRoom(label->font(), label->text(), label->contentsRect().width()),
            qPrintable(label->objectName()));

    QApplication::setFont(desktop);
    QTRY_COMPARE(LabelFits(*window), before);
}

void LabelFitTest::answersFittedAgainAfterAFontChange()
{
    // The answers already typed when the desktop's font changes are fitted to
    // the new font as in a window opened in it, and to the old one again when
    // it returns. DejaVu Sans Mono sets digits narrower than the desktop's
    // DejaVu Sans, and the point wider.
    const QFont desktop = QApplication::font();
    QFont other = desktop;
    other.setFamilies({ u"DejaVu Sans Mono"_s });
    if (QFontInfo(other).family() == QFontInfo(desktop).family())
        QSKIP("No second font family is installed");
    auto answer = [](TfMain& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(u"btExercise"_s), Qt::LeftButton);
        window.SetFieldText(Field::edEnergy, "");
        window.SetFieldReadOnly(Field::edEnergy, false);
        QTest::keyClicks(window.findChild<QLineEdit*>(u"edEnergy"_s), u"-1234.56"_s);
    };
    auto window = OpenActiveWindow(kSeed);
    answer(*window);
    const auto before = EditFits(*window);

    QApplication::setFont(other);
    TfMain opened(kSeed);
    opened.show();
    answer(opened);
    QVERIFY2(EditFits(opened) != before, "the answers fit both fonts alike");
    QTRY_COMPARE(EditFits(*window), EditFits(opened));

    QApplication::setFont(desktop);
    QTRY_COMPARE(EditFits(*window), before);
}

void LabelFitTest::fittedAgainWhenTheDensitySettingChanges()
{
    // The desktop's density setting, which Qt reports as the screen's logical
    // density, changes while the window is open: its labels are fitted again.
    // An offscreen screen cannot change its density, so it only says it did,
    // as Qt's X11 platform says it for a new Xft.dpi; a label put out of its
    // fit beforehand shows whether the window fitted again.
    auto window = OpenActiveWindow(kSeed);
    const auto fitted = LabelFits(*window);
    auto* label = window->findChild<QLabel*>(u"Label5"_s);
    label->setGeometry(label->x(), label->y(), label->width() / 2, label->height());
    QVERIFY(LabelFits(*window) != fitted);

    QScreen* screen = window->screen();
    emit screen->logicalDotsPerInchChanged(screen->logicalDotsPerInch());
    QTRY_COMPARE(LabelFits(*window), fitted);
}

TAVRANO_DENSITY_TEST_MAIN(LabelFitTest)
#include "labelfit-test.moc"
