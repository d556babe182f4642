#pragma once

#include <QString>
#include <QStringList>

// The language the program speaks. Its texts are written in English, which
// is what runs when no translation fits; German and French translations are
// built into the program. The system's language chooses (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as Qt reads them), unless --lang says otherwise for
// one run. Only the texts change: section files, the settings store and
// every number written into a file keep their decimal point.

// The languages --lang takes.
inline const QStringList kProgramLanguages{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")};

// The value of --lang among the arguments ("--lang de" or "--lang=de"), as
// given; empty when there is none. The command line checks it; this only
// finds it, so that the texts of that check are translated already.
QString languageArgument(const QStringList& arguments);

// Installs the program's translation and Qt's own (its standard dialogs)
// for language, or for the system's language when it is empty or not one of
// kProgramLanguages, on the running application. Returns the language of
// the program's texts: "de", "fr" or "en".
QString installTranslations(const QString& language);
