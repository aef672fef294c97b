/*
 * Draws the tour window and keeps it in step with the model. A layer view at the back paints the
 * words and the card that is shared by the pages; the current page's widget lies over it, and the
 * footer is raised above both. The model's changed() runs syncFooter() and then syncPage(), which
 * refreshes the page in place or, on a new step, sends the old one off and builds the next. Button
 * presses go back to the model, closing the loop. While the window is shown a timer polls the
 * permissions, and hiding it stops both the poll and the demo.
 */
#include "onboarding/OnboardingView.h"

#include "onboarding/IconCarousel.h"
#include "onboarding/TourControls.h"
#include "onboarding/TourPages.h"
#include "onboarding/TourPalette.h"
#include "onboarding/TourStages.h"
#include "platform/DesktopLook.h"
#include "preferences/SettingRecords.h"
#include "render/layers/Blur.h"
#include "render/layers/Fonts.h"
#include "render/layers/LayerView.h"
#include "render/layers/Renderer.h"
#include "render/layers/Transaction.h"
#include "switcher/Keys.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

namespace bq {

using Step = OnboardingModel::Step;

namespace {

// The layer tree's y grows upward: a rectangle given from the top.
QRectF fromTop(double x, double top, double w, double h) {
    // A box 42 high whose top is 40 below the window's top gets y = height - 82, its lower edge in
    // layer coordinates.
    return QRectF(x, OnboardingView::height - top - h, w, h);
}

} // namespace

// A tour resumed past welcome counts as already appeared: the footer starts opaque and the page
// skips its intro. On welcome the footer starts clear and waits for showEvent().
OnboardingView::OnboardingView(OnboardingModel& model, Actions actions, QWidget* parent)
    : QWidget(parent), model_(model), actions_(std::move(actions)), appeared_(model.step() != Step::welcome),
      shownStep_(model.step()) {
    setFixedSize(width, height);
    setAutoFillBackground(true);
    // Set before the palette is filled, since the colours read below depend on it.
    TourPalette::darkLook() = DesktopLook::prefersDark();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TourPalette::page());
    pal.setColor(QPalette::WindowText, TourPalette::mutedInk());
    pal.setColor(QPalette::Base, TourPalette::page());
    pal.setColor(QPalette::Text, TourPalette::ink());
    pal.setColor(QPalette::Button, TourPalette::page());
    pal.setColor(QPalette::ButtonText, TourPalette::ink());
    pal.setColor(QPalette::Highlight, TourPalette::accent());
    setPalette(pal);

    pages_ = new LayerView(this);
    pages_->setGeometry(0, 0, width, height);
    // Presses on the painted area fall through to this widget, whose mousePressEvent() moves the
    // window.
    pages_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pages_->rootLayer()->setBackgroundColor(TourPalette::page());
    // Added before any page layer, so the words are drawn over the card. It stays in place when
    // pages change, which lets the card glide from one page's frame to the next.
    pages_->rootLayer()->addSublayer(flow_.layer());

    footer_ = new QWidget(this);
    auto* row = new QHBoxLayout(footer_);
    row->setContentsMargins(36, 0, 36, 30);
    row->setSpacing(14);
    dots_ = new StepDots(footer_);
    dots_->setFixedHeight(36);
    row->addWidget(dots_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    openAtLogin_ = new TourSwitch(tr("Open at login"), footer_);
    row->addWidget(openAtLogin_);
    row->addSpacing(8);
    secondary_ = new QuietButton(footer_);
    row->addWidget(secondary_);
    primary_ = new PillButton(footer_);
    primary_->setDefault(true);
    row->addWidget(primary_);
    footer_->setGeometry(0, height - 96, width, 96);
    footerFade_ = new QGraphicsOpacityEffect(footer_);
    footer_->setGraphicsEffect(footerFade_);
    footerShown_ = std::make_unique<TourValue>(0.6, 1, appeared_ ? 1 : 0, footer_);
    // The clamp keeps the opacity between 0 and 1 even if the animated value passes its target.
    footerShown_->onTick = [this] { footerFade_->setOpacity(std::clamp(footerShown_->value(), 0.0, 1.0)); };
    footerFade_->setOpacity(appeared_ ? 1 : 0);

    connect(primary_, &QPushButton::clicked, this, &OnboardingView::primaryAction);
    connect(secondary_, &QPushButton::clicked, this, &OnboardingView::secondaryAction);
    // syncFooter() also sets this switch, which fires toggled; the comparison stops that from
    // writing the same value back and emitting changed() again.
    connect(openAtLogin_, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != model_.openAtLogin())
            model_.setOpenAtLogin(on);
    });
    // Return and Enter are the window's default action, wherever the focus is.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* sc = new QShortcut(QKeySequence(key), this);
        sc->setContext(Qt::WindowShortcut);
        connect(sc, &QShortcut::activated, primary_, [this] {
            if (primary_->isEnabled())
                primary_->click();
        });
    }

    connect(&model_, &OnboardingModel::changed, this, [this] {
        syncFooter();
        syncPage(true);
    });
    // The first sync comes last because syncPage() raises the footer and uses the layer view. It
    // isn't animated, as no page is there to leave.
    syncFooter();
    syncPage(false);
}

