#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

// The .ts files of the tree against the texts of the sources, as lupdate finds them.
namespace {

struct Message {
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};
using Key = std::pair<QString, QString>;  // context, source text
using Messages = std::map<Key, Message>;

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
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            messages[{context, source}] = {xml.readElementText(), type};
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString& text) {
    QStringList found;
    auto matches = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (matches.hasNext()) found << matches.next().captured();
    found.sort();
    return found;
}

QStringList treeTsFiles() { return QStringLiteral(TRQ61_TS_FILES).split(u','); }

TEST(TranslationFiles, EveryTextHasAFinishedTranslation) {
    for (const QString& path : treeTsFiles() + QStringLiteral(TRQ61_QT_GAPS_TS_FILES).split(u',')) {
        SCOPED_TRACE(path.toStdString());
        const Messages messages = readTs(path);
        EXPECT_FALSE(messages.empty());
        for (const auto& [key, message] : messages) {
            const std::string where = (key.first + QStringLiteral(": ") + key.second).toStdString();
            EXPECT_TRUE(message.type.isEmpty()) << where << " is " << message.type.toStdString();
            EXPECT_FALSE(message.translation.isEmpty()) << where;
            EXPECT_EQ(placeholders(message.translation), placeholders(key.second)) << where;
        }
    }
}

TEST(TranslationFiles, HoldExactlyTheTextsOfTheSources) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("fresh_cs.ts"));
    QStringList arguments = QStringLiteral(TRQ61_TRANSLATED_FOLDERS).split(u',');
    arguments << QStringLiteral("-silent") << QStringLiteral("-source-language")
              << QStringLiteral("sk") << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TRQ61_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    std::vector<Key> sources;
    for (const auto& [key, message] : readTs(fresh)) sources.push_back(key);
    ASSERT_GT(sources.size(), 100u);
    for (const QString& path : treeTsFiles()) {
        SCOPED_TRACE(path.toStdString());
        const Messages tree = readTs(path);
        for (const Key& key : sources) {
            EXPECT_TRUE(tree.count(key)) << "no translation of " << key.first.toStdString() << ": "
                                         << key.second.toStdString();
        }
        EXPECT_EQ(tree.size(), sources.size()) << "texts the sources no longer have";
    }
}

}  // namespace
