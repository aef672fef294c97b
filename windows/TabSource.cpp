/*
 * Finds the tabs and private windows of supported programs by walking their accessibility trees,
 * and switches to a tab found that way. scan() shares one Deadline among all apps and gives each
 * its own Reader; walkWithin() searches a window breadth first and passes tab lists to
 * tabsInGroup(). select() presses the remembered element or, when that no longer fits, walks the
 * window again and matches by title. Titles pass through cleanTitle() both when found and when
 * compared, which is what makes them comparable. tabReport() prints the same scan as text.
 */
#include "windows/TabSource.h"

#include "platform/SafeFiles.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <deque>
#include <unordered_map>

namespace bq::TabSource {

namespace {

// The threshold is info, so the debug line at the end of scan() stays silent unless logging rules
// turn it on.
Q_LOGGING_CATEGORY(tabLog, "brisquander.tabs", QtInfoMsg)

// The programs searched for tabs, by desktop-file id (or Flatpak id), the
// WM_CLASS class of a program without one being its name too; an entry
// ending in a dot stands for every id under it.
const QStringList& tabAppTable() {
    static const QStringList table = {
        // Browsers.
        "org.gnome.Epiphany",
        "epiphany",
        "google-chrome",
        "chromium",
        "brave-browser",
        "microsoft-edge",
        "com.microsoft.Edge",
        "vivaldi",
        "opera",
        "com.opera.Opera",
        "yandex-browser",
        "org.mozilla.",
        "firefox",
        "firefox-esr",
        "app.zen_browser.zen",
        "zen-browser",
        "waterfox",
        "librewolf",
        // File managers.
        "org.gnome.Nautilus",
        "thunar",
        "org.xfce.thunar",
        "org.kde.dolphin",
        "nemo",
        "caja",
        // Terminals.
        "org.gnome.Terminal",
        "xfce4-terminal",
        "org.xfce.terminal",
        "org.kde.konsole",
        "mate-terminal",
        "org.gnome.Console",
        "lxterminal",
        "qterminal",
        "com.gexperts.Tilix",
        "terminator",
        // Editors and viewers.
        "org.gnome.gedit",
        "org.gnome.TextEditor",
        "org.xfce.mousepad",
        "org.kde.kate",
        "pluma",
        "org.gnome.Evince",
        "org.kde.okular",
    };
    return table;
}

// The bus's role names the walk looks for.
const QString tabListRole = QStringLiteral("page tab list");
const QString tabRole = QStringLiteral("page tab");
const QString radioButtonRole = QStringLiteral("radio button");

// Buttons and labels: their text is compared with privateWords().
const std::set<QString>& privateWordRoles() {
    static const std::set<QString> roles = {"push button", "toggle button", "push button menu", "combo box",
                                            "label",       "static",        "caption"};
    return roles;
}

// Text-only roles the report still labels though the walk does not enter them.
const std::set<QString>& labelOnlyRoles() {
    static const std::set<QString> roles = {"label", "static", "caption", "image", "icon"};
    return roles;
}

// Roles whose children the walk does not visit: web content, tables,
// lists, text and menus.
const std::set<QString>& stopRoles() {
    // An element with one of these roles is still examined itself; the walk just does not go below
    // it. That is how the text of a label can be compared with the private words although labels
    // are listed here.
    static const std::set<QString> roles = {
        "document web", "document frame", "html container", "table",         "tree table", "tree",
        "list",         "list box",       "scroll bar",     "menu bar",      "menu",       "popup menu",
        "image",        "icon",           "label",          "static",        "caption",    "link",
        "table cell",   "table row",      "entry",          "password text", "text",       "terminal"};
    return roles;
}

// Roles labelled by the report's "--chrome-labels" mode.
const std::set<QString>& labelRoles() {
    static const std::set<QString> roles = {"push button", "toggle button", "push button menu",
                                            "combo box",   "label",         "static",
                                            "caption",     "image",         "icon"};
    return roles;
}

// Endings that programs add to a tab's title to show its state. Each pattern is tied to the end of
// the text and needs a spaced dash, so "Docs - Audio playing" becomes "Docs" while "Audio playing"
// alone stays.
const std::vector<QRegularExpression>& titleNoisePatterns() {
    static const std::vector<QRegularExpression> patterns = [] {
        const QStringList sources = {
            QStringLiteral(
                "\\s[-\u2013\u2014]\\s(High memory usage|Memory usage)\\s[-\u2013\u2014]\\s[\\d.,]+\\s?["
                "KMGT]?B$"),
            QStringLiteral("\\s[-\u2013\u2014]\\s(Part of group|Pinned group)\\s.*$"),
            QStringLiteral(
                "\\s[-\u2013\u2014]\\s(Audio playing|Audio muted|Network error|Crashed|Pinned|Loading|"
                "Sharing.*|Recording.*|Camera.*|Microphone.*|Bluetooth.*|USB.*|Serial.*|Unresponsive)$"),
        };
        std::vector<QRegularExpression> out;
        for (const QString& s : sources) {
            QRegularExpression re(s, QRegularExpression::CaseInsensitiveOption);
            // A pattern that does not compile is left out, and the others keep working.
            if (re.isValid())
                out.push_back(re);
        }
        return out;
    }();
    return patterns;
}

// Strips spaces and tabs only, whereas QString::trimmed() would also remove line breaks and other
// white space.
QString trimBlanks(const QString& s) {
    qsizetype start = 0, end = s.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(s.at(start)))
        ++start;
    while (end > start && blank(s.at(end - 1)))
        --end;
    return s.mid(start, end - start);
}

// A failed read and an empty text look the same to the caller.
QString readText(PartResult<QString> r) {
    return r ? *r.value : QString();
}

std::vector<Part> childrenOf(Accessibility& ax, const Part& p) {
    auto r = ax.children(p);
    return r ? *r.value : std::vector<Part>();
}

// The name, else the description.
QString ownText(Accessibility& ax, const Part& p) {
    QString t = readText(ax.name(p));
    if (t.isEmpty())
        t = readText(ax.description(p));
    return t;
}

QString tabTitle(Accessibility& ax, const Part& p) {
    return cleanTitle(ownText(ax, p));
}

using Clock = std::chrono::steady_clock;

// The end of one scan: its budget spent, or its owner gone.
class Deadline {
public:
    // The budget starts running at construction. The limits are held by reference and must outlive
    // this object.
    explicit Deadline(const ScanLimits& limits) : limits_(limits), start_(now()) {}
    bool passed() const {
        // The stop flag ends the scan whatever time is left. A budget of 0 seconds has passed at
        // once, because the comparison includes equality.
        return (limits_.stop && limits_.stop->load()) || now() - start_ >= limits_.seconds;
    }

private:
    double now() const {
        // A supplied clock must count in seconds, like the steady clock used otherwise; only
        // differences between its readings matter.
        if (limits_.clock)
            return limits_.clock();
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    }
    // Must stay declared before start_: members are initialised in this order, and the first value
    // of start_ comes from now(), which reads limits_.
    const ScanLimits& limits_;
    const double start_;
};

// The reads of one app's parts: after its first unanswered call, or once
// the scan's deadline has passed, nothing more is asked and every read is
// missing.
class Reader {
public:
    Reader(Accessibility& ax, const Deadline& deadline) : ax_(ax), deadline_(deadline) {}

