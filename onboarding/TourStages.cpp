/*
 * Supplies the pictures of the tour's first pages and keeps them in step with the onboarding
 * model. Control runs one way: a sync() reads the model and pushes what it finds into the views,
 * which report nothing back. For the windows picture, the preview's cards pass through
 * WindowCards::of and on to CoverStage::update, which decides between a fresh presentation and a
 * mere change of selection. The icon picture owns a carousel that can be handed away, so after
 * takeCarousel() the remaining code has to work without one.
 */
#include "onboarding/TourStages.h"

#include "onboarding/IconCarousel.h"
#include "onboarding/TourControls.h"
#include "onboarding/TourMotion.h"
#include "onboarding/TourPalette.h"
#include "platform/DesktopLook.h"
#include "preferences/SettingRecords.h"
#include "render/layers/Fonts.h"
#include "render/layers/LayerView.h"
#include "surfaces/CoverFlowView.h"
#include "switcher/Keys.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

namespace bq {

// --- CoverStage ----------------------------------------------------------

CoverStage::CoverStage(QWidget* parent, SurfaceMaker maker) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (maker) {
        surface_ = maker(this);
    } else {
        // The page is white: a white window must still show its outline.
        auto* flow = new CoverFlowView(CoverFlowView::Mode::flow, this);
        flow->edgedCards = true;
        surface_ = flow;
    }
    // Set on the surface itself as well as through the widget attribute, and for a surface from a
    // maker too, so both kinds behave alike.
    surface_->acceptsMouse = false;
    surface_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // No layout manages the surface, so it gets its size here and again in each resizeEvent.
    surface_->setGeometry(rect());
}

void CoverStage::resizeEvent(QResizeEvent*) {
    if (surface_)
        surface_->setGeometry(rect());
}

int CoverStage::wrap(int index, int n) {
    // In C++ the remainder keeps the sign of the dividend, hence the second step: for -1 of 5, -1
    // % 5 is -1, plus 5 is 4, and 4 % 5 stays 4. For 12 of 5 it goes 2, 7, 2. A count of zero or
    // less gives 0 instead of dividing by zero.
    return n <= 0 ? 0 : ((index % n) + n) % n;
}

void CoverStage::update(const std::vector<SurfaceCard>& cards, const QString& signature, int index,
                        bool windowMode, const StyleParameters& style) {
    // An empty list leaves the last picture and signature in place; past this point cards[i] has
    // an element to read.
    if (!surface_ || cards.empty())
        return;
    const int i = wrap(index, int(cards.size()));
    // The signature alone decides whether the cards are handed over again. The index is stored
    // along with it, so the next call with the same index does not select a second time.
    if (signature_ != signature) {
        signature_ = signature;
        index_ = i;
        // Drawn in the page's look (the light stage glows white on a dark
        // page), moving as the desktop's motion setting asks.
        surface_->setReduceMotion(DesktopLook::reducesMotion());
        surface_->present(cards, i, windowMode ? CardMode::windows : CardMode::apps, style,
                          TourPalette::dark() ? Appearance::dark : Appearance::light, 2);
        surface_->setTitle(cards[i].title, std::nullopt, false);
        surface_->animateEnter();
        return;
    }
    // Compares wrapped indexes: with 5 cards, going from 0 to 5 is no change. Here the cards only
    // supply their count and the new title.
    if (i != index_) {
        index_ = i;
        surface_->select(i);
        surface_->setTitle(cards[i].title, std::nullopt, true);
    }
}

WindowCards WindowCards::of(const std::vector<SurfaceCard>& preview) {
    WindowCards out;
    int pictures = 0;
    // Each card is taken by value, so clearing its icon and badge leaves the model's preview as it
    // was.
    for (SurfaceCard c : preview) {
        c.icon.reset();
        c.badge.reset();
        if (c.content && !c.content->isPlaceholder)
            ++pictures;
        out.cards.push_back(std::move(c));
    }
    // Five cards of which three have real pictures give "5-3". When a fourth picture replaces its
    // placeholder this becomes "5-4", and CoverStage presents the cards anew.
    out.signature = QStringLiteral("%1-%2").arg(out.cards.size()).arg(pictures);
    return out;
}

// Takes no input, so this stage looks the same whatever style the caller's settings hold.
StyleParameters windowsStageStyle() {
    StyleParameters s;
    s.background = BackgroundStyle::clear;
    s.dim = 0;
    s.reflection = 0.3;
    s.angle = 50;
    s.spacing = 1;
    s.depth = 1;
    s.size = 1;
    s.motion = Motion::standard;
    s.showTitles = false;
    return s;
}

// --- WindowsStage ----------------------------------------------------------

WindowsStage::WindowsStage(OnboardingModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(TourPage::stageWidth, TourPage::stageHeight);
    stage_ = new CoverStage(this);
    // The size is fixed above, so placing the child once is enough.
    stage_->setGeometry(rect());
    sync();
}

void WindowsStage::sync() {
    // The preview's card source may be unset; the stage then keeps what it shows.
    if (!model_.preview().cards)
        return;
    WindowCards w = WindowCards::of(model_.preview().cards());
    stage_->update(w.cards, w.signature, model_.heroIndex(), true, windowsStageStyle());
}

