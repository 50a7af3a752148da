#pragma once

#include <QColor>
#include <QWidget>

namespace trq::app::window {

// A 9 x 9 round lamp of one colour; lit and grey lamps differ only in colour and visibility.
class Lamp final : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kSize = 9;

    Lamp(const QColor& colour, QWidget* parent);
    QColor colour() const { return colour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

// The 17 x 17 sunken frame around a lamp place.
class LampFrame final : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kSize = 17;

    explicit LampFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trq::app::window
