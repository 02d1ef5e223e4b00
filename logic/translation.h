// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrano {

// The logic's texts reach the pupil's language through the window's
// translator, which the window installs here; the logic itself knows only its
// English. Qt's lupdate reads Translate as Qt's own translate() and
// TAVRANO_TRANSLATE_NOOP as QT_TRANSLATE_NOOP (see translations/README.md),
// so that every text the logic says is in the translators' files.

// A text of a table, marked for the translator's tools, and translated where
// it is used, with Translate and the same context.
#define TAVRANO_TRANSLATE_NOOP(context, text) text

// The text in the pupil's language, or as it is where the translator has no
// translation. A text with "%n" is counted: n chooses its plural form and
// takes the place of "%n".
std::string Translate(
    const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);

// What the window provides: the same arguments, the translation or the text;
// it may leave "%n" for Translate to fill. An empty one takes every text as it is.
using Translator = std::function<std::string(
    const char* context, const char* text, const char* disambiguation, int n)>;
void SetTranslator(Translator translator);

// The pattern with "%1" to "%9" replaced by the arguments in that order, so
// that a translation may put them where its language wants them. A "%" before
// anything else stays as it is, as in "70%".
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace tavrano
