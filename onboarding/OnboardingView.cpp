#include "onboarding/OnboardingView.h"

#include "onboarding/TourControls.h"
#include "onboarding/TourPalette.h"
#include "platform/layers/Fonts.h"
#include "platform/layers/LayerView.h"
#include "platform/layers/Transaction.h"
#include "preferences/SettingRecords.h"
#include "switcher/Keys.h"

#if __has_include("onboarding/FinalePage.h")
#include "onboarding/FinalePage.h"
#define BQ_HAS_FINALE_PAGE 1
#endif

#include <QCheckBox>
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
    return QRectF(x, OnboardingView::height - top - h, w, h);
}

} // namespace

OnboardingView::OnboardingView(OnboardingModel& model, Actions actions, QWidget* parent)
    : QWidget(parent), model_(model), actions_(std::move(actions)), appeared_(model.step() != Step::welcome),
      shownStep_(model.step()) {
    setFixedSize(width, height);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, TourPalette::mutedInk());
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, TourPalette::ink());
    pal.setColor(QPalette::Button, Qt::white);
    pal.setColor(QPalette::ButtonText, TourPalette::ink());
    pal.setColor(QPalette::Highlight, TourPalette::accent());
    setPalette(pal);

    pages_ = new LayerView(this);
    pages_->setGeometry(0, 0, width, height);
    pages_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pages_->rootLayer()->setBackgroundColor(Qt::white);
    pages_->rootLayer()->addSublayer(flow_.layer());

    footer_ = new QWidget(this);
    auto* row = new QHBoxLayout(footer_);
    row->setContentsMargins(36, 0, 36, 30);
    row->setSpacing(14);
    dots_ = new StepDots(footer_);
    dots_->setFixedHeight(36);
    row->addWidget(dots_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    openAtLogin_ = new QCheckBox(tr("Open at login"), footer_);
    openAtLogin_->setFont(Fonts::system(13));
    openAtLogin_->setContentsMargins(0, 0, 8, 0);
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
    footerShown_->onTick = [this] { footerFade_->setOpacity(std::clamp(footerShown_->value(), 0.0, 1.0)); };
    footerFade_->setOpacity(appeared_ ? 1 : 0);

    connect(primary_, &QPushButton::clicked, this, &OnboardingView::primaryAction);
    connect(secondary_, &QPushButton::clicked, this, &OnboardingView::secondaryAction);
    connect(openAtLogin_, &QCheckBox::toggled, this, [this](bool on) {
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
    syncFooter();
    syncPage(false);
}

OnboardingView::~OnboardingView() {
    life_.end();
    pollTimer_.cancel();
    model_.stopDemo();
}

QString OnboardingView::titleFor(const OnboardingModel& m) {
    switch (m.step()) {
    case Step::welcome:
        return tr("Every window, one shortcut away.");
    case Step::access:
        return m.canFocus() ? tr("Accessibility is on.") : tr("Allow Accessibility");
    case Step::pictures:
        return m.canCapture() ? tr("Your windows are here.") : tr("Allow Screen Recording");
    case Step::practice: {
        ShortcutConfig s = primaryShortcut();
        return tr("Hold %1, tap %2.").arg(s.modifierSymbols(), keySymbol(s.keyCode));
    }
    case Step::look:
        return tr("Choose your look.");
    }
    return {};
}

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

void OnboardingView::primaryAction() {
    QString title = primaryTitle();
    if (title == tr("Open System Settings") && actions_.openSettings) {
        actions_.openSettings(model_.step() == Step::access ? 0 : 1);
        model_.setOpenedSettings(true);
        return;
    }
    model_.advance();
}

void OnboardingView::secondaryAction() {
    QString title = secondaryTitle();
    if (title == tr("Back"))
        model_.back();
    else if (title == tr("Relaunch") && actions_.relaunch)
        actions_.relaunch();
    else if (title == tr("Not Now"))
        model_.advance();
}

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
        primary_->setText(first);
        primary_->updateGeometry();
    }
    // In the finale the button appears, and takes clicks, once it has settled.
    bool usable = !finale || model_.finaleReady();
    primary_->setEnabled(usable);
    QSizePolicy keep = primary_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    primary_->setSizePolicy(keep);
    primary_->setVisible(usable);
}

