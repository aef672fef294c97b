#include "onboarding/FinalePage.h"

#include "onboarding/OnboardingModel.h"
#include "onboarding/TourMotion.h"
#include "onboarding/TourPalette.h"
#include "platform/Dispatch.h"
#include "preferences/SettingRecords.h"
#include "render/layers/Animation.h"
#include "render/layers/Fonts.h"
#include "render/layers/Transaction.h"
#include "switcher/Keys.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr double kLogoWidth = 880, kLogoHeight = 456;
// The logo's centre: nudged so that the finished cube's front face lies
// exactly over the app icon that replaces it.
constexpr QPointF kLogoCentre{440 + 1.5721896362304686, 228 - 2.853418731689453};
constexpr double kWordsTop = 378, kWordsHeight = 120, kLineWidth = 520;

// A rectangle given from the page's top edge, in the layer tree's y-up space.
QRectF fromTop(double x, double top, double w, double h) {
    return QRectF(x, FinalePage::height - top - h, w, h);
}

QRectF centredFromTop(QPointF centre, double w, double h) {
    return fromTop(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

void animate(Layer& layer, const char* key, const AnimValue& from, const AnimValue& to, double duration,
             TimingFunction timing) {
    layer.addAnimation(BasicAnimation::make(key, from, to, duration, timing), key);
}

void spring(Layer& layer, const char* key, const AnimValue& from, const AnimValue& to, double response,
            double damping) {
    TourSpring s{response, damping, 0};
    auto anim = SpringAnimation::make(key, from, to, 1, s.stiffness(), s.damping());
    anim->duration = anim->settlingDuration();
    layer.addAnimation(std::move(anim), key);
}

// Sets a property at once and runs `run` from what was presented to it.
template <class Set>
void change(Layer& layer, const char* key, Set set,
            const std::function<void(const AnimValue&, const AnimValue&)>& run) {
    const AnimValue from = layer.presentedValue(key, Dispatch::time());
    {
        Transaction tx;
        tx.setDisableActions(true);
        set();
    }
    if (run)
        run(from, layer.modelValue(key));
}

} // namespace

std::vector<QImage> finaleIcons(const OnboardingModel& model) {
    std::vector<QImage> icons;
    for (const CoverArt::App& app : model.apps()) {
        if (icons.size() == 6)
            break;
        icons.push_back(app.icon);
    }
    return icons;
}

const QImage& ownAppIcon() {
    static const QImage icon = ownAppIconImage(440);
    return icon;
}

const QImage& ownIconSilhouette() {
    static const QImage silhouette = [] {
        const QImage& icon = ownAppIcon();
        if (icon.isNull())
            return QImage();
        QImage out(440, 440, QImage::Format_RGBA8888_Premultiplied);
        if (out.isNull())
            return QImage();
        out.fill(Qt::transparent);
        {
            QPainter p(&out);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0, 0, 440, 440), icon);
        }
        for (int y = 0; y < 440; ++y) {
            uchar* px = out.scanLine(y);
            for (int x = 0; x < 440; ++x, px += 4) {
                const double a = px[3] / 255.0;
                const auto v = uchar(int(std::clamp((a - 0.22) / 0.7, 0.0, 1.0) * 255));
                px[0] = px[1] = px[2] = px[3] = v;
            }
        }
        return out;
    }();
    return silhouette;
}

FinalePage::FinalePage(OnboardingModel& model, QWidget* parent) : LayerView(parent), model_(model) {
    setFixedSize(int(width), int(height));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QCoreApplication::translate("FinalePage", "You're all set."));
    const LayerPtr& root = rootLayer();

    // The dark tile, shaped like the icon's body.
    auto tile = GradientLayer::make();
    tile->name = "finaleTile";
    tile->setColors({QColor::fromRgbF(0.231f, 0.231f, 0.251f), QColor::fromRgbF(0.043f, 0.043f, 0.051f)});
    // Where the body of a 220-point icon begins and ends (y up).
    tile->setStartPoint(QPointF(0.5, 1 - 0.09765625));
    tile->setEndPoint(QPointF(0.5, 0.09765625));
    tile->setFrame(centredFromTop(tileCentre, tileSide, tileSide));
    auto mask = Layer::make();
    mask->setFrame(QRectF(0, 0, tileSide, tileSide));
    if (!ownIconSilhouette().isNull()) {
        mask->setContents(ownIconSilhouette());
    } else {
        const double inset = (tileSide - iconBody) / 2;
        mask->setFrame(QRectF(inset, inset, iconBody, iconBody));
        mask->setBackgroundColor(Qt::white);
        mask->setCornerRadius(iconBody * 0.225);
    }
    tile->setMask(mask);
    tile->setTransform(Transform3D::scale(0.3, 0.3, 1));
    tile->setOpacity(0);
    root->addSublayer(tile);
    tile_ = tile;

    // The logo: each drawn frame becomes the picture of one layer.
    logo_ = std::make_unique<LogoAssembly>(finaleIcons(model), kLogoHeight, tileSide,
                                           life_.guard([](FinalePage& p, FinaleCue cue) { p.handle(cue); }));
    logoHolder_ = Layer::make();
    logoHolder_->name = "finaleLogo";
    logoHolder_->setFrame(centredFromTop(kLogoCentre, kLogoWidth, kLogoHeight));
    logoFrame_ = Layer::make();
    logoFrame_->setActionsDisabled(true);
    logoHolder_->addSublayer(logoFrame_);
    root->addSublayer(logoHolder_);
    logo_->onFrame = [this] { showFrame(); };

    icon_ = Layer::make();
    icon_->name = "finaleIcon";
    icon_->setFrame(centredFromTop(tileCentre, tileSide, tileSide));
    icon_->setContents(ownAppIcon());
    icon_->setOpacity(0);
    root->addSublayer(icon_);

    words_ = Layer::make();
    words_->name = "finaleWords";
    words_->setFrame(fromTop(0, kWordsTop, width, kWordsHeight));
    root->addSublayer(words_);
}