    bool unresponsive = false;
    bool outOfTime = false;
    // Both flags stay set once raised, so a reader that has stopped never resumes. Each read asks
    // here first, which is why a walk can end between any two calls to the app.
    bool stopped() {
        outOfTime = outOfTime || deadline_.passed();
        return unresponsive || outOfTime;
    }

    QString role(const Part& p) { return text(&Accessibility::role, p); }
    // The name, else the description.
    QString text(const Part& p) {
        QString t = text(&Accessibility::name, p);
        // If the name timed out, the second read finds the reader stopped and returns an empty
        // text without another wait.
        if (t.isEmpty())
            t = text(&Accessibility::description, p);
        return t;
    }
    QString name(const Part& p) { return text(&Accessibility::name, p); }
    std::vector<Part> children(const Part& p) {
        if (stopped())
            return {};
        auto r = ax_.children(p);
        note(r.error);
        return r ? *r.value : std::vector<Part>();
    }
    std::vector<Part> frames(int32_t pid, double timeout) {
        if (stopped())
            return {};
        auto r = ax_.frames(pid, timeout);
        note(r.error);
        return r ? *r.value : std::vector<Part>();
    }
    bool selected(const Part& p) {
        if (stopped())
            return false;
        auto r = ax_.selected(p);
        note(r.error);
        return r ? *r.value : false;
    }

private:
    // The gate for the text reads: the member pointer selects role, name or description, and the
    // checks before and after the call are the same for each.
    QString text(PartResult<QString> (Accessibility::*read)(const Part&), const Part& p) {
        if (stopped())
            return {};
        auto r = (ax_.*read)(p);
        note(r.error);
        return r ? *r.value : QString();
    }
    // Only a timeout marks the app as unresponsive. Any other error costs just that one value, and
    // the walk goes on.
    void note(PartError error) { unresponsive = unresponsive || error == PartError::timedOut; }
    Accessibility& ax_;
    const Deadline& deadline_;
};

// Radio buttons count as tabs because some programs expose them so; the test is applied just to
// elements in or one level below a tab list.
bool isTabLike(Reader& r, const Part& p) {
    const QString role = r.role(p);
    return role == tabRole || role == radioButtonRole;
}

// Takes the tabs from the children of the group or, when no child looks like a tab, from its
// grandchildren. This covers lists that wrap each tab in a container.
std::vector<FoundTab> tabsInGroup(Reader& r, const Part& group) {
    std::vector<Part> candidates = r.children(group);
    bool anyTab = false;
    // Stops at the first tab-like child, so a plain list of twenty tabs usually costs one role
    // read here instead of twenty.
    for (const Part& c : candidates)
        if ((anyTab = isTabLike(r, c.withTimeout(scanTimeout))))
            break;
    if (!anyTab) {
        std::vector<Part> grand;
        for (const Part& c : candidates)
            for (const Part& g : r.children(c.withTimeout(scanTimeout)))
                grand.push_back(g);
        candidates = std::move(grand);
    }
    std::vector<FoundTab> out;
    for (Part c : candidates) {
        c = c.withTimeout(scanTimeout);
        if (!isTabLike(r, c))
            continue;
        FoundTab t;
        t.title = cleanTitle(r.text(c));
        t.selected = r.selected(c);
        // Checked before the tab is stored: if the app stopped answering after the title,
        // `selected` would be a default and not an answer. Tabs completed earlier are kept.
        if (r.stopped())
            break; // this tab's reads are not all there
        // A tab without a title could not be found again by select(), which matches titles.
        // Skipped tabs also take no index.
        if (t.title.isEmpty())
            continue;
        t.element = c;
        out.push_back(std::move(t));
    }
    return out;
}

// Tries the press action first and selection only when that fails. True means that the app
// accepted one of them, not that the tab was seen to change.
bool press(Accessibility& ax, Part p) {
    p = p.withTimeout(selectTimeout);
    return ax.press(p) == PartError::none || ax.select(p) == PartError::none;
}

// Presses the element when it still shows `expected`.
bool pressTab(Accessibility& ax, const Part& e, const QString& expected) {
    // The title is read again because the element may by now stand for another tab. An empty
    // expectation is refused, or an unreadable element would match it.
    if (expected.isEmpty() || tabTitle(ax, e.withTimeout(selectTimeout)) != expected)
        return false;
    return press(ax, e);
}

} // namespace

