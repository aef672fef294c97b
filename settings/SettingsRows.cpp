/*
 * Builds settings rows from a tinted icon tile, a title with an optional subtitle, and a control,
 * and supplies the switch, slider and segmented or pop-up picker that serve as controls.
 * measureRow holds the sizing rule for rows with a trailing control, and RowLayout uses it both to
 * report a height and to place the parts, so the two agree. Values live outside the widgets:
 * refresh() reads them through a callback with signals blocked, and a user's change goes out
 * through another callback. Nothing here watches the stored value, so refresh() has to be called
 * after it changes elsewhere.
 */
#include "settings/SettingsRows.h"

#include "cards/Symbols.h"
#include "render/layers/SmallSwitch.h"
#include "settings/SettingsPalette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QStyle>

#include <cmath>

namespace bq {

namespace Tint {
// The tints take no palette argument, so the same colour is used in light and dark appearance.
QColor indigo() {
    return QColor(94, 92, 230);
}
QColor pink() {
    return QColor(255, 55, 95);
}
QColor blue() {
    return QColor(10, 132, 255);
}
QColor green() {
    return QColor(48, 209, 88);
}
QColor orange() {
    return QColor(255, 159, 10);
}
QColor purple() {
    return QColor(191, 90, 242);
}
QColor red() {
    return QColor(255, 69, 58);
}
QColor teal() {
    return QColor(64, 200, 224);
}
QColor cyan() {
    return QColor(100, 210, 255);
}
QColor mint() {
    return QColor(99, 230, 226);
}
QColor yellow() {
    return QColor(255, 204, 0);
}
QColor grey() {
    // The bq:: is needed: inside Tint a plain grey would find this function, which takes no
    // argument, and hide the outer one.
    return bq::grey(0.5);
}
} // namespace Tint

// ---------------------------------------------------------------------------

AppIconTile::AppIconTile(QString icon, QColor tint, double size, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), tint_(tint), size_(size) {
    // The fixed size is also what natural() falls back on, so a row's layout can't stretch or
    // squeeze the tile.
    setFixedSize(sizeHint());
    // The row's text carries the meaning.
    setAccessibleName(QString());
    // Clicks pass through the tile to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize AppIconTile::sizeHint() const {
    const int s = int(std::lround(size_));
    return {s, s};
}

// Everything scales from the width of r: at 24 the corner radius is 6.48 and the symbol is drawn
// at 12. The painter's state is saved and restored, so a caller can go on drawing with its own pen
// and brush.
void AppIconTile::paint(QPainter& p, const QRectF& r, const QString& icon, QColor tint) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = r.width() * 0.27;
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);
    // The toolkit's standard gradient from a tint: lighter at the top.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, tint.lighter(118));
    g.setColorAt(1, tint.darker(108));
    p.fillPath(shape, g);
    // The half-unit outline is inset by a quarter so that its whole stroke stays inside the tile's
    // edge.
    p.setPen(QPen(grey(1.0, 0.14), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.25, 0.25, -0.25, -0.25), radius, radius);
    Symbols::draw(p, icon, r, r.width() * 0.5, Qt::white, true);
    p.restore();
}

void AppIconTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p, QRectF(0, 0, size_, size_), icon_, tint_);
}

// ---------------------------------------------------------------------------

RowMeasurement measureRow(const RowMetrics& metrics, QSizeF icon, std::optional<QSizeF> control,
                          const TextMeasure& text, std::optional<double> width) {
    RowMeasurement m;
    m.icon = metrics.hasIcon ? icon : QSizeF(0, 0);
    m.control = control.value_or(QSizeF(0, 0));
    m.lead = metrics.hasIcon ? metrics.spacing + m.icon.width() : 0;
    // Without a width this gives the natural size: text unwrapped and the control beside it. The
    // gap counts only when there is a control with some width.
    if (!width) {
        m.text = text(std::nullopt);
        m.height = std::max({m.icon.height(), m.text.height(), m.control.height()});
        m.width = m.lead + m.text.width() + (m.control.width() > 0 ? metrics.gap + m.control.width() : 0);
        return m;
    }
    // Example with a 24 wide icon, spacing 12, gap 16 and minText 190, in a width of 400: lead is
    // 36 and available 364. A control 150 wide leaves 198 for the text and stays beside it; one
    // 160 wide leaves 188, so it wraps below and the text gets all 364.
    const double available = *width - m.lead;
    if (m.control.width() > 0) {
        const double candidate = available - (metrics.gap + m.control.width());
        m.wrapped = candidate < metrics.minText;
        // Clamped at zero because a very narrow row can make either figure negative.
        m.textProposal = m.wrapped ? std::max(available, 0.0) : std::max(candidate, 0.0);
    } else {
        m.textProposal = std::max(available, 0.0);
    }
    m.text = text(m.textProposal);
    // The 8 is the space between text and wrapped control; RowLayout::setGeometry adds the same 8,
    // so change both together.
    m.height = m.wrapped ? std::max(m.icon.height(), m.text.height() + 8 + m.control.height())
                         : std::max({m.icon.height(), m.text.height(), m.control.height()});
    m.width = *width;
    return m;
}

