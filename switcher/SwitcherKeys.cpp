// Keys, selection, search and pointer input while the switcher is open.
#include "switcher/SwitcherController.h"

#include "preferences/Preferences.h"
#include "switcher/CardButtonsBinding.h"
#include "switcher/FuzzyMatcher.h"
#include "switcher/ItemList.h"
#include "switcher/SwitchPictures.h"
#include "switcher/WindowSpotlight.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace bq {

namespace {

constexpr double kScrollStep = 36;    // points of trackpad scrolling per card
constexpr double kRecentPenalty = 15; // a recently quit app ranks below a running one

} // namespace

bool SwitcherController::handleKey(const KeyEvent& e) {
    SwitcherSurface* surface = presenter_->surface();
    if (!isActive_ || !surface)
        return false;
    if (e.type != KeyEvent::Type::keyDown) {
        // With the keyboard grabbed, the release of a held modifier arrives
        // here first; look at the state at once instead of at the next poll.
        if (e.type == KeyEvent::Type::flagsChanged || e.type == KeyEvent::Type::keyUp)
            pollModifiers();
        return true;
    }
    KeyPress key;
    key.keyCode = e.keyCode;
    key.shift = (e.flags & EventFlag::shift) != 0;
    key.text = e.text;
    KeyContext ctx;
    ctx.searchActive = searchActive_;
    ctx.queryEmpty = query_.isEmpty();
    ctx.held = holdFlag_ && !searchActive_ && s_.input && (s_.input->modifiers() & *holdFlag_) == *holdFlag_;
    ctx.vimKeys = settings_.vimKeys;
    ctx.rowStep = surface->rowStep();
    ctx.rightToLeft = surface->layoutDirection() == Qt::RightToLeft;
    typed(decodeKey(key, ctx));
    return true;
}

void SwitcherController::typed(const KeyCommand& c) {
    switch (c.kind) {
    case KeyCommand::Nothing:
        return;
    case KeyCommand::Commit:
        commit();
        return;
    case KeyCommand::Move:
        move(c.step, c.wrap);
        return;
    case KeyCommand::DeleteChar:
        if (!query_.isEmpty()) {
            // Drop one whole character (grapheme), not one code point of it.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, query_);
            finder.toEnd();
            query_.truncate(std::max<qsizetype>(0, finder.toPreviousBoundary()));
        }
        refilter(std::nullopt);
        return;
    case KeyCommand::ClearQuery:
        query_.clear();
        refilter(std::nullopt);
        return;
    case KeyCommand::LeaveSearch:
        searchActive_ = false;
        updateSearchBar();
        return;
    case KeyCommand::Cancel:
        cancel(EndReason::cancelKey);
        return;
    case KeyCommand::BeginSearch:
        beginSearch();
        return;
    case KeyCommand::ActionKey: {
        const std::optional<ActionKeys::Action> action = settings_.actionKeys.action(c.keyCode);
        if (!action || selection_ < 0 || selection_ >= int(items_.size()))
            return;
        const SwitchItem& item = items_[size_t(selection_)];
        ItemAction a = ItemAction::close;
        switch (*action) {
        case ActionKeys::Action::close:
            a = ItemAction::close;
            break;
        case ActionKeys::Action::minimize:
            a = item.window && item.window->kind == WindowInfo::Kind::minimized ? ItemAction::restore
                                                                                : ItemAction::minimize;
            break;
        case ActionKeys::Action::fullScreen:
            a = ItemAction::fullScreen;
            break;
        case ActionKeys::Action::hide:
            a = item.app && s_.platform.workspace && s_.platform.workspace->isHidden(item.app->pid)
                    ? ItemAction::unhide
                    : ItemAction::hide;
            break;
        case ActionKeys::Action::quit:
            a = ItemAction::quit;
            break;
        }
        perform(a);
        return;
    }
    case KeyCommand::AppendText:
        if (!searchActive_)
            beginSearch();
        query_ += c.text;
        refilter(std::nullopt);
        return;
    }
}

