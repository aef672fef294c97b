/*
 * Turns the running regular applications and a sample of their windows into cards, then swaps
 * placeholder plates for captured pictures. refresh() filters the applications, lists their
 * windows on a serial queue and hops back to the main thread, where applyCards() builds the cards
 * and starts one capture batch. Callbacks hold a weak pointer to self_, a shared cell the
 * destructor nulls, and compare the generation they started with against the current one.
 * loadWallpaper() runs beside this under its own generation, so a new listing does not discard a
 * wallpaper load.
 */
#include "settings/PreviewModel.h"

#include "cards/CardPictures.h"
#include "platform/Dispatch.h"
#include "platform/Permissions.h"
#include "surfaces/DesktopPictureSource.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/TabSource.h"
#include "windows/WindowSource.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace bq {

// Both listings pass through one set of ids, so a window found in both keeps its place among the
// on-screen ones. The limit is applied last, after private windows are gone, so they use up no
// places: 14 windows with 3 private give 11 at a limit of 12, where cutting first could leave 9.
std::vector<WindowInfo> previewWindows(WindowSource& source, const std::vector<RunningApp>& apps,
                                       bool conceal, int limit) {
    std::vector<WindowInfo> out;
    // This also keeps a negative limit from reaching the size_t cast at the end, where it would
    // become a huge size.
    if (limit <= 0 || apps.empty())
        return out;
    std::set<int32_t> pids;
    for (const RunningApp& a : apps) {
        pids.insert(a.pid);
        // A window may belong to one of the application's other processes, so their pids are asked
        // for too.
        pids.insert(a.processes.begin(), a.processes.end());
    }
    std::unordered_set<uint32_t> seen;
    auto take = [&](const std::vector<WindowInfo>& list) {
        for (const WindowInfo& w : list) {
            // The id is recorded before the title is checked, so a window concealed here stays out
            // even if the second listing gives it another title.
            if (!seen.insert(w.id).second)
                continue;
            if (conceal && TabSource::isPrivateTitle(w.title))
                continue;
            out.push_back(w);
        }
    };
    take(source.windows(pids, true, {}));
    take(source.offscreenWindows(apps));
    // A private window whose title does not say so is known by its
    // browser's buttons: ask the tab-capable apps that still show windows.
    if (conceal && source.permissions().accessibilityTrusted()) {
        // Only browsers that still have a window in the list are scanned, so no scan runs when the
        // title check has left none of theirs. Without accessibility trust the title check alone
        // decides.
        std::vector<int32_t> browsers;
        for (const RunningApp& a : apps) {
            if (!TabSource::supportsTabs(a.desktopID))
                continue;
            if (std::any_of(out.begin(), out.end(), [&](const WindowInfo& w) { return w.pid == a.pid; }))
                browsers.push_back(a.pid);
        }
        if (!browsers.empty()) {
            const TabSource::Scan scan =
                TabSource::scan(source.accessibility(), true, browsers, {.privateWindows = true});
            std::erase_if(out, [&](const WindowInfo& w) { return scan.privateWindows.count(w.id) > 0; });
        }
    }
    if (int(out.size()) > limit)
        out.resize(size_t(limit));
    return out;
}

// The lambdas keep references and raw pointers, so the objects passed in must outlive the sources
// and the model that holds them. concealPrivateWindows is not filled in here; refresh() takes an
// empty one as false.
PreviewSources PreviewSources::standard(Workspace& workspace, WindowSource& windows, WindowCapture* capture,
                                        Permissions& permissions, DesktopPictureSource* desktop) {
    PreviewSources s;
    s.runningApps = [&workspace] { return workspace.runningApplications(); };
    s.ownPID = [&workspace] { return workspace.ownPID(); };
    s.icon = [&workspace](int32_t pid, int size) { return workspace.icon(pid, size); };
    s.canCapture = [&permissions] {
        // Looked up at each call, so a shared object that appears later is used from then on.
        if (ScreenRecordingPermission* shared = ScreenRecordingPermission::shared())
            return shared->screenCaptureAllowed();
        return permissions.preflightScreenCapture();
    };
    s.windows = [&windows](const std::vector<RunningApp>& apps, bool conceal, int limit) {
        return previewWindows(windows, apps, conceal, limit);
    };
    // With no capture object the function stays empty, and applyCards() stops after showing the
    // placeholder cards.
    if (capture)
        s.capture = [capture](std::vector<CaptureRequest> requests, WindowCapture::Deliver deliver) {
            return capture->captureCards(true, std::move(requests), std::move(deliver));
        };
    if (desktop) {
        s.captureDesktop = [desktop](int w, std::function<void(QImage)> done) {
            desktop->captureDesktop(w, std::move(done));
        };
        s.loadDesktopBackdrop = [desktop](int px, std::function<void(QImage)> done) {
            desktop->loadDesktopBackdrop(px, std::move(done));
        };
    }
    return s;
}

