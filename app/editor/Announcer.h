#pragma once

#include <QWidget>

namespace trq::app::editor {

// Tells a screen reader `message` without taking the focus from where the user works: a
// notification in `host`, which a reader speaks as it appears. Each message is a notification
// of its own, as a reader asks for the name only when it comes to the event, maybe after the
// next message; it takes no room, draws nothing and goes after a while.
void announce(QWidget& host, const QString& message);

// The notification itself.
class Notice final : public QWidget {
    Q_OBJECT
  public:
    Notice(QWidget& host, const QString& message);
    const QString& message() const { return message_; }

  private:
    QString message_;
};

}  // namespace trq::app::editor
