#pragma once

#include <functional>

class QWidget;

namespace trq::app::editor {

// Calls `build` once, when `page` is first shown, or first made the current page of a window
// not shown yet; what `build` makes on the page shows with it.
void buildOnFirstShow(QWidget& page, std::function<void()> build);

}  // namespace trq::app::editor
