// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/designproperty.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Stores design values as dynamic properties on a plain QObject and reads them back: usable ones
// must come out unchanged, and a missing, non-positive, empty or wrongly typed one must raise
// std::logic_error. faults_data pairs each stored value with the reader to call and a piece of the
// expected message, and Qt Test runs faults once for each of these rows. Every run builds its own
// QObject, so nothing carries over between rows.
class DesignPropertyTest : public QObject {
    Q_OBJECT

private slots:
    void usableValues();
    void faults_data();
    void faults();
};

void DesignPropertyTest::usableValues()
{
    QObject window;
    window.setProperty("designTimePpi", 120);
    window.setProperty("clientSize", QSize(1083, 365));
    window.setProperty("designedPlace", QPoint(177, 195));
    QCOMPARE(tavrano::DesignNumber(window, "designTimePpi"), 120);
    QCOMPARE(tavrano::DesignSize(window, "clientSize"), QSize(1083, 365));
    QCOMPARE(tavrano::DesignPoint(window, "designedPlace"), QPoint(177, 195));
}

using Read = std::function<void(const QObject&)>;
// Makes the function type known to Qt's meta-type system, through which addColumn and QFETCH carry
// a row's reader.
Q_DECLARE_METATYPE(Read)

void DesignPropertyTest::faults_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QString>("message");
    const Read number = [](const QObject& o) { tavrano::DesignNumber(o, "value"); };
    const Read size = [](const QObject& o) { tavrano::DesignSize(o, "value"); };
    const Read point = [](const QObject& o) { tavrano::DesignPoint(o, "value"); };
    // An invalid QVariant marks a property that is to stay unset; faults tests for it before
    // storing.
    QTest::newRow("number missing") << QVariant() << number << u"lacks the property"_s;
    QTest::newRow("number zero") << QVariant(0) << number << u"no positive number"_s;
    QTest::newRow("number negative") << QVariant(-18) << number << u"no positive number"_s;
    // QVariant could convert this text to 120, yet the row expects a refusal: the stored type
    // counts, not whether it converts.
    QTest::newRow("number as text") << QVariant(u"120"_s) << number << u"wrong type"_s;
    QTest::newRow("size missing") << QVariant() << size << u"lacks the property"_s;
    // One side of zero is enough to make a QSize empty.
    QTest::newRow("size empty") << QVariant(QSize(1083, 0)) << size << u"empty size"_s;
    QTest::newRow("point missing") << QVariant() << point << u"lacks the property"_s;
    QTest::newRow("point as size") << QVariant(QSize(177, 195)) << point << u"wrong type"_s;
}

void DesignPropertyTest::faults()
{
    // A fault of the layout stops the window with the name of what is wrong.
    QFETCH(QVariant, stored);
    QFETCH(Read, read);
    QFETCH(QString, message);
    QObject window;
    window.setObjectName(u"fMain"_s);
    if (stored.isValid())
        window.setProperty("value", stored);
    try {
        read(window);
        // Reached only when the reader returns without throwing.
        QFAIL("no failure");
    } catch (const std::logic_error& failure) {
        const QString text = QString::fromUtf8(failure.what());
        QVERIFY2(text.contains(message), qPrintable(text));
        // The message must quote both the property and the object, so that the faulty entry can be
        // found from the text alone.
        QVERIFY2(text.contains(u"\"value\""_s) && text.contains(u"\"fMain\""_s), qPrintable(text));
    }
}

QTEST_MAIN(DesignPropertyTest)
#include "designproperty-test.moc"
