/*
 * Builds and places a glass pill holding a lock symbol and one line of text. The constructor makes
 * the layer tree once and leaves widget and glass hidden; each call of the three-argument show()
 * measures the message, refits the layers and reveals both. A mouse press is passed to the onClick
 * callback.
 */
#include "surfaces/PermissionHint.h"

#include "render/layers/Fonts.h"
#include "render/layers/Transaction.h"
#include "surfaces/SearchBar.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace bq {

namespace {
constexpr double kHeight = 34;
// Above the panel's bottom edge.
constexpr double kLift = 56;
} // namespace

PermissionHint::PermissionHint(QWidget* parent) : LayerView(parent) {
    glass_ = GlassLayer::make(GlassMaterial::hudWindow, 17);
    glass_->setHidden(true);
    rootLayer()->addSublayer(glass_);
    root_ = Layer::make();
    glass_->addSublayer(root_);
    glyph_ = Layer::make();
    glyph_->setContentsGravity(ContentsGravity::resizeAspect);
    text_ = TextLayer::make();
    root_->addSublayer(glyph_);
    root_->addSublayer(text_);
    hide();
}

PermissionHint::~PermissionHint() = default;

void PermissionHint::show(const QString& message, const QRectF& panel, double scale) {
    // The label colours of the glass's appearance (the desktop's look).
    const bool dark = glass_->isDark();
    const QColor label = dark ? Qt::white : Qt::black;
    const QFont font = Fonts::system(13, QFont::Medium);
    // The added 58 covers the symbol and the margins. A message 100 wide gives w = 158 and a text
    // frame from 37 to 147, which is 10 more than the text needs and ends 11 short of the pill's
    // right edge.
    const double w = std::ceil(QFontMetricsF(font).horizontalAdvance(message)) + 58;
    setFrameInstantly(this, QRectF(panel.center().x() - w / 2, panel.y() + kLift, w, kHeight));
    const QRectF bounds(0, 0, w, kHeight);

    // Without this the frame changes below could animate from the previous message's layout.
    Transaction tx;
    tx.setDisableActions(true);
    glass_->setFrame(bounds);
    root_->setFrame(bounds);
    glyph_->setFrame(QRectF(15, 10, 14, 14));
    const QColor secondary = dark ? QColor::fromRgbF(1, 1, 1, 0.55) : QColor::fromRgbF(0, 0, 0, 0.5);
    glyph_->setContents(symbolImage("lock.fill", secondary, 11).value_or(QImage()));
    text_->setContentsScale(scale);
    text_->setFrame(QRectF(37, 8.5, w - 48, 17));
    AttributedText t;
    QColor text = label;
    text.setAlphaF(0.9);
    t.runs.push_back({message, font, text});
    t.truncation = TruncationMode::end;
    text_->setString(t);
    glass_->setHidden(false);
    QWidget::show();
}

void PermissionHint::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Calling an empty std::function throws, so a pill without a handler just swallows the press.
    if (onClick)
        onClick();
}

} // namespace bq
