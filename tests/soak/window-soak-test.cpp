// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window through 500 questions, each with one answer that is no
// number first, so that an error box opens and is dismissed every time: the
// window's state stays one of the four, and the resident memory after the
// last question is within a few percent of that after the first 50.

#include "evaluationoracle.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "numbertext.h"
#include "quietplatform.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <random>
#include <unistd.h>

using namespace tavrano;
using namespace tavrano::soak;

namespace {

const char* const kFieldNames[] = { "edRadius", "edCircumference", "edVelocityA", "edVelocityT",
    "edPeriod", "edFrequency", "edMass", "edAcceleration", "edForceC", "edEnergy", "edEval" };

long ResidentKilobytes()
{
    // The flushed event queue frees what the closed boxes left for later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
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
    long settled = 0;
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
            settled = ResidentKilobytes();
    }
    const long final = ResidentKilobytes();
    qInfo("resident memory after %d questions: %ld kB, after %d: %ld kB (%+.2f %%); "
          "%d error boxes, %d summaries",
        kSettled, settled, kQuestions, final, 100.0 * double(final - settled) / double(settled),
        answerer.errorBoxes, answerer.informationBoxes);
    QVERIFY(settled > 0);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer holds freed memory back, so the resident size says nothing here");
#endif
    QVERIFY2(final <= settled + settled / 20, "resident memory grew by more than 5 %");
}

QTEST_MAIN(WindowSoak)
#include "window-soak-test.moc"
