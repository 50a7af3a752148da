#pragma once

#include "ScriptedDialogs.h"

namespace trq::app::window {

// The dialogs of the test program's application object, which shows exceptions in them.
ScriptedDialogs& applicationDialogs();

}  // namespace trq::app::window
