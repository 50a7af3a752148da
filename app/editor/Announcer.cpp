#include "app/editor/Announcer.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <chrono>

namespace trq::app::editor {

namespace {

// Long enough for a screen reader to come to the message through a queue of events.
constexpr std::chrono::seconds kNoticeLifetime(10);

QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("trq::app::editor::Notice") && object &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Notice::Notice(QWidget& host, const QString& message) : QWidget(&host) {
    static const bool accessible = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    setAccessibleName(message);
    QTimer::singleShot(kNoticeLifetime, this, &QObject::deleteLater);
}

void announce(QWidget& host, const QString& message) { (new Notice(host, message))->show(); }

}  // namespace trq::app::editor
