// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

class SpokenLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void labelsCarryTheirFieldsNamesWithUnits_data();
    void labelsCarryTheirFieldsNamesWithUnits();
};

void SpokenLabelsTest::labelsCarryTheirFieldsNamesWithUnits_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("radius") << u"Label2"_s << u"Radius"_s << u"Radius, m"_s;
    QTest::newRow("angular velocity")
        << u"Label5"_s << u"Angular velocity"_s << u"Angular velocity, rad/s"_s;
    QTest::newRow("acceleration") << u"Label21"_s << u"Acceleration"_s
                                  << u"Acceleration, m/s\u00b2"_s;
    QTest::newRow("mass") << u"Label16"_s << u"Mass"_s << u"Mass, kg"_s;
}

void SpokenLabelsTest::labelsCarryTheirFieldsNamesWithUnits()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, name);
    TfMain window(20240611);
    auto* shown = window.findChild<QLabel*>(label);
    QVERIFY(shown && shown->buddy());
    // The screen shows the name only; the screen reader says the unit too.
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->accessibleName(), name);
    QCOMPARE(shown->buddy()->accessibleName(), name);

    // Labels without a field keep their text as their name.
    auto* unit = window.findChild<QLabel*>(u"Label9"_s);
    QVERIFY(unit->accessibleName().isEmpty());
}

QTEST_MAIN(SpokenLabelsTest)
#include "spokenlabels-test.moc"