// --- IconStage ----------------------------------------------------------

IconStage::IconStage(OnboardingModel& model, QWidget* parent)
    : TourPage(model, parent), carousel_(std::make_unique<IconCarousel>()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    scene_ = new LayerView(this);
    scene_->setGeometry(rect());
    scene_->rootLayer()->addSublayer(carousel_->view().layer());

    caption_ = new QWidget(this);
    auto* column = new QVBoxLayout(caption_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    name_ = new QLabel(caption_);
    name_->setFont(Fonts::system(14, QFont::Medium));
    QPalette pal = name_->palette();
    pal.setColor(QPalette::WindowText, TourPalette::ink());
    name_->setPalette(pal);
    name_->setAlignment(Qt::AlignCenter);
    column->addWidget(name_, 0, Qt::AlignHCenter);
    // Two keycaps 8 apart; each carries room around it for its side and shadow.
    auto* keys = new QWidget(caption_);
    ShortcutConfig s = model_.primaryShortcut();
    // With one modifier the second keycap starts at 70 + 8 = 78, with two or more at 104 + 8 =
    // 112.
    const double modWidth = s.modifiers.size() < 2 ? 70 : 104;
    modifier_ = new Keycap(s.modifierLabel(), QString(), modWidth, 56, keys);
    key_ = new Keycap(keySymbol(s.keyCode), keyName(s.keyCode), 92, 56, keys);
    modifier_->move(0, 0);
    key_->move(int(modWidth + 8), 0);
    keys->setFixedSize(key_->x() + key_->width(), key_->height());
    column->addWidget(keys, 0, Qt::AlignHCenter);
    // The size must be settled first, because the position is worked out from it: centred across,
    // with the lower edge at stageHeight - 8 + 24, which is 16 past the stage's own.
    caption_->adjustSize();
    caption_->move((stageWidth - caption_->width()) / 2, stageHeight - 8 - caption_->height() + 24);
    // Comes last, since it uses the label and both keycaps without a check.
    sync();
}

// Defined here, where IconCarousel is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
IconStage::~IconStage() = default;

PageFrame IconStage::words() const {
    ShortcutConfig s = model_.primaryShortcut();
    PageFrame w;
    w.eyebrow = QCoreApplication::translate("Tour", "Welcome to Brisquander");
    w.title = QCoreApplication::translate("Tour", "Every window, one shortcut away.");
    w.text = QCoreApplication::translate(
                 "Tour", "Hold %1 and tap %2 to flip through your windows. Let go, and you're there.")
                 .arg(s.modifierLabel(), keyName(s.keyCode));
    w.lead = model_.turns() == 0 ? 0.7 : 0.2;
    return w;
}

PageCard IconStage::card() const {
    // Invisible, over the front icon: the flying card starts and ends there.
    return {QRectF((stageWidth - 140) / 2.0, 74, 140, 140), 34, Qt::transparent, false};
}

QString IconStage::heroName(const std::vector<CoverArt::App>& apps, int heroIndex) {
    if (apps.empty())
        return {};
    const int n = int(apps.size());
    return apps[((heroIndex % n) + n) % n].name;
}

// The layer is taken out while the pointer is still held. Afterwards carousel_ is null, so
// carousel() must no longer be called, and a second call returns null.
std::unique_ptr<IconCarousel> IconStage::takeCarousel() {
    if (carousel_)
        carousel_->view().layer()->removeFromSuperlayer();
    return std::move(carousel_);
}

void IconStage::sync() {
    if (carousel_)
        carousel_->update(model_.apps(), model_.heroIndex(), model_.departing());
    name_->setText(heroName(model_.apps(), model_.heroIndex()));
    modifier_->setPressed(model_.demoModifier());
    key_->setPressed(model_.demoKey());
}

// For an intro not yet played, this has to come before introStarted(), which releases the caption.
// With played true the caption's look is left alone.
void IconStage::setIntroPlayed(bool played) {
    arriving_ = !played;
    if (arriving_)
        setWidgetLook(caption_, Arrive{0.6}.look(false)); // held until the intro starts
}

// Clearing the flag makes a repeated call do nothing, so the caption springs in once for each time
// it was held back.
void IconStage::introStarted() {
    if (arriving_)
        springWidgetLook(caption_, Arrive{0.6}.look(true), Arrive{0.6}.spring(true));
    arriving_ = false;
}

void IconStage::resizeEvent(QResizeEvent*) {
    scene_->setGeometry(rect());
    double scale = windowHandle() ? windowHandle()->devicePixelRatio() : 1;
    if (carousel_)
        carousel_->view().setViewport(QSizeF(size()), scale);
}

// Playing is tied to visibility: hideEvent stops what this starts, so the carousel does not run
// behind another page.
void IconStage::showEvent(QShowEvent* e) {
    TourPage::showEvent(e);
    if (carousel_)
        carousel_->view().play();
}

void IconStage::hideEvent(QHideEvent* e) {
    TourPage::hideEvent(e);
    if (carousel_)
        carousel_->view().stop();
}

} // namespace bq
