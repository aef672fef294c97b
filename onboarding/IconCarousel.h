// The welcome page's moving picture: the user's app icons as thick rounded
// slabs standing on a faintly reflecting floor, one forward in the middle,
// the others receding to both sides and turned towards it. A step of +1
// slides the row one place left (the two icons passing the middle make a
// full turn); any other step change re-poses at once; the departure flies
// the icons off to the left one after the other.
#pragma once

#include "onboarding/CoverArt.h"
#include "platform/Lifetime.h"
#include "render/scene/Scene.h"
#include "render/scene/SceneView.h"

#include <QColor>
#include <QImage>

#include <memory>
#include <vector>

namespace bq {

class IconCarousel {
public:
    static constexpr int faceSide = 768;

    IconCarousel();
    ~IconCarousel();

    // Called on every change of what the welcome page shows.
    void update(const std::vector<CoverArt::App>& apps, int step, bool departing);

    // Offset of holder i of n from the front for step s: -n/2 ... n/2.
    static int offset(int i, int n, int s);
    // Where an icon at offset t stands (its spin not included).
    static NodeState pose(int t);
    // The icon drawn onto a white square, scaled so its own rounded edge is cut off.
    static QImage facePicture(const QImage& icon);
    // The mean colour of the picture's edge, lightened towards white.
    static QColor rimColor(const QImage& face);

    const Scene& scene() const { return scene_; }
    SceneView& view() { return view_; }
    const std::vector<SceneNodePtr>& holders() const { return holders_; }
    bool built() const { return built_; }
    bool departed() const { return departed_; }
    int departures() const { return departures_; }
    int step() const { return step_; }

private:
    void build(const std::vector<CoverArt::App>& apps);
    void poseAll(double duration);
    void advanceByOne();
    void depart();
    NodeState poseOf(size_t i, int t) const;

    Scene scene_;
    SceneView view_;
    std::vector<SceneNodePtr> holders_;
    std::vector<double> spins_;
    int step_ = 0;
    bool built_ = false;
    bool departed_ = false;
    int departures_ = 0;
    Lifetime<IconCarousel> life_{this};
};

} // namespace bq
