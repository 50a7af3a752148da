#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <ostream>
#include <vector>

#include "settings/Cp1250.h"
#include "settings/Settings.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "transfer/MemoryMap.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace trq::transfer::testing {

using Block = std::array<quint8, kBlockSize>;

// "B4 21 9A" -> those bytes, then zero bytes to the end of the block.
inline Block hexBlock(const char* hex) {
    const QByteArray bytes = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    Block block{};
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), kBlockSize), block.begin());
    return block;
}

// A text in code page 1250, then zero bytes to the end of the block.
inline Block textBlock(const QString& text) {
    const QByteArray bytes = *settings::cp1250::encode(text);
    Block block{};
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), kBlockSize), block.begin());
    return block;
}

inline Block filledBlock(quint8 value) {
    Block block;
    block.fill(value);
    return block;
}

inline settings::SettingId setting(const char* name) {
    return *settings::catalogue::find(QString::fromLatin1(name));
}

// The store, with a test failure for every access to a setting that is not of the accessor's
// kind: a block taken into the wrong setting shows even where the store would not mind.
class KindCheckedSettings final : public settings::Settings {
  public:
    explicit KindCheckedSettings(settings::SettingsStore& store) : store_(store) {}

    QString text(settings::SettingId id) const override {
        check(id, {settings::Kind::Text, settings::Kind::MultiLine});
        return store_.text(id);
    }
    void setText(settings::SettingId id, const QString& value) override {
        check(id, {settings::Kind::Text, settings::Kind::MultiLine});
        store_.setText(id, value);
    }
    bool flag(settings::SettingId id) const override {
        check(id, {settings::Kind::Flag});
        return store_.flag(id);
    }
    void setFlag(settings::SettingId id, bool ticked) override {
        check(id, {settings::Kind::Flag});
        store_.setFlag(id, ticked);
    }
    int number(settings::SettingId id) override {
        check(id, {settings::Kind::Number});
        return store_.number(id);
    }
    void setNumber(settings::SettingId id, qint64 value) override {
        check(id, {settings::Kind::Number});
        store_.setNumber(id, value);
    }

  private:
    static void check(settings::SettingId id, std::initializer_list<settings::Kind> kinds) {
        const bool valid = id >= 0 && id < settings::catalogue::settingCount();
        ASSERT_TRUE(valid) << "setting " << id;
        const settings::Kind kind = settings::catalogue::locate(id).family->kind;
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end())
            << settings::catalogue::name(id).toStdString();
    }

    settings::SettingsStore& store_;
};

// The names of the settings whose values differ.
inline QStringList changedNames(const std::vector<settings::Value>& before,
                                const std::vector<settings::Value>& after) {
    QStringList names;
    for (std::size_t id = 0; id < before.size(); ++id) {
        if (before[id] != after[id]) names.append(settings::catalogue::name(static_cast<int>(id)));
    }
    return names;
}

}  // namespace trq::transfer::testing