PreviewModel::PreviewModel(PreviewSources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)),
      queue_(std::make_unique<SerialQueue>("brisquander.preview")),
      self_(std::make_shared<PreviewModel*>(this)) {}

// Clearing the cell before cancel() means that a callback run from there finds no model instead of
// one half destroyed.
PreviewModel::~PreviewModel() {
    *self_ = nullptr;
    if (capture_)
        capture_->cancel();
    // The listing may still run; its result finds no model.
}

void PreviewModel::setShowing(bool showing) {
    if (showing == isShowing_)
        return;
    isShowing_ = showing;
    emit showingChanged(showing);
}

// Unlike setShowing(), this signals even when the value is unchanged, so asking for the same pane
// twice is announced twice.
void PreviewModel::setRequestedPane(std::optional<SettingsPane> pane) {
    requestedPane_ = pane;
    emit requestedPaneChanged();
}

// The larger of two scales is used, so the picture covers a card 200 high and 200 times the held
// aspect wide. A 3000 x 500 window has aspect 6, held to 2.2; the scales are 0.4 and about 0.147,
// which gives 2400 x 400. A 400 x 1000 window is held to 0.6; the scales are 0.2 and 0.3, which
// gives 240 x 600.
CaptureRequest PreviewModel::captureRequest(uint32_t id, QSizeF windowSize) {
    // The floor of 1 keeps an empty window size from causing a division by zero.
    const double w = std::max(windowSize.width(), 1.0);
    const double h = std::max(windowSize.height(), 1.0);
    const double aspect = std::clamp(w / h, 0.6, 2.2);
    const double s = std::max(200 / h, aspect * 200 / w);
    return {id, QSizeF(std::ceil(2 * w * s), std::ceil(2 * h * s)), QSizeF(320, 200)};
}

// Without a usable icon the card keeps its default content and icons, but title and detail are
// still set. A detail of nullopt marks an application card, while a window card carries the
// window's title.
SurfaceCard PreviewModel::previewCard(const RunningApp& app, const std::optional<QString>& detail) const {
    SurfaceCard c;
    const QImage icon = sources_.icon ? sources_.icon(app.pid, 256) : QImage();
    if (!icon.isNull()) {
        if (std::optional<CardContent> iconCard = makeIconCard(icon, 256)) {
            c.content = makePlaceholderCard(iconCard->image, 320, 200, 2);
            c.icon = iconCard->image;
            c.appIcon = iconCard->image;
        }
    }
    c.title = app.localizedName;
    c.detail = detail;
    c.canControl = false;
    return c;
}

PreviewModel::Listing PreviewModel::makeCards(const std::vector<WindowInfo>& windows,
                                              const std::vector<RunningApp>& apps) const {
    Listing out;
    // The map points into apps, so its entries hold only during this call. All pids of one
    // application lead to the same pointer, which lets withWindow recognise the application
    // whichever process owns the window.
    std::unordered_map<int32_t, const RunningApp*> byPID;
    for (const RunningApp& a : apps) {
        byPID[a.pid] = &a;
        for (int32_t p : a.processes)
            byPID[p] = &a;
    }
    std::unordered_set<const RunningApp*> withWindow;
    std::unordered_set<uint32_t> seen;
    for (const WindowInfo& w : windows) {
        auto it = byPID.find(w.pid);
        // A window listed twice keeps its first card.
        if (it == byPID.end() || !seen.insert(w.id).second)
            continue;
        // The index is taken before the card is pushed, so it is the position the card is about to
        // get.
        out.windowCards.emplace_back(int(out.cards.size()), w);
        withWindow.insert(it->second);
        out.cards.push_back(previewCard(*it->second, w.title));
    }
    for (const RunningApp& a : apps) {
        // The limit counts window cards too, but never cuts them. Three window cards from two of
        // six applications leave room for two application cards; with five or more window cards
        // none is added.
        if (int(out.cards.size()) >= appCardsUpTo || withWindow.count(&a))
            continue;
        out.cards.push_back(previewCard(a, std::nullopt));
    }
    return out;
}