// The demo's timers belong to the model, not to this view, so they are stopped by hand; the model
// must therefore still be alive here.
OnboardingView::~OnboardingView() {
    life_.end();
    pollTimer_.cancel();
    model_.stopDemo();
}

// The title is also the command: primaryAction() compares it to choose what to do. A permission
// page offers the settings only while the permission is missing and an openSettings action exists;
// otherwise it can simply be continued.
QString OnboardingView::primaryTitle() const {
    const OnboardingModel& m = model_;
    if (m.finale())
        return tr("Get Started");
    switch (m.step()) {
    case Step::welcome:
    case Step::look:
        return tr("Continue");
    case Step::access:
        return m.canFocus() || !actions_.openSettings ? tr("Continue") : tr("Open System Settings");
    case Step::pictures:
        return m.canCapture() || !actions_.openSettings ? tr("Continue") : tr("Open System Settings");
    case Step::practice:
        return m.practicedOnce() ? tr("Continue") : tr("Skip");
    }
    return {};
}

// An empty title hides the button. On pictures without the permission, it reads Not Now until the
// settings have been opened, then Relaunch if there is a relaunch action.
QString OnboardingView::secondaryTitle() const {
    const OnboardingModel& m = model_;
    if (m.finale())
        return {};
    switch (m.step()) {
    case Step::welcome:
        return {};
    case Step::access:
        return m.canFocus() || !actions_.openSettings ? tr("Back") : tr("Not Now");
    case Step::pictures:
        if (m.canCapture() || !actions_.openSettings)
            return tr("Back");
        return m.openedSettings() && actions_.relaunch ? tr("Relaunch") : tr("Not Now");
    case Step::practice:
    case Step::look:
        return tr("Back");
    }
    return {};
}

// Both sides of the comparison go through tr() with the same text, so it holds in any language;
// changing a title means changing it here too. The settings action gets 0 for the access page and
// 1 for pictures. Opening the settings stays on the page, and any other title advances.
void OnboardingView::primaryAction() {
    QString title = primaryTitle();
    if (title == tr("Open System Settings") && actions_.openSettings) {
        actions_.openSettings(model_.step() == Step::access ? 0 : 1);
        model_.setOpenedSettings(true);
        return;
    }
    model_.advance();
}

// Not Now advances without the permission. For Relaunch the step is stored before the action runs,
// because the process may not return from it.
void OnboardingView::secondaryAction() {
    QString title = secondaryTitle();
    if (title == tr("Back"))
        model_.back();
    else if (title == tr("Relaunch") && actions_.relaunch) {
        // The next launch opens the tour again on this page.
        model_.rememberStepForRelaunch();
        actions_.relaunch();
    } else if (title == tr("Not Now"))
        model_.advance();
}

// Runs at every changed(), also for demo ticks, so texts and the switch are touched only when they
// differ.
void OnboardingView::syncFooter() {
    const bool finale = model_.finale();
    dots_->setCurrent(int(model_.step()), OnboardingModel::stepCount);
    dots_->setVisible(!finale);
    openAtLogin_->setVisible(model_.step() == Step::look && !finale);
    if (openAtLogin_->isChecked() != model_.openAtLogin())
        openAtLogin_->setChecked(model_.openAtLogin());
    QString second = secondaryTitle();
    secondary_->setVisible(!second.isEmpty());
    if (secondary_->text() != second)
        secondary_->setText(second);
    QString first = primaryTitle();
    if (primary_->text() != first) {
        primary_->setTitle(first);
        primary_->updateGeometry();
    }
    // In the finale the button appears, and takes clicks, once it has settled.
    bool usable = !finale || model_.finaleReady();
    // Disabling matters besides hiding: the Return and Enter shortcuts test isEnabled().
    primary_->setEnabled(usable);
    QSizePolicy keep = primary_->sizePolicy();
    // A hidden button keeps its place, so the footer's row doesn't shift when it appears.
    keep.setRetainSizeWhenHidden(true);
    primary_->setSizePolicy(keep);
    primary_->setVisible(usable);
}