const QStringList& tabApps() {
    return tabAppTable();
}

bool supportsTabs(const std::optional<QString>& appID) {
    if (!appID || appID->isEmpty())
        return false;
    // Each entry is compared as a prefix without regard to case, so "firefox" also accepts
    // "firefox-esr" and "Firefox".
    for (const QString& p : tabApps())
        if (appID->startsWith(p, Qt::CaseInsensitive))
            return true;
    return false;
}

const QStringList& privateSuffixes() {
    // Entries must be lower case, since isPrivateTitle() lowers the title before comparing; an
    // entry with a capital could never match.
    static const QStringList suffixes = {
        QStringLiteral("(incognito)"),
        QStringLiteral("(\u0438\u043d\u043a\u043e\u0433\u043d\u0438\u0442\u043e)"),
        QStringLiteral("(\u0456\u043d\u043a\u043e\u0433\u043d\u0456\u0442\u043e)"),
        QStringLiteral("(inkognito)"),
        QStringLiteral("(inc\u00f3gnito)"),
        QStringLiteral("(inprivate)"),
        QStringLiteral("private browsing"),
        QStringLiteral("\u043f\u0440\u0438\u0432\u0430\u0442\u043d\u044b\u0439 "
                       "\u043f\u0440\u043e\u0441\u043c\u043e\u0442\u0440"),
        QStringLiteral("\u043f\u0440\u0438\u0432\u0430\u0442\u043d\u0438\u0439 "
                       "\u043f\u0435\u0440\u0435\u0433\u043b\u044f\u0434"),
        QStringLiteral("privater modus"),
        QStringLiteral("navigation priv\u00e9e"),
        QStringLiteral("navegaci\u00f3n privada"),
        QStringLiteral("navega\u00e7\u00e3o privada"),
        QStringLiteral("navigazione anonima"),
    };
    return suffixes;
}

