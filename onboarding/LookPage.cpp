/*
 * Lets the user choose a layout from a row of cards with live previews. A click only writes the
 * layout to the preferences; their change signal comes back through showLayout(), which refreshes
 * the cards' content and marks the current one. Each card keeps a full-size surface in a host that
 * never appears on screen, and paintEvent() renders it scaled down into the thumbnail. One timer
 * steps the selected card through its entries, another repaints while the surface is animating.
 */
#include "onboarding/LookPage.h"

#include "onboarding/TourControls.h"
#include "onboarding/TourMotion.h"
#include "onboarding/TourPalette.h"
#include "platform/DesktopLook.h"
#include "platform/Dispatch.h"
#include "preferences/Preferences.h"
#include "render/layers/Fonts.h"
#include "render/layers/Renderer.h"
#include "surfaces/SurfaceFactory.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace bq {

namespace {
constexpr double canvasW = 1440, canvasH = 900;
// Room around the thumbnail for the selection ring and for the 3 points a hovered card rises.
constexpr int pad = 5;
} // namespace

StyleParameters lookStyle(LayoutStyle layout) {
    // The layout's own angle, on the tour's dark plate, without titles.
    StyleParameters s = StyleParameters::defaults(layout);
    s.background = BackgroundStyle::dark;
    s.dim = 0;
    s.reflection = 0;
    s.showTitles = false;
    return s;
}

// Multiplies the scale that fits the canvas to the thumbnail's width. Above 1 the preview runs
// over the edges and is clipped; 0.74 leaves the tiles 74 % of the width.
double lookZoom(LayoutStyle layout) {
    switch (layout) {
    case LayoutStyle::coverFlow:
        return 1.08;
    case LayoutStyle::tiles:
        return 0.74;
    case LayoutStyle::apps:
        return 0.96;
    default:
        return 1.0;
    }
}

QString LookCard::titleOf(LayoutStyle layout) {
    switch (layout) {
    case LayoutStyle::coverFlow:
        return QCoreApplication::translate("Tour", "Cover Flow");
    case LayoutStyle::tiles:
        return QCoreApplication::translate("Tour", "Tiles");
    case LayoutStyle::apps:
        return QCoreApplication::translate("Tour", "Classic");
    // Layouts without a name of their own in the tour fall back to their general title; blurbOf()
    // gives them an empty line.
    default:
        return title(layout);
    }
}

QString LookCard::blurbOf(LayoutStyle layout) {
    switch (layout) {
    case LayoutStyle::coverFlow:
        return QCoreApplication::translate("Tour", "Windows flip by in 3D");
    case LayoutStyle::tiles:
        return QCoreApplication::translate("Tour", "App icons as 3D tiles");
    case LayoutStyle::apps:
        return QCoreApplication::translate("Tour", "App icons, like Alt+Tab");
    default:
        return {};
    }
}

LookCard::LookCard(LayoutStyle layout, QWidget* parent)
    : QAbstractButton(parent), layout_(layout), hover_(std::make_unique<TourValue>(0.35, 0.8, 0, this)),
      ring_(std::make_unique<TourValue>(0.2, 1, 0, this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus); // a click chooses; Tab still reaches the cards
    setFixedSize(sizeHint());
    setAccessibleName(titleOf(layout));
    setAccessibleDescription(blurbOf(layout));
    cycle_.setInterval(1700);
    connect(&cycle_, &QTimer::timeout, this, [this] {
        if (!surface_ || cards_.empty())
            return;
        // Wraps round: with five cards, index 4 is followed by 0.
        index_ = (index_ + 1) % int(cards_.size());
        surface_->select(index_);
        frame_.start();
    });
    // The views' own display links do not run off screen: frames are asked for here.
    frame_.setInterval(33);
    connect(&frame_, &QTimer::timeout, this, [this] {
        // Repaints before looking whether the animation has ended, so the last tick still paints
        // the final position and the preview does not freeze just short of it.
        update();
        if (!surface_ || !surface_->rootLayer()->hasRunningAnimations(Dispatch::time()))
            frame_.stop();
    });
}

LookCard::~LookCard() = default;

QSize LookCard::sizeHint() const {
    // Below the thumbnail come a gap of 13 and 38 for the caption, whose second line ends at 21 +
    // 16 = 37.
    return {thumbWidth + 2 * pad, thumbHeight + 2 * pad + 13 + 38};
}

void LookCard::build(bool windowMode) {
    // The old surface goes first, while the host widget it was made in still exists.
    surface_ = nullptr;
    host_ = std::make_unique<QWidget>();
    // With this attribute show() counts the host as visible to Qt without opening a window.
    host_->setAttribute(Qt::WA_DontShowOnScreen);
    host_->setAttribute(Qt::WA_TransparentForMouseEvents);
    host_->resize(int(canvasW), int(canvasH));
    surface_ = makeSurface(layout_, host_.get());
    surface_->acceptsMouse = false;
    surface_->setGeometry(host_->rect());
    host_->show();
    windowMode_ = windowMode;
    // A real signature is never empty, so the next comparison in setContent() fails and the new
    // surface gets its cards.
    signature_.clear();
}

