// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest texts a pupil may paste: every field takes them, and "Answer"
// then shows the error box on the screen with the message whole. The time
// until the box is up is printed for the record, never checked.

#include "failurereport.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "quietplatform.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <limits>

using namespace tavrano;
using namespace tavrano::soak;

namespace {

// Digits with a blank after every `run` of them, as a pasted table might be;
// a run of 0 is digits only.
QString PastedText(int length, int run = 60)
{
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += (run > 0 && i % (run + 1) == run) ? QChar(u' ') : QChar(u'0' + i % 10);
    return text;
}

void Paste(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence::Paste);
}

// The message as the box shows it, in a text view that scrolls when a message
// box would not fit on the screen.
struct ShownMessage {
    QString text;
    bool readableWhole = false;
};

ShownMessage ReadMessage(QWidget* box)
{
    for (auto* view : box->findChildren<QPlainTextEdit*>()) {
        if (!view->isVisible())
            continue;
        // Wrapped to its width, and every line within reach of the scroll bar.
        const bool wraps = view->lineWrapMode() != QPlainTextEdit::NoWrap
            && view->horizontalScrollBar()->maximum() == 0;
        const bool scrolls = view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        return { view->toPlainText(), wraps && scrolls && box->rect().contains(view->geometry()) };
    }
    return {};
}

} // namespace

class LongText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenPlatform(); }
    void init();
    void cleanup();

    void fieldsHoldWhatIsPasted_data();
    void fieldsHoldWhatIsPasted();
    void errorBoxFitsTheScreen_data();
    void errorBoxFitsTheScreen();

private:
    std::unique_ptr<TfMain> window_;
};

void LongText::init()
{
    window_ = std::make_unique<TfMain>(5);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void LongText::cleanup()
{
    window_.reset();
}

void LongText::fieldsHoldWhatIsPasted_data()
{
    QTest::addColumn<QString>("field");
    for (const char* name : { "edRadius", "edCircumference", "edVelocityA", "edVelocityT",
             "edPeriod", "edFrequency", "edAcceleration", "edForceC", "edEnergy", "edEval" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void LongText::fieldsHoldWhatIsPasted()
{
    QFETCH(QString, field);
    auto* edit = window_->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    // Qt's default of 32767 is raised as far as QLineEdit goes.
    QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
    const QString text = PastedText(100000);
    Paste(edit, text);
    QCOMPARE(edit->text().size(), text.size());
    QVERIFY(edit->text() == text);
}

void LongText::errorBoxFitsTheScreen_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("run"); // digits between blanks; 0 for none
    QTest::newRow("Qt's old limit") << 32767 << 60;
    QTest::newRow("100 000") << 100000 << 60;
    QTest::newRow("1 000 000") << 1000000 << 60;
    QTest::newRow("1 000 000 without a blank") << 1000000 << 0;
}

void LongText::errorBoxFitsTheScreen()
{
    QFETCH(int, length);
    QFETCH(int, run);
    auto* button = window_->findChild<QPushButton*>(QStringLiteral("btExercise"));
    auto* forceC = window_->findChild<QLineEdit*>(QStringLiteral("edForceC"));
    QVERIFY(button && forceC);
    button->click();
    const QString text = PastedText(length, run);
    Paste(forceC, text);
    QCOMPARE(forceC->text().size(), length);

    ModalAnswerer answerer;
    QElapsedTimer clock;
    qint64 shownAfter = -1;
    QRect box, screen;
    QString shownText;
    bool readableWhole = false;
    answerer.onBox = [&](QWidget* messageBox) {
        shownAfter = clock.elapsed();
        // The text, the buttons and the title bar; Qt's placement may leave
        // the frame's outer border on the right a few pixels past the edge.
        box = messageBox->geometry();
        box.setTop(messageBox->frameGeometry().top());
        screen = messageBox->screen()->availableGeometry();
        ShownMessage shown = ReadMessage(messageBox);
        shownText = shown.text;
        readableWhole = shown.readableWhole;
    };
    clock.start();
    button->click();

    QCOMPARE(answerer.errorBoxes, 1);
    qInfo("%d characters: the error box was up after %lld ms, %dx%d at %d,%d on a %dx%d screen",
        length, shownAfter, box.width(), box.height(), box.x(), box.y(), screen.width(),
        screen.height());
    QVERIFY2(screen.contains(box), "the error box does not fit on the screen");
    QVERIFY2(readableWhole, "the error box cuts its text off");
    const QString message = QStringLiteral("\"") + text + QStringLiteral("\" is an invalid float");
    QString expected = QString::fromStdString(FailureReportText(message.toStdString()));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // As pasted: every character in order, and no line break that the text
    // does not hold.
    QCOMPARE(shownText.size(), expected.size());
    QVERIFY2(shownText == expected, "the message in the box is not as pasted");
}

QTEST_MAIN(LongText)
#include "longtext-test.moc"
