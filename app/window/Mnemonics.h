#pragma once

#include <QStringList>

namespace trq::app::window {

// The texts of one menu, or of the menu bar, each with a mnemonic of its own: an "&" before
// its first letter that no text before it took, a word's first letter before others. A text
// keeps every character it had (an "&" of its own doubled); only the underline is added. A
// text whose letters are all taken gets none.
QStringList withMnemonics(const QStringList& texts);

}  // namespace trq::app::window
