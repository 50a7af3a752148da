#include "app/editor/FirstShow.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace trq::app::editor {

namespace {

class FirstShow final : public QObject {
  public:
    FirstShow(QWidget& page, std::function<void()> build)
        : QObject(&page), page_(page), build_(std::move(build)) {
        page.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &page_ && build_ &&
            (event->type() == QEvent::Show || event->type() == QEvent::ShowToParent)) {
            std::exchange(build_, nullptr)();
            // Widgets made on a page already shown stay hidden until told, as the page's own
            // children would have been shown with it.
            if (page_.isVisible()) {
                for (QWidget* child : page_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& page_;
    std::function<void()> build_;
};

}  // namespace

void buildOnFirstShow(QWidget& page, std::function<void()> build) {
    new FirstShow(page, std::move(build));
}

}  // namespace trq::app::editor
