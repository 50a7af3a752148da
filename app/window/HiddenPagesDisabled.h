#pragma once

#include <QObject>

class QTabWidget;

namespace trq::app::window {

// Keeps the pages of a tab widget that are not shown disabled, and enables a page as it is
// shown. Disabling the window for a command reaches every widget below it, and most of them lie
// on the pages out of view, which take no input anyway; disabled already, they cost the window's
// lock nothing.
class HiddenPagesDisabled final : public QObject {
    Q_OBJECT
  public:
    // Becomes a child of `pages`. Made after the pages' own event filters, so that a page is
    // enabled before its show handler or the tab widget gives one of its controls the focus.
    explicit HiddenPagesDisabled(QTabWidget& pages);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace trq::app::window
