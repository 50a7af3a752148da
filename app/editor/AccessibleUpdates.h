#pragma once

#include <cstddef>

class QAccessibleEvent;

namespace trq::app::editor {

// The rules that rewrite or hold back the accessibility events Qt is about to tell a screen
// reader. A rule is given each event and the rest of the chain: it passes the event on, another
// in its place, or nothing.
class UpdateChain {
  public:
    // To the rules after this one, then to whatever handled the events before the first rule
    // (Qt's bridge).
    void pass(QAccessibleEvent* event) const;

  private:
    friend void handleUpdate(QAccessibleEvent* event);
    explicit UpdateChain(std::size_t next) : next_(next) {}
    std::size_t next_;
};

using UpdateRule = void (*)(QAccessibleEvent* event, const UpdateChain& rest);

// Adds `rule` at the end of the chain; a rule added before stays where it is.
void addUpdateRule(UpdateRule rule);

}  // namespace trq::app::editor
