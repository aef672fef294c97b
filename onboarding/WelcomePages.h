// The first three pages: the welcome page (its picture is the icon stage),
// the Accessibility page and the Screen Recording page. The permission
// pages change their words with the grant and show the settings miniature
// or, once pictures are allowed, the user's windows.
#pragma once

#include "onboarding/TourPage.h"
#include "platform/Dispatch.h"

namespace bq {

class PermissionDemo;
class WindowsStage;

class AccessPage : public TourPage {
public:
    static constexpr double autoContinue = 1.4;
    AccessPage(OnboardingModel& model, QWidget* parent);
    ~AccessPage() override;
    PageFrame words() const override;
    PageCard card() const override;
    void sync() override;
    PermissionDemo* demo() const { return demo_; }

private:
    PermissionDemo* demo_ = nullptr;
    bool seen_;
    std::shared_ptr<AccessPage*> self_;
};

class PicturesPage : public TourPage {
public:
    PicturesPage(OnboardingModel& model, QWidget* parent);
    PageFrame words() const override;
    PageCard card() const override;
    void sync() override;
    PermissionDemo* demo() const { return demo_; }
    WindowsStage* windows() const { return windows_; }

private:
    PermissionDemo* demo_ = nullptr;
    WindowsStage* windows_ = nullptr;
};

} // namespace bq
