// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/designproperty.h"

#include <QObject>
#include <QVariant>

#include <stdexcept>
#include <string>

namespace tavrano {

namespace {

    [[noreturn]] void Fail(const QObject& object, const char* name, const char* what)
    {
        throw std::logic_error("The layout of \"" + object.objectName().toStdString() + "\" " + what
            + " \"" + name + "\"");
    }

    // The type must match exactly, with no conversion: a double 12.0 or a string "12" is refused
    // where an int is asked for, although QVariant::toInt() would turn either into 12.
    QVariant Stored(const QObject& object, const char* name, QMetaType::Type type)
    {
        const QVariant value = object.property(name);
        // An absent property comes back as an invalid variant. Fail never returns, so the checks
        // below it can rely on a valid value.
        if (!value.isValid())
            Fail(object, name, "lacks the property");
        if (value.metaType().id() != type)
            Fail(object, name, "holds a value of the wrong type in the property");
        return value;
    }

} // namespace

int DesignNumber(const QObject& object, const char* name)
{
    const int number = Stored(object, name, QMetaType::Int).toInt();
    if (number <= 0)
        Fail(object, name, "holds no positive number in the property");
    return number;
}

QSize DesignSize(const QObject& object, const char* name)
{
    const QSize size = Stored(object, name, QMetaType::QSize).toSize();
    // One side is enough to refuse the size: 40 by 0 throws just as 0 by 0 does.
    if (size.width() <= 0 || size.height() <= 0)
        Fail(object, name, "holds an empty size in the property");
    return size;
}

// Only presence and type are checked, since zero and negative coordinates are valid positions.
QPoint DesignPoint(const QObject& object, const char* name)
{
    return Stored(object, name, QMetaType::QPoint).toPoint();
}

} // namespace tavrano
