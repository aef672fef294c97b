// The layer tree: the retained drawing model every switcher view is built
// from, drawn by the Renderer with QPainter.
//
// Coordinates are in points with y growing upward: a layer's `frame` is in
// its parent's bounds space, (0, 0) is the lower-left corner of the root.
// The renderer flips once when it paints.
//
// A layer is placed in its parent by `position` (where its `anchorPoint`
// lands), `bounds` and `transform` (applied about the anchor point); a
// parent's `sublayerTransform` is applied to all its sublayers about the
// parent's anchor point, which is how a stage gets its perspective. Every
// layer flattens its sublayers into its own plane (no transform layers).
//
// Setting a property inside a Transaction (Transaction.h) whose actions are
// enabled adds an implicit animation from the presented value to the new one
// for the animatable properties, unless the layer answers no action for the
// key (setActionsDisabled / setDisabledActions). Outside any explicit
// transaction changes take effect at once.
//
// Main thread only. Layers are shared objects: hold them as
// std::shared_ptr<Layer>; a parent owns its sublayers.
#pragma once

#include "render/layers/Animation.h"
#include "render/layers/Transform3D.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QPainter;

namespace bq {

class Layer;
struct LayerRenderCache;
using LayerPtr = std::shared_ptr<Layer>;

// How contents fill the bounds (top means the upper edge, y growing upward).
enum class ContentsGravity {
    resize,
    resizeAspect,
    resizeAspectFill,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

// Receives "the tree changed, draw again" from every layer below a root.
class LayerHost {
public:
    virtual ~LayerHost() = default;
    virtual void layerTreeNeedsDisplay() = 0;
};

// Where a frame is being drawn, handed to custom drawing (glass needs the
// blurred backdrop under it).
struct DrawEnv {
    double time = 0;
    double scale = 1; // device pixels per point of the target
    // The blurred screen under the target, in target device pixels; null
    // when there is none (offscreen passes, compositor).
    const QImage* backdrop = nullptr;
    QRectF backdropRect; // where `backdrop` lies in target device pixels
    // When set, the painter's clip (if any) is exactly `clipRect`, in device
    // pixels, so a picture may be blended straight into its image (blendPicture).
    bool rectClip = false;
    QRect clipRect;
};

// Everything the renderer reads of one layer, at one moment: the model
// values with the running animations applied.
struct LayerState {
    QRectF bounds;
    QPointF position;
    QPointF anchorPoint{0.5, 0.5};
    double zPosition = 0;
    Transform3D transform;
    Transform3D sublayerTransform;
    double opacity = 1;
    QColor backgroundColor = Qt::transparent;
    double cornerRadius = 0;
    double borderWidth = 0;
    QColor borderColor = Qt::black;
    double shadowOpacity = 0;
    double shadowRadius = 3;
    QPointF shadowOffset{0, -3};
};

class Layer : public std::enable_shared_from_this<Layer> {
public:
    Layer();
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    static LayerPtr make() { return std::make_shared<Layer>(); }

    // --- tree -------------------------------------------------------------
    // Adds (or moves) `layer` to the top of this layer's sublayers.
    void addSublayer(const LayerPtr& layer);
    void insertSublayer(const LayerPtr& layer, size_t index);
    void insertSublayerBelow(const LayerPtr& layer, const Layer* sibling);
    void removeFromSuperlayer();
    void removeAllSublayers();
    const std::vector<LayerPtr>& sublayers() const { return sublayers_; }
    Layer* superlayer() const { return superlayer_; }
    Layer* rootLayer();
    // The root of a drawn tree tells its host when anything below changes.
    void setHost(LayerHost* host) { host_ = host; }

    std::string name;

    // --- geometry (animatable unless noted) --------------------------------
    QRectF bounds() const { return state_.bounds; }
    void setBounds(const QRectF& r);
    QPointF position() const { return state_.position; }
    void setPosition(const QPointF& p);
    QPointF anchorPoint() const { return state_.anchorPoint; }
    void setAnchorPoint(const QPointF& p);
    // The rectangle in the parent's space, derived from position, bounds and
    // anchor point; meaningful when the transform is the identity.
    QRectF frame() const;
    void setFrame(const QRectF& r);
    double zPosition() const { return state_.zPosition; }
    void setZPosition(double z);
    Transform3D transform() const { return state_.transform; }
    void setTransform(const Transform3D& t);
    Transform3D sublayerTransform() const { return state_.sublayerTransform; }
    void setSublayerTransform(const Transform3D& t);

    // --- look ------------------------------------------------------------
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden); // not animated
    double opacity() const { return state_.opacity; }
    void setOpacity(double o); // clamped to 0...1, NaN counts as 1
    // Draw the layer and its sublayers as one group before applying the
    // opacity (otherwise each piece is faded on its own).
    bool allowsGroupOpacity() const { return groupOpacity_; }
    void setAllowsGroupOpacity(bool on);
    QColor backgroundColor() const { return state_.backgroundColor; }
    void setBackgroundColor(const QColor& c);
    double cornerRadius() const { return state_.cornerRadius; }
    void setCornerRadius(double r);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool on);
    double borderWidth() const { return state_.borderWidth; }
    void setBorderWidth(double w);
    QColor borderColor() const { return state_.borderColor; }
    void setBorderColor(const QColor& c);
    // A layer whose alpha cuts this layer (and its sublayers); its geometry
    // is in this layer's bounds space. Null for none.
    const LayerPtr& mask() const { return mask_; }
    void setMask(LayerPtr mask);

