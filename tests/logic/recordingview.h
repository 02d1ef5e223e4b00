// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A view that keeps the window's state in memory and records every call the
// exercise makes, in order, as one line each: "text edRadius 12",
// "color edRadius red", "readonly edMass 1", "focus edRadius", "get edForceC",
// "solution edForceC F = m·a = ...",
// "caption Answer", "enabled 0", "info Tavrano|...", "ask Tavrano|...|10".
// What is announced goes to a list of its own, and what it tells to another,
// so that the record of the window's changes stays as it is.

#include "exerciseview.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrano::testing {

inline constexpr std::array<const char*, 11> kFieldNames {
    "edRadius",
    "edCircumference",
    "edVelocityA",
    "edVelocityT",
    "edPeriod",
    "edFrequency",
    "edMass",
    "edAcceleration",
    "edForceC",
    "edEnergy",
    "edEval",
};

inline std::string FieldName(Field field)
{
    return kFieldNames.at(static_cast<size_t>(field));
}

inline std::string ColorName(TColor color)
{
    switch (color) {
    case clDefault:
        return "default";
    case clCream:
        return "cream";
    case clRed:
        return "red";
    default:
        return std::to_string(color);
    }
}

struct FieldState {
    std::string text;
    bool readOnly = false;
    bool tabStop = true;
    TColor color = clDefault;
    std::string solution;
    std::string spokenSolution;
};

class RecordingView : public ExerciseView {
public:
    // Reads are recorded too, so the order of reads and writes can be checked.
    mutable std::vector<std::string> calls;
    std::array<FieldState, 11> fields;
    std::string caption;
    bool enabled = true;
    std::optional<Field> focus;
    std::vector<std::string> announcements;
    std::vector<News> news;
    // What the next AskText returns: nullopt is the user's Cancel.
    std::optional<std::string> askReply;

    FieldState& operator[](Field field) { return fields.at(static_cast<size_t>(field)); }

    // The recorded calls that begin with the given word, e.g. "text".
    std::vector<std::string> Calls(const std::string& kind) const
    {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.compare(0, kind.size() + 1, kind + " ") == 0)
                found.push_back(call);
        return found;
    }

    void SetFieldText(Field field, const std::string& text) override
    {
        Record("text " + FieldName(field) + " " + text);
        (*this)[field].text = text;
    }
    std::string GetFieldText(Field field) const override
    {
        Record("get " + FieldName(field));
        return fields.at(static_cast<size_t>(field)).text;
    }
    void SetFieldReadOnly(Field field, bool readOnly) override
    {
        Record("readonly " + FieldName(field) + (readOnly ? " 1" : " 0"));
        (*this)[field].readOnly = readOnly;
    }
    void SetFieldTabStop(Field field, bool tabStop) override
    {
        Record("tabstop " + FieldName(field) + (tabStop ? " 1" : " 0"));
        (*this)[field].tabStop = tabStop;
    }
    void SetFieldColor(Field field, TColor color) override
    {
        Record("color " + FieldName(field) + " " + ColorName(color));
        (*this)[field].color = color;
    }
    void FocusField(Field field) override
    {
        Record("focus " + FieldName(field));
        focus = field;
    }
    // The spoken form goes to a field of its own, so that the record stays
    // as it is.
    void SetFieldSolution(
        Field field, const std::string& written, const std::string& spoken) override
    {
        Record("solution " + FieldName(field) + " " + written);
        (*this)[field].solution = written;
        (*this)[field].spokenSolution = spoken;
    }
    std::string GetButtonCaption() const override
    {
        Record("getcaption");
        return caption;
    }
    void SetButtonCaption(const std::string& text) override
    {
        Record("caption " + text);
        caption = text;
    }
    void SetButtonEnabled(bool flag) override
    {
        Record(flag ? "enabled 1" : "enabled 0");
        enabled = flag;
    }
    void Announce(const std::string& text, News kind) override
    {
        announcements.push_back(text);
        news.push_back(kind);
    }
    void ShowInformation(const std::string& title, const std::string& text) override
    {
        Record("info " + title + "|" + text);
    }
    std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
        const std::string& defaultText) override
    {
        Record("ask " + title + "|" + prompt + "|" + defaultText);
        return askReply;
    }

private:
    void Record(std::string call) const { calls.push_back(std::move(call)); }
};

} // namespace tavrano::testing
