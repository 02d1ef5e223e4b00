// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A field's labels come from what the layout declares of them, not from their
// names or order: a layout that leaves a field without one, or gives it two,
// stops the window before a screen reader could hear a wrong name.

#include "speech/fieldlabels.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A row of the layout: the field, and labels with their buddy and "unitOf".
struct Row {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QLineEdit* field = new QLineEdit(form.get());
    QLineEdit* other = new QLineEdit(form.get());

    Row()
    {
        field->setObjectName(u"edPeriod"_s);
        other->setObjectName(u"edFrequency"_s);
    }

    QLabel* Label(const QString& name, QLineEdit* buddy, const QString& unitOf)
    {
        auto* label = new QLabel(name, form.get());
        label->setObjectName(name);
        label->setBuddy(buddy);
        if (!unitOf.isEmpty())
            label->setProperty("unitOf", unitOf);
        return label;
    }
};

} // namespace

class FieldLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void labelsAreFoundByWhatTheyDeclare();
    void aLayoutWithoutExactlyOneOfEachFails_data();
    void aLayoutWithoutExactlyOneOfEachFails();
};

void FieldLabelsTest::labelsAreFoundByWhatTheyDeclare()
{
    Row row;
    // Made in another order than they stand, with another field's labels
    // between them.
    QLabel* unit = row.Label(u"Label13"_s, nullptr, u"edPeriod"_s);
    row.Label(u"Label8"_s, row.other, QString());
    row.Label(u"Label14"_s, nullptr, u"edFrequency"_s);
    QLabel* name = row.Label(u"Label7"_s, row.field, QString());
    const tavrano::FieldLabels labels = tavrano::LabelsOf(row.field);
    QCOMPARE(labels.name, name);
    QCOMPARE(labels.unit, unit);
}

void FieldLabelsTest::aLayoutWithoutExactlyOneOfEachFails_data()
{
    QTest::addColumn<bool>("names"); // two name labels, or none
    QTest::addColumn<bool>("units"); // two unit labels, or none
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name label") << true << false << 0 << u"edPeriod has no name label"_s;
    QTest::newRow("no unit label") << false << true << 0 << u"edPeriod has no unit label"_s;
    QTest::newRow("two name labels")
        << true << false << 2 << u"edPeriod has two name labels: Label7 and Label7b"_s;
    QTest::newRow("two unit labels")
        << false << true << 2 << u"edPeriod has two unit labels: Label13 and Label13b"_s;
}

void FieldLabelsTest::aLayoutWithoutExactlyOneOfEachFails()
{
    QFETCH(bool, names);
    QFETCH(bool, units);
    QFETCH(int, count);
    QFETCH(QString, message);
    Row row;
    const int nameCount = names ? count : 1;
    const int unitCount = units ? count : 1;
    const QStringList suffixes = { QString(), u"b"_s };
    for (int i = 0; i < nameCount; ++i)
        row.Label(u"Label7"_s + suffixes[i], row.field, QString());
    for (int i = 0; i < unitCount; ++i)
        row.Label(u"Label13"_s + suffixes[i], nullptr, u"edPeriod"_s);
    // The other field's labels are no stand-in.
    row.Label(u"Label8"_s, row.other, QString());
    row.Label(u"Label14"_s, nullptr, u"edFrequency"_s);
    try {
        tavrano::LabelsOf(row.field);
        QFAIL("no failure");
    } catch (const tavrano::LabelsMissing& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), message);
    }
}

QTEST_MAIN(FieldLabelsTest)
#include "fieldlabels-test.moc"
