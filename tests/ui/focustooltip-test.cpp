// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activewindow.h"
#include "screendensity.h"

#include <QScreen>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;
using tavrano::Field;

namespace {

constexpr uint32_t kSeed = 9;

QWidget* ShownToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("QTipLabel"))
            return window;
    }
    return nullptr;
}

QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

} // namespace

class FocusToolTipTest : public QObject {
    Q_OBJECT

private slots:
    void besideItsField_data();
    void besideItsField();
};

void FocusToolTipTest::besideItsField_data()
{
    QTest::addColumn<bool>("atScreenBottom");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("window at its place") << false << Field::edEnergy << u"edEnergy"_s;
    QTest::newRow("lowest field at its place") << false << Field::edEval << u"edEval"_s;
    // No room below the lowest field there.
    QTest::newRow("lowest field at the screen's bottom") << true << Field::edEval << u"edEval"_s;
}

void FocusToolTipTest::besideItsField()
{
    // The worked solution opens when the field takes the keyboard focus, at
    // the field and never over it: below it, or above it where the screen
    // ends below.
    QFETCH(bool, atScreenBottom);
    QFETCH(Field, field);
    QFETCH(QString, name);
    auto window = OpenActiveWindow(kSeed);
    if (atScreenBottom) {
        const QRect screen = window->screen()->availableGeometry();
        window->move(window->x(), screen.bottom() + 1 - window->frameGeometry().height());
        QTRY_COMPARE(window->frameGeometry().bottom(), screen.bottom());
    }
    auto* edit = window->findChild<QLineEdit*>(name);
    window->SetFieldSolution(field, "E = m\u00b7v\u00b2/2 = 3\u00b74\u00b2/2 = 24 J",
        "E equals m v squared divided by 2 equals 24 joules");
    window->FocusField(field);
    QTRY_VERIFY(ShownToolTip());
    const QRect tip = ShownToolTip()->frameGeometry();
    const QRect box = OnScreen(edit);
    QVERIFY2(!tip.intersects(box),
        qPrintable(u"tip from %1 to %2 over field from %3 to %4"_s.arg(tip.top())
                       .arg(tip.bottom())
                       .arg(box.top())
                       .arg(box.bottom())));
    QVERIFY(window->screen()->availableGeometry().contains(tip));
    // Close by: a few pixels from the field's edge.
    const int gap = atScreenBottom ? box.top() - tip.bottom() - 1 : tip.top() - box.bottom() - 1;
    QVERIFY2(gap >= 0 && gap <= 4, qPrintable(QString::number(gap)));
    QToolTip::hideText();
}

TAVRANO_DENSITY_TEST_MAIN(FocusToolTipTest)
#include "focustooltip-test.moc"
