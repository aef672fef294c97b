// A grid of equal columns whose short last row is centred, and the
// selectable picture tile it holds in the Appearance pane.
#pragma once

#include "settings/ItemLayout.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace bq {

class WidgetSpring;

// The grid's arithmetic, without widgets.
struct BalancedGridMetrics {
    int columns = 3;
    double spacing = 12;
    double rowSpacing = 16;

    // Items per row: full rows of `columns`, the rest in the last one.
    std::vector<int> rows(int count) const;
    double columnWidth(double width) const;
    // Top-left corners of every item for a rectangle `width` wide starting
    // at (0, 0), given each row's height.
    std::vector<QPointF> placements(int count, double width, const std::vector<double>& rowHeights) const;
    // Rows' heights added with the spacing between them; 0 without items.
    double height(const std::vector<double>& rowHeights) const;
};

class BalancedGrid : public ItemLayout {
public:
    explicit BalancedGrid(BalancedGridMetrics metrics = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    std::vector<double> rowHeights(double columnWidth) const;
    BalancedGridMetrics metrics_;
};

// A picture with a caption, a check mark when selected, and a small growth
// under the pointer. The caller reacts to onClick.
class PictureTile : public QWidget {
public:
    PictureTile(const QString& title, const std::optional<QString>& detail, bool selected, QWidget* picture,
                QWidget* parent = nullptr);
    ~PictureTile() override;

    void setSelected(bool selected);
    bool selected() const { return selected_; }
    bool hovering() const { return hovering_; }
    // The picture's scale now (1.02 while pointed at and not selected).
    double pictureScale() const;
    QWidget* picture() const { return picture_; }
    // The picture's aspect (width / height); its height follows the width.
    double aspect = 1.6;
    std::function<void()> onClick;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void place();
    void restyle();
    double captionHeight(double width) const;

    QWidget* picture_;
    QWidget* frame_;
    QLabel* title_;
    QLabel* detail_ = nullptr;
    bool selected_;
    bool hovering_ = false;
    WidgetSpring* grow_;
    WidgetSpring* mark_;
};

} // namespace bq
