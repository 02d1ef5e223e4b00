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

} // namespace

void SpeakFieldWithUnit(
    QLineEdit* field, QLabel* nameLabel, QLabel* unitLabel, const QString& spokenUnit)
{
    //: A field's name for a screen reader: its label, then its unit as spoken, "Radius in metres".
    const QString name = QCoreApplication::translate("SpokenLabels", "%1 in %2")
                             .arg(nameLabel->text(), spokenUnit);
    nameLabel->setAccessibleName(name);
    field->setAccessibleName(name);
    // Installing it again changes nothing.
    QAccessible::installFactory(MarkerLabelFactory);
    unitLabel->setProperty(kMarker, true);
    // Qt keeps the first interface it made for an object: the label's own is
    // let go, and the next one asked for is the marker's.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(unitLabel)));
}

QString FieldMarker(const QLineEdit* field)
{
    switch (EditBackground(field)) {
    case clCream:
        //: Beside a field, for a screen reader: it holds a given value.
        return QCoreApplication::translate("SpokenLabels", "given");
    case clRed:
        //: Beside a field, for a screen reader: it shows the correct value of a wrong answer.
        return QCoreApplication::translate("SpokenLabels", "corrected");
    default:
        //: Beside a field, for a screen reader: it holds no text.
        return field->text().isEmpty() ? QCoreApplication::translate("SpokenLabels", "empty")
                                       : QString();
    }
}

} // namespace tavrano
