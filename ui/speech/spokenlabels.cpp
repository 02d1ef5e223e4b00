// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/spokenlabels.h"

#include "look/fieldcolor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace tavrano {

namespace {

    constexpr char kMarker[] = "fieldMarker";

    // A label that says only its accessible name, which may be empty: flat
    // review passes over an object without a name or text. (Qt's own says
    // the label's text when it has no accessible name.)
    class MarkerLabel : public QAccessibleWidget {
    public:
        explicit MarkerLabel(QLabel* label)
            : QAccessibleWidget(label, QAccessible::StaticText)
        {
        }

        QString text(QAccessible::Text t) const override
        {
            return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
        }
    };

    QAccessibleInterface* MarkerLabelFactory(const QString&, QObject* object)
    {
        auto* label = qobject_cast<QLabel*>(object);
        if (label && label->property(kMarker).toBool())
            return new MarkerLabel(label);
        return nullptr;
    }

    QString Joined(const QString& first, const QString& second, QStringView separator)
    {
        if (first.isEmpty() || second.isEmpty())
            return first + second;
        return first + separator + second;
    }

} // namespace

void SpeakUnitLabelInWords(QLabel* unitLabel)
{
    // Installing it again changes nothing.
    QAccessible::installFactory(MarkerLabelFactory);
    unitLabel->setProperty(kMarker, true);
    // Qt keeps the first interface it made for an object: the label's own is
    // let go, and the next one asked for is the marker's.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(unitLabel)));
}

QString FieldMarker(const QLineEdit* field, const QString& spokenUnit)
{
    switch (EditBackground(field)) {
    case clCream:
        //: Beside a field, for a screen reader, after its value: the unit as spoken, and that
        //: the field holds a given value: "metres given".
        return QCoreApplication::translate("SpokenLabels", "%1 given").arg(spokenUnit);
    case clRed:
        //: Beside a field, for a screen reader, after its value: the unit as spoken, and that
        //: the field shows the correct value of a wrong answer: "metres corrected".
        return QCoreApplication::translate("SpokenLabels", "%1 corrected").arg(spokenUnit);
    default:
        //: Beside a field, for a screen reader: the unit as spoken, and that the field holds no
        //: text: "metres empty".
        return field->text().isEmpty()
            ? QCoreApplication::translate("SpokenLabels", "%1 empty").arg(spokenUnit)
            : spokenUnit;
    }
}

QString FieldDescription(
    const QLineEdit* field, const QString& spokenUnit, const QString& spokenSolution)
{
    const TColor color = EditBackground(field);
    const QString said = Joined(ColorDescription(color), spokenSolution, u". ");
    // A worked line ends in the correct value with its unit.
    if (spokenUnit.isEmpty() || !spokenSolution.isEmpty())
        return said;
    //: A field's description for a screen reader, said after its value: its unit as spoken,
    //: "in metres".
    return Joined(
        QCoreApplication::translate("SpokenLabels", "in %1").arg(spokenUnit), said, u". ");
}

} // namespace tavrano