// ---------------------------------------------------------------------------

namespace {

// Hidden by its owner (not merely not shown yet, as a widget just given a parent is).
bool explicitlyHidden(const QWidget* w) {
    // isHidden() is also true for a child that has not been shown yet. Without the second test, a
    // row measured before its window first appears would count its text and control as absent.
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// A part's natural size, honouring its minimum and maximum (a fixed-size
// widget without a size hint of its own).
QSizeF natural(const QWidget* w) {
    // A widget fixed at 40 by 20 whose hint is the default -1 by -1 is raised to its minimum and
    // so measures 40 by 20.
    QSize s = w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
    return QSizeF(std::max(s.width(), 0), std::max(s.height(), 0));
}

// Plain text keeps any markup characters in a title literal. Word wrap has to stay on, because
// textSize() computes heights for wrapped text.
QLabel* makeLabel(const QString& text, const QFont& font, QPalette::ColorRole role, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setForegroundRole(role);
    return l;
}

// A hidden or empty label takes no space, which lets RowText::measure drop the gap above a missing
// subtitle. Sizes are rounded up so that the last line or letter isn't cut off.
QSizeF textSize(const QLabel* label, std::optional<double> width) {
    if (!label || explicitlyHidden(label) || label->text().isEmpty())
        return {0, 0};
    const QFontMetricsF fm(label->font());
    // With no width given, 1e6 stands for unlimited, so only line breaks in the text itself start
    // a new line. The floor of 1 keeps the rectangle from being empty.
    const double w = width ? std::max(*width, 1.0) : 1e6;
    QRectF r = fm.boundingRect(QRectF(0, 0, w, 1e6), Qt::TextWordWrap | Qt::AlignLeft, label->text());
    return {std::ceil(r.width()), std::ceil(r.height())};
}

} // namespace

RowText::RowText(const QString& title, const std::optional<QString>& subtitle, QWidget* parent)
    : QWidget(parent) {
    title_ = makeLabel(title, SettingsPalette::titleFont(), SettingsPalette::primaryRole, this);
    subtitle_ = makeLabel(subtitle.value_or(QString()), SettingsPalette::detailFont(),
                          SettingsPalette::secondaryRole, this);
    subtitle_->setVisible(subtitle.has_value());
}

// Passing nullopt hides the second line. An empty string leaves the label visible, but it still
// measures as zero, so the row's height is the same either way.
void RowText::setSubtitle(const std::optional<QString>& subtitle) {
    subtitle_->setText(subtitle.value_or(QString()));
    subtitle_->setVisible(subtitle.has_value());
    // The row's height may change with the subtitle, so the enclosing layout has to drop what it
    // has cached and measure again.
    if (parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->invalidate();
    updateGeometry();
}

QSizeF RowText::measure(std::optional<double> width) const {
    const QSizeF t = textSize(title_, width);
    const QSizeF s = textSize(subtitle_, width);
    // Title and subtitle are 2 apart: heights of 16 and 14 give 32, while a title alone gives 16.
    // resizeEvent() places the subtitle with the same 2.
    const double h = t.height() + (s.height() > 0 ? 2 + s.height() : 0);
    return {std::max(t.width(), s.width()), h};
}

QSize RowText::sizeHint() const {
    return measure(std::nullopt).toSize();
}

int RowText::heightForWidth(int w) const {
    return int(std::ceil(measure(double(w)).height()));
}

// Measures again with the final width, through the same textSize() that measure() uses, so the
// labels fill the height that was reported for that width.
void RowText::resizeEvent(QResizeEvent*) {
    const double w = width();
    const QSizeF t = textSize(title_, w);
    title_->setGeometry(0, 0, width(), int(t.height()));
    if (!explicitlyHidden(subtitle_))
        subtitle_->setGeometry(0, int(t.height()) + 2, width(), int(textSize(subtitle_, w).height()));
}

// ---------------------------------------------------------------------------

RowLayout::RowLayout(RowMetrics metrics, QWidget* parent) : ItemLayout(parent), metrics_(metrics) {
    setContentsMargins(14, 8, 14, 8);
}

// Any part may be null and is then skipped. Whether there is an icon is decided here, replacing
// the hasIcon value passed to the constructor.
void RowLayout::setParts(QWidget* icon, RowText* text, QWidget* control) {
    icon_ = icon;
    text_ = text;
    control_ = control;
    metrics_.hasIcon = icon != nullptr;
    for (QWidget* w : {icon, static_cast<QWidget*>(text), control})
        if (w)
            addWidget(w);
}

// contentWidth excludes the margins. A control hidden by its owner is passed as nullopt, so it
// takes neither width nor gap and can't cause wrapping.
RowMeasurement RowLayout::measure(std::optional<double> contentWidth) const {
    const QSizeF icon = icon_ ? natural(icon_) : QSizeF(0, 0);
    std::optional<QSizeF> control;
    if (control_ && !explicitlyHidden(control_))
        control = natural(control_);
    return measureRow(
        metrics_, icon, control,
        [this](std::optional<double> w) { return text_ ? text_->measure(w) : QSizeF(0, 0); }, contentWidth);
}

// The side margins come off before measuring and the top and bottom ones go back on after: a width
// of 428 with margins of 14 measures the content at 400.
int RowLayout::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const RowMeasurement r = measure(double(width - m.left() - m.right()));
    return std::max(int(std::ceil(r.height)) + m.top() + m.bottom(), int(minimumHeight));
}

QSize RowLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    const RowMeasurement r = measure(std::nullopt);
    return {int(std::ceil(r.width)) + m.left() + m.right(),
            std::max(int(std::ceil(r.height)) + m.top() + m.bottom(), int(minimumHeight))};
}

