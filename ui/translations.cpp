/*
 * Chooses a language the program has texts for, loads its translators and turns phrases into text.
 * One static record holds the language and both translators, and only UseLanguage changes it;
 * CurrentLanguage and TextLocale read it. Translated looks phrases up through the translators
 * installed at that moment, so text made before a switch stays in the old language.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace cw {

namespace {

struct Loaded {
    QString language;
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<QTranslator> program;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

QStringList TranslationFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir::cleanPath(program + "/../share/cardwright")};
}

const QStringList& TranslatedLanguages() {
    static const QStringList languages{"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"};
    return languages;
}

QString PickLanguage(const QStringList& uiLanguages) {
    for (QString wanted : uiLanguages) {
        wanted.replace('-', '_');
        // "de_DE.UTF-8" and "sr_RS@latin" name the language before the dot or the at sign.
        wanted = wanted.section('.', 0, 0).section('@', 0, 0);
        const QString language = wanted.section('_', 0, 0).toLower();
        if (language == "en" || language == "c" || language == "posix") return "";
        // Portuguese without BR as its second piece is passed over and the search goes on:
        // {"pt-PT", "de-DE"} gives "de".
        if (language == "pt") {
            if (wanted.section('_', 1, 1).toUpper() == "BR") return "pt_BR";
            continue;
        }
        if (TranslatedLanguages().contains(language)) return language;
    }
    return "";
}

bool UseLanguage(const QString& language, const QStringList& folders) {
    Loaded& loaded = Current();
    Remove(loaded.program);
    Remove(loaded.qt);
    loaded.language.clear();
    if (language.isEmpty()) return true;

    // Loaded before Qt's translator is looked for, so that a missing file returns with nothing
    // installed and the language still empty.
    auto program = std::make_unique<QTranslator>();
    bool found = false;
    for (const QString& folder : folders) {
        if (program->load("cardwright_" + language, folder)) {
            found = true;
            break;
        }
    }
    if (!found) return false;
    // Qt's standard buttons and dialogs; without its file they stay English, the rest does not.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        loaded.qt = std::move(qt);
    }
    // Installed last because Qt asks the newest translator first: the program's own wording wins
    // over Qt's for the same text.
    QCoreApplication::installTranslator(program.get());
    loaded.program = std::move(program);
    loaded.language = language;
    return true;
}

QString UseDesktopLanguage() {
    const QString language = PickLanguage(QLocale::system().uiLanguages());
    UseLanguage(language);
    // Not the picked language: this is "" when its file could not be loaded.
    return CurrentLanguage();
}

QString CurrentLanguage() {
    return Current().language;
}

QString Translated(const Phrase& phrase) {
    QString text = phrase.context ? QCoreApplication::translate(phrase.context, phrase.text.c_str(),
                                                                nullptr, phrase.count)
                                  : QString::fromStdString(phrase.text);
    if (!phrase.parts.empty()) {
        QStringList parts;
        for (const Phrase& part : phrase.parts) parts << Translated(part);
        QString filled;
        filled.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The digit after the sign, less one: "%2 of %1" with the parts A and B gives "B of
            // A". A sign at the very end gives -1, and "%3" with two parts stays as written.
            // Filled text is not scanned again, so a "%1" inside a part survives.
            const qsizetype index = i + 1 < text.size() ? text[i + 1].unicode() - '1' : -1;
            if (text[i] == '%' && index >= 0 && index < 9 && index < parts.size()) {
                filled += parts[index];
                ++i;
            } else {
                filled += text[i];
            }
        }
        text = filled;
    }
    // Done after filling, so that a part that opens the text is capitalised too.
    if (phrase.capital && !text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QLocale TextLocale() {
    const QString language = CurrentLanguage();
    return language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                              : QLocale(language);
}

}  // namespace cw