QRectF OnboardingView::cardFrame() const {
    return flow_.frame();
}

namespace {

constexpr double wordsTop = 40, textWidth = 540;

// Measures the wrapped text at the given width and returns the height through the pointer, rounded
// up with 2 to spare: 36.4 becomes 39.
LayerPtr textLayer(const QString& text, const QFont& font, const QColor& color, double width,
                   double* height) {
    auto layer = TextLayer::make();
    layer->setText(text, font, color);
    layer->setWrapped(true);
    layer->setAlignment(TextAlignment::center);
    QFontMetricsF fm(font);
    QRectF need = fm.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    *height = std::ceil(need.height()) + 2;
    return layer;
}

// One-line heights taken from the fonts that buildWords() uses. Both it and updateWords() stack
// the words by them, so the sizes here must match the ones drawn there.
double eyebrowHeight() {
    return std::ceil(QFontMetricsF(Fonts::system(12, QFont::Medium)).height());
}
double titleHeight() {
    return std::ceil(QFontMetricsF(Fonts::system(30, QFont::DemiBold)).height());
}

// A layer shown as FadeUp shows its content: from `distance` lower, clear.
void fadeUpLayer(const LayerPtr& layer, const QRectF& rest, double delay, double distance) {
    FadeUp f{delay, distance};
    // The first look is set without a spring and gives the starting point; the second then
    // animates from it to rest.
    applyLook(*layer, f.look(false), rest);
    TourSpring s = f.spring();
    applyLook(*layer, f.look(true), rest, &s);
}

} // namespace

// Builds the page layer from words_, which must be set before. The blocks are stacked downward
// from wordsTop: with an eyebrow 15 high and a title 36 high, the paragraph starts at 40 + 15 + 8
// + 36 + 8 = 107.
void OnboardingView::buildWords(bool animated) {
    const PageFrame& w = words_;
    page_ = Layer::make();
    page_->name = "page";
    page_->setFrame(QRectF(0, 0, width, height));
    // The eyebrow, then the title rising word by word, then the paragraph.
    double y = wordsTop;
    double h = 0;
    LayerPtr eyebrow =
        textLayer(w.eyebrow, Fonts::system(12, QFont::Medium), TourPalette::faintInk(), width, &h);
    QRectF eyebrowRest = fromTop(0, y, width, eyebrowHeight());
    page_->addSublayer(eyebrow);
    // The eyebrow leads the title by 0.06 s, held at 0 when the page's lead is shorter than that.
    fadeUpLayer(eyebrow, eyebrowRest, animated ? std::max(0.0, w.lead - 0.06) : 0, 8);
    y += eyebrowHeight() + 8;
    RiseText rise{w.title, 30, QFont::DemiBold, -0.5, TourPalette::ink(), w.lead};
    QSizeF size;
    title_ = rise.makeLayer(&size);
    // The title layer sits 7.5 above its line, a quarter of the font size. updateWords() applies
    // the same offset, so a replaced title lands in the same spot.
    title_->setFrame(fromTop((width - size.width()) / 2, y - 30 * 0.25, size.width(), size.height()));
    page_->addSublayer(title_);
    rise.rise(title_);
    y += titleHeight() + 8;
    paragraph_ = textLayer(w.text, Fonts::system(15), TourPalette::mutedInk(), textWidth, &h);
    QRectF textRest = fromTop((width - textWidth) / 2, y, textWidth, std::max(h, 42.0));
    paragraph_->setFrame(textRest);
    page_->addSublayer(paragraph_);
    fadeUpLayer(paragraph_, textRest, w.lead + 0.26, 14);
    pages_->rootLayer()->addSublayer(page_);
}

