#pragma once

#include <QPixmap>

// The connection indicator's two pictures, painted here rather than loaded.
namespace trq::app::window {

// A red plug pulled out of its socket, 20 x 20 pixels.
QPixmap disconnectedPlug();
// A green plug joined with its socket, 25 x 25 pixels.
QPixmap connectedPlug();

}  // namespace trq::app::window
