// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window for the exercise that keeps only its current state, never a log
// of calls, so that it can run through any number of questions.

#include "exerciseview.h"

#include <array>
#include <optional>
#include <string>

namespace tavrano::soak {

// The exercise's calls on the view write into one plain value, WindowState, and its getters read
// back from that same value, so the exercise sees what it set last. Copies of the value compare
// with ==, which goes through each field's members as well as the focus and the button. The
// message count, the last message and the prepared answer lie outside it and do not affect that
// comparison.
struct FieldState {
    std::string text;
    bool readOnly = false;
    bool tabStop = true;
    TColor color = clDefault;
    std::string solution;
    bool operator==(const FieldState&) const = default;
};

struct WindowState {
    // Indexing by Field is unchecked, so each Field value must stay below 11.
    std::array<FieldState, 11> fields = MakeFields();
    // Empty until the first FocusField; nothing here empties it again.
    std::optional<Field> focus;
    std::string caption = "Start";
    bool enabled = true;
    bool operator==(const WindowState&) const = default;

    FieldState& operator[](Field field) { return fields[size_t(field)]; }
    const FieldState& operator[](Field field) const { return fields[size_t(field)]; }

private:
    // The mass starts read-only and out of the tab order, unlike the other ten fields.
    static std::array<FieldState, 11> MakeFields()
    {
        std::array<FieldState, 11> fields;
        fields[size_t(Field::edMass)].readOnly = true;
        fields[size_t(Field::edMass)].tabStop = false;
        return fields;
    }
};

class WindowStateView : public ExerciseView {
public:
    WindowState window;
    int informationCount = 0;
    std::string lastInformation;
    // What the next AskText returns; nothing is the Cancel button.
    std::optional<std::string> nextAnswer;

    void SetFieldText(Field field, const std::string& text) override { window[field].text = text; }
    std::string GetFieldText(Field field) const override { return window[field].text; }
    void SetFieldReadOnly(Field field, bool readOnly) override
    {
        window[field].readOnly = readOnly;
    }
    void SetFieldTabStop(Field field, bool tabStop) override { window[field].tabStop = tabStop; }
    void SetFieldColor(Field field, TColor color) override { window[field].color = color; }
    void FocusField(Field field) override { window.focus = field; }
    // The unnamed last argument is dropped, so states that differ only in it compare equal.
    void SetFieldSolution(Field field, const std::string& written, const std::string&) override
    {
        window[field].solution = written;
    }
    std::string GetButtonCaption() const override { return window.caption; }
    void SetButtonCaption(const std::string& caption) override { window.caption = caption; }
    void SetButtonEnabled(bool enabled) override { window.enabled = enabled; }

    void Announce(const std::string&, News) override { }
    void ShowInformation(const std::string&, const std::string& text) override
    {
        // Tells a repeated message from none: the same text twice leaves lastInformation as it
        // was, but the count goes from 1 to 2.
        ++informationCount;
        lastInformation = text;
    }
    std::optional<std::string> AskText(
        const std::string&, const std::string&, const std::string&) override
    {
        // The answer is not used up: each call returns it until it is set anew.
        return nextAnswer;
    }
};

} // namespace tavrano::soak
