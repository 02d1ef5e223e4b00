// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bootclock.h"
#include "mainwindow.h"
#include "question.h"

#include <QFile>
#include <QThread>
#include <QtTest>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

using Questions = std::array<tavrano::TQuestion, 3>;

bool Same(const tavrano::TQuestion& a, const tavrano::TQuestion& b)
{
    return a.iCircleGiven == b.iCircleGiven && a.iRotationGiven == b.iRotationGiven
        && a.rRadius == b.rRadius && a.rCircumference == b.rCircumference
        && a.rVelocityA == b.rVelocityA && a.rVelocityT == b.rVelocityT && a.rPeriod == b.rPeriod
        && a.rFrequency == b.rFrequency && a.rMass == b.rMass && a.rForceC == b.rForceC
        && a.rAcceleration == b.rAcceleration && a.rEnergy == b.rEnergy;
}

bool Same(const Questions& a, const Questions& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i]))
            return false;
    return true;
}

// The first questions that a seed gives.
Questions FromSeed(uint32_t seed)
{
    tavrano::RandomSource random;
    random.SeedRandom(seed);
    Questions questions;
    for (tavrano::TQuestion& question : questions)
        tavrano::GenerateQuestion(question, random);
    return questions;
}

// A window seeded as the program seeds it, its first questions as the
// pupil meets them, and the boot clock's readings just before and after.
struct Started {
    uint32_t before = 0, after = 0;
    Questions questions;
};

Started StartWindow()
{
    Started started;
    started.before = tavrano::MillisecondsSinceBoot();
    auto window = std::make_unique<TfMain>(tavrano::MillisecondsSinceBoot());
    started.after = tavrano::MillisecondsSinceBoot();
    tavrano::Exercise& exercise = window->controller();
    for (size_t i = 0; i < started.questions.size(); ++i) {
        exercise.btExerciseClick(); // "Start" or "Question"
        started.questions[i] = exercise.CurrentQuestion();
        exercise.btExerciseClick(); // "Answer" with every field empty
    }
    return started;
}

// The seed read between the two readings whose questions the window showed,
// if there is one.
std::optional<uint32_t> SeedOf(const Started& started)
{
    for (uint32_t seed = started.before; seed != started.after + 1; ++seed)
        if (Same(FromSeed(seed), started.questions))
            return seed;
    return std::nullopt;
}

} // namespace

class BootClockTest : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheSystemsUptime();
    void advancesWithTime();
    void seedsEachWindowAtItsCreation();
};

// /proc/uptime gives the seconds since boot, time asleep included, to two decimals.
void BootClockTest::agreesWithTheSystemsUptime()
{
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!uptime.open(QIODevice::ReadOnly))
        QSKIP("no /proc/uptime on this system");
    const uint32_t before = tavrano::MillisecondsSinceBoot();
    const QByteArray text = uptime.readAll();
    const uint32_t after = tavrano::MillisecondsSinceBoot();
    bool ok = false;
    const double seconds = text.split(' ').value(0).toDouble(&ok);
    QVERIFY2(ok, text.constData());
    const auto system = static_cast<uint32_t>(static_cast<uint64_t>(seconds * 1000));
    // Unsigned differences, so that the low 32 bits may wrap between the readings.
    QVERIFY2(before - system <= 20 || system - before <= after - before + 20,
        qPrintable(QStringLiteral("boot clock %1 ms, uptime %2 ms").arg(before).arg(system)));
}

void BootClockTest::advancesWithTime()
{
    const uint32_t first = tavrano::MillisecondsSinceBoot();
    QThread::msleep(50);
    const uint32_t second = tavrano::MillisecondsSinceBoot();
    QVERIFY2(second - first >= 50 && second - first < 5000,
        qPrintable(QStringLiteral("%1 ms, then %2 ms").arg(first).arg(second)));
}

void BootClockTest::seedsEachWindowAtItsCreation()
{
    const Started first = StartWindow();
    QThread::msleep(20);
    const Started second = StartWindow();
    const std::optional<uint32_t> firstSeed = SeedOf(first);
    const std::optional<uint32_t> secondSeed = SeedOf(second);
    QVERIFY2(firstSeed, "the first window's questions come from no reading of the boot clock");
    QVERIFY2(secondSeed, "the second window's questions come from no reading of the boot clock");
    QVERIFY(*secondSeed - *firstSeed >= 20);
    QVERIFY(!Same(first.questions, second.questions));
}

QTEST_MAIN(BootClockTest)
#include "bootclock-test.moc"
