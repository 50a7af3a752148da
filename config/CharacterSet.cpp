#include "config/CharacterSet.h"

#include <langinfo.h>

#include <QByteArray>
#include <clocale>

namespace trq::config {

namespace {

bool isUtf8(const char* codeset) {
    const QByteArray name(codeset);
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
           name.compare("utf8", Qt::CaseInsensitive) == 0;
}

}  // namespace

void switchCharacterSetToUtf8() {
    if (isUtf8(nl_langinfo(CODESET))) return;
    QByteArray name(std::setlocale(LC_CTYPE, nullptr));
    name.truncate(name.indexOf('.') == -1 ? name.size() : name.indexOf('.'));
    name.truncate(name.indexOf('@') == -1 ? name.size() : name.indexOf('@'));
    if (std::setlocale(LC_CTYPE, (name + ".UTF-8").constData())) return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace trq::config
