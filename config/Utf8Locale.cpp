/*
 * Installs a message handler that drops one Qt notice, and takes it out again in done(), which the
 * destructor also calls. The handler is a plain function with no object to consult, so it finds
 * the earlier handler through the global passedOn, which serves one object at a time.
 */
#include "config/Utf8Locale.h"

#include <QByteArray>
#include <QString>
#include <cstdio>

#include "config/CharacterSet.h"

namespace trq::config {

namespace {

QtMessageHandler passedOn = nullptr;

bool isSwitchNotice(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith(QLatin1String("Detected locale \"")) &&
           message.contains(QLatin1String("has switched to"));
}

void holdSwitchNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isSwitchNotice(type, message)) return;
    if (passedOn) {
        passedOn(type, context, message);
    } else {
        // What Qt's own handler writes on a terminal.
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

Utf8LocaleStart::Utf8LocaleStart() : previous_(qInstallMessageHandler(holdSwitchNotice)) {
    passedOn = previous_;
}

Utf8LocaleStart::~Utf8LocaleStart() { done(); }

void Utf8LocaleStart::done() {
    // The destructor calls this again after an explicit call; a second run would displace a
    // handler installed since.
    if (done_) return;
    done_ = true;
    qInstallMessageHandler(previous_);
    passedOn = nullptr;
    switchCharacterSetToUtf8();
}

}  // namespace trq::config
