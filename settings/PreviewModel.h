// The user's own apps and a sample of their windows as preview cards, plus
// the desktop picture, for the settings window's live style previews. The
// cards appear at once with placeholder plates; pictures fill in as they are
// captured. Each listing and capture replaces the one before it: a result
// that arrives for an older one, or after stop(), is dropped.
//
// It also carries two flags of the settings window: whether it shows, and a
// pane it has been asked to show. Main thread only.
#pragma once

#include "platform/Workspace.h"
#include "settings/SettingsPane.h"
#include "surfaces/SwitcherSurface.h"
#include "windows/WindowCapture.h"
#include "windows/WindowInfo.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bq {

class DesktopPictureSource;
class Permissions;
class SerialQueue;
class WindowSource;

// Where the model reads from; each part may be left empty (nothing then).
struct PreviewSources {
    std::function<std::vector<RunningApp>()> runningApps;
    std::function<int32_t()> ownPID;
    std::function<QImage(int32_t pid, int size)> icon;
    std::function<bool()> canCapture;
    std::function<bool()> concealPrivateWindows;
    // Runs off the main thread: the sample of real windows of these apps.
    std::function<std::vector<WindowInfo>(const std::vector<RunningApp>& apps, bool conceal, int limit)>
        windows;
    // Captures the requested windows, each picture delivered on the main thread.
    std::function<CaptureBatch(std::vector<CaptureRequest>, WindowCapture::Deliver)> capture;
    // The desktop picture: a capture, then the picture file; a null image for none.
    std::function<void(int maxWidth, std::function<void(QImage)>)> captureDesktop;
    std::function<void(int maxPixelSize, std::function<void(QImage)>)> loadDesktopBackdrop;

    // The sources of a running application.
    static PreviewSources standard(Workspace& workspace, WindowSource& windows, WindowCapture* capture,
                                   Permissions& permissions, DesktopPictureSource* desktop);
};

// The windows of `apps` the preview may show: on-screen windows first, then
// minimized ones and those of hidden apps, each window once, private
// browsing windows left out when `conceal`, at most `limit`.
std::vector<WindowInfo> previewWindows(WindowSource& source, const std::vector<RunningApp>& apps,
                                       bool conceal, int limit);

class PreviewModel : public QObject {
    Q_OBJECT
public:
    static constexpr int windowLimit = 12;
    static constexpr int appCardsUpTo = 5;
    static constexpr int wallpaperSize = 1400;

    explicit PreviewModel(PreviewSources sources, QObject* parent = nullptr);
    ~PreviewModel() override;

    const std::vector<SurfaceCard>& cards() const { return cards_; }
    const QImage& wallpaper() const { return wallpaper_; }
    bool isShowing() const { return isShowing_; }
    void setShowing(bool showing);
    std::optional<SettingsPane> requestedPane() const { return requestedPane_; }
    void setRequestedPane(std::optional<SettingsPane> pane);

    // Starts a new listing (the newest one wins).
    void refresh();
    // Loads the desktop picture; keeps the old one when none is found.
    void loadWallpaper();
    // Cancels the listing and the captures and empties the cards and picture.
    void stop();

    // The capture size of a window picture: twice the size at which the
    // window is 200 pt high, its aspect held to 0.6 ... 2.2.
    static CaptureRequest captureRequest(uint32_t id, QSizeF windowSize);
    // Cards for a listing: window cards in order, then app cards up to five.
    struct Listing {
        std::vector<SurfaceCard> cards;
        std::vector<std::pair<int, WindowInfo>> windowCards; // card index, window
    };
    Listing makeCards(const std::vector<WindowInfo>& windows, const std::vector<RunningApp>& apps) const;
    // Captures still running (tests).
    bool capturing() const;

signals:
    void cardsChanged();
    void cardChanged(int index);
    void wallpaperChanged();
    void showingChanged(bool showing);
    void requestedPaneChanged();

private:
    void applyCards(const std::vector<WindowInfo>& windows, const std::vector<RunningApp>& apps);
    SurfaceCard previewCard(const RunningApp& app, const std::optional<QString>& detail) const;

    PreviewSources sources_;
    std::vector<SurfaceCard> cards_;
    QImage wallpaper_;
    bool isShowing_ = false;
    std::optional<SettingsPane> requestedPane_;
    // Each listing and each wallpaper load has a generation: a result for an
    // older one is dropped.
    uint64_t listGeneration_ = 0;
    uint64_t wallpaperGeneration_ = 0;
    std::optional<CaptureBatch> capture_;
    std::unique_ptr<SerialQueue> queue_;
    std::shared_ptr<PreviewModel*> self_;
};

} // namespace bq