    // --- shadow (drawn under the layer; the blurred shape is cached) -------
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& c);
    double shadowOpacity() const { return state_.shadowOpacity; }
    void setShadowOpacity(double o);
    double shadowRadius() const { return state_.shadowRadius; }
    void setShadowRadius(double r);
    QPointF shadowOffset() const { return state_.shadowOffset; } // y up: (0, -3) falls below
    void setShadowOffset(const QPointF& o);
    // The shadow's shape in the bounds space; empty = the rounded bounds when
    // the layer has a background or masks to bounds, else the contents' alpha.
    const QPainterPath& shadowPath() const { return shadowPath_; }
    void setShadowPath(const QPainterPath& p);
    // Where the shadow need not be drawn (bounds space): what is drawn over
    // it there (the layer's own picture, say) is opaque. It changes no pixel,
    // only what a frame costs; empty for none.
    const QRectF& shadowCoveredRect() const { return shadowCovered_; }
    void setShadowCoveredRect(const QRectF& r) { shadowCovered_ = r; }

    // --- contents --------------------------------------------------------
    // An image drawn over the background; null for none. A zero-sized image
    // draws nothing.
    const QImage& contents() const { return contents_; }
    void setContents(const QImage& image);
    ContentsGravity contentsGravity() const { return gravity_; }
    void setContentsGravity(ContentsGravity g);
    // Pixel per point of the contents for the non-stretching gravities
    // (center, edges); defaults to 1.
    double contentsScale() const { return contentsScale_; }
    void setContentsScale(double s);
    // Smooth (bilinear/mipmapped) sampling of contents; true by default.
    bool smoothContents() const { return smooth_; }
    void setSmoothContents(bool on);

    // Custom drawing in the bounds space (y up; the painter is already set up
    // for it), after the contents and before the sublayers.
    using DrawFunction = std::function<void(QPainter&, const QRectF& bounds, const DrawEnv&)>;
    void setDrawFunction(DrawFunction fn);
    const DrawFunction& drawFunction() const { return draw_; }
    // Marks the layer's drawing as changed (custom drawing reads outside state).
    void setNeedsDisplay();

    // --- actions and animations -----------------------------------------
    // No implicit animation for any key of this layer (layers that move on
    // every frame).
    void setActionsDisabled(bool off);
    bool actionsDisabled() const { return actionsDisabled_; }
    // No implicit animation for these keys.
    void setDisabledActions(std::set<std::string> keys);

    // Adds an animation under `key` (an empty key gets a unique one),
    // replacing any animation under that key. A begin time of 0 becomes now;
    // an absent `from` of a basic animation becomes the presented value.
    void addAnimation(std::unique_ptr<Animation> anim, const std::string& key);
    void removeAnimation(const std::string& key);
    void removeAllAnimations();
    const Animation* animation(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    // True when some animation of this layer or of a layer below is still
    // changing at `time` (the display link runs while this holds).
    bool hasRunningAnimations(double time) const;
    // Drops animations that have ended by `time` and calls their onFinished,
    // in this layer and below.
    void pruneAnimations(double time);

    // The model values with the animations applied at `time`: what is on
    // screen then.
    LayerState presentation(double time) const;
    // The same, shared: on the main thread the state is kept for the last
    // `time` asked until the layer or its animations change, so the walks
    // of one frame (repaint region, culling, drawing) work it out once.
    std::shared_ptr<const LayerState> presentedState(double time) const;
    // One key path of the presentation, or the model value when unknown.
    AnimValue presentedValue(const std::string& keyPath, double time) const;
    AnimValue modelValue(const std::string& keyPath) const;
    // The model state without animations.
    const LayerState& modelState() const { return state_; }

    // Bumped on every change of what this layer or a layer below draws;
    // lets the renderer cache flattened pictures.
    uint64_t contentRevision() const { return contentRev_; }
    // Bumped on every change of what this layer itself draws (not its
    // sublayers): lets a view repaint only the layers that changed.
    uint64_t drawRevision() const { return drawRev_; }

    // Internal: the renderer's caches hang off the layer.
    using RenderCache = LayerRenderCache;
    RenderCache& renderCache() const;

    // Text and gradient layers draw themselves here (bounds space, y up).
    virtual void drawOwnContent(QPainter& p, const QRectF& bounds, const DrawEnv& env) const {}
    // Lets go of what a layer kept of its own drawing between frames.
    virtual void releaseDrawing() {}
    // Lets go of every picture the renderer and the layers keep for this
    // subtree (a hidden view); the next frame draws them again.
    void releaseRenderCaches();

protected:
    // Records a change of an animatable property: adds the implicit
    // animation when the current transaction asks for one, then bumps the
    // revision. `apply` writes the new model value.
    void changeAnimatable(const char* key, const AnimValue& oldValue, const AnimValue& newValue,
                          const std::function<void()>& apply);
    // A change of what this layer draws (revision + host).
    void changedContent();
    // A change of where this layer sits in its parent (parent revision + host).
    void changedPlacement();

private:
    struct Entry {
        std::string key;
        std::unique_ptr<Animation> anim;
    };
    bool actionAllowed(const std::string& key) const;
    void applyTo(LayerState& s, const std::string& keyPath, const AnimValue& v) const;
    void notifyHost();
    void bumpUpward();

    LayerState state_;
    bool hidden_ = false;
    bool groupOpacity_ = true;
    bool masksToBounds_ = false;
    LayerPtr mask_;
    QColor shadowColor_ = Qt::black;
    QPainterPath shadowPath_;
    QRectF shadowCovered_;
    QImage contents_;
    ContentsGravity gravity_ = ContentsGravity::resize;
    double contentsScale_ = 1;
    bool smooth_ = true;
    DrawFunction draw_;
    bool actionsDisabled_ = false;
    std::set<std::string> disabledKeys_;
    std::vector<Entry> animations_;
    uint64_t contentRev_ = 1;
    uint64_t drawRev_ = 1;
    // Bumped on every change of state_ or animations_; with the time, what
    // the kept presentation was worked out for.
    uint64_t stateRev_ = 1;
    mutable uint64_t presentedRev_ = 0;
    mutable double presentedTime_ = 0;
    mutable std::shared_ptr<const LayerState> presented_;
    int nextKey_ = 0;

    Layer* superlayer_ = nullptr;
    LayerHost* host_ = nullptr;
    std::vector<LayerPtr> sublayers_;
    mutable std::unique_ptr<RenderCache> cache_;
};

