// Every page of the tour, made by its step: the pages know their base
// (TourPage), this alone knows them all.
#pragma once

#include "onboarding/OnboardingModel.h"
#include "onboarding/TourPage.h"

class QWidget;

namespace bq {

// The page of a step (not the finale).
TourPage* makeTourPage(OnboardingModel::Step step, OnboardingModel& model, QWidget* parent);

} // namespace bq
