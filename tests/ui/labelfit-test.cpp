// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activewindow.h"
#include "labelfit.h"
#include "mainwindow.h"
#include "screendensity.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;
using tavrano::Field;

namespace {

constexpr uint32_t kSeed = 20240611;

// No label is drawn narrower than this stretch, in percent: below it the
// letters run into each other.
constexpr int kFloor = 80;

// A fraction of a pixel of antialiasing may be cut.
constexpr double kSlack = 0.5;

double Advance(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

QFont Natural(QFont font)
{
    font.setStretch(QFont::AnyStretch);
    return font;
}

// Whether the edit shows its whole text: with the cursor at either end, the
// two ends lie inside the field as far apart as the text is wide. A text
// that does not fit is scrolled to keep the cursor in view instead.
bool ShownWhole(QLineEdit* edit)
{
    const int cursor = edit->cursorPosition();
    // Qt places the text when it paints the field.
    edit->end(false);
    edit->repaint();
    const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->home(false);
    edit->repaint();
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(cursor);
    const double width = Advance(edit->font(), edit->text());
    const bool whole = start >= 0 && end < edit->width() && std::abs(end - start - width) <= 1.5;
    if (!whole)
        qWarning("%s: \"%s\" from %d to %d, %.1f px wide", qPrintable(edit->objectName()),
            qPrintable(edit->text()), start, end, width);
    return whole;
}

// How far right the label may reach: to the gap before the nearest control
// to its right in its row, or to the content area's edge.
int RightLimit(const QLabel* label)
{
    const QWidget* contentArea = label->parentWidget();
    int limit = contentArea->width();
    for (const QWidget* other : contentArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = other->geometry();
        const QRect box = label->geometry();
        if (other != label && place.top() <= box.bottom() && box.top() <= place.bottom()
            && place.left() > box.left())
            limit = std::min(limit, place.left() - tavrano::kLabelGap);
    }
    return limit;
}

} // namespace

class LabelFitTest : public QObject {
    Q_OBJECT

private slots:
    void fittingFont_data();
    void fittingFont();
    void labels_data();
    void labels();
    void typedTextsShownWhole_data();
    void typedTextsShownWhole();
    void writtenTextsShownWhole();
};

void LabelFitTest::fittingFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("share");
    QTest::newRow("room to spare") << u"Centripetal force"_s << 1.2;
    QTest::newRow("just fits") << u"Centripetal force"_s << 1.0;
    QTest::newRow("a little short") << u"Centripetal force"_s << 0.93;
    QTest::newRow("far too short") << u"12345.67"_s << 0.6;
}

void LabelFitTest::fittingFont()
{
    // Narrowed only where the text does not fit, and then to the widest
    // stretch that fits; never widened.
    QFETCH(QString, text);
    QFETCH(double, share);
    QFont font = QApplication::font();
    font.setPixelSize(18);
    const double room = std::floor(Advance(font, text) * share);
    const QFont fitted = tavrano::FittingFont(font, text, room);
    QCOMPARE(fitted.pixelSize(), 18);
    if (Advance(font, text) <= room + kSlack) {
        QCOMPARE(fitted.stretch(), int(QFont::AnyStretch));
        return;
    }
    QVERIFY(fitted.stretch() < 100);
    QVERIFY(fitted.stretch() >= tavrano::kNarrowestStretch);
    QVERIFY(Advance(fitted, text) <= room + kSlack);
    QFont wider = fitted;
    wider.setStretch(fitted.stretch() + 1);
    QVERIFY(Advance(wider, text) > room + kSlack);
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
    QVERIFY2(Advance(font, text) <= room + kSlack, qPrintable(text));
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
    QVERIFY(needed > room + kSlack);
    if (!fixedSize)
        QCOMPARE(label->geometry().right() + 1, RightLimit(label));
    QFont wider = font;
    wider.setStretch(stretch + 1);
    QVERIFY(Advance(wider, text) > room + kSlack);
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

TAVRANO_DENSITY_TEST_MAIN(LabelFitTest)
#include "labelfit-test.moc"
