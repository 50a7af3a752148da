#pragma once

namespace trq::config {

// The C library's character encoding becomes UTF-8 where the locale's is not: the locale's own
// UTF-8 variant (sk_SK.ISO-8859-2 -> sk_SK.UTF-8), else C.UTF-8.
void switchCharacterSetToUtf8();

}  // namespace trq::config
