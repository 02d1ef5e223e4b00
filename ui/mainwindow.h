// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise.h"
#include "exerciseview.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace Ui {
class TfMain;
}

namespace tavrano {
class Announcer;
class SettledFocus;
class UnreadableAnswer;
class FieldDescriptions;
} // namespace tavrano

// The program's one window: the fields, labels, main button and menu of the
// stored layout, and the exercise that runs on them.
class TfMain : public QMainWindow, public tavrano::ExerciseView {
    Q_OBJECT

public:
    // Scaled to the density of the screen it opens on; the exercise's random
    // source is seeded with the seed.
    explicit TfMain(uint32_t seed, QWidget* parent = nullptr);
    ~TfMain() override;

    tavrano::Exercise& controller() { return controller_; }

    void SetFieldText(tavrano::Field field, const std::string& text) override;
    std::string GetFieldText(tavrano::Field field) const override;
    void SetFieldReadOnly(tavrano::Field field, bool readOnly) override;
    void SetFieldTabStop(tavrano::Field field, bool tabStop) override;
    void SetFieldColor(tavrano::Field field, tavrano::TColor color) override;
    void FocusField(tavrano::Field field) override;
    void SetFieldSolution(
        tavrano::Field field, const std::string& written, const std::string& spoken) override;

    std::string GetButtonCaption() const override;
    void SetButtonCaption(const std::string& caption) override;
    void SetButtonEnabled(bool enabled) override;

    void Announce(const std::string& text, tavrano::News news) override;
    void ShowInformation(const std::string& caption, const std::string& text) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
        const std::string& defaultText) override;

protected:
    // The user's number format and the desktop's theme are followed while
    // the program runs.
    void changeEvent(QEvent* event) override;

private:
    // Scales the layout to the screen's density, fits it and places the
    // window, then follows the density of the screen it is on.
    void ScaleToScreen();
    // Scales and fits the layout to the screen's density now; returns the
    // content area's width.
    int ApplyScale();
    // Scales anew where the screen's density has changed.
    void Rescale();
    void LabelFieldsWithTheirUnits();
    size_t FieldOf(const QLineEdit* edit) const;
    // The unit of the field's quantity in words, as the unit of measure or as
    // said after the value the field holds; empty for the evaluation line.
    QString SpokenUnitOf(const QLineEdit* edit, bool afterValue) const;
    void FollowTheme();
    void WireEvents();
    QLineEdit* Edit(tavrano::Field field) const;
    // After the error box of an answer that cannot be read: the pupil is
    // taken to the field, and hears which it is and what it holds.
    void TakeToUnreadable(const tavrano::UnreadableAnswer& failure);
    // What the field's colour tells, then how its correct value is worked out.
    void DescribeField(tavrano::Field field);

    std::unique_ptr<Ui::TfMain> ui_;
    std::array<QLineEdit*, 11> edits_ {};
    tavrano::Announcer* announcer_ = nullptr;
    tavrano::SettledFocus* settled_ = nullptr;
    tavrano::FieldDescriptions* descriptions_ = nullptr;
    // The unit label of each quantity's field, which says to the screen
    // reader what the field holds.
    std::array<QLabel*, 11> unitLabels_ {};
    tavrano::FieldDescriptions* markers_ = nullptr;
    // The factor the layout is scaled by, from the design density.
    double scale_ = 0;
    tavrano::Exercise controller_;
};
