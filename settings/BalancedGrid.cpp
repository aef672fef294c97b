/*
 * Lays out items in equal columns with a centred last row, and draws the selectable picture tile
 * that can fill such a grid. The arithmetic runs from a width to a column width, then to row
 * heights, then to corners, and the layout uses the same steps for measuring and for placing, so
 * the height it reports matches what it lays out. In the tile, hover and selection only set the
 * targets of two springs; place() reads their current values to arrange the picture, frame and
 * caption, and paintEvent() then positions the check mark from the title's geometry. Clicks and
 * keys go out through onClick, and the tile changes its selection only when setSelected() is
 * called.
 */
#include "settings/BalancedGrid.h"

#include "cards/Symbols.h"
#include "settings/SettingsPalette.h"
#include "settings/WidgetSpring.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace bq {

// Seven items in 3 columns give 3, 3, 1. A zero or negative count gives no rows, and columns is
// raised to at least 1 because a step of 0 would never end the loop.
std::vector<int> BalancedGridMetrics::rows(int count) const {
    std::vector<int> out;
    const int cols = std::max(columns, 1);
    for (int left = std::max(count, 0); left > 0; left -= cols)
        out.push_back(std::min(left, cols));
    return out;
}

// Rounded down to whole pixels so that a full row never exceeds the width: 560 with 3 columns and
// spacing 12 gives (560 - 24) / 3 = 178.67, so 178. Too narrow a width gives 0, not a negative
// size.
double BalancedGridMetrics::columnWidth(double width) const {
    const int cols = std::max(columns, 1);
    return std::max(0.0, std::floor((width - spacing * (cols - 1)) / cols));
}

std::vector<QPointF> BalancedGridMetrics::placements(int count, double width,
                                                     const std::vector<double>& rowHeights) const {
    std::vector<QPointF> out;
    const double cw = columnWidth(width);
    double y = 0;
    size_t r = 0;
    for (int n : rows(count)) {
        // Each row is centred by its own item count. At width 560 with columns of 178, a row of 3
        // takes 558 and starts at 1, while a row of 2 takes 368 and starts at 96.
        double x = std::floor((width - (cw * n + spacing * (n - 1))) * 0.5);
        for (int i = 0; i < n; ++i) {
            out.emplace_back(x, y);
            x += cw + spacing;
        }
        // A row without a given height counts as 0, so a short rowHeights still yields a corner
        // for every item.
        y += (r < rowHeights.size() ? rowHeights[r] : 0) + rowSpacing;
        ++r;
    }
    return out;
}

double BalancedGridMetrics::height(const std::vector<double>& rowHeights) const {
    // Without this return the size_t subtraction below would wrap round to a huge number.
    if (rowHeights.empty())
        return 0;
    double h = rowSpacing * double(rowHeights.size() - 1);
    for (double r : rowHeights)
        h += r;
    return h;
}

BalancedGrid::BalancedGrid(BalancedGridMetrics metrics, QWidget* parent)
    : ItemLayout(parent), metrics_(metrics) {
    // The height and placement code uses the full rectangle and takes no margins into account, so
    // they are set to zero here.
    setContentsMargins(0, 0, 0, 0);
}

// A row is as tall as its tallest item at this column width. The index i runs on across the rows,
// which together add up to count(), so each item is measured once and in order.
std::vector<double> BalancedGrid::rowHeights(double columnWidth) const {
    std::vector<double> out;
    size_t i = 0;
    for (int n : metrics_.rows(count())) {
        double h = 0;
        for (int k = 0; k < n; ++k, ++i) {
            QLayoutItem* item = items_[i];
            const int ih = item->hasHeightForWidth() ? item->heightForWidth(int(columnWidth))
                                                     : item->sizeHint().height();
            h = std::max(h, double(ih));
        }
        out.push_back(h);
    }
    return out;
}

int BalancedGrid::heightForWidth(int width) const {
    return int(std::ceil(metrics_.height(rowHeights(metrics_.columnWidth(width)))));
}

QSize BalancedGrid::sizeHint() const {
    // No width proposed: the grid is 560 wide.
    return {560, heightForWidth(560)};
}

QSize BalancedGrid::minimumSize() const {
    // Sets no lower limit, so the grid itself does not stop its parent from shrinking.
    return {0, 0};
}