// Same page, new words: a new title rises in, a new paragraph cross-fades.
void OnboardingView::updateWords(const PageFrame& now) {
    if (!page_)
        return;
    // Compared with the words shown so far; the new title rises with no lead, since the page is
    // already there.
    if (now.title != words_.title && title_) {
        title_->removeFromSuperlayer();
        RiseText rise{now.title, 30, QFont::DemiBold, -0.5, TourPalette::ink(), 0};
        QSizeF size;
        title_ = rise.makeLayer(&size);
        double y = wordsTop + eyebrowHeight() + 8;
        title_->setFrame(fromTop((width - size.width()) / 2, y - 30 * 0.25, size.width(), size.height()));
        page_->addSublayer(title_);
        rise.rise(title_);
    }
    if (now.text != words_.text && paragraph_) {
        LayerPtr old = paragraph_;
        TourSpring fade{0.3, 1, 0};
        MotionLook gone;
        gone.opacity = 0;
        applyLook(*old, gone, old->frame(), &fade);
        // Only a weak reference waits for the fade's end: if the page has gone by then, there is
        // nothing left to remove.
        std::weak_ptr<Layer> weak = old;
        Dispatch::afterDetached(0.6, [weak] {
            if (auto l = weak.lock())
                l->removeFromSuperlayer();
        });
        double h = 0;
        paragraph_ = textLayer(now.text, Fonts::system(15), TourPalette::mutedInk(), textWidth, &h);
        // The same sum as in buildWords(), so old and new paragraphs overlap exactly at the top
        // while they cross-fade.
        double y = wordsTop + eyebrowHeight() + 8 + titleHeight() + 8;
        QRectF rest = fromTop((width - textWidth) / 2, y, textWidth, std::max(h, 42.0));
        page_->addSublayer(paragraph_);
        MotionLook clear;
        clear.opacity = 0;
        applyLook(*paragraph_, clear, rest);
        applyLook(*paragraph_, MotionLook{}, rest, &fade);
    }
    // Stored last, as the comparisons above need the old words.
    words_ = now;
    pageTitle_ = now.title;
}

