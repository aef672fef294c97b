/*
 * Drives the two permission pages from the onboarding model. In both, words() reads the model
 * afresh at each call, while sync() brings the child widgets in line with it. AccessPage keeps one
 * demo for its whole life and schedules a move to the next step when the grant arrives.
 * PicturesPage creates and deletes its children as the state changes, and its card() depends on
 * which of them exist, so sync() has to run before card() is asked.
 */
#include "onboarding/WelcomePages.h"

#include "onboarding/PermissionDemo.h"
#include "onboarding/TourMotion.h"
#include "onboarding/TourStages.h"

#include <QCoreApplication>

namespace bq {

namespace {
// Centres the demo on the stage. The widget's position and the page's card both come from here, so
// the card lies exactly behind the demo.
QRectF demoFrame() {
    return QRectF((TourPage::stageWidth - PermissionDemo::demoWidth) / 2.0,
                  (TourPage::stageHeight - PermissionDemo::demoHeight) / 2.0, PermissionDemo::demoWidth,
                  PermissionDemo::demoHeight);
}
} // namespace

// seen_ starts from the present grant, so a page opened with access already allowed does not move
// on by itself. self_ is a shared slot holding this page's address, which lets a delayed callback
// find out whether the page still exists.
AccessPage::AccessPage(OnboardingModel& model, QWidget* parent)
    : TourPage(model, parent), seen_(model.canFocus()), self_(std::make_shared<AccessPage*>(this)) {
    demo_ = new PermissionDemo(QCoreApplication::translate("Tour", "Accessibility"),
                               QStringLiteral("preferences-desktop-accessibility"),
                               QColor::fromRgbF(0.0f, 0.48f, 1.0f), model.canFocus(), this);
    demo_->move(demoFrame().topLeft().toPoint());
    // The hidden look is applied first to give the spring a state to start from.
    setWidgetLook(demo_, FadeUp{0.14, 10}.look(false));
    springWidgetLook(demo_, FadeUp{0.14, 10}.look(true), FadeUp{0.14, 10}.spring());
}

AccessPage::~AccessPage() {
    *self_ = nullptr;
}

PageFrame AccessPage::words() const {
    PageFrame w;
    w.eyebrow = QCoreApplication::translate("Tour", "Required");
    w.lead = 0.2;
    if (model_.canFocus()) {
        w.title = QCoreApplication::translate("Tour", "Accessibility is on.");
        w.text =
            QCoreApplication::translate("Tour", "Brisquander can bring forward the exact window you pick.");
    } else {
        w.title = QCoreApplication::translate("Tour", "Allow Accessibility");
        w.text = model_.openedSettings()
                     ? QCoreApplication::translate(
                           "Tour", "Turn on Brisquander in the list. This page continues on its own.")
                     : QCoreApplication::translate(
                           "Tour", "So the exact window you pick comes to the front. Nothing you type is "
                                   "recorded.");
    }
    return w;
}

PageCard AccessPage::card() const {
    return {demoFrame(), 16, Qt::white, true};
}

void AccessPage::sync() {
    demo_->setGranted(model_.canFocus());
    // Only a change to granted moves on, and only while still on this page.
    if (model_.canFocus() != seen_) {
        // A withdrawn grant is recorded too, without moving on, so that granting again counts as a
        // new change.
        seen_ = model_.canFocus();
        if (seen_) {
            std::weak_ptr<AccessPage*> weak = self_;
            OnboardingModel* m = &model_;
            Dispatch::afterDetached(autoContinue, [weak, m] {
                // The callback may run after the page is gone: the lock then fails, or the slot
                // holds null. The model is touched only after that check, so it has to live at
                // least as long as the page. The step is compared as well, because the user may
                // have moved on during the delay.
                auto self = weak.lock();
                if (self && *self && m->step() == OnboardingModel::Step::access)
                    m->advance();
            });
        }
    }
}

PicturesPage::PicturesPage(OnboardingModel& model, QWidget* parent) : TourPage(model, parent) {
    // The windows opened since the tour did show here too: X11 grants the
    // pictures from the start, so no grant reads the preview again later.
    if (model_.preview().refresh)
        model_.preview().refresh();
    // Leaves the page with the right child from the start. Called from a constructor, this is
    // PicturesPage's own sync().
    sync();
}

PageFrame PicturesPage::words() const {
    PageFrame w;
    w.eyebrow = QCoreApplication::translate("Tour", "Optional");
    w.lead = 0.2;
    // The words follow the grant alone, whereas the picture also depends on showsWindows().
    if (model_.canCapture()) {
        w.title = QCoreApplication::translate("Tour", "Your windows are here.");
        w.text = QCoreApplication::translate(
            "Tour", "Previews are made only while the switcher is open. Never saved, never sent.");
    } else {
        w.title = QCoreApplication::translate("Tour", "Allow Screen Recording");
        w.text = model_.openedSettings()
                     ? QCoreApplication::translate(
                           "Tour",
                           "Turn it on for Brisquander, then relaunch from here if your desktop asks you to.")
                     : QCoreApplication::translate(
                           "Tour",
                           "To show previews of your windows instead of app icons, only while the switcher "
                           "is open.");
    }
    return w;
}

// There are three cases: with the windows stage, an invisible card over the whole stage; with the
// demo, a white one behind it; with neither, an invisible one of the demo's size.
PageCard PicturesPage::card() const {
    if (windows_)
        return {QRectF(0, 0, stageWidth, stageHeight), 0, Qt::transparent, false};
    return {demoFrame(), 16, demo_ ? QColor(Qt::white) : QColor(Qt::transparent), bool(demo_)};
}

void PicturesPage::sync() {
    const bool showWindows = model_.showsWindows();
    // The two flags are never both true, but both can be false: capture is allowed and there are
    // no windows to show. Then the page has no picture.
    const bool showDemo = !showWindows && !model_.canCapture();
    if (showWindows && !windows_) {
        windows_ = new WindowsStage(model_, this);
        windows_->move(0, 0);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        windows_->show();
        setWidgetLook(windows_, MotionLook{0, 0, 0, 0, 0.96, 0});
        springWidgetLook(windows_, MotionLook{}, TourSpring{0.6, 1, 0});
    } else if (!showWindows && windows_) {
        // Deleting a child widget also detaches it from its parent. The pointer must be cleared,
        // since card() and the next sync() test it.
        delete windows_;
        windows_ = nullptr;
    }
    if (showDemo && !demo_) {
        // Granted is passed as a plain false because the demo exists only while capture is not
        // allowed; a grant removes it instead of updating it.
        demo_ = new PermissionDemo(QCoreApplication::translate("Tour", "Screen Recording"),
                                   QStringLiteral("media-record"), QColor::fromRgbF(0.62f, 0.32f, 0.86f),
                                   false, this);
        demo_->move(demoFrame().topLeft().toPoint());
        demo_->show();
        setWidgetLook(demo_, FadeUp{0.14, 10}.look(false));
        springWidgetLook(demo_, FadeUp{0.14, 10}.look(true), FadeUp{0.14, 10}.spring());
    } else if (!showDemo && demo_) {
        delete demo_;
        demo_ = nullptr;
    }
    // A stage created just above has already synced itself; with an unchanged signature and index
    // this second call changes nothing. For an older stage it passes on the new index or pictures.
    if (windows_)
        windows_->sync();
}

} // namespace bq
