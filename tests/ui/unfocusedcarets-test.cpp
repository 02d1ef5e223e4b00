// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/unfocusedcarets.h"

#include <QAccessible>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What would go to the bus after the filter, as "caret focused", "text other".
QStringList passed;

void Record(QAccessibleEvent* event)
{
    const QString name = event->object() ? event->object()->objectName() : QString();
    if (event->type() == QAccessible::TextCaretMoved)
        passed << u"caret "_s + name;
    else if (event->type() == QAccessible::TextInserted || event->type() == QAccessible::TextRemoved
        || event->type() == QAccessible::TextUpdated)
        passed << u"text "_s + name;
}

} // namespace

class UnfocusedCaretsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheFocusedEditsCaretMovesReachTheBus();
};

// A press writes fields the pupil is not in; their caret moves would only
// keep Orca 43 busy. Their text changes still go out, and so does the caret
// of the field the pupil types in.
void UnfocusedCaretsTest::onlyTheFocusedEditsCaretMovesReachTheBus()
{
    QAccessible::installUpdateHandler(&Record);
    tavrano::SendOnlyFocusedCarets();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* focused = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    focused->setObjectName(u"focused"_s);
    other->setObjectName(u"other"_s);
    layout->addWidget(focused);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focused->setFocus();
    passed.clear();

    other->setText(u"37.01"_s);
    other->setCursorPosition(0);
    QTest::keyClicks(focused, u"7"_s);
    QCOMPARE(passed, (QStringList { u"text other"_s, u"text focused"_s, u"caret focused"_s }));
    QAccessible::installUpdateHandler(nullptr);
}

QTEST_MAIN(UnfocusedCaretsTest)
#include "unfocusedcarets-test.moc"