// Only the margins count towards the minimum width, so a long title or wide control doesn't stop
// the row from narrowing; the text wraps and the control drops below instead.
QSize RowLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), int(minimumHeight)};
}

void RowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect c = rect.marginsRemoved(contentsMargins());
    // The same measurement as in heightForWidth(), so the choice to wrap made here matches the
    // height the row asked for at this width.
    const RowMeasurement r = measure(double(c.width()));
    // The text gets the whole width it was offered, not just the width it measured, so its lines
    // break where they did during measuring.
    const double textW = r.textProposal.value_or(r.text.width());
    // Content centred vertically in the row (which is at least 46 pt high).
    const double top = c.top() + std::max(0.0, (c.height() - r.height) / 2);
    if (!r.wrapped) {
        const double mid = c.top() + c.height() / 2.0;
        if (icon_)
            icon_->setGeometry(
                QRectF(c.left(), mid - r.icon.height() / 2, r.icon.width(), r.icon.height()).toRect());
        // toAlignedRect() grows the rectangle outward to whole pixels, where toRect() could round
        // it down and clip the text.
        if (text_)
            text_->setGeometry(
                QRectF(c.left() + r.lead, mid - r.text.height() / 2, textW, r.text.height()).toAlignedRect());
        // QRect::right() is one less than the true edge, hence the + 1 that puts the control flush
        // with the margin.
        if (control_ && !explicitlyHidden(control_))
            control_->setGeometry(QRectF(c.right() + 1 - r.control.width(), mid - r.control.height() / 2,
                                         r.control.width(), r.control.height())
                                      .toRect());
        return;
    }
    if (icon_) {
        // The icon is centred on at most the first 34 of the text's height. A 24 high icon beside
        // text 40 high sits 5 down; beside text 17 high the offset would be negative, so it stays
        // at the top.
        const double iconTop = top + std::max(0.0, (std::min(r.text.height(), 34.0) - r.icon.height()) * 0.5);
        icon_->setGeometry(QRectF(c.left(), iconTop, r.icon.width(), r.icon.height()).toRect());
    }
    if (text_)
        text_->setGeometry(QRectF(c.left() + r.lead, top, textW, r.text.height()).toAlignedRect());
    if (control_ && !explicitlyHidden(control_)) {
        // Under the text, from its leading edge, no wider than the text column.
        const double w = std::min(r.control.width(), textW);
        // The width may be less than the control's hint here. PickerControl reacts to that by
        // changing from segments to its pop-up.
        control_->setGeometry(
            QRectF(c.left() + r.lead, top + r.text.height() + 8, w, r.control.height()).toRect());
    }
}