void BalancedGrid::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const double cw = metrics_.columnWidth(rect.width());
    const std::vector<double> heights = rowHeights(cw);
    const std::vector<QPointF> at = metrics_.placements(count(), rect.width(), heights);
    size_t i = 0, r = 0;
    for (int n : metrics_.rows(count())) {
        // Every item gets the full height of its row, not its own height, so tiles with shorter
        // captions still line up with their neighbours.
        for (int k = 0; k < n; ++k, ++i)
            items_[i]->setGeometry(QRectF(rect.topLeft() + at[i], QSizeF(cw, heights[r])).toRect());
        ++r;
    }
}

// ---------------------------------------------------------------------------

namespace {

// The rounded edge over a tile's picture (its outline in the primary colour).
class PictureFrame : public QWidget {
public:
    explicit PictureFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = SettingsPalette::primary(SettingsPalette::isDark(this));
        c.setAlphaF(0.08f);
        p.setPen(QPen(c, 1));
        // Inset by half a pixel so that the 1 px pen falls inside the widget instead of being cut
        // at its edge. The radius of 10 matches the picture's mask in place().
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

constexpr double tileSpacing = 8;
constexpr double markSize = 12;

// A picture tile is read as a button that can be selected.
class TileAccessible : public QAccessibleWidget {
public:
    explicit TileAccessible(PictureTile* tile) : QAccessibleWidget(tile, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<PictureTile*>(widget())->selected();
        return s;
    }
};

// PictureTile does not declare Q_OBJECT, so the class name Qt passes in cannot identify it and the
// cast does. Null leaves the object to the other accessibility factories.
QAccessibleInterface* describeTile(const QString&, QObject* object) {
    if (auto* tile = dynamic_cast<PictureTile*>(object))
        return new TileAccessible(tile);
    return nullptr;
}

} // namespace

PictureTile::PictureTile(const QString& title, const std::optional<QString>& detail, bool selected,
                         QWidget* picture, QWidget* parent)
    : QWidget(parent), picture_(picture), selected_(selected) {
    // The static initialiser installs the factory once per process, with the first tile, however
    // many tiles follow.
    static const bool described = [] {
        QAccessible::installFactory(describeTile);
        return true;
    }();
    (void)described;
    picture_->setParent(this);
    // The picture and the frame above it let the mouse through, so that clicks on them reach the
    // tile's own handlers.
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame_ = new PictureFrame(this);
    title_ = new QLabel(title, this);
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (detail) {
        detail_ = new QLabel(*detail, this);
        detail_->setTextFormat(Qt::PlainText);
        detail_->setWordWrap(true);
        detail_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        detail_->setFont(SettingsPalette::font(11));
        detail_->setForegroundRole(SettingsPalette::tertiaryRole);
    }
    grow_ = new WidgetSpring(
        0.18, 0.85, 1.0, [this](double) { place(); }, this);
    mark_ = new WidgetSpring(
        0.18, 0.85, selected ? 1.0 : 0.0, [this](double) { place(); }, this);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(detail ? title + QStringLiteral(", ") + *detail : title);
    // Must stay after the labels, the frame and both springs are created, because restyle() calls
    // place(), which uses them all.
    restyle();
}

PictureTile::~PictureTile() = default;

// Gives the spring's target, so it reads 1.02 as soon as the growth starts; place() draws with
// value() instead.
double PictureTile::pictureScale() const {
    return grow_->target();
}

void PictureTile::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    mark_->setTarget(selected ? 1.0 : 0.0);
    // Selecting a tile under the pointer takes it back to 1.0, and deselecting it there lets it
    // grow to 1.02 again.
    grow_->setTarget(hovering_ && !selected_ ? 1.02 : 1.0);
    restyle();
}

void PictureTile::restyle() {
    title_->setFont(SettingsPalette::font(12.5, selected_ ? QFont::DemiBold : QFont::Normal));
    title_->setForegroundRole(selected_ ? SettingsPalette::primaryRole : SettingsPalette::secondaryRole);
    setAccessibleDescription(selected_ ? QCoreApplication::translate("Settings", "Selected") : QString());
    // The heavier font of a selected title changes its width, so the caption has to be laid out
    // again.
    place();
    update();
}

