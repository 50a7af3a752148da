#include "config/RuntimeFolder.h"

namespace trq::config {

// Qt on Windows asks for no runtime folder.
void provideRuntimeFolder() {}

}  // namespace trq::config