void PreviewModel::refresh() {
    std::vector<RunningApp> apps;
    const int32_t own = sources_.ownPID ? sources_.ownPID() : -1;
    if (sources_.runningApps)
        for (RunningApp& a : sources_.runningApps()) {
            const bool ours =
                a.pid == own || std::find(a.processes.begin(), a.processes.end(), own) != a.processes.end();
            if (a.activationPolicy == ActivationPolicy::regular && !ours && !a.isTerminated)
                apps.push_back(std::move(a));
        }
    const bool conceal = sources_.concealPrivateWindows && sources_.concealPrivateWindows();
    const bool capture = sources_.canCapture && sources_.canCapture();
    // Raised before the early return below, so a listing still on the queue cannot overwrite the
    // cards made there.
    const uint64_t generation = ++listGeneration_;
    if (!capture || !sources_.windows) {
        applyCards({}, apps);
        return;
    }
    std::weak_ptr<PreviewModel*> weak = self_;
    // The job works on copies of the function and the applications, because the model may be gone
    // while it runs. The model is reached only back on the main thread.
    auto list = sources_.windows;
    queue_->async([weak, list, apps, conceal, generation] {
        std::vector<WindowInfo> windows = list(apps, conceal, windowLimit);
        Dispatch::onMain([weak, windows = std::move(windows), apps, generation] {
            auto self = weak.lock();
            if (!self || !*self || (*self)->listGeneration_ != generation)
                return;
            (*self)->applyCards(windows, apps);
        });
    });
}

// The new cards are in place before the capture starts, since each delivery writes into cards_ by
// index. The old batch is cancelled even when no new one follows.
void PreviewModel::applyCards(const std::vector<WindowInfo>& windows, const std::vector<RunningApp>& apps) {
    Listing listing = makeCards(windows, apps);
    cards_ = std::move(listing.cards);
    emit cardsChanged();
    if (capture_) {
        capture_->cancel();
        capture_.reset();
    }
    if (listing.windowCards.empty() || !sources_.capture)
        return;
    std::vector<CaptureRequest> requests;
    // Deliveries name a window id, and this map leads back to the card. It is shared so that
    // copies of the callback use one map.
    auto indexOf = std::make_shared<std::unordered_map<uint32_t, int>>();
    for (const auto& [index, w] : listing.windowCards) {
        requests.push_back(captureRequest(w.id, w.bounds.size()));
        (*indexOf)[w.id] = index;
    }
    std::weak_ptr<PreviewModel*> weak = self_;
    const uint64_t generation = listGeneration_;
    capture_ = sources_.capture(
        std::move(requests), [weak, indexOf, generation](uint32_t id, const CardContent& content) {
            auto self = weak.lock();
            if (!self || !*self || (*self)->listGeneration_ != generation)
                return;
            PreviewModel& m = **self;
            auto it = indexOf->find(id);
            if (it == indexOf->end() || it->second < 0 || size_t(it->second) >= m.cards_.size())
                return;
            m.cards_[size_t(it->second)].content = content;
            emit m.cardChanged(it->second);
        });
}

bool PreviewModel::capturing() const {
    return capture_ && !capture_->finished() && !capture_->cancelled();
}

// Tries a capture first, then the picture file if the capture gives a null image or there is no
// capture source. Both ways end in apply, which ignores null images and stale generations, so the
// old picture stays until a new one arrives.
void PreviewModel::loadWallpaper() {
    std::weak_ptr<PreviewModel*> weak = self_;
    const uint64_t generation = ++wallpaperGeneration_;
    auto apply = [weak, generation](const QImage& image) {
        auto self = weak.lock();
        if (!self || !*self || (*self)->wallpaperGeneration_ != generation || image.isNull())
            return;
        (*self)->wallpaper_ = image;
        (*self)->wallpaper_.setDevicePixelRatio(1);
        emit(*self)->wallpaperChanged();
    };
    auto fromDisk = [weak, apply, load = sources_.loadDesktopBackdrop](QImage captured) {
        if (!captured.isNull() || !load)
            return apply(captured);
        load(wallpaperSize, apply);
    };
    if (sources_.captureDesktop)
        sources_.captureDesktop(wallpaperSize, fromDisk);
    else
        fromDisk(QImage());
}

// Both generations are raised first, so results still under way are dropped when they arrive and
// cannot refill what is cleared here. The showing flag and the requested pane are left alone.
void PreviewModel::stop() {
    ++listGeneration_;
    ++wallpaperGeneration_;
    if (capture_) {
        capture_->cancel();
        capture_.reset();
    }
    cards_.clear();
    wallpaper_ = QImage();
    emit cardsChanged();
    emit wallpaperChanged();
}

} // namespace bq