void LookCard::setContent(const std::vector<SurfaceCard>& cards, bool windowMode, const QImage& wallpaper) {
    // Stored before the early return below, so a new wallpaper is painted even when the cards
    // count as unchanged.
    wallpaper_ = wallpaper;
    int pictures = 0;
    for (const SurfaceCard& c : cards)
        if (c.content && !c.content->isPlaceholder)
            ++pictures;
    // The cards count as unchanged while their number and the number of real pictures stay the
    // same. Six cards with four pictures give "6-4"; when a placeholder gets its picture this
    // becomes "6-5" and the surface is filled again.
    QString signature = QStringLiteral("%1-%2").arg(cards.size()).arg(pictures);
    // windowMode_ has no value until the first call, so that call always builds the surface.
    if (!windowMode_ || *windowMode_ != windowMode)
        build(windowMode); // icons and windows are different previews
    if (signature == signature_) {
        update();
        return;
    }
    signature_ = signature;
    cards_ = cards;
    present();
}

void LookCard::present() {
    if (!surface_)
        return;
    // Keeps the preview's place when the list is refilled: index 5 in a list cut to three cards
    // becomes 2, and an empty list gives 0.
    index_ = cards_.empty() ? 0 : std::min(index_, int(cards_.size()) - 1);
    surface_->setReduceMotion(DesktopLook::reducesMotion());
    surface_->present(cards_, index_, *windowMode_ ? CardMode::windows : CardMode::apps, lookStyle(layout_),
                      Appearance::dark, 2);
    update();
}

void LookCard::setSelected(bool selected) {
    if (selected_ != selected) {
        selected_ = selected;
        ring_->setTarget(selected ? 1 : 0);
    }
    // Built anew from the blurb, so repeated calls do not pile up the suffix.
    setAccessibleDescription(blurbOf(layout_) +
                             (selected ? QCoreApplication::translate("Tour", ", selected") : QString()));
    // Only the selected card steps through its entries. A running timer is left alone, because
    // starting it again on each refresh would keep putting off the next step.
    if (selected && !cycle_.isActive())
        cycle_.start();
    else if (!selected)
        cycle_.stop();
    update();
}

void LookCard::enterEvent(QEnterEvent* e) {
    QAbstractButton::enterEvent(e);
    hover_->setTarget(1);
}

void LookCard::leaveEvent(QEvent* e) {
    QAbstractButton::leaveEvent(e);
    hover_->setTarget(0);
}

void LookCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double h = std::clamp(hover_->value(), 0.0, 1.0);
    // A hovered card rises by up to 3 points; the selected one stays down. The shadow and the ring
    // follow the same lift.
    const double lift = selected_ ? 0 : 3 * h;
    QRectF thumb(pad, pad - lift, thumbWidth, thumbHeight);
    QPainterPath shape;
    shape.addRoundedRect(thumb, 9, 9);
    // Shadow: a few widening copies of the shape.
    for (int i = 4; i >= 1; --i) {
        QColor c = QColor::fromRgbF(0, 0, 0, float((0.10 + 0.08 * h) / 6));
        p.fillPath(shape.translated(0, 4 + 3 * h).united(QPainterPath()), c);
        QPainterPathStroker st;
        // Without hover the strokes are 8, 6, 4 and 2 wide and reach 4, 3, 2 and 1 points past the
        // edge. They overlap most near the shape, so the shadow fades outwards.
        st.setWidth((8 + 6 * h) * i / 4.0);
        p.fillPath(st.createStroke(shape.translated(0, 4 + 3 * h)), c);
    }
    p.save();
    p.setClipPath(shape);
    // The backdrop: the desktop picture stretched over the whole thumbnail,
    // else the page colour fading down to the colour under the page.
    if (!wallpaper_.isNull()) {
        p.drawImage(thumb, wallpaper_);
    } else {
        QColor top = TourPalette::page();
        top.setAlphaF(0.9f);
        QLinearGradient g(thumb.topLeft(), thumb.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, TourPalette::underPage());
        p.fillRect(thumb, g);
    }
    if (surface_) {
        const double k = thumbWidth / canvasW * lookZoom(layout_);
        const double dpr = devicePixelRatioF();
        // Rendered in device pixels but drawn at its size in points, so the preview stays sharp on
        // a scaled display.
        QImage img = bq::render(*surface_->rootLayer(), Dispatch::time(), k * dpr);
        QSizeF drawn(canvasW * k, canvasH * k);
        p.drawImage(QRectF(thumb.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), img);
        surface_->rootLayer()->pruneAnimations(Dispatch::time());
    }
    // Ends the clip before the border is drawn, which would otherwise lose the outer half of its
    // line.
    p.restore();
    p.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.12f), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // The selection ring.
    const double ring = std::clamp(ring_->value(), 0.0, 1.0);
    if (ring > 0.01) {
        QColor accent = TourPalette::accent();
        accent.setAlphaF(float(ring));
        p.setPen(QPen(accent, 3));
        QRectF r =
            QRectF(0, -lift, thumbWidth + 2 * pad, thumbHeight + 2 * pad).adjusted(1.5, 1.5, -1.5, -1.5);
        p.drawRoundedRect(r, 13 - 1.5, 13 - 1.5);
    }
    // Caption.
    const double top = thumbHeight + 2 * pad + 13;
    p.setPen(TourPalette::ink());
    p.setFont(Fonts::system(13, selected_ ? QFont::DemiBold : QFont::Medium));
    p.drawText(QRectF(0, top, width(), 18), Qt::AlignHCenter | Qt::AlignVCenter, titleOf(layout_));
    p.setPen(TourPalette::mutedInk());
    p.setFont(Fonts::system(12));
    p.drawText(QRectF(0, top + 21, width(), 16), Qt::AlignHCenter | Qt::AlignVCenter, blurbOf(layout_));
    if (hasFocus()) {
        QColor f = TourPalette::accent();
        f.setAlphaF(0.4f);
        p.setPen(QPen(f, 1, Qt::DotLine));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 13, 13);
    }
}

