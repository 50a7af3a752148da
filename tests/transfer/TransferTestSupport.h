#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <ostream>
#include <vector>

#include "app/Cp1250.h"
#include "app/Settings.h"
#include "app/SettingsCatalogue.h"
#include "app/SettingsStore.h"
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
    const QByteArray bytes = *app::cp1250::encode(text);
    Block block{};
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), kBlockSize), block.begin());
    return block;
}

inline Block filledBlock(quint8 value) {
    Block block;
    block.fill(value);
    return block;
}

inline app::SettingId setting(const char* name) {
    return *app::catalogue::find(QString::fromLatin1(name));
}

// The store, with a test failure for every access to a setting that is not of the accessor's
// kind: a block taken into the wrong setting shows even where the store would not mind.
class KindCheckedSettings final : public app::Settings {
  public:
    explicit KindCheckedSettings(app::SettingsStore& store) : store_(store) {}

    QString text(app::SettingId id) const override {
        check(id, {app::Kind::Text, app::Kind::MultiLine});
        return store_.text(id);
    }
    void setText(app::SettingId id, const QString& value) override {
        check(id, {app::Kind::Text, app::Kind::MultiLine});
        store_.setText(id, value);
    }
    bool flag(app::SettingId id) const override {
        check(id, {app::Kind::Flag});
        return store_.flag(id);
    }
    void setFlag(app::SettingId id, bool ticked) override {
        check(id, {app::Kind::Flag});
        store_.setFlag(id, ticked);
    }
    int number(app::SettingId id) override {
        check(id, {app::Kind::Number});
        return store_.number(id);
    }
    void setNumber(app::SettingId id, qint64 value) override {
        check(id, {app::Kind::Number});
        store_.setNumber(id, value);
    }

  private:
    static void check(app::SettingId id, std::initializer_list<app::Kind> kinds) {
        const bool valid = id >= 0 && id < app::catalogue::settingCount();
        ASSERT_TRUE(valid) << "setting " << id;
        const app::Kind kind = app::catalogue::locate(id).family->kind;
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end())
            << app::catalogue::name(id).toStdString();
    }

    app::SettingsStore& store_;
};


// The names of the settings whose values differ.
inline QStringList changedNames(const std::vector<app::Value>& before,
                                const std::vector<app::Value>& after) {
    QStringList names;
    for (std::size_t id = 0; id < before.size(); ++id) {
        if (before[id] != after[id]) names.append(app::catalogue::name(static_cast<int>(id)));
    }
    return names;
}

}  // namespace trq::transfer::testing
