/*
 * Keeps the guide's published state; a setter given the value already held returns silently, and
 * otherwise stores first and emits changed() after, so listeners read the new value, and setting
 * two fields signals twice.
 */
#include "onboarding/GuideState.h"

#include <QCoreApplication>

namespace bq {

QString GuideState::title(Kind kind) {
    return kind == Kind::accessibility ? QCoreApplication::translate("PermissionGuide", "Accessibility")
                                       : QCoreApplication::translate("PermissionGuide", "Screen Recording");
}

void GuideState::setKind(Kind k) {
    if (kind_ == k)
        return;
    kind_ = k;
    emit changed();
}

void GuideState::setPhase(Phase p) {
    if (phase_ == p)
        return;
    phase_ = p;
    emit changed();
}

void GuideState::setSteps(std::vector<Kind> s) {
    if (steps_ == s)
        return;
    steps_ = std::move(s);
    emit changed();
}

void GuideState::setSide(Side s) {
    if (side_ == s)
        return;
    side_ = s;
    emit changed();
}

} // namespace bq
