#pragma once

namespace trq::config {

// Qt wants a runtime folder of the user's own and warns on every start of QtGui where the
// session has none (su, ssh as root, a container). It then falls back to a folder in the
// temporary folder, made the same way; naming it beforehand keeps the warning away. A folder
// there of another user or mode is left to Qt, whose warning is then worth reading.
void provideRuntimeFolder();

}  // namespace trq::config