// ---------------------------------------------------------------------------

SettingsRow::SettingsRow(const QString& title, const std::optional<QString>& subtitle,
                         const std::optional<QString>& icon, QColor tint, QWidget* trailing, QWidget* parent)
    : QWidget(parent), trailing_(trailing) {
    layout_ = new RowLayout(RowMetrics{icon.has_value(), 12, 16, 190}, this);
    if (icon)
        tile_ = new AppIconTile(*icon, tint, 24, this);
    text_ = new RowText(title, subtitle, this);
    // Callers create the control without a parent; this puts it inside the row, which then owns
    // and deletes it.
    if (trailing_)
        trailing_->setParent(this);
    layout_->setParts(tile_, text_, trailing_);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag an enclosing layout would use only the size hint and give no extra height
    // when the text or control wraps.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// ---------------------------------------------------------------------------

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool dark = SettingsPalette::isDark(this);
    paintSmallSwitch(p, QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), isChecked(), isEnabled(), hasFocus(),
                     dark, SettingsPalette::accent(dark));
}

ToggleRow::ToggleRow(const QString& title, const std::optional<QString>& subtitle,
                     const std::optional<QString>& icon, QColor tint, Binding<bool> isOn, QWidget* parent)
    : SettingsRow(title, subtitle, icon, tint, new ToggleSwitch, parent), isOn_(std::move(isOn)) {
    // The cast is valid because the constructor itself passed a new ToggleSwitch as the trailing
    // control.
    switch_ = static_cast<ToggleSwitch*>(trailing());
    switch_->setAccessibleName(title);
    refresh();
    // Connected after the first refresh(). The comparison skips the setter when the stored value
    // already equals the switch's new state.
    connect(switch_, &QAbstractButton::toggled, this, [this](bool on) {
        if (isOn_.get && isOn_.get() == on)
            return;
        if (isOn_.set)
            isOn_.set(on);
    });
}

void ToggleRow::refresh() {
    if (!isOn_.get)
        return;
    // Blocks toggled while the stored value is copied in, so that reading a value never counts as
    // the user changing it.
    const QSignalBlocker block(switch_);
    switch_->setChecked(isOn_.get());
    switch_->update();
}

// ---------------------------------------------------------------------------

QString SliderRow::percentFormat(double value) {
    // Infinity and NaN can't be rounded to a meaningful integer, so they show as 0%. Otherwise
    // 0.456 becomes 45.6 and shows as 46%.
    if (!std::isfinite(value))
        return QStringLiteral("0%");
    return QString::number(std::lround(value * 100)) + QLatin1Char('%');
}

SliderRow::SliderRow(const QString& title, const std::optional<QString>& icon, QColor tint,
                     Binding<double> value, double lo, double hi, const std::optional<QString>& hint,
                     Format format, QWidget* parent)
    : QWidget(parent), value_(std::move(value)), lo_(lo), hi_(hi), format_(std::move(format)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(12);
    if (icon)
        row->addWidget(new AppIconTile(*icon, tint, 24, this));
    auto* label = new QLabel(title, this);
    label->setFont(SettingsPalette::titleFont());
    label->setForegroundRole(SettingsPalette::primaryRole);
    // A fixed title width lines the sliders up when rows are stacked, whatever the length of each
    // title.
    label->setFixedWidth(112);
    row->addWidget(label);
    slider_ = new QSlider(Qt::Horizontal, this);
    // QSlider holds integers only, so the range is divided into steps positions; toValue() and
    // toPosition() convert between the two.
    slider_->setRange(0, steps);
    slider_->setAccessibleName(title);
    slider_->setCursor(Qt::PointingHandCursor);
    row->addWidget(slider_, 1);
    readout_ = new QLabel(this);
    readout_->setFont(SettingsPalette::valueFont());
    readout_->setForegroundRole(SettingsPalette::secondaryRole);
    // Fixed so that the slider doesn't change length while dragging as the read-out goes from,
    // say, 9% to 100%.
    readout_->setFixedWidth(40);
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(readout_);
    setMinimumHeight(46);
    setToolTip(hint.value_or(QString()));
    refresh();
    // The read-out follows each move even if there is no setter. The setter is skipped when the
    // stored value already equals the new one.
    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        const double v = toValue(position);
        readout_->setText(format_ ? format_(v) : QString());
        if (value_.set && !(value_.get && value_.get() == v))
            value_.set(v);
    });
}

