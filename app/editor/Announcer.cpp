#include "app/editor/Announcer.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <chrono>

namespace trq::app::editor {

namespace {

// Long enough for a screen reader to come to the message through a queue of events.
constexpr std::chrono::seconds kNoticeLifetime(10);

// Named by its message from the start: an accessible name set on the widget would be told as a
// change of name, one more event to a reader that may be falling behind.
class AccessibleNotice final : public QAccessibleWidget {
  public:
    explicit AccessibleNotice(Notice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<Notice*>(widget())->message();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("trq::app::editor::Notice") && object &&
        object->isWidgetType()) {
        return new AccessibleNotice(static_cast<Notice*>(object));
    }
    return nullptr;
}

}  // namespace

Notice::Notice(QWidget& host, const QString& message) : QWidget(&host), message_(message) {
    static const bool accessible = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    QTimer::singleShot(kNoticeLifetime, this, &QObject::deleteLater);
}

void announce(QWidget& host, const QString& message) { (new Notice(host, message))->show(); }

}  // namespace trq::app::editor
