// Showing a switch: the panel and everything on it besides the cards'
// content — the layout view, the screen picture and blurs behind it, the
// stage glass, the search bar and the permission hint — ordered in, hidden
// and parked. It hands each view the look of the switch (and the title cut)
// with the cards. Main thread only.
#pragma once

#include "platform/Dispatch.h"
#include "platform/Lifetime.h"
#include "surfaces/SwitcherSurface.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QRect;

namespace bq {

class BackdropBlur;
class BackdropCapture;
class GlassView;
class PermissionHint;
struct Platform;
class SearchBar;
class SwitcherPanel;

class SwitcherPresenter {
public:
    using MakeSurface = std::function<SwitcherSurface*(LayoutStyle, QWidget* parent)>;
    // What a new layout view reports, wired once per view.
    struct SurfaceEvents {
        std::function<void(int)> cardClick;
        std::function<void()> backgroundClick;
        std::function<void(int, const SurfaceMouseEvent&)> menu;
        std::function<void(const SurfaceScrollEvent&)> scroll;
        std::function<void(QPointF)> hover; // pointer moves, layer coordinates
    };
    // The look of one switch.
    struct Look {
        StyleParameters style;
        Appearance appearance = Appearance::dark;
        LayoutStyle layout = LayoutStyle::row;
        TitleCut titleCut = TitleCut::middle;
        bool reduceMotion = false;
        double scale = 1;
    };
    SwitcherPresenter(const Platform& platform, MakeSurface makeSurface);
    ~SwitcherPresenter();
    SwitcherPresenter(const SwitcherPresenter&) = delete;
    SwitcherPresenter& operator=(const SwitcherPresenter&) = delete;

    // Makes the view of `layout` unless it is the current one; true when a
    // new view was made (the old one's pictures no longer fit).
    bool attachSurface(LayoutStyle layout, const SurfaceEvents& events);
    SwitcherSurface* surface() const { return surface_; }
    std::optional<LayoutStyle> surfaceLayout() const { return surfaceLayout_; }

    // Places the panel over a screen (global pixels) without showing it.
    void setScreen(const QRect& frame);
    // Starts reading the screen under the panel (at open, long before it shows).
    void startBackdropCapture();
    void showBackdrops(const Look& look);
    // Hands the cards and the look to the view and places the stage glass.
    void present(const std::vector<SurfaceCard>& cards, int selection, CardMode mode, const Look& look);
    void orderFront(bool passive);
    void hide(bool animate);
    void hideExtras(); // the search bar, the hint and a pending screen read
    void updateSearchBar(const QString& query, const QString& prompt, int matches, bool active,
                         const Look& look);
    void updatePermissionHint(const std::optional<QString>& message, double scale);
    // Parks the panel a moment after it hid, unless `idle` says a switch runs.
    void scheduleParking(std::function<bool()> idle);
    void park();

    // The mask of the blur view at this size: the blur kept to a central
    // ellipse, fading out towards the edges. Cached for the last size.
    QImage blurMask(int width, int height);

    // Late blurs are shown only while this holds.
    std::function<bool()> visible;
    // The permission hint was clicked.
    std::function<void()> onPermissionClick;

    SwitcherPanel* panel() const { return panel_.get(); }
    SearchBar* searchBar() const { return searchBar_; }
    PermissionHint* permissionHint() const { return permissionHint_; }
    BackdropBlur* backdrop() const { return backdrop_; }
    BackdropBlur* blur() const { return blur_; }
    GlassView* stageGlass() const { return stageGlass_; }

private:
    std::unique_ptr<SwitcherPanel> panel_;
    MakeSurface makeSurface_;
    QPointer<SwitcherSurface> surface_;
    std::optional<LayoutStyle> surfaceLayout_;
    SearchBar* searchBar_ = nullptr; // children of the panel content
    PermissionHint* permissionHint_ = nullptr;
    BackdropBlur* backdrop_ = nullptr;
    BackdropBlur* blur_ = nullptr;
    GlassView* stageGlass_ = nullptr;
    std::unique_ptr<BackdropCapture> backdropCapture_; // null without a capture facility
    QString blurMaskKey_;
    QImage blurMask_;
    Cancellable parkWork_;
    Lifetime<SwitcherPresenter> life_{this};
};

} // namespace bq
