// The live style preview: the very switcher view of a layout (from the
// surface factory), fed the preview cards through the same calls the
// switcher makes, drawn on a miniature's canvas over the stage glass. While
// running it steps the selection every 1.7 s. It presents again only when
// something visible changed (the signature), and brings window pictures
// that are much wider than their cards down to size on a worker, so a tile
// does not carry full-size captures.
#pragma once

#include "preferences/SettingEnums.h"
#include "preferences/SettingRecords.h"
#include "render/layers/Renderer.h"
#include "settings/Miniature.h"
#include "surfaces/SwitcherSurface.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bq {

class GlassView;
class SerialQueue;

// The widget that holds the stage glass (first) and the surface, on the
// canvas. It is never shown on screen itself: the miniature draws it.
class PreviewHost : public QWidget {
public:
    PreviewHost();
    ~PreviewHost() override;
    std::function<void()> onLayout;
    // Hosts alive now (diagnostics; back to 0 once the settings close).
    static int liveCount();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    std::shared_ptr<bool> alive_;
};

class SurfacePreview : public QObject, public MiniatureContent {
public:
    // What the caller sets on every update.
    struct Fields {
        LayoutStyle layout = LayoutStyle::row;
        std::vector<SurfaceCard> cards;
        StyleParameters style;
        bool dark = true;
        bool running = false;
        std::optional<double> pose;
        bool windowMode = true;
        double pixelScale = 1; // set from the miniature
    };

    // What was presented last; equal signatures present nothing again.
    struct Signature {
        QSizeF size;
        std::vector<std::optional<qint64>> pictures;
        std::vector<QString> titles;
        StyleParameters style;
        bool dark = true;
        bool windowMode = true;
        double pixelScale = 1;
        std::optional<double> pose;
        bool operator==(const Signature&) const = default;
    };
    static Signature signatureOf(QSizeF size, const Fields& f);

    // `makeSurface` builds the view of a layout (the surface factory's in
    // the application).
    using SurfaceMaker = std::function<SwitcherSurface*(LayoutStyle, QWidget* parent)>;
    explicit SurfacePreview(SurfaceMaker makeSurface = {});
    ~SurfacePreview() override;

    // The declarative update: a new layout builds a new host and surface.
    void update(Fields fields);
    const Fields& fields() const { return fields_; }

    void setCanvas(QSizeF size, double pixelScale) override;
    void paintCanvas(QPainter& p) override;

    SwitcherSurface* surface() const { return surface_; }
    GlassView* glass() const { return glass_; }
    PreviewHost* host() const { return host_.get(); }
    int index() const { return index_; }
    bool cycling() const { return timer_.isActive(); }
    int presentations() const { return presentations_; }
    // Fitted pictures made so far, by source picture.
    int fittedCount() const { return int(fitted_.size()); }
    // Runs one cycling step now (the timer's tick).
    void tick();
    // Whether a frame is asked for, and that frame now (the timer's tick):
    // it redraws only when the surface's tree moved since the last paint.
    bool framePending() const { return frame_.isActive(); }
    void frame();
    // Waits for the running fitting job (tests).
    void waitForFitting();

    static constexpr double cycleSeconds = 1.7;

private:
    struct Job {
        int index;
        QImage picture;
        int width, height;
        QSizeF size;
    };
    void build(LayoutStyle layout);
    void dismantle();
    void present();
    std::vector<SurfaceCard> render(std::vector<SurfaceCard> cards, QSizeF box, double k);
    void startCycling(bool running);
    void scheduleDisplay();
    // Whether the surface's tree differs from what was painted last.
    bool moved() const;

    SurfaceMaker makeSurface_;
    Fields fields_;
    std::optional<LayoutStyle> builtLayout_;
    std::unique_ptr<PreviewHost> host_;
    SwitcherSurface* surface_ = nullptr;
    GlassView* glass_ = nullptr;
    QSizeF canvas_;

    // The coordinator's state.
    StyleParameters style_;
    bool dark_ = true;
    std::vector<SurfaceCard> cards_;
    int index_ = 0;
    QTimer timer_;
    QHash<qint64, std::pair<int, CardContent>> fitted_;
    uint64_t fitGeneration_ = 0;
    std::unique_ptr<SerialQueue> fitQueue_;
    std::optional<Signature> drawn_;
    int presentations_ = 0;
    QTimer frame_;
    std::optional<DrawnTree> painted_;
    std::shared_ptr<SurfacePreview*> self_;
};

} // namespace bq
