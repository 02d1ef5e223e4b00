// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

class QObject;

namespace tavrano {

// The stored layout carries its design values as dynamic properties. One that
// is missing, or that holds no usable value, is a fault of the build: it
// throws std::logic_error naming the object and the property, rather than
// letting a zero reach the scaling.

// A whole number greater than zero.
int DesignNumber(const QObject& object, const char* name);

// A size with both sides greater than zero.
QSize DesignSize(const QObject& object, const char* name);

// A point.
QPoint DesignPoint(const QObject& object, const char* name);

} // namespace tavrano
