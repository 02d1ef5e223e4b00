// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activewindow.h"
#include "look/labelfit.h"
#include "screendensity.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;
using tavrano::Field;

namespace {

constexpr uint32_t kSeed = 3;

// The columns in which two pictures of the same size differ.
QList<int> DifferingColumns(const QImage& a, const QImage& b)
{
    QList<int> columns;
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// The edit as Qt alone draws it: a twin without the program's mark, with
// the same place, font, colours, text and resting cursor.
QImage PlainTwin(const QLineEdit* edit)
{
    QLineEdit twin(edit->parentWidget());
    twin.setGeometry(edit->geometry());
    twin.setFont(edit->font());
    twin.setPalette(edit->palette());
    twin.setAlignment(edit->alignment());
    twin.setText(edit->text());
    twin.setCursorPosition(edit->cursorPosition());
    twin.show();
    return twin.grab().toImage();
}

// The columns of the rows between first and last that hold anything but the
// background, from left to right.
QList<int> InkColumns(const QImage& image, const QColor& background, int first, int last)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = first; y <= last; ++y) {
            if (QColor(image.pixel(x, y)) != background) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// How many columns the ellipsis alone takes when drawn in the font.
int EllipsisInkWidth(const QFont& font, const QColor& ink, const QColor& background)
{
    const QFontMetrics metrics(font);
    QImage image(
        metrics.horizontalAdvance(u"\u2026"_s) + 8, metrics.height(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(4, metrics.ascent(), u"\u2026"_s);
    painter.end();
    const QList<int> columns = InkColumns(image, background, 0, image.height() - 1);
    return columns.last() - columns.first() + 1;
}

// Where the edit puts its cursor, as Qt lays the text out when it paints.
int CursorAt(QLineEdit* edit, int position)
{
    edit->setCursorPosition(position);
    edit->repaint();
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

} // namespace

class CutTextMarkTest : public QObject {
    Q_OBJECT

private slots:
    void mark_data();
    void mark();
    void markAtEveryCursor_data();
    void markAtEveryCursor();
    void ellipsisRightAfterTheLastWholeCharacter_data();
    void ellipsisRightAfterTheLastWholeCharacter();
};

void CutTextMarkTest::mark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << u"12.5"_s << false;
    QTest::newRow("narrowed to fit") << u"-1234.56"_s << false;
    QTest::newRow("too long even narrowed") << u"0.00000000012345"_s << true;
    QTest::newRow("far too long") << u"123456789012345678901234567890"_s << true;
}

void CutTextMarkTest::mark()
{
    // Without the focus, a text cut at its end shows an ellipsis there, and
    // is otherwise drawn as Qt draws it; a text shown whole has no mark. With
    // the focus the edit scrolls with the cursor and shows no mark. The text
    // itself stays what it was.
    QFETCH(QString, text);
    QFETCH(bool, cut);
    auto window = OpenActiveWindow(kSeed);
    window->SetFieldText(Field::edRadius, text.toStdString());
    QLineEdit* edit = EditOf(*window, "edRadius");
    QCOMPARE(QString::fromStdString(window->GetFieldText(Field::edRadius)), text);
    QVERIFY(!edit->hasFocus());

    const QList<int> marked = DifferingColumns(edit->grab().toImage(), PlainTwin(edit));
    if (!cut) {
        QVERIFY(marked.isEmpty());
        return;
    }
    QVERIFY(!marked.isEmpty());
    const int ellipsis = qCeil(QFontMetricsF(edit->font()).horizontalAdvance(u"\u2026"_s));
    // The mark takes the end of the text area and no more than the
    // ellipsis with a little room around it.
    QVERIFY2(marked.first() >= edit->width() - ellipsis - 8,
        qPrintable(QString::number(marked.first())));
    QVERIFY(marked.last() < edit->width() - 1);

    edit->setFocus();
    edit->setCursorPosition(0);
    QVERIFY(edit->hasFocus());
    // Inside the frame, which shows the focus: the cursor blinks at the
    // start, and the end is as Qt draws it.
    const QRect inside = edit->rect().adjusted(3, 3, -3, -3);
    const QImage focused = edit->grab(inside).toImage();
    const QImage plain = PlainTwin(edit).copy(inside);
    for (int x : DifferingColumns(focused, plain))
        QVERIFY2(x < inside.width() / 2, qPrintable(QString::number(x)));
    QCOMPARE(QString::fromStdString(window->GetFieldText(Field::edRadius)), text);
}

void CutTextMarkTest::markAtEveryCursor_data()
{
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<bool>("boxOpen");
    for (const char* cursor : { "start", "middle", "end" }) {
        QTest::addRow("%s, focus elsewhere", cursor) << QString::fromLatin1(cursor) << false;
        QTest::addRow("%s, a box open", cursor) << QString::fromLatin1(cursor) << true;
    }
}

void CutTextMarkTest::markAtEveryCursor()
{
    // Wherever the cursor rests in a cut text, the edit without the focus
    // marks each end that is cut, and draws the rest as Qt draws it: when the
    // focus went to another control, and when a box has it while the field
    // keeps the window's focus.
    QFETCH(QString, cursor);
    QFETCH(bool, boxOpen);
    auto window = OpenActiveWindow(kSeed);
    const QString text = u"123456789012345678901234567890"_s;
    window->SetFieldText(Field::edRadius, text.toStdString());
    QLineEdit* edit = EditOf(*window, "edRadius");
    const int position = cursor == u"start"_s ? 0
        : cursor == u"end"_s                  ? int(text.size())
                                              : int(text.size()) / 2;
    edit->setCursorPosition(position);
    // A box takes the focus onto its button.
    QDialog box(window.get());
    QPushButton ok(u"OK"_s, &box);
    if (boxOpen) {
        edit->setFocus();
        edit->deselect();
        edit->setCursorPosition(position);
        box.show();
        QVERIFY(ActivateWindow(box));
        ok.setFocus();
        QCOMPARE(window->focusWidget(), edit);
    } else {
        Button(*window)->setFocus();
    }
    QTRY_VERIFY(!edit->hasFocus());

    const QList<int> marked = DifferingColumns(edit->grab().toImage(), PlainTwin(edit));
    QVERIFY2(!marked.isEmpty(), "no mark");
    const int room = qCeil(QFontMetricsF(edit->font()).horizontalAdvance(u"\u2026"_s)) + 8;
    int atStart = 0;
    int atEnd = 0;
    for (int x : marked) {
        QVERIFY2(x < room || x >= edit->width() - room, qPrintable(QString::number(x)));
        (x < room ? atStart : atEnd) += 1;
    }
    // The start shows at the start, the end at the end; in the middle the
    // cursor's side is cut, or both.
    if (cursor == u"start"_s)
        QVERIFY(atStart == 0 && atEnd > 0);
    if (cursor == u"end"_s)
        QVERIFY(atStart > 0 && atEnd == 0);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), position);
}

void CutTextMarkTest::ellipsisRightAfterTheLastWholeCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << u"123456789012345678901234567890"_s;
    QTest::newRow("a small value") << u"0.00000000012345"_s;
    QTest::newRow("words") << u"twelve point five metres"_s;
}

