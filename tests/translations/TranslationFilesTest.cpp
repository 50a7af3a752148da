/*
 * Tests the .ts files in two ways: alone, for finished translations whose placeholders match the
 * source text, and against a fresh lupdate run over the source folders. Compile-time macros supply
 * the files, folders and options as lists joined by '|', which kinds() sorts into three groups.
 * readTs parses both the files of the tree and the fresh one into the same kind of map, so the two
 * sides compare key by key.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <vector>

// The .ts files of the tree against the texts of the sources, as lupdate finds them.
namespace {

struct Message {
    // One text, or each plural form of a text with a count ("%n").
    QStringList translations;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};
using Key = std::pair<QString, QString>;  // context, source text
using Messages = std::map<Key, Message>;

// Remembers the latest context name and source text until a translation element completes the
// message. Two messages with the same context and source share a key, so the later one replaces
// the earlier. A file that can't be opened or parsed fails the test, yet what was read up to then
// is returned.
Messages readTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Messages messages;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"source") {
            source = xml.readElementText();
        } else if (name == u"translation") {
            // Read before the loop below, because the attributes are gone once the reader moves
            // on.
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            QString text;
            QStringList forms;
            // The atEnd test stops the loop on a truncated file, where the closing tag never
            // comes.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == u"translation")) {
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform") {
                    forms << xml.readElementText();
                }
            }
            // With plural forms, text holds just what stood between them and is dropped. Without
            // them even an empty text is kept as one form, so that the test can reject it.
            messages[{context, source}] = {forms.isEmpty() ? QStringList{text} : forms, type};
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Sorted, so a translation may reorder its arguments: "%2 of %1" and "%1: %2" both give %1, %2.
// Repeats count, and "%n" isn't matched.
QStringList placeholders(const QString& text) {
    QStringList found;
    auto matches = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (matches.hasNext()) found << matches.next().captured();
    found.sort();
    return found;
}

QStringList listOf(const char* joined) { return QString::fromUtf8(joined).split(u'|'); }

// The translations of one kind: of every text, of the Slovak ones or of the English ones, with
// the options that make lupdate find exactly those.
struct Kind {
    const char* name;
    QStringList tsFiles;
    QStringList lupdateOptions;
};

// The names are also the keys by which the last test looks its results up.
std::vector<Kind> kinds() {
    return {{"both", listOf(TRQ61_TS_FROM_BOTH), listOf(TRQ61_LUPDATE_BOTH)},
            {"Slovak", listOf(TRQ61_TS_FROM_SLOVAK), listOf(TRQ61_LUPDATE_SLOVAK)},
            {"English", listOf(TRQ61_TS_FROM_ENGLISH), listOf(TRQ61_LUPDATE_ENGLISH)}};
}

// The texts lupdate finds in the sources with the options of a kind.
Messages sourceTexts(const Kind& kind) {
    // Nothing is in the folder yet, so lupdate has no older entries to merge into its result.
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
    // The file comes last because lupdate takes what follows -ts as output files.
    const QStringList arguments =
        listOf(TRQ61_TRANSLATED_FOLDERS) + kind.lupdateOptions +
        QStringList{QStringLiteral("-silent"), QStringLiteral("-ts"), fresh};
    QProcess lupdate;
    lupdate.start(QStringLiteral(TRQ61_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return readTs(fresh);
}

std::set<QString> contextsOf(const Messages& messages) {
    std::set<QString> contexts;
    for (const auto& [key, message] : messages) contexts.insert(key.first);
    return contexts;
}

TEST(TranslationFiles, EveryTextHasAFinishedTranslation) {
    QStringList files = listOf(TRQ61_QT_GAPS_TS_FILES);
    for (const Kind& kind : kinds()) files += kind.tsFiles;
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const Messages messages = readTs(path);
        // An empty map would pass the loop below without checking anything.
        EXPECT_FALSE(messages.empty());
        for (const auto& [key, message] : messages) {
            const std::string where = (key.first + QStringLiteral(": ") + key.second).toStdString();
            EXPECT_TRUE(message.type.isEmpty()) << where << " is " << message.type.toStdString();
            // Each plural form must keep the placeholders and the "%n" by itself.
            for (const QString& translation : message.translations) {
                EXPECT_FALSE(translation.isEmpty()) << where;
                EXPECT_EQ(placeholders(translation), placeholders(key.second)) << where;
                EXPECT_EQ(translation.contains(QStringLiteral("%n")),
                          key.second.contains(QStringLiteral("%n")))
                    << where;
            }
        }
    }
}

TEST(TranslationFiles, HoldExactlyTheTextsOfTheSources) {
    std::map<std::string, Messages> found;
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const Messages sources = sourceTexts(kind);
        found[kind.name] = sources;
        // Stops here, since without source texts each entry of the tree would be reported as
        // surplus.
        ASSERT_FALSE(sources.empty());
        for (const QString& path : kind.tsFiles) {
            SCOPED_TRACE(path.toStdString());
            const Messages tree = readTs(path);
            for (const auto& [key, message] : sources) {
                EXPECT_TRUE(tree.count(key)) << "no translation of " << key.first.toStdString()
                                             << ": " << key.second.toStdString();
            }
            for (const auto& [key, message] : tree) {
                EXPECT_TRUE(sources.count(key))
                    << "a text the sources do not have: " << key.first.toStdString() << ": "
                    << key.second.toStdString();
            }
        }
    }
    // Each context is written in one language, and every text is in one of them.
    const Messages& slovak = found["Slovak"];
    // Adding a key to a std::map leaves references to its other entries valid, so slovak survives
    // these lookups.
    const Messages& english = found["English"];
    EXPECT_GT(slovak.size(), 100u);
    EXPECT_GT(english.size(), 50u);
    for (const QString& context : contextsOf(english)) {
        EXPECT_FALSE(contextsOf(slovak).count(context))
            << context.toStdString() << " holds texts of both languages";
    }
    // The contexts don't overlap, so no text is counted twice: 300 Slovak and 120 English texts
    // would have to make 420 in all.
    EXPECT_EQ(slovak.size() + english.size(), found["both"].size());
}

}  // namespace
