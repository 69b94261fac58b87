#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "core/phrase.h"

namespace cw {

// The languages the program's texts are translated into, as their files are named.
const QStringList& TranslatedLanguages();

// The first of the desktop's languages, in its order of preference, that the program speaks:
// "" for English (the source texts), else one of TranslatedLanguages(). English or C met first
// wins, so LANGUAGE=en gives the English program whatever the rest of the locale says. Only
// Brazilian Portuguese is Portuguese here: a pt_PT desktop reads English.
QString PickLanguage(const QStringList& uiLanguages);

// Where the program's cardwright_<language>.qm files are looked for, in order: beside the
// program (a build folder or a portable copy), then in ../share/cardwright/ where an installed
// program keeps its help.
QStringList TranslationFolders();

// Shows the texts in `language` ("" English): Qt's own texts from Qt's translations, the
// program's from the first of `folders` that has its file. Any earlier choice is undone first;
// under English no file is loaded. False when the program's file for the language is missing,
// and the texts then stay English.
bool UseLanguage(const QString& language, const QStringList& folders = TranslationFolders());

// Picks the desktop's language (QLocale::system().uiLanguages()) and uses it. Called once,
// after the application object is made.
QString UseDesktopLanguage();

// The language in use, "" for English.
QString CurrentLanguage();

// The locale of the texts in use, for dates and numbers that sit in translated sentences, so
// that they follow the language of the sentence rather than LC_TIME.
QLocale TextLocale();

// The phrase in the language in use: its template and each of its parts translated in their
// contexts, the parts filled in one pass.
QString Translated(const Phrase& phrase);

}  // namespace cw
