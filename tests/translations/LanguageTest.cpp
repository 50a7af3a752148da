/*
 * Checks the texts the program makes in each language, and the choice of a language from an index,
 * a locale name or the environment. The first tests install one language after another through the
 * fixture's translations object and then ask for report words, event texts or a status view, so
 * each text has to be fetched after the install it belongs to. Report words and event texts are
 * held in tables indexed by languageIndex(). The last two tests need no application object and
 * compare plain results with tables.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "TransferTestSupport.h"
#include "cli/JsonOutput.h"
#include "cli/LanguageChoice.h"
#include "device/StatusFrame.h"
#include "settings/Cp1250.h"
#include "settings/SettingsStore.h"
#include "transfer/EventLog.h"
#include "transfer/WriteFrames.h"
#include "translations/Language.h"

namespace trq::translations {
namespace {

using transfer::testing::Block;
using transfer::testing::textBlock;

// The translators need the application object; one for the whole test program.
class Languages : public ::testing::Test {
  protected:
    // Qt allows one application object at a time, so none is built when one exists.
    // QCoreApplication goes on using argc and argv, which must live as long as it does; hence all
    // of them are static.
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_translations";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
    }

    Translations translations_{Translations::QtTexts::English};
};

// Today's report words, and their Czech and English lists.
const QStringList kReportWords[kLanguageCount] = {
    {"Signal", "Napatie", "Datum a cas", "Restart", "Zopnuty", "Rozopnuty", "Vstup", "Vystup",
     "Nabeh napajacieho napatia", "Nizke napajacie napatie", "Vysoke napajacie napatie",
     "Zachytene rusenie GSM/LTE", "Zmena konfiguracie",
     QString::fromUtf8("Nesprávny formát čísla")},
    {"Signal", "Napeti", "Datum a cas", "Restart", "Sepnuty", "Rozepnuty", "Vstup", "Vystup",
     "Nabeh napajeciho napeti", "Nizke napajeci napeti", "Vysoke napajeci napeti",
     "Zachycene ruseni GSM/LTE", "Zmena konfigurace", "Nespravny format cisla"},
    {"Signal", "Voltage", "Date and time", "Restart", "Closed", "Open", "Input", "Output",
     "Supply voltage restored", "Low supply voltage", "High supply voltage",
     "GSM/LTE jamming detected", "Configuration changed", "Wrong number format"},
};

// Follows the words from reportWords() into the frames of a write, so a change of language must
// reach both the list and the bytes sent. The last Slovak word has accents, which covers the
// encoding as well.
TEST_F(Languages, AWriteSendsTheReportWordsOfTheCurrentLanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(languageCode(language).toStdString());
        translations_.install(language);
        EXPECT_EQ(transfer::reportWords(), kReportWords[languageIndex(language)]);

        settings::SettingsStore settings;
        const std::vector<transfer::BlockFrame> frames = transfer::buildWriteFrames(settings);
        ASSERT_EQ(frames.size(), std::size_t{transfer::kWriteFrameCount});
        // Two blocks per word from 3584 on, the word cut to 32 bytes and padded with zeros.
        std::map<quint16, Block> sent;
        for (const transfer::BlockFrame& frame : frames) {
            std::copy(frame.data().begin(), frame.data().end(), sent[frame.address()].begin());
        }
        for (int word = 0; word < transfer::kReportWordCount; ++word) {
            const QString text = kReportWords[languageIndex(language)][word];
            // Word 8 in Slovak begins at 3584 + 2 * 8 * 16 = 3840: that block takes "Nabeh
            // napajacieh", and the one at 3856 takes "o napatia" and seven zero bytes. Characters
            // can be counted as bytes because code page 1250 has one byte for each.
            const int address = transfer::kReportWordsAddress + 2 * word * transfer::kBlockSize;
            EXPECT_EQ(sent.at(address), textBlock(text.left(16))) << address;
            EXPECT_EQ(sent.at(address + transfer::kBlockSize), textBlock(text.mid(16, 16)))
                << address;
        }
    }
}

// Slovak is left out because its last word, "Nesprávny formát čísla", is not ASCII. In the other
// two a character is one byte, so size() can be held against the slot's size; a longer word would
// be cut in a write.
TEST_F(Languages, TranslatedReportWordsFitTheirSlotsInPlainAscii) {
    for (const Language language : {Language::Czech, Language::English}) {
        translations_.install(language);
        for (const QString& word : transfer::reportWords()) {
            EXPECT_LE(word.size(), transfer::kReportWordSize) << word.toStdString();
            for (const QChar c : word) EXPECT_TRUE(c >= u' ' && c <= u'~') << word.toStdString();
        }
    }
}

// Some codes are checked word for word, then all codes below kEventTextCount for the rules that
// hold for any text: the leading separator, the encoding and no two codes alike.
TEST_F(Languages, EventTextsFollowTheLanguage) {
    const struct {
        int code;
        const char* texts[kLanguageCount];
    } cases[] = {
        {0, {" - Štart TRQ61-7N", " - Start TRQ61-7N", " - TRQ61-7N started"}},
        {2,
         {" - Hlasové volanie \"Zopnutý vstup 1\" neúspešné - hovor neprijatý",
          " - Hlasové volání \"Sepnutý vstup 1\" neúspěšné - hovor nepřijat",
          " - Call on input 1 closes: not answered"}},
        {53,
         {" - Odoslanie SMS \"Rozopnutý vstup 2\" úspešné",
          " - Odeslání SMS \"Rozepnutý vstup 2\" úspěšné", " - SMS on input 2 opens: sent"}},
        {65,
         {" - Výstup 1 zapnutý DTMF kódom", " - Výstup 1 zapnut DTMF kódem",
          " - Output 1 switched on by DTMF code"}},
        {88,
         {" - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla",
          " - Změna tel. čísel přes SMS neúspěšná - nesprávný formát čísla",
          " - Phone numbers not changed by SMS: wrong number format"}},
    };
    const std::array<quint8, transfer::kBlockSize> record{
        0x24, 0x03, 0x15, 0x10, 0x20, 0x30, 0, 0x09, 0x05, 0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF, 0};
    for (const Language language : kLanguages) {
        translations_.install(language);
        for (const auto& c : cases) {
            EXPECT_EQ(transfer::eventText(c.code),
                      QString::fromUtf8(c.texts[languageIndex(language)]))
                << c.code;
        }
        QStringList texts;
        for (int code = 0; code < transfer::kEventTextCount; ++code) {
            const QString text = transfer::eventText(code);
            EXPECT_TRUE(text.startsWith(u" - ")) << code;
            // The log file is code page 1250 in every language.
            EXPECT_TRUE(settings::cp1250::canEncode(text)) << code;
            texts << text;
        }
        // removeDuplicates() returns how many entries it removed, so a translation that gives two
        // events the same words fails here.
        EXPECT_EQ(texts.removeDuplicates(), 0);
        auto event = record;
        // eventLine() must take its code from the last byte of the record: with 0 there, the line
        // has to end with the text of code 0.
        event[15] = 0;
        EXPECT_TRUE(transfer::eventLine(event)->endsWith(transfer::eventText(0)));
    }
}

// The diagnostics speak the language; what trq61ctl's JSON tells of them does not.
TEST_F(Languages, TheSimStateOfTheJsonIsTheDevicesNameInEveryLanguage) {
    device::Frame frame{};
    frame[9] = 1;  // no SIM card
    const struct {
        Language language;
        const char* text;
    } cases[] = {
        {Language::Slovak, "NO SIM"}, {Language::Czech, "BEZ SIM"}, {Language::English, "NO SIM"}};
    for (const auto& c : cases) {
        translations_.install(c.language);
        // Decoded again after each install, since simText is expected in the language in force. In
        // Czech the view says "BEZ SIM" while the JSON built from that same view still says "NO
        // SIM".
        const device::StatusView view = device::decodeStatusFrame(frame);
        EXPECT_EQ(view.simText, QString::fromLatin1(c.text));
        EXPECT_EQ(cli::statusJson({}, view).value(QStringLiteral("sim")), QStringLiteral("NO SIM"));
    }
}

TEST(Language, IndexCodeAndLocale) {
    EXPECT_EQ(languageOfIndex(0), Language::Slovak);
    EXPECT_EQ(languageOfIndex(1), Language::Czech);
    EXPECT_EQ(languageOfIndex(2), Language::English);
    for (const int outOfRange : {-1, 3, 255})
        EXPECT_EQ(languageOfIndex(outOfRange), Language::Slovak);

    // Territory, codeset and modifier make no difference, but the language code has to match as a
    // whole: "csb_PL" starts with "cs" and is still no Czech locale. A name without a supported
    // language gives nullopt, which the caller can tell from a real choice of Slovak.
    const struct {
        const char* locale;
        std::optional<Language> language;
    } cases[] = {
        {"cs_CZ.UTF-8", Language::Czech},
        {"sk_SK", Language::Slovak},
        {"en_GB.UTF-8@euro", Language::English},
        {"en", Language::English},
        {"de_DE.UTF-8", std::nullopt},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"csb_PL", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(languageOfLocaleName(QString::fromLatin1(c.locale)), c.language) << c.locale;
    }
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. The first one set decides even when it
// names no supported language: LC_ALL=C gives nullopt although LC_MESSAGES asks for English.
TEST(Language, TheFirstLocaleVariableSetDecides) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        std::optional<Language> language;
    } cases[] = {
        {"", "", "", std::nullopt},
        {"", "", "cs_CZ.UTF-8", Language::Czech},
        {"", "en_US.UTF-8", "cs_CZ.UTF-8", Language::English},
        {"C", "en_US.UTF-8", "cs_CZ.UTF-8", std::nullopt},
        {"sk_SK.UTF-8", "C", "en_US", Language::Slovak},
    };
    for (const auto& c : cases) {
        // A default constructed environment is empty, so the variables of the machine that runs
        // the test have no influence.
        QProcessEnvironment environment;
        const auto set = [&](const char* name, const char* value) {
            if (*value) environment.insert(QLatin1String(name), QLatin1String(value));
        };
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        EXPECT_EQ(cli::localeLanguage(environment), c.language) << c.all << c.messages << c.lang;
    }
}

}  // namespace
}  // namespace trq::translations
