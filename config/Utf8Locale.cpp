#include "config/Utf8Locale.h"

#include <langinfo.h>

#include <QByteArray>
#include <QString>
#include <clocale>
#include <cstdio>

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

bool isUtf8(const char* codeset) {
    const QByteArray name(codeset);
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
           name.compare("utf8", Qt::CaseInsensitive) == 0;
}

// The locale's own UTF-8 variant (sk_SK.ISO-8859-2 -> sk_SK.UTF-8), else C.UTF-8.
void switchToUtf8() {
    if (isUtf8(nl_langinfo(CODESET))) return;
    QByteArray name(std::setlocale(LC_CTYPE, nullptr));
    name.truncate(name.indexOf('.') == -1 ? name.size() : name.indexOf('.'));
    name.truncate(name.indexOf('@') == -1 ? name.size() : name.indexOf('@'));
    if (std::setlocale(LC_CTYPE, (name + ".UTF-8").constData())) return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

Utf8LocaleStart::Utf8LocaleStart() : previous_(qInstallMessageHandler(holdSwitchNotice)) {
    passedOn = previous_;
}

Utf8LocaleStart::~Utf8LocaleStart() { done(); }

void Utf8LocaleStart::done() {
    if (done_) return;
    done_ = true;
    qInstallMessageHandler(previous_);
    passedOn = nullptr;
    switchToUtf8();
}

}  // namespace trq::config
