// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/spokenlabels.h"

#include "look/fieldcolor.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
    const QString name = nameLabel->text() + u" in " + spokenUnit;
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
        return QStringLiteral("given");
    case clRed:
        return QStringLiteral("corrected");
    default:
        return field->text().isEmpty() ? QStringLiteral("empty") : QString();
    }
}

} // namespace tavrano
