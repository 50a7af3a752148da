#include "config/CharacterSet.h"

namespace trq::config {

// The programs write UTF-16 to a console and UTF-8 elsewhere, and take the system's texts in
// UTF-16: the C library's encoding carries none of them.
void switchCharacterSetToUtf8() {}

}  // namespace trq::config
