#pragma once

#include <QCoreApplication>
#include <QString>

// The program's texts are written in Slovak, the language its window first spoke, but for
// those no Slovak text was ever given for: trq61ctl's own messages and the system's refusals
// (files, ports). Those are written in English and marked with trEnglish or TRQ_ENGLISH_NOOP,
// which lupdate finds only with the options translations/CMakeLists.txt gives it; the Slovak
// translation covers them alone, the English one all the others.
namespace trq::translations {

inline QString trEnglish(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText);
}

}  // namespace trq::translations

// For a table of English texts, translated where they are shown.
#define TRQ_ENGLISH_NOOP(context, sourceText) sourceText
