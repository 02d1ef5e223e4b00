// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activewindow.h"
#include "screendensity.h"

#include <QDialog>
#include <QFontMetricsF>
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

} // namespace

class CutTextMarkTest : public QObject {
    Q_OBJECT

private slots:
    void mark_data();
    void mark();
    void markAtEveryCursor_data();
    void markAtEveryCursor();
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

TAVRANO_DENSITY_TEST_MAIN(CutTextMarkTest)
#include "cuttextmark-test.moc"
