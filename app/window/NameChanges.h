#pragma once

#include <QAccessible>
#include <QHash>
#include <QString>

class QLabel;

namespace trq::app::window {

// Sets a label's text and tells a screen reader of its new name, which Qt's label leaves
// untold: the connection's status would otherwise be heard as it was.
void setLabelText(QLabel& label, const QString& text);

// The accessible names of every window of the program at one moment. A screen reader that
// keeps running holds the names it has read; after a language switch, `announceChanges` sends
// a name-changed event for each object whose name is now another, so it reads the new one.
// The permission grid's cells announce their own: walking them would make all 3,456.
class NameChanges {
  public:
    static NameChanges now();
    void announceChanges() const;

  private:
    QHash<QAccessible::Id, QString> names_;
};

}  // namespace trq::app::window
