// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenlabels.h"

#include "accessiblelineedit.h"
#include "fieldcolor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace tavrano {

namespace {

    constexpr char kSilent[] = "silentForScreenReaders";

    // A label that names nothing and says nothing: flat review passes over an
    // object without a name or text.
    class SilentLabel : public QAccessibleWidget {
    public:
        explicit SilentLabel(QLabel* label)
            : QAccessibleWidget(label, QAccessible::StaticText)
        {
        }

        QString text(QAccessible::Text t) const override
        {
            return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
        }
    };

    QAccessibleInterface* SilentLabelFactory(const QString&, QObject* object)
    {
        auto* label = qobject_cast<QLabel*>(object);
        if (label && label->property(kSilent).toBool())
            return new SilentLabel(label);
        return nullptr;
    }

} // namespace

void SpeakFieldThroughItsLabel(QLineEdit* field, QLabel* unitLabel)
{
    // Installing it again changes nothing.
    QAccessible::installFactory(SilentLabelFactory);
    unitLabel->setProperty(kSilent, true);
    // Qt keeps the first interface it made for an object: the label's own is
    // let go, and the next one asked for is the silent one.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(unitLabel)));
    NameByLabelOnly(field);
}

QString LabelName(const QLineEdit* field, const QString& label, const QString& spokenUnit)
{
    const QString name = label + u" in " + spokenUnit;
    switch (EditBackground(field)) {
    case clCream:
        return name + u", given";
    case clRed:
        return name + u", corrected";
    default:
        return field->text().isEmpty() ? name + u", empty" : name;
    }
}

} // namespace tavrano