void SwitcherController::move(int delta, bool wrap) {
    if (items_.empty())
        return;
    if (isActive_)
        report(PracticeEvent::moved);
    const int n = int(items_.size());
    int target = selection_ + delta;
    if (wrap)
        target = ((target % n) + n) % n;
    else
        target = std::clamp(target, 0, n - 1);
    select(target);
}

void SwitcherController::select(int index) {
    if (index < 0 || index >= int(items_.size()) || index == selection_)
        return;
    selection_ = index;
    if (!isVisible_)
        return;
    if (SwitcherSurface* surface = presenter_->surface())
        surface->select(index);
    updateTitle(true);
    pictures_->updateLivePreview();
    cardButtons_->selectionChanged();
    spotlight_->update();
}

void SwitcherController::hoverSelect(QPointF point) {
    SwitcherSurface* surface = presenter_->surface();
    if (!settings_.selectOnHover || !isVisible_ || is3D(settings_.layout) || !surface)
        return;
    if (auto hover = surface->cardHover(point))
        if (hover->index != selection_ && hover->index >= 0 && hover->index < int(items_.size()))
            select(hover->index);
}

// ---------------------------------------------------------------------------
// Search

void SwitcherController::refilter(std::optional<QString> keeping) {
    const FuzzyMatcher matcher(query_);
    const bool hasTokens = !matcher.tokens().empty();
    if (hasTokens) {
        const CardContext context = cardContext();
        std::vector<std::pair<double, size_t>> scored;
        for (size_t i = 0; i < allItems_.size(); ++i) {
            std::optional<double> s = matcher.score(searchFields(allItems_[i], context));
            if (!s)
                continue;
            scored.emplace_back(allItems_[i].recent ? *s - kRecentPenalty : *s, i);
        }
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        items_.clear();
        for (const auto& [score, i] : scored)
            items_.push_back(allItems_[i]);
    } else {
        items_ = shownItems(allItems_);
    }
    bool kept = false;
    if (keeping) {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].identityKey() == *keeping) {
                selection_ = int(i);
                kept = true;
                break;
            }
        }
    }
    if (!kept) {
        if (hasTokens)
            selection_ = 0;
        else
            selection_ = std::clamp(selection_, 0, std::max(0, int(items_.size()) - 1));
    }
    refreshSurface();
    // The count follows every change of the shown list, a closed window's too.
    updateSearchBar();
}

void SwitcherController::beginSearch() {
    searchActive_ = true;
    released_ = true;
    stopModifierPoll();
    if (!isVisible_) {
        showWork_.cancel();
        showPanel();
    }
    updateSearchBar();
}

void SwitcherController::typeQuery(const QString& text) {
    if (!isActive_)
        return;
    if (!searchActive_)
        beginSearch();
    query_ = text;
    refilter(std::nullopt);
}

// ---------------------------------------------------------------------------
// Pointer

void SwitcherController::cardClicked(int index) {
    if (index < 0 || index >= int(items_.size()))
        return;
    if (presenter_->surface() && presenter_->surface()->clickCommits()) {
        selection_ = index;
        commit();
        return;
    }
    if (index == selection_)
        commit();
    else
        select(index);
}

void SwitcherController::backgroundClicked() {
    cancel(EndReason::backgroundClick);
}

void SwitcherController::scrolled(const SurfaceScrollEvent& e, bool phaseEnded) {
    if (!isVisible_)
        return;
    const double delta = std::abs(e.delta.x()) > std::abs(e.delta.y()) ? e.delta.x() : e.delta.y();
    if (!e.precise) {
        if (delta != 0)
            move(delta < 0 ? 1 : -1, false);
        return;
    }
    scrollAccumulator_ -= delta;
    while (scrollAccumulator_ > kScrollStep) {
        scrollAccumulator_ -= kScrollStep;
        if (!items_.empty()) {
            if (isActive_)
                report(PracticeEvent::moved);
            select(std::min(selection_ + 1, int(items_.size()) - 1));
        }
    }
    while (scrollAccumulator_ < -kScrollStep) {
        scrollAccumulator_ += kScrollStep;
        if (!items_.empty()) {
            if (isActive_)
                report(PracticeEvent::moved);
            select(std::max(selection_ - 1, 0));
        }
    }
    if (phaseEnded)
        scrollAccumulator_ = 0;
}

} // namespace bq