const std::set<QString>& privateWords() {
    // Compared with the whole text of a button or label, so short words such as "private" can
    // stand here. As title endings they would also catch ordinary pages that happen to end in the
    // word. Entries must be lower case.
    static const std::set<QString> words = {
        QStringLiteral("incognito"),
        QStringLiteral("\u0438\u043d\u043a\u043e\u0433\u043d\u0438\u0442\u043e"),
        QStringLiteral(
            "\u0440\u0435\u0436\u0438\u043c \u0438\u043d\u043a\u043e\u0433\u043d\u0438\u0442\u043e"),
        QStringLiteral("\u0456\u043d\u043a\u043e\u0433\u043d\u0456\u0442\u043e"),
        QStringLiteral("inkognito"),
        QStringLiteral("inc\u00f3gnito"),
        QStringLiteral("inprivate"),
        QStringLiteral("private"),
        QStringLiteral("private browsing"),
        QStringLiteral("private window"),
        QStringLiteral(
            "\u043f\u0440\u0438\u0432\u0430\u0442\u043d\u044b\u0439 \u0440\u0435\u0436\u0438\u043c"),
        QStringLiteral(
            "\u043f\u0440\u0438\u0432\u0430\u0442\u043d\u0438\u0439 \u0440\u0435\u0436\u0438\u043c"),
        QStringLiteral("privat"),
        QStringLiteral("privates fenster"),
        QStringLiteral("priv\u00e9"),
        QStringLiteral("navigation priv\u00e9e"),
        QStringLiteral("privado"),
        QStringLiteral("privada"),
        QStringLiteral("navegaci\u00f3n privada"),
        QStringLiteral("navigazione in incognito"),
    };
    return words;
}

bool isPrivateTitle(const QString& title) {
    // "Docs (Incognito)" followed by blanks counts as private, while "Incognito mode tips" does
    // not, because only the end of the title is compared.
    const QString t = trimBlanks(title).toLower();
    if (t.isEmpty())
        return false;
    for (const QString& s : privateSuffixes())
        if (t.endsWith(s))
            return true;
    return false;
}

// The raw text is cut first, so a huge title cannot make the patterns below slow. The final cut
// comes after the endings are removed, so they do not use up the permitted length.
QString cleanTitle(const QString& title) {
    // Plain, bounded text: line breaks and other controls become spaces.
    QString t = title.left(4 * maxTitleLength);
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    t = t.trimmed();
    // Removing one ending can uncover another: "Song - Pinned - Audio playing" loses the last part
    // in the first round and " - Pinned" in the next, leaving "Song". Each change shortens the
    // text, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (const QRegularExpression& re : titleNoisePatterns()) {
            const QString before = t;
            t.remove(re);
            changed = changed || t != before;
        }
    }
    return t.trimmed().left(maxTitleLength);
}

