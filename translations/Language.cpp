/*
 * Converts a language between its list index, two-letter code and display name, and switches the
 * application's translators to a chosen one. The code links these parts, as it is matched against
 * locale names and also completes the names of the .qm files. Translations owns up to three
 * installed translators and a flag for each; a switch first removes the old ones, then loads and
 * installs the new. Slovak is the fallback, being the language of most source texts.
 */
#include "translations/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace trq::translations {

namespace {

// Where the build embeds the program's .qm files.
const QString kProgramTranslations = QStringLiteral(":/i18n");

}  // namespace

Language languageOfIndex(int index) {
    if (index < 0 || index >= kLanguageCount) return Language::Slovak;
    return kLanguages[index];
}

// The cast inverts languageOfIndex() only while kLanguages lists the languages in the order of
// their enum values.
int languageIndex(Language language) { return static_cast<int>(language); }

QString languageCode(Language language) {
    switch (language) {
        case Language::Czech:
            return QStringLiteral("cs");
        case Language::English:
            return QStringLiteral("en");
        case Language::Slovak:
            break;
    }
    return QStringLiteral("sk");
}

std::optional<Language> languageOfCode(QStringView code) {
    for (const Language language : kLanguages) {
        if (code == languageCode(language)) return language;
    }
    return std::nullopt;
}

std::optional<Language> languageOfLocaleName(QStringView name) {
    // language[_territory][.codeset][@modifier]
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter()) ++end;
    // "sk_SK.UTF-8" stops at the underscore and gives "sk"; "C" becomes "c", and like an empty
    // name it matches no language.
    return languageOfCode(name.left(end).toString().toLower());
}

QString languageName(Language language) {
    switch (language) {
        case Language::Czech:
            return QStringLiteral("Česky");
        case Language::English:
            return QStringLiteral("English");
        case Language::Slovak:
            break;
    }
    return QStringLiteral("Slovensky");
}

Translations::Translations(QtTexts qtTexts) : qtTexts_(qtTexts) {}

Translations::~Translations() { remove(); }

void Translations::install(Language language) {
    remove();
    language_ = language;
    const QString code = languageCode(language);
    if (program_.load(QStringLiteral("trq61_") + code, kProgramTranslations)) {
        programInstalled_ = QCoreApplication::installTranslator(&program_);
    }
    // Qt's own source texts are English, so English needs no file for them.
    if (qtTexts_ == QtTexts::Translated && language != Language::English &&
        qt_.load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    }
    // Searched before Qt's own, but holds only what that lacks.
    if (qtInstalled_ && qtGaps_.load(QStringLiteral("qtbase_gaps_") + code, kProgramTranslations)) {
        // Qt searches the translator installed last first, which is why this one follows qt_.
        qtGapsInstalled_ = QCoreApplication::installTranslator(&qtGaps_);
    }
    // With nothing to install or remove, the widgets would not hear of the change.
    if (!programInstalled_ && !qtInstalled_ && QCoreApplication::instance() != nullptr) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

// With no translator left, the lookups return the source texts, so those marked with trEnglish
// appear in English among the Slovak ones. If nothing was installed before, no language change
// event is sent, unlike in install().
void Translations::installSourceTexts() {
    remove();
    language_ = Language::Slovak;
}

void Translations::remove() {
    // After the application object, its list of translators is gone.
    if (QCoreApplication::instance() == nullptr) return;
    // The flags limit removal to what was really installed, so a second call, such as the
    // destructor's, does nothing more.
    if (programInstalled_) QCoreApplication::removeTranslator(&program_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
    if (qtGapsInstalled_) QCoreApplication::removeTranslator(&qtGaps_);
    programInstalled_ = qtInstalled_ = qtGapsInstalled_ = false;
}

}  // namespace trq::translations
