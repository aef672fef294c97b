// The practice page: the shortcut's two keycaps, pressed as the user holds
// and taps them, over a status line that follows the attempt. The real
// switcher opens meanwhile, but nothing switches while the page shows.
#pragma once

#include "onboarding/TourPage.h"

class QLabel;

namespace bq {

class Keycap;

class PracticePage : public TourPage {
public:
    PracticePage(OnboardingModel& model, QWidget* parent);
    PageFrame words() const override;
    PageCard card() const override;
    void sync() override;

    static QString statusText(const OnboardingModel& model);
    QString shownStatus() const;
    Keycap* modifierKey() const { return modifier_; }
    Keycap* key() const { return key_; }

private:
    QRectF keysFrame() const;
    Keycap* modifier_ = nullptr;
    Keycap* key_ = nullptr;
    QWidget* status_ = nullptr;
    QLabel* mark_ = nullptr;
    QLabel* text_ = nullptr;
};

} // namespace bq