namespace {

// Searches one window level by level, so elements near the top are met before deeply nested ones.
// Tabs and the private mark are looked for in the same pass to spare calls to the app.
WalkResult walkWithin(Reader& r, const Part& window, const QString& title, Find find) {
    const bool findTabs = find.tabs, findPrivate = find.privateWindows;
    WalkResult out;
    // The title alone can settle the question, without a single read through the tree.
    if (findPrivate && isPrivateTitle(title)) {
        out.isPrivate = true;
        return out;
    }
    struct Entry {
        Part part;
        int depth;
    };
    std::deque<Entry> queue{{window, 0}};
    // The walk ends when the tree is used up, after maxVisited elements, or as soon as the reader
    // stops.
    for (int visited = 0; !queue.empty() && visited < maxVisited && !r.stopped(); ++visited) {
        const Entry entry = queue.front();
        queue.pop_front();
        const Part e = entry.part.withTimeout(scanTimeout);
        const QString role = r.role(e);
        if (findPrivate && privateWordRoles().count(role)) {
            if (privateWords().count(trimBlanks(r.text(e)).toLower())) {
                // The private mark may turn up after the tabs did; they are dropped so that a
                // private window never hands its titles on.
                out.tabs.clear();
                out.isPrivate = true;
                return out;
            }
        }
        if (findTabs && out.tabs.empty() && role == tabListRole) {
            std::vector<FoundTab> tabs = tabsInGroup(r, e);
            // A list with fewer than two tabs is passed over, and the search continues for another
            // one.
            if (tabs.size() >= 2) {
                out.tabs = std::move(tabs);
                // With the private search also on, the walk must go on, since the mark may still
                // be ahead.
                if (!findPrivate)
                    break;
            }
        }
        // While tabs are wanted and not yet found, the tab depth applies, afterwards the private
        // depth. Elements already queued are still examined after the switch; the new limit
        // decides only whether their children are added.
        const int limit = findTabs && out.tabs.empty() ? tabDepth : privateDepth;
        if (entry.depth >= limit || stopRoles().count(role))
            continue;
        std::vector<Part> children = r.children(e);
        for (size_t i = 0; i < children.size() && i < size_t(maxChildren); ++i)
            queue.push_back({children[i], entry.depth + 1});
    }
    // Tells the caller whether the search was cut short. The private returns above skip this,
    // because finding the mark settles the window however much of the tree was left.
    out.unresponsive = r.unresponsive;
    out.outOfTime = r.outOfTime;
    return out;
}

} // namespace

// Walks a single window with a time budget of its own, unlike scan(), whose budget covers all
// windows together.
WalkResult walk(Accessibility& ax, const Part& window, const QString& title, Find find,
                const ScanLimits& limits) {
    const Deadline deadline(limits);
    Reader r(ax, deadline);
    return walkWithin(r, window, title, find);
}

