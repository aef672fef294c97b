// The tour's last page: the logo animation in the middle, a dark tile that
// springs up behind it, the app's own icon that takes its place, and the
// words that close the tour. The animation's four cues drive the layers;
// the last one marks the finale ready, which shows the footer's "Get
// Started". The page has no controls of its own.
#pragma once

#include "onboarding/LogoAssembly.h"
#include "platform/Lifetime.h"
#include "render/layers/LayerView.h"

#include <QImage>

#include <memory>
#include <vector>

namespace bq {

class OnboardingModel;

// The icons of the first six apps of the welcome page, in order.
std::vector<QImage> finaleIcons(const OnboardingModel& model);
// The application's own icon (220 pt at 2x), made once.
const QImage& ownAppIcon();
// A white silhouette of ownAppIcon, 440 x 440: alpha below 0.22 clear,
// above 0.92 opaque. Null when the icon cannot be drawn.
const QImage& ownIconSilhouette();

class FinalePage : public LayerView {
public:
    static constexpr double width = 880, height = 620;
    static constexpr QPointF tileCentre{440, 228}; // from the top left, y down
    static constexpr double tileSide = 220;
    static constexpr double iconBody = 220 * 0.8046875;

    // The four flags only ever go from false to true, in this order.
    struct Cues {
        bool tile = false;    // the dark tile is shown
        bool icon = false;    // the application icon is shown
        bool words = false;   // the title and the line are shown
        bool settled = false; // the animation layers made way for the icon
    };

    explicit FinalePage(OnboardingModel& model, QWidget* parent = nullptr);
    ~FinalePage() override;

    const Cues& cues() const { return cues_; }
    void handle(FinaleCue cue);
    LogoAssembly& logo() { return *logo_; }
    // The line under the title, as shown.
    QString line() const;

    // The layers, for the films and tests.
    const LayerPtr& tileLayer() const { return tile_; }
    const LayerPtr& logoLayer() const { return logoHolder_; }
    const LayerPtr& iconLayer() const { return icon_; }
    const LayerPtr& wordsLayer() const { return words_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showFrame();

    OnboardingModel& model_;
    Cues cues_;
    std::unique_ptr<LogoAssembly> logo_;
    LayerPtr tile_, logoHolder_, logoFrame_, icon_, words_;
    Lifetime<FinalePage> life_{this};
};

// What the tour view puts in place of the look page in the finale.
QWidget* makeFinalePage(OnboardingModel& model, QWidget* parent);

} // namespace bq
