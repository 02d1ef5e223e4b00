// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/fielddescriptions.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// Each description set is an event on the accessibility bus; Orca 43 drops
// announcements in a flood of them.
class FieldDescriptionsTest : public QObject {
    Q_OBJECT

private slots:
    void aFieldChangedTwiceInATurnIsDescribedOnce();
    void aDescriptionThatStaysIsNotSetAgain();
    void aFieldGoneBeforeTheTurnEndsIsLeftAlone();

private:
    // The description is the edit's text, for the test to steer.
    std::unique_ptr<tavrano::FieldDescriptions> Describer(QStringList& set)
    {
        // The three callbacks work out a description, read the one in place and set a new one. The
        // last keeps a reference to the caller's list, so each test declares the list before the
        // describer and it outlives it.
        return std::make_unique<tavrano::FieldDescriptions>(
            nullptr, [](const QLineEdit* edit) { return edit->text(); },
            [](const QLineEdit* edit) { return edit->accessibleDescription(); },
            [&set](QLineEdit* edit, const QString& description) {
                // Every call is recorded, even one that sets the same text again, so the list
                // counts the sets and not just the final state.
                set << description;
                edit->setAccessibleDescription(description);
            });
    }
};

void FieldDescriptionsTest::aFieldChangedTwiceInATurnIsDescribedOnce()
{
    QStringList set;
    auto describer = Describer(set);
    QLineEdit field;
    field.setText(u"wrong; the correct value is shown"_s);
    describer->Changed(&field);
    field.setText(u"wrong; the correct value is shown. f = 1/T = 1/5 = 0.2 Hz"_s);
    describer->Changed(&field);
    // Changed() only notes the field; nothing may be set until the event loop runs.
    QVERIFY(set.isEmpty());
    QCoreApplication::processEvents();
    // One entry holding the second text: the description is worked out when the turn ends, not
    // when Changed() is called.
    QCOMPARE(set, QStringList { field.text() });
    QCOMPARE(field.accessibleDescription(), field.text());
}

void FieldDescriptionsTest::aDescriptionThatStaysIsNotSetAgain()
{
    QStringList set;
    auto describer = Describer(set);
    QLineEdit field(u"given value"_s);
    describer->Changed(&field);
    QCoreApplication::processEvents();
    // A second turn with the same text: the description in place already matches, so the setter
    // must not be called again.
    describer->Changed(&field);
    QCoreApplication::processEvents();
    QCOMPARE(set, QStringList { u"given value"_s });
}

void FieldDescriptionsTest::aFieldGoneBeforeTheTurnEndsIsLeftAlone()
{
    QStringList set;
    auto describer = Describer(set);
    auto field = std::make_unique<QLineEdit>(u"given value"_s);
    describer->Changed(field.get());
    // The edit is destroyed while its request still waits; using a plain pointer to it in the next
    // turn would be a use after free.
    field.reset();
    QCoreApplication::processEvents();
    QVERIFY(set.isEmpty());
}

QTEST_MAIN(FieldDescriptionsTest)
#include "fielddescriptions-test.moc"
