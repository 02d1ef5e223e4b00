// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activewindow.h"
#include "mainwindow.h"
#include "screendensity.h"
#include "translations.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kSeed = 20240611;

// A language whose every text is 40 % longer than the English, with accents
// above and below the letters and brackets around it, as a translation may
// be: the layout must hold it as it holds the English.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(
        const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return Longer(QString::fromUtf8(source));
    }

    static QString Longer(const QString& text)
    {
        QString longer = u"["_s;
        QString letters;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // Placeholders, line breaks and the mnemonic stay as they are.
            if (c == u'%' && i + 1 < text.size()
                && (text[i + 1].isDigit() || text[i + 1] == u'n')) {
                longer += text.mid(i, 2);
                ++i;
                continue;
            }
            const QChar accented = Accented(c);
            longer += accented;
            if (c.isLetter())
                letters += accented;
        }
        // As many letters again as make the text 40 % longer, brackets included.
        const qsizetype extra = qMax<qsizetype>(0, std::lround(text.size() * 0.4) - 2);
        if (extra > 0 && !letters.isEmpty()) {
            longer += u' ';
            for (qsizetype i = 0; i + 1 < extra; ++i)
                longer += letters[i % letters.size()];
        }
        return longer + u"]"_s;
    }

private:
    static QChar Accented(QChar c)
    {
        static const QString plain = u"aceinosuyzACEINOSUYZ"_s;
        static const QString accented = u"àçéîñöşûýžÅÇÉÎÑÖŞÛÝŽ"_s;
        const qsizetype at = plain.indexOf(c);
        return at < 0 ? c : accented[at];
    }
};

double Advance(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// A text fits its room when it runs less than half a pixel past it.
bool FitsRoom(const QFont& font, const QString& text, int room)
{
    return qRound(Advance(font, text)) <= room;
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

// Where the edit puts its cursor, as Qt lays the text out when it paints.
int CursorAt(QLineEdit* edit, int position)
{
    edit->setCursorPosition(position);
    edit->repaint();
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// Whether the edit shows its whole text: the edit does not scroll it when the
// cursor goes to its end, and it lies within the edit's frame.
bool ShownWhole(QLineEdit* edit)
{
    const int cursor = edit->cursorPosition();
    const int endWithCursorThere = CursorAt(edit, edit->text().size());
    const int start = CursorAt(edit, 0);
    const int end = start + qRound(Advance(edit->font(), edit->text()));
    edit->setCursorPosition(cursor);
    return endWithCursorThere == end && start >= 0 && end <= edit->width();
}

// Whether the button's caption lies within the part of the button the style
// draws it in.
bool CaptionFits(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const int room
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    return FitsRoom(button->font(), button->text(), room);
}

} // namespace

class TranslatedLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layoutHolds_data();
    void layoutHolds();

private:
    std::unique_ptr<PseudoTranslator> pseudo_;
};

void TranslatedLayoutTest::init()
{
    tavrano::UseLanguage(QString());
}

void TranslatedLayoutTest::cleanup()
{
    pseudo_.reset();
    tavrano::UseLanguage(QString());
}

void TranslatedLayoutTest::layoutHolds_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : { "de", "fr", "es", "pseudo" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TranslatedLayoutTest::layoutHolds()
{
    // Every label, caption, menu and written field of the window in a longer
    // language: nothing is cut and nothing runs into its neighbour, where a
    // long text is narrowed as the English labels are.
    QFETCH(QString, language);
    if (language == u"pseudo") {
        pseudo_ = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(pseudo_.get());
    } else {
        tavrano::UseLanguage(language);
    }
    auto window = OpenActiveWindow(kSeed);
    QWidget* content = window->centralWidget();

    int narrowest = 100;
    QString narrowestLabel;
    for (const QLabel* label : content->findChildren<QLabel*>()) {
        const QString text = label->text();
        QVERIFY2(FitsRoom(label->font(), text, label->contentsRect().width()), qPrintable(text));
        if (const QWidget* neighbour = RightNeighbour(label);
            neighbour && !label->property("fixedSize").toBool())
            QVERIFY2(label->geometry().right() < neighbour->x(), qPrintable(text));
        const int stretch
            = label->font().stretch() == QFont::AnyStretch ? 100 : label->font().stretch();
        if (stretch < narrowest) {
            narrowest = stretch;
            narrowestLabel = text;
        }
    }
    qInfo("%s at %d ppi: the narrowest label \"%s\" at %d %%", qPrintable(language),
        tavrano::test::DensityUnderTest(), qPrintable(narrowestLabel), narrowest);

    // The menus stay on the bar, none in its overflow.
    QMenuBar* bar = window->menuBar();
    const QList<QAction*> menus = bar->actions();
    QVERIFY(bar->actionGeometry(menus.last()).right() < bar->width());

    auto* button = window->findChild<QPushButton*>(u"btExercise"_s);
    QVERIFY2(CaptionFits(button), qPrintable(button->text()));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(CaptionFits(button), qPrintable(button->text()));

    // A long typed answer in every field to be answered.
    for (QLineEdit* edit : content->findChildren<QLineEdit*>()) {
        if (edit->isReadOnly() || edit->objectName() == u"edEval")
            continue;
        edit->setFocus();
        QTest::keyClicks(edit, u"12345.67"_s);
        QVERIFY2(ShownWhole(edit), qPrintable(edit->objectName()));
        edit->clear();
    }
    // Every answer empty: each field shows its correct value, and the
    // evaluation line its verdict, whole.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(CaptionFits(button), qPrintable(button->text()));
    for (QLineEdit* edit : content->findChildren<QLineEdit*>())
        QVERIFY2(ShownWhole(edit), qPrintable(edit->objectName() + u": "_s + edit->text()));
    auto* evaluation = window->findChild<QLineEdit*>(u"edEval"_s);
    QVERIFY(!evaluation->text().isEmpty());
    qInfo("%s at %d ppi: the evaluation line at %d %%", qPrintable(language),
        tavrano::test::DensityUnderTest(),
        evaluation->font().stretch() == QFont::AnyStretch ? 100 : evaluation->font().stretch());
}

TAVRANO_DENSITY_TEST_MAIN(TranslatedLayoutTest)
#include "translatedlayout-test.moc"
