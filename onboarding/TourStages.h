// The pictures of the first pages: the welcome page's icon stage (the icon
// carousel, the invisible card over its front icon, the front app's name and
// the shortcut's keycaps) and the pictures page's windows stage (the user's
// windows in the switcher's own cover-flow view). Pictures only: they take
// no clicks and are hidden from screen readers.
#pragma once

#include "onboarding/TourPage.h"
#include "surfaces/SwitcherSurface.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace bq {

class IconCarousel;
class Keycap;
class LayerView;

// Hosts a switcher view and drives it through the surface interface: a
// changed signature presents the cards anew (with the entrance), a changed
// index only moves the selection.
class CoverStage : public QWidget {
public:
    using SurfaceMaker = std::function<SwitcherSurface*(QWidget* parent)>;
    explicit CoverStage(QWidget* parent, SurfaceMaker maker = {});
    void update(const std::vector<SurfaceCard>& cards, const QString& signature, int index, bool windowMode,
                const StyleParameters& style);
    SwitcherSurface* surface() const { return surface_; }
    // Index i of n cards, wrapped both ways (12 of 5 -> 2, -1 -> 4).
    static int wrap(int index, int n);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    SwitcherSurface* surface_ = nullptr;
    QString signature_;
    int index_ = -1;
};

// The card list and signature of the windows stage: the preview's cards
// without their app icon and badge; "cards-pictures" counts both.
struct WindowCards {
    std::vector<SurfaceCard> cards;
    QString signature;
    static WindowCards of(const std::vector<SurfaceCard>& preview);
};
StyleParameters windowsStageStyle();

class IconStage : public TourPage {
public:
    IconStage(OnboardingModel& model, QWidget* parent);
    ~IconStage() override;
    PageFrame words() const override;
    PageCard card() const override;
    void sync() override;
    void introStarted() override;
    void setIntroPlayed(bool played) override;

    // The front app's name for the hero index (negative counts from the end).
    static QString heroName(const std::vector<CoverArt::App>& apps, int heroIndex);
    IconCarousel& carousel() { return *carousel_; }
    // Hands the carousel over (its layer out of this stage), so that it can
    // finish its departure while the page leaves; the stage then shows none.
    std::unique_ptr<IconCarousel> takeCarousel();

protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    std::unique_ptr<IconCarousel> carousel_;
    LayerView* scene_ = nullptr;
    QWidget* caption_ = nullptr;
    QLabel* name_ = nullptr;
    Keycap* modifier_ = nullptr;
    Keycap* key_ = nullptr;
    bool arriving_ = false;
};

class WindowsStage : public QWidget {
public:
    WindowsStage(OnboardingModel& model, QWidget* parent);
    void sync();
    CoverStage* stage() const { return stage_; }

private:
    OnboardingModel& model_;
    CoverStage* stage_ = nullptr;
};

} // namespace bq
