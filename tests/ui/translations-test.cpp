// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activewindow.h"
#include "announcement.h"
#include "boxdriver.h"
#include "localeformat.h"
#include "mainwindow.h"
#include "quantity.h"
#include "question.h"
#include "translations.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using boxdriver::ModalAnswer;
using boxdriver::SeenBox;

namespace {

// Every window here opens on this one seed, so each language row meets the same first question.
// Look() types into edForceC, so the seed must give a question that leaves that field open to
// typing.
constexpr uint32_t kSeed = 20240611;

using Environment = QMap<QByteArray, QByteArray>;

// "LANG=de_DE.UTF-8 LANGUAGE=fr:de" as an environment.
Environment Parse(const char* settings)
{
    // Settings are split at single spaces, so a value cannot hold one. A name given twice keeps
    // its last value.
    Environment environment;
    for (const QByteArray& setting : QByteArray(settings).split(' ')) {
        const qsizetype equals = setting.indexOf('=');
        // Only the first equals sign divides name from value. A piece without one gives -1 and a
        // piece that starts with one gives 0; both are dropped, so an empty string yields an empty
        // environment.
        if (equals > 0)
            environment[setting.left(equals)] = setting.mid(equals + 1);
    }
    return environment;
}

// Runs both steps of the choice on a made-up environment passed in as a lookup. A variable that is
// not in the map reads as an empty byte array, so unset and empty look alike to
// MessageLanguages(). With "LANG=de_DE.UTF-8 LANGUAGE=it:pt_BR:es" the row below expects "es", the
// first entry of the list that is shipped.
QString Chosen(const char* settings)
{
    const Environment environment = Parse(settings);
    const QStringList wanted = tavrano::MessageLanguages(
        [&](const char* name) { return environment.value(QByteArray(name)); });
    return tavrano::ChosenLanguage(wanted, tavrano::ShippedLanguages());
}

// What a pupil sees first, and what the error box of an unreadable answer
// shows, in the language in use.
struct Seen {
    // caption is read before the first click on the button, askedCaption after it.
    QString menu, title, label, caption, askedCaption;
    QString announcement;
    SeenBox errorBox;
};

// Walks one window through its states, and the order matters: the opening texts are read first,
// then a click presents a question, then an unreadable answer and a second click bring up the
// error box. The language must be set before the call, as the window is built here.
Seen Look()
{
    Seen seen;
    auto window = OpenActiveWindow(kSeed);
    seen.title = window->windowTitle();
    seen.menu = window->menuBar()->actions().value(0)->text();
    seen.label = window->findChild<QLabel*>(u"Label5"_s)->text();
    auto* button = window->findChild<QPushButton*>(u"btExercise"_s);
    seen.caption = button->text();
    QTest::mouseClick(button, Qt::LeftButton);
    seen.askedCaption = button->text();
    // Built from the window's current question, so it has to come after the click that presents
    // one.
    seen.announcement = QString::fromStdString(
        tavrano::QuestionAnnouncement(1, 10, window->controller().CurrentQuestion()));

    QLineEdit* force = EditOf(*window, "edForceC");
    force->setFocus();
    QTest::keyClicks(force, u"1x"_s);
    ModalAnswer errorBox;
    // Armed before the click, because a modal box holds up the code that opened it: the handler
    // has to be in place to read and close it. It reads the box first, since the click on the
    // button ends it.
    errorBox.Arm([&](QWidget* box) {
        seen.errorBox.Read(box);
        QTest::mouseClick(boxdriver::ShownButtons(box).value(0), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // A warning rather than QVERIFY, which returns without a value and so cannot stand in a
    // function that returns Seen. If the box never opened, errorBox stays unread and the
    // comparisons in window() fail.
    if (!errorBox.opened || errorBox.closedByForce)
        qWarning("the error box did not open and close");
    return seen;
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data, and runs init() and
// cleanup() around every row, so no row inherits the language of the one before.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void chosenLanguage_data();
    void chosenLanguage();
    void shipped();
    void window_data();
    void window();
    void numberFormatStaysTheLocales();
};

void TranslationsTest::init()
{
    // Whatever the locale of the test's environment.
    QLocale::setDefault(QLocale::c());
}

void TranslationsTest::cleanup()
{
    // Runs after a failed check too. The default locale is set last, because it follows the
    // language in use, as window() checks.
    tavrano::UseLanguage(QString());
    QLocale::setDefault(QLocale::c());
}

void TranslationsTest::chosenLanguage_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("language");
    const std::pair<const char*, const char*> rows[] = {
        { "LANG=de_DE.UTF-8", "de" },
        { "LANG=de_AT.UTF-8", "de" },
        { "LANG=fr_CA.UTF-8", "fr" },
        { "LANG=es_MX.UTF-8@euro", "es" },
        // LC_ALL before LC_MESSAGES before LANG.
        { "LC_ALL=es_ES.UTF-8 LC_MESSAGES=fr_FR.UTF-8 LANG=de_DE.UTF-8", "es" },
        { "LC_MESSAGES=fr_FR.UTF-8 LANG=de_DE.UTF-8", "fr" },
        { "LANG=en_US.UTF-8 LC_MESSAGES=fr_FR.UTF-8", "fr" },
        // LANGUAGE's list first, and its first shipped or English entry decides.
        { "LANG=de_DE.UTF-8 LANGUAGE=fr:de", "fr" },
        { "LANG=de_DE.UTF-8 LANGUAGE=it:pt_BR:es", "es" },
        { "LANG=de_DE.UTF-8 LANGUAGE=en_GB:de", "" },
        { "LANG=fr_FR.UTF-8 LANGUAGE=it", "fr" },
        // English under C and POSIX, where LANGUAGE is not read.
        { "", "" },
        { "LANG=C LANGUAGE=de", "" },
        { "LC_ALL=C.UTF-8 LANGUAGE=de", "" },
        { "LANG=POSIX", "" },
        { "LC_ALL=C LANG=de_DE.UTF-8", "" },
        { "LANG=en_US.UTF-8", "" },
        { "LANG=it_IT.UTF-8", "" },
    };
    // The settings double as the row's name, so a failure shows the environment that caused it;
    // the row with no settings gets a readable name instead.
    for (const auto& [settings, language] : rows)
        QTest::newRow(*settings ? settings : "nothing set")
            << QString::fromLatin1(settings) << QString::fromLatin1(language);
}

void TranslationsTest::chosenLanguage()
{
    QFETCH(QString, settings);
    QFETCH(QString, language);
    // The temporary byte array lives until the whole comparison is done, so the pointer stays
    // valid while Parse() copies from it.
    QCOMPARE(Chosen(settings.toLatin1().constData()), language);
}

// The order counts as well as the content. A newly shipped language fails here until it is added
// to the list.
void TranslationsTest::shipped()
{
    QCOMPARE(tavrano::ShippedLanguages(), (QStringList { u"de"_s, u"es"_s, u"fr"_s }));
}

// window() fetches these columns by name, so a name or type changed here must change there too.
// The announcement has only its start in the table, as the values that follow depend on the
// question.
void TranslationsTest::window_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("askedCaption");
    QTest::addColumn<QString>("announcementStart");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QLocale::Language>("localeLanguage");
    // The program's own English, byte for byte, under C.
    QTest::newRow("English") << QString() << u"Exercise"_s << u"Angular velocity"_s << u"Start"_s
                             << u"Answer"_s << u"Question 1 of 10. Given "_s
                             << u"\"1x\" is an invalid float.\n\nPress OK to ignore and risk data "
                                u"corruption.\nPress Abort to kill the program."_s
                             << QStringList { u"&OK"_s, u"Abort"_s } << QLocale::C;
    // The caption "Start" is the same as in English, so this row is told apart by its other texts.
    QTest::newRow("German") << u"de"_s << u"Übung"_s << u"Winkelgeschwindigkeit"_s << u"Start"_s
                            << u"Antworten"_s << u"Frage 1 von 10. Gegeben: "_s
                            << u"\"1x\" ist keine gültige Zahl.\n\nDrücke OK, um den Fehler zu "
                               u"übergehen und Datenverlust zu riskieren.\nDrücke Beenden, um das "
                               u"Programm zu beenden."_s
                            << QStringList { u"&OK"_s, u"Beenden"_s } << QLocale::German;
    QTest::newRow("French") << u"fr"_s << u"Exercice"_s << u"Vitesse angulaire"_s << u"Démarrer"_s
                            << u"Répondre"_s << u"Question 1 sur 10. Données : "_s
                            << u"\"1x\" n’est pas un nombre valide.\n\nAppuie sur OK pour ignorer "
                               u"l’erreur au risque de corrompre les données.\nAppuie sur "
                               u"Abandonner pour arrêter le programme."_s
                            << QStringList { u"&OK"_s, u"Abandonner"_s } << QLocale::French;
    // The only row whose OK button is itself translated, so both the error text and the button
    // list say Aceptar.
    QTest::newRow("Spanish") << u"es"_s << u"Ejercicio"_s << u"Velocidad angular"_s << u"Empezar"_s
                             << u"Responder"_s << u"Pregunta 1 de 10. Datos: "_s
                             << u"\"1x\" no es un número válido.\n\nPulsa Aceptar para ignorar el "
                                u"error y arriesgarte a dañar los datos.\nPulsa Abortar para "
                                u"terminar el programa."_s
                             << QStringList { u"&Aceptar"_s, u"Abortar"_s } << QLocale::Spanish;
}

void TranslationsTest::window()
{
    QFETCH(QString, language);
    // Set before Look(), which reads each text once from a window it opens itself.
    tavrano::UseLanguage(language);
    const Seen seen = Look();
    QTEST(seen.menu, "menu");
    QCOMPARE(seen.title, u"Tavrano"_s);
    QTEST(seen.label, "label");
    QTEST(seen.caption, "caption");
    // The state is read back from the translated caption: Start presented
    // a question.
    QTEST(seen.askedCaption, "askedCaption");
    QFETCH(QString, announcementStart);
    QVERIFY2(seen.announcement.startsWith(announcementStart), qPrintable(seen.announcement));
    QTEST(seen.errorBox.text, "errorText");
    QTEST(seen.errorBox.buttons, "buttons");
    // What Qt's accessibility bridge reports as the program's language.
    QTEST(QLocale().language(), "localeLanguage");
}

// Number format and language are separate settings: the test changes one while the other stays, in
// both directions.
void TranslationsTest::numberFormatStaysTheLocales()
{
    // A German window on a desktop whose numbers have a point: the numbers
    // and their speech keep the point, the words are German.
    const tavrano::NumberFormat before = tavrano::CurrentNumberFormat();
    // Set before the language, so that the next check shows UseLanguage() leaving the decimal
    // separator alone.
    tavrano::SetNumberFormat(tavrano::NumberFormatOf(QLocale(u"en_US"_s)));
    tavrano::UseLanguage(u"de"_s);
    QCOMPARE(tavrano::CurrentNumberFormat().decimalSeparator, '.');
    // The decimals are spoken digit by digit: "0.05" becomes 0, the word for the separator, then 0
    // and 5, then the unit.
    QCOMPARE(QString::fromStdString(tavrano::SpokenValue(tavrano::Field::edFrequency, "0.05")),
        u"0 Punkt 0 5 Hertz"_s);
    // Now the format changes under a language already in use, and the spoken separator turns from
    // Punkt to Komma.
    tavrano::SetNumberFormat(tavrano::NumberFormatOf(QLocale(u"de_DE"_s)));
    QCOMPARE(QString::fromStdString(tavrano::SpokenValue(tavrano::Field::edFrequency, "0,05")),
        u"0 Komma 0 5 Hertz"_s);
    // The point in "106.81" is not the separator of the German format. The announcement spells the
    // text out character by character, then offers the same number with a comma.
    QCOMPARE(QString::fromStdString(
                 tavrano::UnreadableAnswerAnnouncement(tavrano::Field::edForceC, "106.81")),
        u"Zentripetalkraft kann nicht als Zahl gelesen werden. Der Text ist 1, 0, 6, Punkt, 8, "
        u"1. Tippe ein Komma als Dezimaltrennzeichen: 106 Komma 8 1."_s);
    // cleanup() resets the language and the locale but not the number format, so the test puts it
    // back itself.
    tavrano::SetNumberFormat(before);
}

// Creates the application object that the widgets need, then runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TranslationsTest)
#include "translations-test.moc"