FinalePage::~FinalePage() {
    life_.end();
}

void FinalePage::showEvent(QShowEvent* e) {
    LayerView::showEvent(e);
    const double scale = devicePixelRatioF();
    logo_->setViewport(QSizeF(kLogoWidth, kLogoHeight), scale);
    if (!logo_->isPlaying() && !logo_->choreography().origin)
        logo_->play();
}

void FinalePage::showFrame() {
    const SceneFrame& frame = logo_->frame();
    Transaction tx;
    tx.setDisableActions(true);
    if (frame.image.isNull()) {
        logoFrame_->setHidden(true);
        return;
    }
    logoFrame_->setHidden(false);
    logoFrame_->setFrame(frame.rect);
    logoFrame_->setContents(frame.image);
}

QString FinalePage::line() const {
    const ShortcutConfig s = model_.primaryShortcut();
    return QCoreApplication::translate("FinalePage",
                                       "Hold %1 and tap %2 anywhere. Brisquander waits in the panel's tray.")
        .arg(s.modifierLabel(), keyName(s.keyCode));
}

void FinalePage::handle(FinaleCue cue) {
    switch (cue) {
    case FinaleCue::tile: {
        if (cues_.tile)
            return;
        cues_.tile = true;
        Layer& t = *tile_;
        change(
            t, "transform", [&] { t.setTransform(Transform3D()); },
            [&](const AnimValue& from, const AnimValue& to) { spring(t, "transform", from, to, 0.7, 0.84); });
        change(
            t, "opacity", [&] { t.setOpacity(1); },
            [&](const AnimValue& from, const AnimValue& to) {
                animate(t, "opacity", from, to, 0.12, TimingFunction::easeOut());
            });
        break;
    }
    case FinaleCue::icon: {
        if (cues_.icon)
            return;
        cues_.icon = true;
        Layer& i = *icon_;
        change(
            i, "opacity", [&] { i.setOpacity(1); },
            [&](const AnimValue& from, const AnimValue& to) {
                animate(i, "opacity", from, to, 0.45, TimingFunction::easeInEaseOut());
            });
        break;
    }
    case FinaleCue::words: {
        if (cues_.words)
            return;
        cues_.words = true;
        RiseText title{QCoreApplication::translate("FinalePage", "You're all set."),
                       30,
                       QFont::DemiBold,
                       -0.5,
                       TourPalette::ink(),
                       0};
        QSizeF size;
        LayerPtr row = title.makeLayer(&size);
        row->setFrame(
            QRectF((width - size.width()) / 2, kWordsHeight - size.height(), size.width(), size.height()));
        words_->addSublayer(row);
        title.rise(row);

        auto text = TextLayer::make();
        text->name = "finaleLine";
        AttributedText str;
        str.runs.push_back({line(), Fonts::system(15), TourPalette::mutedInk()});
        str.alignment = TextAlignment::center;
        str.lineSpacing = 2;
        text->setString(str);
        text->setWrapped(true);
        const QSizeF need = TextLayer::measure(str, kLineWidth, true);
        const double w = std::min(kLineWidth, std::ceil(need.width()));
        const QRectF rest((width - w) / 2, kWordsHeight - size.height() - 10 - std::ceil(need.height()), w,
                          std::ceil(need.height()));
        words_->addSublayer(text);
        // Slides up 10 points while it fades in.
        applyLook(*text, MotionLook{0, 0, 0, 10, 1, 0}, rest);
        TourSpring s{0.6, 1, 0};
        applyLook(*text, MotionLook{}, rest, &s);
        break;
    }
    case FinaleCue::ready: {
        if (cues_.settled)
            return;
        model_.setFinaleReady(true);
        cues_.settled = true;
        for (Layer* l : {tile_.get(), logoHolder_.get()}) {
            change(
                *l, "opacity", [&] { l->setOpacity(0); },
                [&](const AnimValue& from, const AnimValue& to) {
                    animate(*l, "opacity", from, to, 0.3, TimingFunction::easeInEaseOut());
                });
        }
        break;
    }
    }
}

QWidget* makeFinalePage(OnboardingModel& model, QWidget* parent) {
    return new FinalePage(model, parent);
}

} // namespace bq
