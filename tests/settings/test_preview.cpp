// The preview model's listings and captures, and the live preview's
// presentation rules, with a recording surface.
#include "settings/PreviewModel.h"
#include "settings/SurfacePreview.h"
#include "surfaces/CoverFlowView.h"
#include "surfaces/SurfaceFactory.h"
#include "tests/support/RecordingSurface.h"

#include "platform/Dispatch.h"
#include "render/layers/Animation.h"

#include <QPainter>

#include <QImage>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Regular is the default policy because the listing tests need apps that get cards; the accessory
// case names its policy itself.
RunningApp app(int32_t pid, const QString& name, ActivationPolicy policy = ActivationPolicy::regular) {
    RunningApp a;
    a.pid = pid;
    a.localizedName = name;
    a.activationPolicy = policy;
    return a;
}

// The title is derived from the id, so "window 20" on a card proves which window it came from.
WindowInfo window(uint32_t id, int32_t pid, QSizeF size = {800, 600}) {
    WindowInfo w;
    w.id = id;
    w.pid = pid;
    w.bounds = QRectF(QPointF(0, 0), size);
    w.title = QString("window %1").arg(id);
    return w;
}

// Each call makes a new image with its own cache key, so two pictures with equal pixels still
// count as different captures.
QImage picture(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::darkCyan);
    return img;
}

// The sources read the fixture's fields when they are called, so a test can change apps, windows
// or permission between two refreshes of the same model.
class PreviewModelTest : public ::testing::Test {
protected:
    PreviewModelTest() : scope(dispatch) {
        sources.runningApps = [this] { return apps; };
        sources.ownPID = [] { return 4242; };
        sources.icon = [](int32_t, int size) { return picture(size, size); };
        sources.canCapture = [this] { return canCapture; };
        sources.concealPrivateWindows = [] { return true; };
        // Notes how it was asked and returns a copy cut to the limit, so 20 windows with a limit
        // of 12 come back as the first 12.
        sources.windows = [this](const std::vector<RunningApp>&, bool conceal, int limit) {
            ++listings;
            lastConceal = conceal;
            lastLimit = limit;
            std::vector<WindowInfo> out = windows;
            if (int(out.size()) > limit)
                out.resize(size_t(limit));
            return out;
        };
        // Captures nothing. It keeps the requests and the delivery function, and a test hands over
        // pictures by calling deliver with a window id whenever it wants.
        sources.capture = [this](std::vector<CaptureRequest> r, WindowCapture::Deliver d) {
            requests = std::move(r);
            deliver = std::move(d);
            return CaptureBatch();
        };
    }
    VirtualDispatch dispatch;
    ScopedDispatch scope;
    PreviewSources sources;
    std::vector<RunningApp> apps;
    std::vector<WindowInfo> windows;
    bool canCapture = true;
    int listings = 0;
    bool lastConceal = false;
    int lastLimit = 0;
    std::vector<CaptureRequest> requests;
    WindowCapture::Deliver deliver;
};

} // namespace