// --- LookPage ------------------------------------------------------------

LookPage::LookPage(OnboardingModel& model, QWidget* parent) : TourPage(model, parent) {
    const int w = LookCard::thumbWidth + 2 * pad;
    // Three cards with gaps of 30, centred on the stage. card() repeats this sum, so the two must
    // change together.
    const int total = 3 * w + 2 * 30;
    int x = (stageWidth - total) / 2;
    for (size_t i = 0; i < layouts.size(); ++i) {
        auto* card = new LookCard(layouts[i], this);
        card->move(x, 40);
        x += w + 30;
        const LayoutStyle layout = layouts[i];
        if (Preferences* prefs = model.prefs())
            connect(card, &QAbstractButton::clicked, this, [prefs, layout] { prefs->applyLayout(layout); });
        // The cards appear one after another, with delays of 0.32, 0.40 and 0.48. The hidden look
        // is set first so that the spring has a state to start from.
        FadeUp fade{0.32 + 0.08 * double(i), 16};
        setWidgetLook(card, fade.look(false));
        springWidgetLook(card, fade.look(true), fade.spring());
        cards_.push_back(card);
    }
    // The signal comes before the setting holds the new value: use the one handed over.
    if (Preferences* prefs = model.prefs())
        connect(prefs, &Preferences::layoutChanged, this, [this](LayoutStyle now) { showLayout(now); });
    // Marks the current layout at once, since the signal only reports later changes.
    sync();
}

PageFrame LookPage::words() const {
    PageFrame w;
    w.eyebrow = QCoreApplication::translate("Tour", "Your look");
    w.title = QCoreApplication::translate("Tour", "Choose your look.");
    w.text = QCoreApplication::translate("Tour", "You can change it any time. More styles are in Settings.");
    w.lead = 0.2;
    return w;
}

PageCard LookPage::card() const {
    const int w = LookCard::thumbWidth + 2 * pad;
    const int total = 3 * w + 2 * 30;
    // Covers the row of thumbnails with their margins, but not the captions below.
    return {QRectF((stageWidth - total) / 2.0, 40, total, LookCard::thumbHeight + 2 * pad), 14,
            Qt::transparent, false};
}

void LookPage::sync() {
    const Preferences* prefs = model_.prefs();
    // Without preferences the row layout is taken as current, so a card is marked only if it shows
    // that layout.
    showLayout(prefs ? prefs->layout() : LayoutStyle::row);
}

void LookPage::showLayout(LayoutStyle current) {
    const auto& preview = model_.preview();
    std::vector<SurfaceCard> windows;
    if (model_.showsWindows() && preview.cards) {
        // Each card is taken by value, so dropping its icon and badge leaves the source's cards as
        // they were.
        for (SurfaceCard c : preview.cards()) {
            c.icon.reset();
            c.badge.reset();
            windows.push_back(std::move(c));
        }
    }
    // Without a wallpaper source the image is null, and the cards paint the page colours instead.
    QImage wallpaper = preview.wallpaper ? preview.wallpaper() : QImage();
    for (LookCard* card : cards_) {
        // Tile grids get the icon cards even when windows may be shown. The mode goes along with
        // the cards, so a card whose mode changes builds a new surface.
        const bool useWindows = model_.showsWindows() && !isTileGrid(card->layout());
        card->setContent(useWindows ? windows : model_.iconCards(), useWindows, wallpaper);
        // Called on the other cards too, so the one chosen before loses its ring and stops
        // cycling.
        card->setSelected(card->layout() == current);
    }
}

} // namespace bq
