// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;

namespace tavrano {

// Keeps the fields' accessible descriptions up to date, setting each one once
// at the end of the event loop's turn, and only when it changed.
//
// Each set is an event on the accessibility bus, and Orca 43 throws away most
// of its queue, announcements included, when more than 50 events wait: a
// press changes the colour and the worked line of many fields at once.
class FieldDescriptions : public QObject {
    Q_OBJECT

public:
    // What a field's description is now.
    using Describe = std::function<QString(const QLineEdit* edit)>;
    // What was last set for the field, and setting it.
    using Read = std::function<QString(const QLineEdit* edit)>;
    using Set = std::function<void(QLineEdit* edit, const QString& description)>;

    // Keeps the fields' accessible descriptions.
    FieldDescriptions(QObject* parent, Describe describe);
    // Keeps what read and set reach, such as the name of a field's label.
    FieldDescriptions(QObject* parent, Describe describe, Read read, Set set);

    // The field's description may have changed.
    void Changed(QLineEdit* edit);
    // Changes are applied when soon has them applied, not at the end of the
    // turn by a timer of their own.
    void ScheduleBy(std::function<void()> soon) { soon_ = std::move(soon); }
    // Sets what changed; whether anything had.
    bool Apply();

private:
    Describe describe_;
    Read read_;
    Set set_;
    std::function<void()> soon_;
    QList<QPointer<QLineEdit>> changed_;
};

} // namespace tavrano