QRectF OnboardingView::cardFrameFor(Step step) const {
    // Every page's picture sits in the stage below the title.
    switch (step) {
    case Step::welcome:
        return fromTop(370, 290, 140, 140);
    case Step::access:
    case Step::pictures:
        return fromTop(190, 240, 500, 250);
    case Step::practice:
        return fromTop(240, 250, 400, 200);
    case Step::look:
        return fromTop(70, 240, 740, 250);
    }
    return {};
}

QRectF OnboardingView::cardFrame() const { return flow_.frame(); }

void OnboardingView::syncPage(bool animated) {
    const Step step = model_.step();
    const bool finale = model_.finale();
    QString title = finale ? QString() : titleFor(model_);
    if (page_ && step == shownStep_ && finale == shownFinale_ && title == pageTitle_)
        return;
    const bool stepChanged = step != shownStep_ || finale != shownFinale_ || !page_;
    LayerPtr leaving = page_;
    shownStep_ = step;
    shownFinale_ = finale;
    pageTitle_ = title;
    // Each step runs its own demo; the last one's pending waits end here.
    if (stepChanged && leaving && isVisible())
        model_.playDemo();

    // The leaving page drifts away with the step's spring, then goes.
    if (leaving) {
        if (animated && stepChanged && !finale) {
            TourSpring s{0.6, 0.84, 0};
            applyLook(*leaving, Depart{1, double(model_.direction())}.look(), leaving->frame(), &s);
            std::weak_ptr<Layer> weak = leaving;
            Dispatch::after(0.6, [weak] {
                if (auto l = weak.lock())
                    l->removeFromSuperlayer();
            });
        } else {
            leaving->removeFromSuperlayer();
        }
    }

    if (finale) {
        page_ = Layer::make();
        pages_->rootLayer()->addSublayer(page_);
        flow_.layer()->setHidden(true);
#ifdef BQ_HAS_FINALE_PAGE
        if (!finale_) {
            finale_ = makeFinalePage(model_, this);
            finale_->setGeometry(0, 0, width, height);
            finale_->show();
            footer_->raise();
        }
#endif
        return;
    }
    if (finale_) {
        finale_->deleteLater();
        finale_ = nullptr;
    }
    flow_.layer()->setHidden(false);
    // The welcome page's card is an invisible square over the front icon.
    bool welcome = step == Step::welcome;
    if (stepChanged)
        flow_.place(cardFrameFor(step), welcome ? 0 : 18, welcome ? QColor(Qt::transparent) : TourPalette::cardFill(),
                    !welcome, animated);

    page_ = Layer::make();
    page_->name = "page";
    page_->setFrame(QRectF(0, 0, width, height));
    RiseText rise{title, 30, QFont::DemiBold, -0.5, TourPalette::ink(), appeared_ ? 0.2 : 0.45};
    QSizeF size;
    LayerPtr words = rise.makeLayer(&size);
    words->setFrame(fromTop((width - size.width()) / 2, 118, size.width(), size.height()));
    page_->addSublayer(words);
    pages_->rootLayer()->addSublayer(page_);
    rise.rise(words);
}

void OnboardingView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    model_.loadApps();
    if (!appeared_) {
        appeared_ = true;
        // The page's content first; the footer a second later.
        Dispatch::after(1.0, life_.guard([](OnboardingView& v) { v.footerShown_->setTarget(1); }));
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

void OnboardingView::poll() {
    model_.refreshPermissions();
    pollTimer_ = Dispatch::after(pollInterval, life_.guard([](OnboardingView& v) { v.poll(); }));
}

void OnboardingView::mousePressEvent(QMouseEvent* e) {
    // The window moves by its background.
    if (e->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
    QWidget::mousePressEvent(e);
}

} // namespace bq
