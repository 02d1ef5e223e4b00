// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrano {

// The window's single-line fields, as the exercise addresses them.
enum class Field {
    edRadius,
    edCircumference,
    edVelocityA,
    edVelocityT,
    edPeriod,
    edFrequency,
    edMass,
    edAcceleration,
    edForceC,
    edEnergy,
    edEval,
};

// Background colours as platform colour values: red in the lowest byte, then
// green, then blue; clDefault names the field's normal colour.
using TColor = uint32_t;
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clRed = 0x0000FF;

// What an announcement tells, which decides whether a later one makes it
// stale: a quick press that moves the exercise on makes a Prompt stale, since
// the pupil has acted on it, but not the Outcome of the press before, which
// is still news.
enum class News {
    Outcome, // what the last act did: a verdict, the count chosen, a failed answer
    Prompt, // what the window waits for now: a question, a new exercise
};

// What the exercise needs of its window. Texts are UTF-8.
class ExerciseView {
public:
    virtual ~ExerciseView() = default;

    virtual void SetFieldText(Field field, const std::string& text) = 0;
    virtual std::string GetFieldText(Field field) const = 0;
    virtual void SetFieldReadOnly(Field field, bool readOnly) = 0;
    virtual void SetFieldTabStop(Field field, bool tabStop) = 0;
    virtual void SetFieldColor(Field field, TColor color) = 0;
    virtual void FocusField(Field field) = 0;
    // How the correct value shown in a wrong field is worked out, as written
    // and in words for a screen reader; the empty texts remove it.
    virtual void SetFieldSolution(
        Field field, const std::string& written, const std::string& spoken)
        = 0;

    virtual std::string GetButtonCaption() const = 0;
    virtual void SetButtonCaption(const std::string& caption) = 0;
    virtual void SetButtonEnabled(bool enabled) = 0;

    // Says the text to a screen reader's user without moving the focus; a
    // window without assistive technology ignores it. The exercise also calls
    // it as soon as AskText or ShowInformation has returned, while the window
    // may still be taking its focus back.
    virtual void Announce(const std::string& text, News news) = 0;

    // A modal information box; returns when the user has closed it.
    virtual void ShowInformation(const std::string& caption, const std::string& text) = 0;
    // A modal one-line input dialog: the text after OK, nothing after Cancel.
    virtual std::optional<std::string> AskText(
        const std::string& caption, const std::string& prompt, const std::string& defaultText)
        = 0;
};

} // namespace tavrano
