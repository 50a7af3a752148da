#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>
#include <optional>

// The program's languages: Slovak, the language its texts are written in (but for those of
// English.h), and the ones translated from it with Qt Linguist.
namespace trq::translations {

// The values are the language index the program settings file keeps.
enum class Language { Slovak = 0, Czech = 1, English = 2 };
inline constexpr int kLanguageCount = 3;
inline constexpr Language kLanguages[kLanguageCount] = {Language::Slovak, Language::Czech,
                                                        Language::English};

// The language of a stored index; Slovak for one out of range.
Language languageOfIndex(int index);
int languageIndex(Language language);

// "sk", "cs" or "en": the language's ISO 639-1 code, as --lang and the .qm files name it.
QString languageCode(Language language);
std::optional<Language> languageOfCode(QStringView code);

// The language of a locale name such as "cs_CZ.UTF-8" or "en"; nullopt for "C", "POSIX" and
// every language the program does not speak.
std::optional<Language> languageOfLocaleName(QStringView name);

// The name the "Jazyk" menu lists, in the language itself: "Slovensky", "Česky", "English".
QString languageName(Language language);

// The translations of one language installed in the application: the program's own (for
// English and Slovak, of the texts written in the other language) and, for a program with
// windows, Qt's (none for English) with the program's own translation of what Qt's lacks. Qt's
// texts stay English when its translation is not installed on the system. Installing another
// language replaces them and sends every widget a LanguageChange event.
class Translations {
  public:
    enum class QtTexts { Translated, English };

    explicit Translations(QtTexts qtTexts = QtTexts::Translated);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    void install(Language language);
    // No translation: the texts as the sources write them, Slovak and English (English.h), and
    // the Slovak report words and event texts.
    void installSourceTexts();
    Language language() const { return language_; }

  private:
    void remove();

    QtTexts qtTexts_;
    Language language_ = Language::Slovak;
    QTranslator program_;
    QTranslator qt_;
    QTranslator qtGaps_;
    bool programInstalled_ = false;
    bool qtInstalled_ = false;
    bool qtGapsInstalled_ = false;
};

}  // namespace trq::translations