double PictureTile::captionHeight(double width) const {
    // The mark's 17 px are always set aside, even when the tile is not selected, so the mark
    // growing in does not itself change the reported height.
    const double markRoom = markSize + 5;
    const QFontMetricsF fm(title_->font());
    double h =
        fm.boundingRect(QRectF(0, 0, std::max(width - markRoom, 1.0), 1e6), Qt::TextWordWrap, title_->text())
            .height();
    if (detail_) {
        const QFontMetricsF dm(detail_->font());
        h += 1 + dm.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e6), Qt::TextWordWrap, detail_->text())
                     .height();
    }
    return std::ceil(h);
}

int PictureTile::heightForWidth(int w) const {
    return int(std::ceil(w / aspect + tileSpacing + captionHeight(w)));
}

QSize PictureTile::sizeHint() const {
    return {176, heightForWidth(176)};
}

void PictureTile::resizeEvent(QResizeEvent*) {
    place();
}

void PictureTile::place() {
    const double w = width();
    const double ph = std::floor(w / aspect);
    const double s = grow_->value();
    const QRectF base(0, 0, w, ph);
    // The picture grows about its centre, and ph comes from the unscaled width, so the caption
    // below stays put during the growth.
    const QRectF grown(base.center().x() - w * s / 2, base.center().y() - ph * s / 2, w * s, ph * s);
    picture_->setGeometry(grown.toRect());
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, grown.width(), grown.height()), 10, 10);
    picture_->setMask(QRegion(clip.toFillPolygon().toPolygon()));
    frame_->setGeometry(grown.toRect());
    frame_->raise();

    // The caption line: the check mark (growing in from its centre) and the title.
    const double markRoom = (markSize + 5) * mark_->value();
    const QFontMetricsF fm(title_->font());
    // The extra pixel keeps rounding from wrapping a title that just fits. With w = 176 and a 60
    // px title, the label is 61 wide and starts at 57 without the mark, and at 66 once the mark
    // has its full 17 px.
    const double titleW = std::min(w - markRoom, std::ceil(fm.horizontalAdvance(title_->text())) + 1);
    const double titleH =
        fm.boundingRect(QRectF(0, 0, std::max(titleW, 1.0), 1e6), Qt::TextWordWrap, title_->text()).height();
    const double lineW = markRoom + titleW;
    const double top = ph + tileSpacing;
    title_->setGeometry(
        QRectF(std::floor((w - lineW) / 2 + markRoom), top, titleW, std::ceil(titleH)).toRect());
    if (detail_) {
        const double dh = std::ceil(
            QFontMetricsF(detail_->font())
                .boundingRect(QRectF(0, 0, std::max(w, 1.0), 1e6), Qt::TextWordWrap, detail_->text())
                .height());
        detail_->setGeometry(QRectF(0, top + std::ceil(titleH) + 1, w, dh).toRect());
    }
    update();
}

void PictureTile::paintEvent(QPaintEvent*) {
    const double m = mark_->value();
    if (m <= 0.01)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(std::clamp(m, 0.0, 1.0));
    const QRect t = title_->geometry();
    const QFontMetricsF fm(title_->font());
    // The mark's centre lies 11 px left of the title (a gap of 5 plus half of 12) and level with
    // the first line, even when the title wraps.
    const QPointF c(t.left() - 5 - markSize / 2, t.top() + fm.height() / 2);
    // A spring may run past its target, so the size can follow it up to 1.2 while the opacity
    // stops at 1.
    const double side = markSize * std::clamp(m, 0.0, 1.2);
    Symbols::draw(p, QStringLiteral("checkmark.circle.fill"),
                  QRectF(c.x() - side / 2, c.y() - side / 2, side, side), side * 0.8,
                  SettingsPalette::primary(SettingsPalette::isDark(this)), true);
}

void PictureTile::enterEvent(QEnterEvent*) {
    hovering_ = true;
    grow_->setTarget(selected_ ? 1.0 : 1.02);
}

void PictureTile::leaveEvent(QEvent*) {
    hovering_ = false;
    grow_->setTarget(1.0);
}

void PictureTile::mouseReleaseEvent(QMouseEvent* e) {
    // Letting go outside the tile does nothing, so a press can be cancelled by dragging away.
    if (rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

void PictureTile::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return) && onClick)
        onClick();
    else
        QWidget::keyPressEvent(e);
}

} // namespace bq