void CutTextMarkTest::ellipsisRightAfterTheLastWholeCharacter()
{
    // A text cut at its end shows its characters as Qt draws them up to the
    // last whole one that leaves room for the ellipsis, then the ellipsis
    // with nothing of the cut character under or beside it.
    QFETCH(QString, text);
    auto window = OpenActiveWindow(kSeed);
    window->SetFieldText(Field::edRadius, text.toStdString());
    QLineEdit* edit = EditOf(*window, "edRadius");
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->cursorPosition(), 0);
    const QImage marked = edit->grab().toImage();
    const QImage plain = PlainTwin(edit);
    const QColor background = edit->palette().color(QPalette::Base);
    const int top = 3;
    const int bottom = edit->height() - 4;

    // Where each character ends: from where Qt starts the text, by the font.
    const int start = CursorAt(edit, 0);
    const QFontMetricsF metrics(edit->font());
    auto end = [&](int characters) {
        return start + qRound(metrics.horizontalAdvance(text.left(characters)));
    };
    // The characters shown whole: those whose columns are as Qt draws them.
    const QList<int> differing = DifferingColumns(marked, plain);
    QVERIFY(!differing.isEmpty());
    int whole = 0;
    while (whole < text.size() && end(whole + 1) <= differing.first())
        ++whole;

    const int room = tavrano::EditTextLine(edit).right() + 1 + tavrano::kLineEditMargin;
    QList<int> shown;
    QList<int> mark;
    for (int x : InkColumns(marked, background, top, bottom))
        (x < differing.first() ? shown : mark) << x;
    while (!mark.isEmpty() && mark.last() >= room)
        mark.removeLast();
    QVERIFY(!shown.isEmpty() && !mark.isEmpty());
    const int ellipsis
        = EllipsisInkWidth(edit->font(), edit->palette().color(QPalette::Text), background);
    QVERIFY2(mark.last() - mark.first() + 1 <= ellipsis + 1,
        qPrintable(
            u"the mark takes %1 columns, the ellipsis %2"_s.arg(mark.last() - mark.first() + 1)
                .arg(ellipsis)));
    QVERIFY2(shown.last() <= end(whole) + 1,
        qPrintable(u"a part of character %1 shows before the ellipsis"_s.arg(whole + 1)));
    QVERIFY2(mark.first() - shown.last() <= 4,
        qPrintable(u"%1 columns between the last whole character and the ellipsis"_s.arg(
            mark.first() - shown.last() - 1)));
    // One more character would leave no room for the ellipsis, within the
    // pixel that rounding may give or take on each side.
    QVERIFY2(end(whole + 1) + metrics.horizontalAdvance(u"\u2026"_s) + 3 > room,
        qPrintable(u"%1 whole characters shown, room for more"_s.arg(whole)));
}

TAVRANO_DENSITY_TEST_MAIN(CutTextMarkTest)
#include "cuttextmark-test.moc"
