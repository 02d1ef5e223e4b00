// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavrano {

// The languages the pupil asks for, most wanted first, as a desktop program
// reads them from its environment with GNU gettext's rules: the locale of
// messages is LC_ALL, else LC_MESSAGES, else LANG; where it is C or POSIX
// (C.UTF-8 too) or unset, the program speaks English and LANGUAGE is not
// read; otherwise LANGUAGE, a list separated by colons, comes first, then
// that locale. Each is given as written, without its codeset or modifier:
// "de_DE", "fr". Empty for English. (Qt 6.4 reads LANGUAGE also under C,
// and takes LANGUAGE for the name of the system locale under C.UTF-8.)
using Environment = std::function<QByteArray(const char* name)>;
QStringList MessageLanguages(const Environment& environment);

// The shipped language that the list asks for, as its file names it ("de"),
// or empty for the program's own English: the first entry that names
// English, or a shipped language (as "de_AT" or "de"), decides.
QString ChosenLanguage(const QStringList& wanted, const QStringList& shipped);

// The languages the program ships a translation of: "de", "es", "fr".
QStringList ShippedLanguages();

// Has the logic's texts translated by the translators installed in Qt.
void TranslateLogicWithQt();

// Puts the program's texts, the logic's too, and Qt's own (the standard
// buttons, a line edit's menu) into the language, which must be shipped, or
// leaves them in English for an empty one. QLocale() then names that
// language, which Qt's accessibility bridge gives the screen reader, while
// the number format stays the user's locale's. Call it before the window is
// made. A language used before is put away.
void UseLanguage(const QString& language);

// The language chosen from this process's environment, put to use.
void FollowMessageLanguage();

} // namespace tavrano
