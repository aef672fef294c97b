// Browser and terminal tabs and private browsing windows, read from each
// window's accessibility tree: a bounded breadth-first walk takes the first
// tab list holding at least two tabs, cleans the tab titles of the status
// words browsers append, and looks for private-browsing markers in the
// window title and in the texts of buttons and labels.
//
// No state: every call blocks on accessibility calls (each with a short
// timeout) on the caller's thread, which must never be the main thread
// while a switch is shown.
#pragma once

#include "platform/Accessibility.h"
#include "platform/Workspace.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace bq {

// One tab of one window.
struct TabInfo {
    uint32_t windowID = 0; // the window that holds the tab
    int32_t pid = 0;       // the owning app's key
    QString title;         // cleaned, plain, bounded; never empty
    int index = 0;         // position among the tabs found in the window
    bool isSelected = false;
    Part element; // used to select it

    bool operator==(const TabInfo& o) const {
        return windowID == o.windowID && pid == o.pid && title == o.title && index == o.index &&
               isSelected == o.isSelected && element == o.element;
    }
};

namespace TabSource {

// Accessibility messaging timeouts, seconds.
constexpr double scanTimeout = 0.2;
constexpr double selectTimeout = 0.3;
// The walk's hard limits.
constexpr int maxVisited = 600;
constexpr int maxChildren = 80;
constexpr int tabDepth = 9;     // children queued below this depth while tabs are sought
constexpr int privateDepth = 7; // and below this one otherwise
constexpr int maxWindows = 24;  // per app
// A whole scan ends after about this long, with what it found so far.
constexpr double scanBudget = 1.0;
// A tab title longer than this is cut (titles are other programs' text).
constexpr int maxTitleLength = 512;

struct Scan {
    std::map<uint32_t, std::vector<TabInfo>> tabs; // windows with at least two tabs, tabs in order
    std::set<uint32_t> privateWindows;
    // Every window whose privacy was decided: its walk finished, or found
    // it private. A window whose app stopped answering, or that the budget
    // left unfinished, is not among them.
    std::set<uint32_t> checked;
};

// What ends a scan early besides its app's first unanswered call.
struct ScanLimits {
    double seconds = scanBudget;
    std::function<double()> clock; // seconds; the steady clock when empty
    // Set by the owner going away: the scan ends at its next call.
    std::shared_ptr<const std::atomic<bool>> stop;
};

// The apps whose windows are searched: by desktop-file id (or WM_CLASS
// class) prefix, in any case, an entry ending in a dot standing for every
// id under it.
const QStringList& tabApps();
bool supportsTabs(const std::optional<QString>& appID);

// The lower-case title endings of private browsing windows, in order.
const QStringList& privateSuffixes();
// Whole texts of buttons and labels that mark a private window.
const std::set<QString>& privateWords();

// True when the title, trimmed of spaces and tabs (not line breaks) and
// lower-cased, is not empty and ends with one of privateSuffixes().
bool isPrivateTitle(const QString& title);

// Trims, drops the status words browsers append ("- Audio playing",
// "- Memory usage - 1.2 GB", ...) until none is left, trims again; control
// characters become spaces and the result is cut to maxTitleLength.
QString cleanTitle(const QString& title);

struct FoundTab {
    QString title;
    bool selected = false;
    Part element;
};
// What a walk or a scan looks for.
struct Find {
    bool tabs = false;
    bool privateWindows = false;
};
struct WalkResult {
    std::vector<FoundTab> tabs;
    bool isPrivate = false;
    bool unresponsive = false; // a call timed out: the app is not asked again in this scan
    bool outOfTime = false;    // the scan's limits ended the walk
    bool finished() const { return isPrivate || (!unresponsive && !outOfTime); }
};
// The bounded walk of one window (`title` its raw title). It ends at the
// first call that times out, and when `limits` say so.
WalkResult walk(Accessibility& ax, const Part& window, const QString& title, Find find,
                const ScanLimits& limits = {});

// The tabs and private windows of the apps (by key), in order. Empty
// without accessibility trust. Within `limits`: what was found by then.
Scan scan(Accessibility& ax, bool trusted, const std::vector<int32_t>& pids, Find find,
          const ScanLimits& limits = {});

// Selects the tab: its element when it still shows the title, else the tab
// of that title found again in its window (the one at its index when two
// share the title). False when no tab was pressed.
bool select(Accessibility& ax, const TabInfo& tab);

// The developer's tab report (see dumpTabs) as text.
QString tabReport(Accessibility& ax, bool trusted, const std::vector<RunningApp>& apps,
                  const QStringList& arguments);
// Writes tabReport atomically as UTF-8 to `path`; a failed write is ignored.
void dumpTabs(Accessibility& ax, bool trusted, const std::vector<RunningApp>& apps,
              const QStringList& arguments, const QString& path);

} // namespace TabSource

} // namespace bq