TEST_F(PreviewModelTest, WithoutScreenRecordingOnlyAppCardsUpToFive) {
    canCapture = false;
    for (int i = 0; i < 7; ++i)
        apps.push_back(app(100 + i, QString("App %1").arg(i)));
    // One window exists, yet listings must stay at 0: without the capture permission the model may
    // not even ask for windows.
    windows = {window(1, 100)};
    PreviewModel model(sources);
    model.refresh();
    dispatch.runPending();
    EXPECT_EQ(listings, 0);
    ASSERT_EQ(model.cards().size(), 5u);
    for (const SurfaceCard& c : model.cards()) {
        EXPECT_FALSE(c.detail.has_value());
        ASSERT_TRUE(c.content.has_value());
        EXPECT_TRUE(c.content->isPlaceholder);
        EXPECT_FALSE(c.canControl);
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(PreviewModelTest, CardTables) {
    struct Case {
        const char* what;
        int otherApps;
        int windowsOfFirst;
        size_t cards;
        size_t windowCards;
    };
    // Window cards come first and apps fill up to five. Two windows leave room for three apps;
    // twenty are cut to twelve and five already fill the preview, so neither adds an app. Without
    // windows, First and three others make four.
    const Case cases[] = {
        {"2 windows of one app and 6 other apps", 6, 2, 5, 2},
        {"more than 12 windows: 12, no app cards", 3, 20, 12, 12},
        {"5 windows: no app card", 4, 5, 5, 5},
        {"no window at all: app cards", 3, 0, 4, 0},
    };
    for (const Case& c : cases) {
        apps = {app(100, "First")};
        for (int i = 0; i < c.otherApps; ++i)
            apps.push_back(app(200 + i, QString("Other %1").arg(i)));
        windows.clear();
        for (int i = 0; i < c.windowsOfFirst; ++i)
            windows.push_back(window(uint32_t(10 + i), 100));
        requests.clear();
        PreviewModel model(sources);
        model.refresh();
        dispatch.runPending();
        // Rows with windows must have been listed with a limit of 12. The row without windows
        // compares the value with itself, so it sets no demand on the limit.
        EXPECT_EQ(lastLimit, c.windowsOfFirst ? 12 : lastLimit) << c.what;
        EXPECT_TRUE(lastConceal) << c.what;
        ASSERT_EQ(model.cards().size(), c.cards) << c.what;
        size_t withDetail = 0;
        // Only window cards carry a detail here, so counting details separates them from app
        // cards.
        for (const SurfaceCard& card : model.cards())
            withDetail += card.detail.has_value();
        EXPECT_EQ(withDetail, c.windowCards) << c.what;
        // One capture is requested for each window card and none for an app card.
        EXPECT_EQ(requests.size(), c.windowCards) << c.what;
    }
    // The app cards after two window cards are the first other apps, in order.
    apps = {app(100, "First")};
    for (int i = 0; i < 6; ++i)
        apps.push_back(app(200 + i, QString("Other %1").arg(i)));
    windows = {window(10, 100), window(11, 100)};
    PreviewModel model(sources);
    model.refresh();
    dispatch.runPending();
    ASSERT_EQ(model.cards().size(), 5u);
    // First is passed over because its two windows are already shown, so the apps start at Other 0
    // and the three free places end with Other 2.
    EXPECT_EQ(model.cards()[2].title, "Other 0");
    EXPECT_EQ(model.cards()[4].title, "Other 2");
}

TEST_F(PreviewModelTest, TheOwnProcessAndAccessoryAppsAreNotShown) {
    canCapture = false;
    // The first entry has the pid that ownPID reports and the second is an accessory app, which
    // leaves Editor as the single card.
    apps = {app(4242, "Brisquander"), app(300, "Panel", ActivationPolicy::accessory), app(301, "Editor")};
    PreviewModel model(sources);
    model.refresh();
    dispatch.runPending();
    ASSERT_EQ(model.cards().size(), 1u);
    EXPECT_EQ(model.cards()[0].title, "Editor");
}

TEST(PreviewModel, CaptureRequests) {
    struct Case {
        QSizeF window;
        QSizeF pixels;
    };
    // The usual picture is 400 high: 800 by 600 gives 533.3, rounded up to 534. At that height a
    // window of 100 by 1000 would be just 40 wide, so 240 by 2400 is expected, in the same
    // proportions.
    const Case cases[] = {
        {{1, 1}, {400, 400}},       {{0.5, 0}, {400, 400}}, // 1 pt or less counts as 1
        {{1000, 100}, {4000, 400}}, {{100, 1000}, {240, 2400}}, {{800, 600}, {533 + 1, 400}},
    };
    for (const Case& c : cases) {
        const CaptureRequest r = PreviewModel::captureRequest(7, c.window);
        EXPECT_EQ(r.pixelSize, c.pixels) << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(r.box, QSizeF(320, 200));
        EXPECT_EQ(r.id, 7u);
    }
}

TEST_F(PreviewModelTest, ASecondRefreshWinsAndAPictureAfterStopIsDropped) {
    apps = {app(100, "First")};
    windows = {window(10, 100)};
    PreviewModel model(sources);
    model.refresh();
    // The windows change before any queued work has run, so both refreshes are pending together
    // and the cards must come from the later one.
    windows = {window(20, 100), window(21, 100)};
    model.refresh();
    dispatch.runPending();
    ASSERT_EQ(model.cards().size(), 2u);
    EXPECT_EQ(model.cards()[0].detail, QString("window 20"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].id, 20u);

    // A picture fills its card.
    CardContent shot;
    shot.image = picture(400, 300);
    shot.isFramed = true;
    int changed = 0;
    QObject::connect(&model, &PreviewModel::cardChanged, [&](int) { ++changed; });
    // Id 21 belongs to the second window, so card 1 must receive the picture and one change must
    // be reported.
    deliver(21, shot);
    EXPECT_EQ(changed, 1);
    // Copies of a QImage share their cache key, so equal keys show that the card holds the
    // delivered picture itself and not a redrawn one.
    EXPECT_EQ(model.cards()[1].content->image.cacheKey(), shot.image.cacheKey());

    // After stop the same delivery finds nothing.
    model.stop();
    EXPECT_TRUE(model.cards().empty());
    // The delivery function outlives the stop. Calling it late must neither bring a card back nor
    // report a change, so the counter stays at 1.
    deliver(20, shot);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(model.cards().empty());
    // And a listing that finishes after stop is not applied.
    model.refresh();
    model.stop();
    dispatch.runPending();
    EXPECT_TRUE(model.cards().empty());
}

TEST_F(PreviewModelTest, WallpaperFromTheCaptureElseFromDisk) {
    int disk = 0;
    // Answers with a null image, as a failed capture would, which must send the model on to the
    // picture from disk at the same width.
    sources.captureDesktop = [](int w, std::function<void(QImage)> done) {
        EXPECT_EQ(w, 1400);
        done(QImage());
    };
    sources.loadDesktopBackdrop = [&disk](int px, std::function<void(QImage)> done) {
        ++disk;
        EXPECT_EQ(px, 1400);
        done(picture(140, 80));
    };
    PreviewModel model(sources);
    model.loadWallpaper();
    // Both sources answer within the call, so the result can be checked without running the
    // dispatch queue.
    EXPECT_EQ(disk, 1);
    EXPECT_EQ(model.wallpaper().size(), QSize(140, 80));
}

// ---------------------------------------------------------------------------

namespace {

class SurfacePreviewTest : public ::testing::Test {
protected:
    SurfacePreviewTest() : scope(dispatch) {
        // The factory keeps a plain pointer to the newest surface. After a change of layout
        // recording points to the new one, so what an earlier surface recorded can no longer be
        // read through it.
        preview = std::make_unique<SurfacePreview>([this](LayoutStyle, QWidget* parent) {
            recording = new RecordingSurface(parent);
            ++made;
            return recording;
        });
        preview->setCanvas(QSizeF(1440, 600), 1);
    }
    // The preview goes first and the queue runs afterwards, while the virtual dispatch still
    // exists, so work left behind by the preview is finished inside the test.
    ~SurfacePreviewTest() override {
        preview.reset();
        dispatch.runPending();
    }
    // Without an image the content stays unset. With one, the card looks like a captured window:
    // framed, with a size of 320 by 200.
    static SurfaceCard card(const QString& title, std::optional<QImage> image = std::nullopt) {
        SurfaceCard c;
        c.title = title;
        c.detail = title + " window";
        if (image) {
            CardContent content;
            content.image = *image;
            content.isFramed = true;
            content.size = QSizeF(320, 200);
            c.content = content;
        }
        return c;
    }
    // Counts the recorded calls that contain "present(". It needs a surface, so it may be used
    // only after the first update.
    int presents() const { return int(recording->calls.filter("present(").size()); }

    VirtualDispatch dispatch;
    ScopedDispatch scope;
    RecordingSurface* recording = nullptr;
    int made = 0;
    std::unique_ptr<SurfacePreview> preview;
};

} // namespace

TEST_F(SurfacePreviewTest, PresentsOnlyWhenTheSignatureChanges) {
    const QImage shot = picture(300, 200);
    SurfacePreview::Fields f;
    f.layout = LayoutStyle::row;
    f.cards = {card("A", shot), card("B"), card("C")};
    preview->update(f);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(presents(), 1);
    // Still: the second card is selected and titled.
    EXPECT_EQ(recording->selection, 1);
    EXPECT_EQ(recording->titlePrimary, "B");

    preview->update(f);
    EXPECT_EQ(presents(), 1);         // nothing changed
    // Assigning the same image again keeps its cache key, so this must not count as a change.
    f.cards[0].content->image = shot; // the same picture object again
    preview->update(f);
    EXPECT_EQ(presents(), 1);
    f.cards[2].detail = QString("renamed");
    preview->update(f);
    EXPECT_EQ(presents(), 2);                      // titles count
    // Same size and colour as before but a new image, so the preview must tell pictures apart by
    // identity and not by their look.
    f.cards[0].content->image = picture(300, 200); // a new capture
    preview->update(f);
    EXPECT_EQ(presents(), 3);
    // The new canvas size presents by itself, without another update.
    preview->setCanvas(QSizeF(1440, 500), 1); // a new size
    EXPECT_EQ(presents(), 4);

    // Two cards, still: the first.
    f.cards.resize(2);
    preview->update(f);
    EXPECT_EQ(recording->selection, 0);
    // A new layout builds a new surface.
    f.layout = LayoutStyle::list;
    preview->update(f);
    // The factory has run a second time for the new layout; a further update with that layout must
    // keep the surface.
    EXPECT_EQ(made, 2);
    preview->update(f);
    EXPECT_EQ(made, 2);
}

TEST_F(SurfacePreviewTest, CyclingAndTheIndexPulledBack) {
    SurfacePreview::Fields f;
    f.cards = {card("A"), card("B"), card("C"), card("D")};
    f.running = true;
    preview->update(f);
    EXPECT_TRUE(preview->cycling());
    EXPECT_EQ(preview->index(), 0);
    // The steps are made by hand, so the test does not depend on the interval between them.
    preview->tick();
    preview->tick();
    preview->tick();
    EXPECT_EQ(preview->index(), 3);
    EXPECT_TRUE(recording->calls.contains("select(3)"));
    // The index stood at 3, which no longer exists with two cards, so it must be pulled back to
    // the last one, 1.
    f.cards.resize(2);
    preview->update(f);
    EXPECT_EQ(preview->index(), 1);
    f.running = false;
    preview->update(f);
    EXPECT_FALSE(preview->cycling());
    // One card: ticks do nothing.
    f.cards.resize(1);
    f.running = true;
    preview->update(f);
    // With a single card there is nowhere to go, so the index must stay at 0.
    preview->tick();
    EXPECT_EQ(preview->index(), 0);
}

TEST_F(SurfacePreviewTest, AStillTreeAsksForNoFurtherFrames) {
    SurfacePreview::Fields f;
    f.cards = {card("A"), card("B")};
    preview->update(f);
    dispatch.runPending(); // the host's first layout
    int redraws = 0;
    // Set after the first layout has run, so its redraws are not counted.
    preview->needsDisplay = [&] { ++redraws; };
    auto plate = Layer::make();
    // Without this, moving the plate later could start an animation of its own, and the case of a
    // plain change would not be tested.
    plate->setActionsDisabled(true);
    plate->setBounds(QRectF(0, 0, 100, 60));
    plate->setBackgroundColor(Qt::red);
    recording->rootLayer()->addSublayer(plate);
    QImage canvas(720, 300, QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        QPainter p(&canvas);
        preview->paintCanvas(p);
    };
    // Painting is what leaves a frame pending. That frame compares the layers with what was last
    // painted and asks for a redraw only when they differ.
    paint();
    ASSERT_TRUE(preview->framePending());
    // Nothing moved since the paint: the frame draws nothing and the clock stops.
    preview->frame();
    EXPECT_EQ(redraws, 0);
    EXPECT_FALSE(preview->framePending());

    // A layer changed by the view's own clock (no animation) is drawn ...
    plate->setPosition({300, 200});
    preview->frame();
    EXPECT_EQ(redraws, 1);
    // The moved plate has now been painted, so the next frame finds no difference and the count
    // stays at 1.
    paint();
    preview->frame();
    EXPECT_EQ(redraws, 1);
    // ... and so is every frame of a running animation, until it ends.
    plate->addAnimation(BasicAnimation::make("opacity", 0.0, 1.0, 0.25), "fade");
    paint();
    // At 0.1 of 0.25 seconds the fade is still running, so the frame asks for a redraw. After
    // another 0.5 seconds it is over, and once the end state is painted the frames stop.
    dispatch.advance(0.1);
    preview->frame();
    EXPECT_EQ(redraws, 2);
    dispatch.advance(0.5);
    paint();
    preview->frame();
    EXPECT_EQ(redraws, 2);
    EXPECT_FALSE(preview->framePending());
}

TEST_F(SurfacePreviewTest, OnlyPicturesMuchWiderThanNeededAreFitted) {
    // The recording surface's card box is 240 x 150; at 1 px per point a
    // 240-wide picture is what a card needs.
    SurfacePreview::Fields f;
    // The needed width is 240. A picture of 264 is 1.1 times that and is left alone, while 266 is
    // just beyond and is fitted, as is the one of 2400.
    f.cards = {card("Wide", picture(2400, 1500)), card("Just", picture(264, 165)),
               card("Over", picture(266, 166))};
    preview->update(f);
    // Waiting finishes the fitting itself; running the queue then delivers the results to the
    // cards. Both steps are needed before the calls can be checked.
    preview->waitForFitting();
    dispatch.runPending();
    EXPECT_EQ(preview->fittedCount(), 2);
    EXPECT_TRUE(recording->calls.contains("updateCard(0)"));
    EXPECT_FALSE(recording->calls.contains("updateCard(1)"));
    EXPECT_TRUE(recording->calls.contains("updateCard(2)"));
    // Presenting again at the same size takes the fitted pictures from the cache.
    recording->clear();
    // A changed title forces a new presentation while the pictures stay the same, so the first
    // card must arrive already 240 wide with no later update.
    f.cards[1].detail = QString("changed");
    preview->update(f);
    preview->waitForFitting();
    dispatch.runPending();
    EXPECT_EQ(recording->cards[0].content->image.width(), 240);
    EXPECT_FALSE(recording->calls.contains("updateCard(0)"));
    // App cards are never fitted.
    f.windowMode = false;
    // Again a changed title to force a presentation. With window mode off, the card must carry its
    // original 2400 pixels even though a fitted picture exists.
    f.cards[0].detail = QString("again");
    recording->clear();
    preview->update(f);
    EXPECT_EQ(recording->cards[0].content->image.width(), 2400);
}

TEST_F(SurfacePreviewTest, APictureFittedForReplacedCardsIsNotApplied) {
    SurfacePreview::Fields f;
    f.cards = {card("Wide", picture(2400, 1500))};
    preview->update(f);
    // Replaces the cards before the first result has been applied. Both cards sit at index 0, so a
    // late result matched by index alone would put the wide picture on Other.
    f.cards = {card("Other", picture(260, 162))}; // needs no fitting
    preview->update(f);
    preview->waitForFitting();
    dispatch.runPending();
    EXPECT_FALSE(recording->calls.contains("updateCard(0)"));
}

TEST(SurfacePreviewPose, ACoverFlowOfThreeOrMoreStandsStillAtThePose) {
    VirtualDispatch dispatch;
    ScopedDispatch scope(dispatch);
    // Uses the real surfaces, since the pose is read from the cover flow view and a recording one
    // has no such state.
    SurfacePreview preview([](LayoutStyle l, QWidget* parent) { return makeSurface(l, parent); });
    preview.setCanvas(QSizeF(1440, 600), 1);
    SurfacePreview::Fields f;
    f.layout = LayoutStyle::coverFlow;
    for (const char* t : {"A", "B", "C", "D"}) {
        SurfaceCard c;
        c.title = t;
        f.cards.push_back(c);
    }
    // Halfway between the second and third card, a place no selection would give, so finding it
    // proves that the pose was applied.
    f.pose = 1.5;
    preview.update(f);
    auto* flow = dynamic_cast<CoverFlowView*>(preview.surface());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->position, 1.5);
    // Position and target must agree and the velocity be zero, or the view would drift away from
    // the pose.
    EXPECT_EQ(flow->target, 1.5);
    EXPECT_EQ(flow->velocity, 0);
    // Two cards: the pose is left alone.
    f.cards.resize(2);
    f.pose = 0.5;
    preview.update(f);
    EXPECT_NE(flow->position, 0.5);
    // Runs the remaining queued work while the preview and its surface still exist.
    dispatch.runPending();
}

TEST(PreviewHost, TheLiveCountGoesBackToZero) {
    VirtualDispatch dispatch;
    ScopedDispatch scope(dispatch);
    // The count is shared by the whole process, so the test compares with the value found at the
    // start and not with zero.
    const int before = PreviewHost::liveCount();
    {
        SurfacePreview preview([](LayoutStyle, QWidget* parent) { return new RecordingSurface(parent); });
        preview.update({});
        EXPECT_EQ(PreviewHost::liveCount(), before + 1);
    }
    // The preview is gone here, but work it queued may still be waiting; the count is read after
    // that work has run.
    dispatch.runPending();
    EXPECT_EQ(PreviewHost::liveCount(), before);
}