Scan scan(Accessibility& ax, bool trusted, const std::vector<int32_t>& pids, Find find,
          const ScanLimits& limits) {
    Scan result;
    // Without permission no app is asked, and no window counts as checked.
    if (!trusted)
        return result;
    const Deadline deadline(limits);
    size_t left = 0; // windows not decided when the scan ended
    for (int32_t pid : pids) {
        // A fresh reader for each app keeps one that does not answer from silencing the rest. The
        // deadline is shared, so later apps get just the time that remains.
        Reader r(ax, deadline);
        std::vector<Part> windows = r.frames(pid, scanTimeout);
        if (windows.size() > size_t(maxWindows))
            windows.resize(maxWindows);
        for (const Part& w : windows) {
            const uint32_t id = w.window;
            // The results are keyed by window number, so a frame without one could not be told
            // apart from others.
            if (id == 0)
                continue;
            // The remaining windows are counted as undecided without asking for their names.
            if (r.stopped()) {
                ++left;
                continue;
            }
            const WalkResult found = walkWithin(r, w, r.name(w), find);
            if (found.isPrivate) {
                // A private window is decided and therefore also checked, but its tabs are never
                // recorded.
                result.privateWindows.insert(id);
                result.checked.insert(id);
                continue;
            }
            // A window in `checked` without an entry in `tabs` really showed no list of two or
            // more tabs when tabs were sought; one missing from `checked` is simply not known yet.
            if (found.finished())
                result.checked.insert(id);
            else
                ++left;
            // Tabs of a window that may yet prove private stay unlisted.
            if (find.tabs && found.tabs.size() >= 2 && (found.finished() || !find.privateWindows)) {
                std::vector<TabInfo>& tabs = result.tabs[id];
                // The index is the position among the tabs that were kept; select() compares it
                // with the positions of a new walk.
                for (size_t i = 0; i < found.tabs.size(); ++i)
                    tabs.push_back({id, pid, found.tabs[i].title, int(i), found.tabs[i].selected,
                                    found.tabs[i].element});
            }
        }
        // Once the time is spent, asking further apps for their frames would return nothing.
        if (deadline.passed())
            break;
    }
    if (left > 0 || deadline.passed())
        qCDebug(tabLog).noquote() << "tab scan: ended early," << left
                                  << "window(s) left undecided (an app not answering, or the time spent)";
    return result;
}

// Tries the remembered element first, which needs no walk. If it is gone or shows another title,
// the window is searched again, and a tab is pressed only when the match is unambiguous.
bool select(Accessibility& ax, const TabInfo& tab) {
    if (pressTab(ax, tab.element, tab.title))
        return true;
    // The window is rebuilt from its pid and number. The private search is off, so the walk can
    // end at the first proper tab list.
    const WalkResult found =
        walk(ax, framePart(tab.pid, tab.windowID, selectTimeout), QString(), Find{.tabs = true});
    std::vector<size_t> same;
    for (size_t i = 0; i < found.tabs.size(); ++i)
        if (found.tabs[i].title == tab.title)
            same.push_back(i);
    // Among equal titles the one at the old position wins. For "Mail" at index 2, matches at 0 and
    // 2 press the one at 2, while matches at 0 and 4 press neither.
    for (size_t i : same)
        if (int(i) == tab.index)
            return press(ax, found.tabs[i].element);
    // A title found once is taken even at a new position, so a tab that was moved is still
    // reached.
    if (same.size() == 1)
        return press(ax, found.tabs[same.front()].element);
    return false;
}

namespace {

QString describeAttributes(Accessibility& ax, const Part& p) {
    auto show = [](const QString& s) {
        // Works on a copy, as replace() changes the string it is called on. Line breaks are
        // removed and the text cut to 60 characters so that each part stays on its report line.
        return QString(s).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(60);
    };
    QStringList parts;
    auto role = ax.role(p);
    parts << QStringLiteral("role=") + (role ? show(*role.value) : QStringLiteral("nil"));
    auto sel = ax.selected(p);
    parts << QStringLiteral("selected=") +
                 (sel ? (*sel.value ? QStringLiteral("1") : QStringLiteral("0")) : QStringLiteral("nil"));
    return parts.join(QStringLiteral(" | "));
}

// Lists the texts of buttons, labels and images in each window. It reads through Accessibility
// directly, so no deadline applies and a timeout does not end the walk; the fixed limits on
// elements, depth and children bound it instead.
void labelLines(Accessibility& ax, const RunningApp& app, QStringList& lines) {
    auto frames = ax.frames(app.pid, selectTimeout);
    for (const Part& w : frames ? *frames.value : std::vector<Part>()) {
        lines << app.desktopID + QStringLiteral(" window: ") + readText(ax.name(w)).left(60);
        QStringList labels;
        std::deque<std::pair<Part, int>> queue{{w, 0}};
        for (int visited = 0; !queue.empty() && visited < 500; ++visited) {
            auto [e, depth] = queue.front();
            queue.pop_front();
            e = e.withTimeout(scanTimeout);
            const QString role = readText(ax.role(e));
            if (labelRoles().count(role)) {
                QStringList texts;
                for (const QString& text : {readText(ax.name(e)), readText(ax.description(e))}) {
                    const QString t = cleanTitle(text);
                    if (!t.isEmpty())
                        texts << t;
                }
                if (!texts.isEmpty())
                    labels << role + QStringLiteral(":") + texts.join(QStringLiteral(" / ")).left(40);
            }
            // Labels and images do not stop this walk, so their children are queued as well,
            // unlike in walkWithin().
            const bool stop = stopRoles().count(role) && !labelOnlyRoles().count(role);
            // Elements at depth 7 still add their children, so the deepest ones examined are at
            // depth 8.
            if (depth > 7 || stop)
                continue;
            const std::vector<Part> children = childrenOf(ax, e);
            for (size_t i = 0; i < children.size() && i < 60; ++i)
                queue.push_back({children[i], depth + 1});
        }
        lines << QStringLiteral("    ") + labels.mid(0, 45).join(QStringLiteral(" | "));
    }
}

} // namespace