// One run of styled text.
struct TextRun {
    QString text;
    QFont font;
    QColor color = Qt::white;
};

enum class TextAlignment { left, center, right };
enum class TruncationMode { none, start, middle, end };

// Styled text: runs, with '\n' inside a run starting a new line.
struct AttributedText {
    std::vector<TextRun> runs;
    TextAlignment alignment = TextAlignment::left;
    double lineSpacing = 0; // extra points between lines
    // Lines too wide are clipped at their end (none) or shortened with "…".
    TruncationMode truncation = TruncationMode::none;

    QString plainText() const;
    bool empty() const;
    bool operator==(const AttributedText& o) const;
};

// Draws attributed text in its bounds, from the top edge down; wrapping is
// optional. Right-to-left text is laid out by Qt's bidi rules.
class TextLayer : public Layer {
public:
    static std::shared_ptr<TextLayer> make() { return std::make_shared<TextLayer>(); }
    const AttributedText& string() const { return text_; }
    void setString(const AttributedText& text);
    // Plain text in one font and colour.
    void setText(const QString& text, const QFont& font, const QColor& color);
    bool isWrapped() const { return wrapped_; }
    void setWrapped(bool on);
    // Centre lines unless the string says otherwise is the string's job;
    // this overrides it when set.
    void setAlignment(TextAlignment a);

    // The size the text needs for a given width (unbounded height).
    static QSizeF measure(const AttributedText& text, double width, bool wrapped);
    void drawOwnContent(QPainter& p, const QRectF& bounds, const DrawEnv& env) const override;

private:
    AttributedText text_;
    bool wrapped_ = false;
};

// An axial or radial gradient over the bounds. Points are in unit
// coordinates of the bounds ((0, 0) lower-left). A radial gradient is an
// ellipse centred on `startPoint` whose radii are endPoint - startPoint
// (times the bounds size).
class GradientLayer : public Layer {
public:
    enum class Type { axial, radial };
    static std::shared_ptr<GradientLayer> make() { return std::make_shared<GradientLayer>(); }
    void setType(Type t);
    Type type() const { return type_; }
    void setColors(std::vector<QColor> colors);
    const std::vector<QColor>& colors() const { return colors_; }
    // Empty = evenly spaced.
    void setLocations(std::vector<double> locations);
    void setStartPoint(const QPointF& p);
    void setEndPoint(const QPointF& p);
    QPointF startPoint() const { return start_; }
    QPointF endPoint() const { return end_; }
    void drawOwnContent(QPainter& p, const QRectF& bounds, const DrawEnv& env) const override;

private:
    Type type_ = Type::axial;
    std::vector<QColor> colors_;
    std::vector<double> locations_;
    QPointF start_{0.5, 1};
    QPointF end_{0.5, 0};
};

// The map from a layer's bounds space to its parent's: about the anchor point, then to `position`, then the
// parent's sublayer transform about the parent's anchor point.
Transform3D layerToParent(const LayerState& s, const LayerState* parent);

// The layer's subtree drawn alone in its own bounds space at `time`
// (used to snapshot a layer for a cross-fade). Sets `rect` to the covered
// rectangle; null when nothing is drawn.
QImage renderLayerAlone(const Layer& layer, double time, double scale, QRectF& rect);

} // namespace bq
