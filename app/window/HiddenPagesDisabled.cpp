#include "app/window/HiddenPagesDisabled.h"

#include <QEvent>
#include <QTabWidget>

namespace trq::app::window {

HiddenPagesDisabled::HiddenPagesDisabled(QTabWidget& pages) : QObject(&pages) {
    for (int index = 0; index < pages.count(); ++index) {
        QWidget* page = pages.widget(index);
        page->installEventFilter(this);
        page->setEnabled(index == pages.currentIndex());
    }
}

bool HiddenPagesDisabled::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        // Show reaches a page of a shown window first; ShowToParent also one of a window not
        // shown yet.
        case QEvent::Show:
        case QEvent::ShowToParent:
            static_cast<QWidget*>(watched)->setEnabled(true);
            break;
        // Not Hide, which the shown page also takes when the whole window is hidden.
        case QEvent::HideToParent:
            static_cast<QWidget*>(watched)->setEnabled(false);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace trq::app::window