double SliderRow::toValue(int position) const {
    return lo_ + (hi_ - lo_) * double(position) / steps;
}

int SliderRow::toPosition(double value) const {
    // An empty or reversed range would divide by zero or run backwards, so it maps to position 0,
    // as does a value that isn't finite.
    if (!(hi_ > lo_) || !std::isfinite(value))
        return 0;
    // Values outside the range go to the nearest end. With a range of 0.5 to 1.5, a value of 1.0
    // lands halfway and 2.0 at the far end.
    return int(std::lround(std::clamp((value - lo_) / (hi_ - lo_), 0.0, 1.0) * steps));
}

void SliderRow::refresh() {
    if (!value_.get)
        return;
    const double v = value_.get();
    // Without the blocker, valueChanged would write the rounded slider position back and alter the
    // stored value merely by showing it.
    const QSignalBlocker block(slider_);
    slider_->setValue(toPosition(v));
    // The read-out shows the stored value, not the slider's quantised one.
    readout_->setText(format_ ? format_(v) : QString());
}

// ---------------------------------------------------------------------------

namespace {
constexpr double segmentPadding = 11;
constexpr int segmentHeight = 24;

// A segmented control is read as a choice showing its selected value.
class SegmentsAccessible : public QAccessibleWidget {
public:
    explicit SegmentsAccessible(SegmentedControl* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
    // setSelected() keeps the chosen label in the accessible description, and this hands it out as
    // the control's value.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// Returning null for other objects lets Qt go on to its other factories.
QAccessibleInterface* describeSegments(const QString&, QObject* object) {
    if (auto* segments = dynamic_cast<SegmentedControl*>(object))
        return new SegmentsAccessible(segments);
    return nullptr;
}
} // namespace

SegmentedControl::SegmentedControl(QStringList labels, QWidget* parent)
    : QWidget(parent), labels_(std::move(labels)) {
    // Factories are registered for the whole process, so a static initialiser does it once, when
    // the first control is built.
    static const bool described = [] {
        QAccessible::installFactory(describeSegments);
        return true;
    }();
    (void)described;
    setFont(SettingsPalette::font(12, QFont::Medium));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// Size hint, hit testing and painting all take their segment widths from here, so a click lands on
// the segment drawn under it.
std::vector<double> SegmentedControl::widths() const {
    std::vector<double> out;
    const QFontMetricsF fm(font());
    for (const QString& l : labels_)
        out.push_back(std::ceil(fm.horizontalAdvance(l)) + 2 * segmentPadding);
    return out;
}

QSize SegmentedControl::sizeHint() const {
    // The 2 is a margin of 1 at each end; segmentAt() and paintEvent() start at 1 for the same
    // reason.
    double w = 2;
    for (double s : widths())
        w += s;
    return {int(std::ceil(w)), segmentHeight};
}

// Doesn't call onSelect, so code can set the selection without reporting a user's choice. An index
// such as -1 leaves no segment highlighted.
void SegmentedControl::setSelected(int index) {
    if (index == selected_)
        return;
    selected_ = index;
    if (index >= 0 && index < labels_.size())
        setAccessibleDescription(labels_[index]);
    update();
}

// Each segment includes its left edge but not its right. With widths 40 and 50, x = 41 belongs to
// the second; anything below 1 or from 91 on gives -1.
int SegmentedControl::segmentAt(double x) const {
    double left = 1;
    const std::vector<double> w = widths();
    for (size_t i = 0; i < w.size(); ++i) {
        if (x >= left && x < left + w[i])
            return int(i);
        left += w[i];
    }
    return -1;
}

// onSelect is called even when the pressed segment is already the selected one, unlike with the
// arrow keys.
void SegmentedControl::mousePressEvent(QMouseEvent* e) {
    const int i = segmentAt(e->position().x());
    if (i < 0)
        return;
    setSelected(i);
    if (onSelect)
        onSelect(i);
}

void SegmentedControl::keyPressEvent(QKeyEvent* e) {
    int step = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
    if (!step || labels_.isEmpty())
        return QWidget::keyPressEvent(e);
    // The arrows stop at the ends rather than wrapping round. From -1, no selection, either arrow
    // chooses the first segment.
    const int i = std::clamp(selected_ + step, 0, int(labels_.size()) - 1);
    if (i != selected_) {
        setSelected(i);
        if (onSelect)
            onSelect(i);
    }
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    const QRectF all(0.5, 0.5, width() - 1.0, height() - 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(dark ? grey(1.0, 0.08) : grey(0.0, 0.06));
    p.drawRoundedRect(all, 6, 6);
    const std::vector<double> w = widths();
    double left = 1;
    for (size_t i = 0; i < w.size(); ++i) {
        const QRectF seg(left, 1, w[i], height() - 2.0);
        if (int(i) == selected_) {
            p.setPen(QPen(grey(0.0, dark ? 0.3 : 0.08), 0.5));
            p.setBrush(dark ? grey(1.0, 0.22) : grey(1.0));
            p.drawRoundedRect(seg.adjusted(1, 1, -1, -1), 5, 5);
        } else if (i > 0 && int(i) - 1 != selected_) {
            // A divider is drawn only between two unselected segments. With four segments and
            // index 1 selected, just the one between 2 and 3 appears.
            p.setPen(QPen(SettingsPalette::hairline(dark), 1));
            p.drawLine(QPointF(left, 6), QPointF(left, height() - 6.0));
        }
        p.setPen(SettingsPalette::primary(dark));
        p.drawText(seg, Qt::AlignCenter, labels_[int(i)]);
        left += w[i];
    }
}

// Keeps a segmented control and a pop-up with the same choices and shows whichever fits. Both are
// kept on the same index, so swapping them on a resize doesn't lose the selection.
PickerControl::PickerControl(const QString& title, QStringList labels, QWidget* parent) : QWidget(parent) {
    segments_ = new SegmentedControl(labels, this);
    popup_ = new QComboBox(this);
    popup_->addItems(labels);
    popup_->setFont(SettingsPalette::font(12.5));
    popup_->setCursor(Qt::PointingHandCursor);
    segments_->setAccessibleName(title);
    popup_->setAccessibleName(title);
    popup_->hide();
    segments_->onSelect = [this](int i) {
        const QSignalBlocker block(popup_);
        popup_->setCurrentIndex(i);
        if (onSelect)
            onSelect(i);
    };
    // activated comes only from the user, not from setCurrentIndex(), and the segments'
    // setSelected() doesn't call back, so the two controls can't set each other off in a loop.
    connect(popup_, &QComboBox::activated, this, [this](int i) {
        segments_->setSelected(i);
        if (onSelect)
            onSelect(i);
    });
}

// Asks for the segments' width even while the pop-up shows, so the segments return once there is
// room. Using the taller of the two heights keeps the row's height steady across the swap.
QSize PickerControl::sizeHint() const {
    return {segments_->sizeHint().width(),
            std::max(segments_->sizeHint().height(), popup_->sizeHint().height())};
}

QSize PickerControl::minimumSizeHint() const {
    return popup_->sizeHint();
}

bool PickerControl::showsSegments() const {
    return width() >= segments_->sizeHint().width();
}

// Updates both controls without calling onSelect. An index of -1 clears the choice in each.
void PickerControl::setSelected(int index) {
    segments_->setSelected(index);
    const QSignalBlocker block(popup_);
    popup_->setCurrentIndex(index);
}

// The choice depends on the width actually given, so it is made again at each resize. The shown
// control sits at the left, centred vertically, and is never wider than this widget.
void PickerControl::resizeEvent(QResizeEvent*) {
    const bool segments = showsSegments();
    segments_->setVisible(segments);
    popup_->setVisible(!segments);
    const QSize s = segments ? segments_->sizeHint() : popup_->sizeHint();
    QWidget* shown = segments ? static_cast<QWidget*>(segments_) : popup_;
    shown->setGeometry(0, (height() - s.height()) / 2, std::min(s.width(), width()), s.height());
}

PickerRow::PickerRow(const QString& title, const std::optional<QString>& subtitle,
                     const std::optional<QString>& icon, QColor tint, QStringList labels,
                     std::function<int()> index, std::function<void(int)> choose, QWidget* parent)
    : SettingsRow(title, subtitle, icon, tint, new PickerControl(title, labels), parent),
      index_(std::move(index)) {
    picker_ = static_cast<PickerControl*>(trailing());
    // Set before refresh(), which is harmless because setSelected() doesn't call onSelect.
    picker_->onSelect = std::move(choose);
    refresh();
}

// With no index callback the picker shows no selection.
void PickerRow::refresh() {
    picker_->setSelected(index_ ? index_() : -1);
}

} // namespace bq
