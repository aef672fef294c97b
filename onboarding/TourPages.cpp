/*
 * Maps each tour step to a newly allocated page, which belongs to the given Qt parent.
 */
#include "onboarding/TourPages.h"

#include "onboarding/LookPage.h"
#include "onboarding/PracticePage.h"
#include "onboarding/TourStages.h"
#include "onboarding/WelcomePages.h"

namespace bq {

TourPage* makeTourPage(OnboardingModel::Step step, OnboardingModel& model, QWidget* parent) {
    switch (step) {
    case OnboardingModel::Step::welcome:
        return new IconStage(model, parent);
    case OnboardingModel::Step::access:
        return new AccessPage(model, parent);
    case OnboardingModel::Step::pictures:
        return new PicturesPage(model, parent);
    case OnboardingModel::Step::practice:
        return new PracticePage(model, parent);
    case OnboardingModel::Step::look:
        return new LookPage(model, parent);
    }
    // Reached only by a value outside the listed steps. Leaving out a default case lets compilers
    // warn when a new step has no page.
    return nullptr;
}

} // namespace bq
