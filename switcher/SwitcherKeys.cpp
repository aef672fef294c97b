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
    if (!switch_ || !surface)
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
    const Switch& sw = *switch_;
    KeyContext ctx;
    ctx.searchActive = sw.searchActive;
    ctx.queryEmpty = sw.query.isEmpty();
    ctx.held =
        sw.holdFlag && !sw.searchActive && s_.input && (s_.input->modifiers() & *sw.holdFlag) == *sw.holdFlag;
    ctx.vimKeys = settings_.vimKeys;
    ctx.rowStep = surface->rowStep();
    ctx.rightToLeft = surface->layoutDirection() == Qt::RightToLeft;
    typed(decodeKey(key, ctx));
    return true;
}

void SwitcherController::typed(const KeyCommand& c) {
    if (!switch_)
        return;
    Switch& sw = *switch_;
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
        if (!sw.query.isEmpty()) {
            // Drop one whole character (grapheme), not one code point of it.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, sw.query);
            finder.toEnd();
            sw.query.truncate(std::max<qsizetype>(0, finder.toPreviousBoundary()));
        }
        refilter(std::nullopt);
        return;
    case KeyCommand::ClearQuery:
        sw.query.clear();
        refilter(std::nullopt);
        return;
    case KeyCommand::LeaveSearch:
        sw.searchActive = false;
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
        if (!action || !sw.selected())
            return;
        const SwitchItem& item = *sw.selected();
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
        if (!sw.searchActive)
            beginSearch();
        sw.query += c.text;
        refilter(std::nullopt);
        return;
    }
}

void SwitcherController::move(int delta, bool wrap) {
    if (!switch_ || switch_->items.empty())
        return;
    report(PracticeEvent::moved);
    const int n = int(switch_->items.size());
    int target = switch_->selection + delta;
    if (wrap)
        target = ((target % n) + n) % n;
    else
        target = std::clamp(target, 0, n - 1);
    select(target);
}

void SwitcherController::select(int index) {
    if (!switch_ || index < 0 || index >= int(switch_->items.size()) || index == switch_->selection)
        return;
    switch_->selection = index;
    if (!switch_->visible)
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
    if (!settings_.selectOnHover || !isVisible() || is3D(settings_.layout) || !surface)
        return;
    if (auto hover = surface->cardHover(point))
        select(hover->index);
}

// ---------------------------------------------------------------------------
// Search

void SwitcherController::refilter(std::optional<QString> keeping) {
    if (!switch_)
        return;
    Switch& sw = *switch_;
    const FuzzyMatcher matcher(sw.query);
    const bool hasTokens = !matcher.tokens().empty();
    if (hasTokens) {
        const CardContext context = cardContext();
        std::vector<std::pair<double, size_t>> scored;
        for (size_t i = 0; i < sw.allItems.size(); ++i) {
            std::optional<double> s = matcher.score(searchFields(sw.allItems[i], context));
            if (!s)
                continue;
            scored.emplace_back(sw.allItems[i].recent ? *s - kRecentPenalty : *s, i);
        }
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        sw.items.clear();
        for (const auto& [score, i] : scored)
            sw.items.push_back(sw.allItems[i]);
    } else {
        sw.items = shownItems(sw.allItems);
    }
    bool kept = false;
    if (keeping) {
        for (size_t i = 0; i < sw.items.size(); ++i) {
            if (sw.items[i].identityKey() == *keeping) {
                sw.selection = int(i);
                kept = true;
                break;
            }
        }
    }
    if (!kept) {
        if (hasTokens)
            sw.selection = 0;
        else
            sw.selection = std::clamp(sw.selection, 0, std::max(0, int(sw.items.size()) - 1));
    }
    refreshSurface();
    // Fewer cards are drawn larger: their pictures are made again to match.
    if (sw.picturesStarted && sw.mode == CardMode::windows)
        sw.captures.push_back(pictures_->startCaptures(sw.allItems, true, switch_));
    // The count follows every change of the shown list, a closed window's too.
    updateSearchBar();
}

void SwitcherController::beginSearch() {
    if (!switch_)
        return;
    switch_->searchActive = true;
    switch_->released = true;
    stopModifierPoll();
    if (!switch_->visible) {
        switch_->showWork.cancel();
        showPanel();
    }
    updateSearchBar();
}

void SwitcherController::typeQuery(const QString& text) {
    if (!switch_)
        return;
    if (!switch_->searchActive)
        beginSearch();
    switch_->query = text;
    refilter(std::nullopt);
}

// ---------------------------------------------------------------------------
// Pointer

void SwitcherController::cardClicked(int index) {
    if (!switch_ || index < 0 || index >= int(switch_->items.size()))
        return;
    if (presenter_->surface() && presenter_->surface()->clickCommits()) {
        switch_->selection = index;
        commit();
        return;
    }
    if (index == switch_->selection)
        commit();
    else
        select(index);
}

void SwitcherController::backgroundClicked() {
    cancel(EndReason::backgroundClick);
}

void SwitcherController::scrolled(const SurfaceScrollEvent& e, bool phaseEnded) {
    if (!isVisible())
        return;
    Switch& sw = *switch_;
    const double delta = std::abs(e.delta.x()) > std::abs(e.delta.y()) ? e.delta.x() : e.delta.y();
    if (!e.precise) {
        if (delta != 0)
            move(delta < 0 ? 1 : -1, false);
        return;
    }
    sw.scrollAccumulator -= delta;
    while (sw.scrollAccumulator > kScrollStep) {
        sw.scrollAccumulator -= kScrollStep;
        if (!sw.items.empty()) {
            report(PracticeEvent::moved);
            select(std::min(sw.selection + 1, int(sw.items.size()) - 1));
        }
    }
    while (sw.scrollAccumulator < -kScrollStep) {
        sw.scrollAccumulator += kScrollStep;
        if (!sw.items.empty()) {
            report(PracticeEvent::moved);
            select(std::max(sw.selection - 1, 0));
        }
    }
    if (phaseEnded)
        sw.scrollAccumulator = 0;
}

} // namespace bq
