// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window through 500 questions, each with one answer that is no
// number first, so that an error box opens and is dismissed every time: the
// window's state stays one of the four, and the memory the program holds
// grows by less than a kilobyte a question after the first 50.

#include "evaluationoracle.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "numbertext.h"
#include "quietplatform.h"

#include <QAction>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QtTest>

#include <malloc.h>
#include <random>

using namespace tavrano;
using namespace tavrano::soak;

namespace {

const char* const kFieldNames[] = { "edRadius", "edCircumference", "edVelocityA", "edVelocityT",
    "edPeriod", "edFrequency", "edMass", "edAcceleration", "edForceC", "edEnergy", "edEval" };

// The bytes the program holds on the heap, once the event queue has freed
// what the closed boxes left for later and Qt's pixmap cache is empty.
//
// Qt 6.8 puts a new copy of a message box's icon into its pixmap cache for
// every box, where Qt 6.4 finds the copy it made before; the cache stops
// growing at its limit (QPixmapCache::cacheLimit(), 10 MB), after about 1100
// boxes. A bare Qt program without Tavrano shows it:
//
//     QApplication app(argc, argv); // with QT_QPA_PLATFORM=offscreen
//     for (int i = 1; i <= 500; ++i) {
//         QMessageBox box(QMessageBox::Critical, "Tavrano", "Some text");
//     }
//
// Its heap in use grows from 1218 kB after 50 boxes to 6188 kB after 500 with
// Qt 6.8.2, and from 656 to 662 kB with Qt 6.4.2; with the cache emptied
// before each reading, Qt 6.8.2 too stays flat (687 and 720 kB). This test's
// resident size still grows by 14 % on Qt 6.8.2 then, as the C library keeps
// the freed pages mapped: so it measures the heap in use, not the resident
// size.
size_t HeapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPixmapCache::clear();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace

class WindowSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenPlatform(); }
    void fiveHundredQuestionsKeepMemoryFlat();
};

void WindowSoak::fiveHundredQuestionsKeepMemoryFlat()
{
    constexpr int kQuestions = 500;
    constexpr int kSettled = 50;
    TfMain window(1234);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("btExercise"));
    auto* newExercise = window.findChild<QAction*>(QStringLiteral("mExerciseNew"));
    QVERIFY(button && newExercise);
    auto edit = [&](Field field) {
        return window.findChild<QLineEdit*>(QString::fromLatin1(kFieldNames[size_t(field)]));
    };

    ModalAnswerer answerer;
    std::mt19937 random(99);
    int expectedErrors = 0, expectedSummaries = 0;
    size_t settled = 0;
    for (int asked = 0; asked < kQuestions;) {
        if (!button->isEnabled()) {
            newExercise->trigger();
            QCOMPARE(button->text(), QStringLiteral("Start"));
        }
        button->click();
        ++asked;
        QCOMPARE(button->text(), QStringLiteral("Answer"));

        // Right answers, then one field that is no number.
        const TQuestion& question = window.controller().CurrentQuestion();
        std::vector<Field> open;
        for (const ComparedField& compared : kComparedFields) {
            if (edit(compared.field)->isReadOnly())
                continue;
            edit(compared.field)
                ->setText(QString::fromStdString(RFormat(question.*compared.correct, 2)));
            open.push_back(compared.field);
        }
        QLineEdit* bad = edit(open[random() % open.size()]);
        const QString right = bad->text();
        bad->setText(QStringLiteral("12,5x"));
        button->click();
        ++expectedErrors;
        QCOMPARE(answerer.errorBoxes, expectedErrors);
        QCOMPARE(button->text(), QStringLiteral("Answer"));
        QVERIFY(button->isEnabled());
        QCOMPARE(bad->text(), QStringLiteral("12,5x"));

        bad->setText(right);
        const bool last = window.controller().iQuestion() == window.controller().iQuestions();
        button->click();
        expectedSummaries += last ? 1 : 0;
        QCOMPARE(answerer.informationBoxes, expectedSummaries);
        QCOMPARE(answerer.errorBoxes, expectedErrors);
        QCOMPARE(button->text(), last ? QStringLiteral("Answer") : QStringLiteral("Question"));
        QCOMPARE(button->isEnabled(), !last);
        QVERIFY(edit(Field::edEval)->text().endsWith(QStringLiteral("All answers are correct.")));

        if (asked == kSettled)
            settled = HeapInUse();
    }
    const size_t final = HeapInUse();
    const double perQuestion = (double(final) - double(settled)) / (kQuestions - kSettled);
    qInfo("heap in use after %d questions: %zu kB, after %d: %zu kB (%+.0f bytes a question); "
          "%d error boxes, %d summaries",
        kSettled, settled / 1024, kQuestions, final / 1024, perQuestion, answerer.errorBoxes,
        answerer.informationBoxes);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps its own heap, which the C library's count does not see");
#endif
    QVERIFY(settled > 0);
    // Qt 6.4.2 holds some 90 bytes more a question here, Qt 6.8.2 some 180; a
    // box, a label or an announcement kept by mistake is kilobytes.
    QVERIFY2(perQuestion < 1024, "the heap grew by a kilobyte or more a question");
}

QTEST_MAIN(WindowSoak)
#include "window-soak-test.moc"
