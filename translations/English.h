#pragma once

#include <QCoreApplication>
#include <QString>

// Most of the program's texts are written in Slovak, the language its window first spoke.
// Those that never had a Slovak wording, trq61ctl's own messages and the system's refusals
// (files, ports), are written in English and marked with trEnglish or TRQ_ENGLISH_NOOP. lupdate
// finds them only with the options translations/CMakeLists.txt gives it, so that the Slovak
// translation covers those alone and the English one all the others. A context holds texts of
// one language only.
namespace trq::translations {

inline QString trEnglish(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText);
}

// A text with a count "%n", in the plural forms of the language. English has no translation to
// give them, so a caller writes its text for one apart.
inline QString trEnglish(const char* context, const char* sourceText, const char* disambiguation,
                         int n) {
    return QCoreApplication::translate(context, sourceText, disambiguation, n);
}

}  // namespace trq::translations

// For a table of English texts, translated where they are shown.
#define TRQ_ENGLISH_NOOP(context, sourceText) sourceText