// Builds one block of lines per supported app, taking only regular apps. "--chrome-labels"
// replaces the scan with the raw labels, and verbose output adds the attributes of tabs and their
// parents.
QString tabReport(Accessibility& ax, bool trusted, const std::vector<RunningApp>& apps,
                  const QStringList& arguments) {
    QStringList lines;
    lines << QStringLiteral("accessibility=") + (trusted ? QStringLiteral("true") : QStringLiteral("false"));
    const bool labels = arguments.contains(QStringLiteral("--chrome-labels"));
    const bool verbose =
        qEnvironmentVariableIsSet("BRISQUANDER_TAB_ATTRS") || arguments.contains(QStringLiteral("--verbose"));
    for (const RunningApp& app : apps) {
        if (app.activationPolicy != ActivationPolicy::regular || !supportsTabs(app.desktopID))
            continue;
        if (labels) {
            if (trusted)
                labelLines(ax, app, lines);
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        // Scanning one app at a time gives each the full default budget and lets the measured time
        // be put down to it.
        const Scan s = scan(ax, trusted, {app.pid}, Find{.tabs = true, .privateWindows = true});
        const qint64 ms = clock.elapsed();
        QStringList priv;
        for (uint32_t id : s.privateWindows)
            priv << QString::number(id);
        // "windows=" counts the windows that were decided. One cut short by a timeout is missing
        // from the number, though the app has it open.
        lines << app.desktopID + QStringLiteral(" windows=") + QString::number(s.checked.size()) +
                     QStringLiteral(" private=[") + priv.join(QStringLiteral(", ")) +
                     QStringLiteral("] windows-with-tabs=") + QString::number(s.tabs.size()) +
                     QLatin1Char(' ') + QString::number(ms) + QStringLiteral("ms");
        for (const auto& [id, tabs] : s.tabs) {
            for (const TabInfo& t : tabs)
                lines << QStringLiteral("  [") + QString::number(id) + QStringLiteral("] #") +
                             QString::number(t.index) +
                             (t.isSelected ? QStringLiteral(" (showing)") : QString()) + QLatin1Char(' ') +
                             t.title;
            if (!verbose)
                continue;
            // The first three tabs of a window are enough to show how the program exposes them;
            // each needs several further reads.
            for (size_t i = 0; i < tabs.size() && i < 3; ++i) {
                QString line = QStringLiteral("    attrs #") + QString::number(tabs[i].index) +
                               QStringLiteral(": ") + describeAttributes(ax, tabs[i].element);
                auto parent = ax.parent(tabs[i].element);
                if (parent)
                    line += QStringLiteral(" PARENT: ") + describeAttributes(ax, *parent.value);
                lines << line;
            }
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void dumpTabs(Accessibility& ax, bool trusted, const std::vector<RunningApp>& apps,
              const QStringList& arguments, const QString& path) {
    QString error;
    // A failed write ends in a warning with the path and reason; the caller gets no result to
    // check.
    if (!SafeFiles::write(path, tabReport(ax, trusted, apps, arguments).toUtf8(), &error))
        qWarning().noquote() << "tabs: cannot write" << path << "(" + error + ")";
}

} // namespace bq::TabSource
