// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <utility>

namespace tavrano {

namespace {

    // Where the build puts the program's .qm files, in its resources.
    const QString kResourceFolder = QStringLiteral(":/i18n");

    // "de_DE.UTF-8@euro" is written "de_DE".
    QString WithoutCodeset(const QString& locale)
    {
        qsizetype end = locale.size();
        for (QChar stop : { u'.', u'@' }) {
            const qsizetype at = locale.indexOf(stop);
            if (at >= 0)
                end = qMin(end, at);
        }
        return locale.left(end);
    }

    bool IsCLocale(const QString& locale)
    {
        return locale.isEmpty() || locale == u"C" || locale == u"POSIX";
    }

    // The translators in use, which the next language replaces.
    QList<QPointer<QTranslator>>& Installed()
    {
        static QList<QPointer<QTranslator>> installed;
        return installed;
    }

    // Installs a translator that has loaded its file, or drops one that has not.
    void InstallLoaded(QTranslator* translator, bool loaded)
    {
        if (!loaded) {
            delete translator;
            return;
        }
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator);
        Installed().append(translator);
    }

    // QLocale() speaks the language shown, and keeps the territory of the
    // user's locale where it has one of that language. The number format is
    // read from QLocale::system(), which this leaves alone.
    void NameTheLanguage(QLocale::Language language)
    {
        const QLocale current;
        // The C locale is English already.
        if (current.language() == language
            || (language == QLocale::English && current.language() == QLocale::C))
            return;
        QLocale named(language, current.territory());
        if (named.language() != language)
            named = QLocale(language);
        QLocale::setDefault(named);
    }

} // namespace

QStringList MessageLanguages(const Environment& environment)
{
    QString locale;
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = QString::fromLocal8Bit(environment(name));
        if (!locale.isEmpty())
            break;
    }
    locale = WithoutCodeset(locale);
    if (IsCLocale(locale))
        return {};
    QStringList languages;
    for (const QString& entry :
        QString::fromLocal8Bit(environment("LANGUAGE")).split(u':', Qt::SkipEmptyParts))
        languages.append(WithoutCodeset(entry));
    languages.append(locale);
    languages.removeAll(QString());
    return languages;
}

QString ChosenLanguage(const QStringList& wanted, const QStringList& shipped)
{
    for (const QString& entry : wanted) {
        const QString language = entry.section(u'_', 0, 0);
        if (language == u"en" || IsCLocale(language))
            return {};
        if (shipped.contains(entry))
            return entry;
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QStringList ShippedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(kResourceFolder).entryList({ QStringLiteral("tavrano_*.qm") }))
        languages.append(file.mid(8, file.size() - 11));
    return languages;
}

void TranslateLogicWithQt()
{
    SetTranslator([](const char* context, const char* text, const char* disambiguation, int n) {
        return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
    });
}

void UseLanguage(const QString& language)
{
    TranslateLogicWithQt();
    for (const QPointer<QTranslator>& translator : std::exchange(Installed(), {}))
        delete translator.data();
    if (language.isEmpty()) {
        NameTheLanguage(QLocale::English);
        return;
    }
    auto* program = new QTranslator;
    InstallLoaded(program, program->load(QStringLiteral("tavrano_") + language, kResourceFolder));
    // Qt's own texts, where Debian's qt6-translations-l10n is installed.
    auto* qt = new QTranslator;
    InstallLoaded(qt,
        qt->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    NameTheLanguage(QLocale(language).language());
}

void FollowMessageLanguage()
{
    const QStringList wanted = MessageLanguages([](const char* name) { return qgetenv(name); });
    UseLanguage(ChosenLanguage(wanted, ShippedLanguages()));
}

} // namespace tavrano
