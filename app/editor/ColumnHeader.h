#pragma once

#include <QFrame>
#include <QRect>
#include <QStringList>
#include <vector>

namespace trq::app::editor {

// A raised panel over box columns of the grid that paints its title and its columns' captions
// itself, as labels on it would look. As some forty labels, the headers took a twentieth of a
// start; the grid's cells name their columns to a screen reader, and the panel is named by
// its title.
class ColumnHeader final : public QFrame {
    Q_OBJECT

  public:
    // A translatable source of the "Editor" texts, with `number` for its %1 when it has one,
    // centred in `place` in a bold font of `pixels` pixels.
    struct Caption {
        const char* source;
        int number;
        QRect place;
        int pixels;
    };

    explicit ColumnHeader(QWidget* parent);

    // The first caption added is the title.
    void addCaption(const Caption& caption);
    // In the current language, in the order added.
    QStringList captions() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    static QString shown(const Caption& caption);

    std::vector<Caption> captions_;
};

}  // namespace trq::app::editor
