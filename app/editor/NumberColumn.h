#pragma once

#include <QFrame>
#include <vector>

class QLineEdit;

namespace trq::app::editor {

// The panel of the telephone numbers: the row numbers, painted, and the 128 number fields.
// For the keyboard the fields are one stop: Tab comes to the field last used, the arrows Up
// and Down go to the number above or below.
class NumberColumn final : public QFrame {
    Q_OBJECT
  public:
    explicit NumberColumn(QWidget* parent);

    // The field of the next telephone number, in order from number 1.
    void addField(QLineEdit* field);
    const std::vector<QLineEdit*>& fields() const { return fields_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void makeCurrent(int index);

    std::vector<QLineEdit*> fields_;
    int current_ = 0;
};

}  // namespace trq::app::editor