void OnboardingView::syncPage(bool animated) {
    const Step step = model_.step();
    const bool finale = model_.finale();
    // The last condition covers the first call, when shownStep_ already equals the step but
    // nothing has been built. Without it the constructor would leave the window empty.
    const bool stepChanged = step != shownStep_ || finale != shownFinale_ || (!page_ && !finale_);
    if (!stepChanged) {
        if (pageWidget_) {
            pageWidget_->sync();
            PageFrame now = pageWidget_->words();
            if (!(now == words_))
                updateWords(now);
        }
        return;
    }
    // Keeps the old page's layer alive after page_ is reset further down.
    LayerPtr leaving = page_;
    const bool hadPage = bool(leaving);
    // Recorded before playDemo(), which emits changed() and so enters this function again; that
    // inner call must find no step change, or it would tear the page down a second time.
    shownStep_ = step;
    shownFinale_ = finale;
    // Each step runs its own demo; the last one's pending waits end here.
    if (hadPage && isVisible())
        model_.playDemo();

    // The leaving page, its picture included, drifts away with the step's spring.
    if (leaving) {
        // Taken out before the widget is grabbed, so the carousel isn't also frozen into the still
        // picture.
        std::unique_ptr<IconCarousel> carousel;
        if (auto* icons = dynamic_cast<IconStage*>(pageWidget_); icons && animated && !finale)
            carousel = icons->takeCarousel(); // still flying off: it leaves live
        if (pageWidget_ && animated && !finale) {
            // The widget is deleted below, so a picture of it at the same place on the stage
            // leaves in its stead.
            QImage picture = pageWidget_->grab().toImage();
            auto still = Layer::make();
            still->setContents(picture);
            still->setContentsScale(picture.devicePixelRatio());
            still->setFrame(fromTop(0, TourPage::stageTop, TourPage::stageWidth, TourPage::stageHeight));
            leaving->addSublayer(still);
        }
        if (animated && !finale) {
            TourSpring s{0.6, 0.84, 0};
            // Layers have no blur of their own: the page, flattened, gets a
            // blurred copy over it that comes in as the page goes.
            const double scale = devicePixelRatioF();
            // Must come before the sublayers are removed, as it renders them. The blur radius
            // grows with the pixel ratio: 2.5 pixels at scale 1, 5 at scale 2.
            QImage flat = bq::render(*leaving, Dispatch::time(), scale);
            QImage soft = flat;
            blurImage(soft, 2.5 * scale);
            leaving->removeAllSublayers();
            const QRectF whole(0, 0, width, height);
            for (const QImage& picture : {flat, soft}) {
                auto l = Layer::make();
                l->setContents(picture);
                l->setContentsScale(scale);
                l->setFrame(whole);
                leaving->addSublayer(l);
            }
            // The soft picture was added last and so lies on top; it fades in over the sharp one
            // while the page departs.
            LayerPtr blurred = leaving->sublayers().back();
            MotionLook clear;
            clear.opacity = 0;
            applyLook(*blurred, clear, whole);
            applyLook(*blurred, MotionLook{}, whole, &s);
            // Added after the flattening, so the icons keep moving above the two pictures.
            if (carousel) {
                auto stage = Layer::make();
                stage->setFrame(fromTop(0, TourPage::stageTop, TourPage::stageWidth, TourPage::stageHeight));
                stage->addSublayer(carousel->view().layer());
                leaving->addSublayer(stage);
            }
            // The direction is 1 going forward and -1 going back, so the page drifts to opposite
            // sides.
            applyLook(*leaving, Depart{1, double(model_.direction())}.look(), leaving->frame(), &s);
            std::weak_ptr<Layer> weak = leaving;
            // Shared so that the closure can be copied. It keeps the carousel alive until the
            // departing layer is removed after 0.6 s.
            std::shared_ptr<IconCarousel> flying(std::move(carousel));
            Dispatch::afterDetached(0.6, [weak, flying] {
                if (auto l = weak.lock())
                    l->removeFromSuperlayer();
            });
        } else {
            leaving->removeFromSuperlayer();
        }
    }
    // Only now, once its picture and carousel have been taken. The layer pointers are dropped too,
    // so updateWords() can't write to the page that is leaving.
    delete pageWidget_;
    pageWidget_ = nullptr;
    page_.reset();
    title_.reset();
    paragraph_.reset();

    // The finale hides the card and covers the whole window with its own widget; the footer is
    // raised again because a new child lies on top. Without a maker, or if it returns null, no
    // page is put up.
    if (finale) {
        flow_.layer()->setHidden(true);
        pageTitle_.clear();
        if (!finale_ && finalePageMaker()) {
            finale_ = finalePageMaker()(model_, this);
            if (finale_) {
                finale_->setGeometry(0, 0, width, height);
                finale_->show();
                footer_->raise();
            }
        }
        return;
    }
    if (finale_) {
        // Deletion waits for the event loop, so a call still running inside the finale page can
        // finish.
        finale_->deleteLater();
        finale_ = nullptr;
    }
    flow_.layer()->setHidden(false);
    pageWidget_ = makeTourPage(step, model_, this);
    pageWidget_->move(0, TourPage::stageTop);
    // Told before show(), so the page knows whether to wait for introStarted().
    pageWidget_->setIntroPlayed(appeared_);
    pageWidget_->show();
    footer_->raise();
    PageCard card = pageWidget_->card();
    // The card's frame is relative to the stage, hence the added stageTop. It glides only when
    // another page was there; at the start and after a finale it is placed at once.
    flow_.place(
        fromTop(card.frame.x(), TourPage::stageTop + card.frame.y(), card.frame.width(), card.frame.height()),
        card.cornerRadius, card.fill, card.lifted, animated && hadPage);
    words_ = pageWidget_->words();
    pageTitle_ = words_.title;
    buildWords(true);
}

// The intro and the footer's late entrance happen once per view, but the demo and the poll restart
// at every show. Cancelling the old timer first keeps two polling chains from running side by
// side.
void OnboardingView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    model_.loadApps();
    if (!appeared_) {
        appeared_ = true;
        if (pageWidget_)
            pageWidget_->introStarted();
        // The page's content first; the footer a second later.
        Dispatch::afterDetached(1.0, life_.guard([](OnboardingView& v) { v.footerShown_->setTarget(1); }));
    }
    model_.playDemo();
    pollTimer_.cancel();
    poll();
}

void OnboardingView::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    pollTimer_.cancel();
    model_.stopDemo();
}

// Checks at once, then arms a single timer for the next round. A permission granted elsewhere thus
// reaches the buttons through changed() while the window is shown.
void OnboardingView::poll() {
    model_.refreshPermissions();
    pollTimer_ = Dispatch::after(pollInterval, life_.guard([](OnboardingView& v) { v.poll(); }));
}

// Hands the drag to the window system; without a native window there is nothing to move, and the
// press is just passed on.
void OnboardingView::mousePressEvent(QMouseEvent* e) {
    // The window moves by its background.
    if (e->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
    QWidget::mousePressEvent(e);
}

} // namespace bq
