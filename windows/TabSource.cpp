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

Q_LOGGING_CATEGORY(tabLog, "brisquander.tabs", QtInfoMsg)

// The apps searched for tabs: each family by its identifier on the system
// it came from, then by the desktop-file ids (and Flatpak ids) it has here.
struct TabApp {
    QString id;
    QStringList linuxIDs;
};

const std::vector<TabApp>& tabAppTable() {
    static const std::vector<TabApp> table = {
        {"com.apple.Safari", {"org.gnome.Epiphany", "epiphany"}},
        {"com.apple.SafariTechnologyPreview", {}},
        {"com.google.Chrome", {"google-chrome"}},
        {"org.chromium.Chromium", {"chromium"}},
        {"com.brave.Browser", {"brave-browser"}},
        {"com.microsoft.edgemac", {"microsoft-edge", "com.microsoft.Edge"}},
        {"com.vivaldi.Vivaldi", {"vivaldi"}},
        {"com.operasoftware.Opera", {"opera", "com.opera.Opera"}},
        {"com.yandex.desktop.yandex-browser", {"yandex-browser"}},
        {"ru.yandex.desktop.yandex-browser", {}},
        {"company.thebrowser.", {}},
        {"ai.perplexity.comet", {}},
        {"org.mozilla.", {"firefox", "firefox-esr"}},
        {"app.zen-browser.zen", {"app.zen_browser.zen", "zen-browser"}},
        {"net.waterfox.waterfox", {"waterfox"}},
        {"io.gitlab.librewolf-community", {"librewolf"}},
        {"com.kagi.kagimacOS", {}},
        {"com.apple.finder",
         {"org.gnome.Nautilus", "thunar", "org.xfce.thunar", "org.kde.dolphin", "nemo", "caja"}},
        {"com.apple.Terminal",
         {"org.gnome.Terminal", "xfce4-terminal", "org.xfce.terminal", "org.kde.konsole", "mate-terminal",
          "org.gnome.Console", "lxterminal", "qterminal"}},
        {"com.googlecode.iterm2", {"com.gexperts.Tilix", "terminator"}},
        {"com.apple.TextEdit",
         {"org.gnome.gedit", "org.gnome.TextEditor", "org.xfce.mousepad", "org.kde.kate", "pluma"}},
        {"com.apple.Preview", {"org.gnome.Evince", "org.kde.okular"}},
    };
    return table;
}

// Roles whose text is compared with privateWords().
const std::set<QString>& privateWordRoles() {
    static const std::set<QString> roles = {"AXButton", "AXPopUpButton", "AXMenuButton", "AXStaticText"};
    return roles;
}

// Roles whose children the walk does not visit: web content, tables,
// lists, text and menus.
const std::set<QString>& stopRoles() {
    static const std::set<QString> roles = {"AXWebArea",  "AXTable",     "AXOutline", "AXBrowser",
                                            "AXTextArea", "AXTextField", "AXList",    "AXScrollBar",
                                            "AXMenuBar",  "AXMenu",      "AXImage",   "AXStaticText",
                                            "AXLink",     "AXCell",      "AXRow"};
    return roles;
}

// Roles labelled by the report's "--chrome-labels" mode.
const std::set<QString>& labelRoles() {
    static const std::set<QString> roles = {"AXButton", "AXMenuButton", "AXPopUpButton", "AXStaticText",
                                            "AXImage"};
    return roles;
}

// The accessibility bus's role names as the walk knows them.
const std::unordered_map<QString, QString>& roleTable() {
    static const std::unordered_map<QString, QString> table = {
        {"page tab list", "AXTabGroup"},
        {"page tab", "AXTab"},
        {"radio button", "AXRadioButton"},
        {"push button", "AXButton"},
        {"toggle button", "AXButton"},
        {"push button menu", "AXMenuButton"},
        {"combo box", "AXPopUpButton"},
        {"label", "AXStaticText"},
        {"static", "AXStaticText"},
        {"caption", "AXStaticText"},
        {"document web", "AXWebArea"},
        {"document frame", "AXWebArea"},
        {"html container", "AXWebArea"},
        {"table", "AXTable"},
        {"tree table", "AXOutline"},
        {"tree", "AXOutline"},
        {"list", "AXList"},
        {"list box", "AXList"},
        {"scroll bar", "AXScrollBar"},
        {"menu bar", "AXMenuBar"},
        {"menu", "AXMenu"},
        {"popup menu", "AXMenu"},
        {"image", "AXImage"},
        {"icon", "AXImage"},
        {"link", "AXLink"},
        {"table cell", "AXCell"},
        {"table row", "AXRow"},
        {"entry", "AXTextField"},
        {"password text", "AXTextField"},
        {"text", "AXTextArea"},
        {"terminal", "AXTextArea"},
        {"frame", "AXWindow"},
        {"window", "AXWindow"},
        {"dialog", "AXWindow"},
    };
    return table;
}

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
            if (re.isValid())
                out.push_back(re);
        }
        return out;
    }();
    return patterns;
}

QString trimBlanks(const QString& s) {
    qsizetype start = 0, end = s.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(s.at(start)))
        ++start;
    while (end > start && blank(s.at(end - 1)))
        --end;
    return s.mid(start, end - start);
}

QString axString(Accessibility& ax, const AXElement& e, AXStringAttribute a) {
    auto r = ax.stringAttribute(e, a);
    return r ? *r.value : QString();
}

QString roleOf(Accessibility& ax, const AXElement& e) {
    auto r = ax.stringAttribute(e, AXStringAttribute::role);
    return r ? partRole(*r.value) : QString();
}

std::vector<AXElement> axElements(Accessibility& ax, const AXElement& e, AXElementsAttribute a) {
    auto r = ax.elementsAttribute(e, a);
    return r ? *r.value : std::vector<AXElement>();
}

// The title, else the description.
QString ownText(Accessibility& ax, const AXElement& e) {
    QString t = axString(ax, e, AXStringAttribute::title);
    if (t.isEmpty())
        t = axString(ax, e, AXStringAttribute::description);
    return t;
}

QString tabTitle(Accessibility& ax, const AXElement& e) {
    return cleanTitle(ownText(ax, e));
}

using Clock = std::chrono::steady_clock;

// The end of one scan: its budget spent, or its owner gone.
class Deadline {
public:
    explicit Deadline(const ScanLimits& limits) : limits_(limits), start_(now()) {}
    bool passed() const {
        return (limits_.stop && limits_.stop->load()) || now() - start_ >= limits_.seconds;
    }

private:
    double now() const {
        if (limits_.clock)
            return limits_.clock();
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    }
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
    bool stopped() {
        outOfTime = outOfTime || deadline_.passed();
        return unresponsive || outOfTime;
    }

    QString string(const AXElement& e, AXStringAttribute a) {
        if (stopped())
            return {};
        auto r = ax_.stringAttribute(e, a);
        note(r.error);
        return r ? *r.value : QString();
    }
    QString role(const AXElement& e) { return partRole(string(e, AXStringAttribute::role)); }
    // The title, else the description.
    QString text(const AXElement& e) {
        QString t = string(e, AXStringAttribute::title);
        if (t.isEmpty())
            t = string(e, AXStringAttribute::description);
        return t;
    }
    std::vector<AXElement> elements(const AXElement& e, AXElementsAttribute a) {
        if (stopped())
            return {};
        auto r = ax_.elementsAttribute(e, a);
        note(r.error);
        return r ? *r.value : std::vector<AXElement>();
    }
    bool selected(const AXElement& e) {
        if (stopped())
            return false;
        auto r = ax_.boolAttribute(e, AXBoolAttribute::selected);
        note(r.error);
        return r ? *r.value : false;
    }

private:
    void note(AXError error) { unresponsive = unresponsive || error == AXError::cannotComplete; }
    Accessibility& ax_;
    const Deadline& deadline_;
};

bool isTabLike(Reader& r, const AXElement& e) {
    const QString role = r.role(e);
    return role == QLatin1String("AXRadioButton") || role == QLatin1String("AXTab") ||
           r.string(e, AXStringAttribute::subrole) == QLatin1String("AXTabButton");
}

std::vector<FoundTab> tabsInGroup(Reader& r, const AXElement& group) {
    std::vector<AXElement> candidates = r.elements(group, AXElementsAttribute::children);
    bool anyTab = false;
    for (const AXElement& c : candidates)
        if ((anyTab = isTabLike(r, c.withTimeout(scanTimeout))))
            break;
    if (!anyTab) {
        std::vector<AXElement> grand;
        for (const AXElement& c : candidates)
            for (const AXElement& g : r.elements(c.withTimeout(scanTimeout), AXElementsAttribute::children))
                grand.push_back(g);
        candidates = std::move(grand);
    }
    std::vector<FoundTab> out;
    for (AXElement c : candidates) {
        c = c.withTimeout(scanTimeout);
        if (!isTabLike(r, c))
            continue;
        FoundTab t;
        t.title = cleanTitle(r.text(c));
        t.selected = r.selected(c);
        if (r.stopped())
            break; // this tab's reads are not all there
        if (t.title.isEmpty())
            continue;
        t.element = c;
        out.push_back(std::move(t));
    }
    return out;
}

bool press(Accessibility& ax, AXElement e) {
    e = e.withTimeout(selectTimeout);
    if (ax.performAction(e, AXAction::press) == AXError::success)
        return true;
    return ax.setBoolAttribute(e, AXBoolAttribute::selected, true) == AXError::success;
}

// Presses the element when it still shows `expected`.
bool pressTab(Accessibility& ax, const AXElement& e, const QString& expected) {
    if (expected.isEmpty() || tabTitle(ax, e.withTimeout(selectTimeout)) != expected)
        return false;
    return press(ax, e);
}

std::optional<AXElement> windowElement(Accessibility& ax, int32_t pid, uint32_t windowID, double timeout) {
    for (const AXElement& w :
         axElements(ax, ax.applicationElement(pid).withTimeout(timeout), AXElementsAttribute::windows)) {
        auto n = ax.windowNumber(w.withTimeout(timeout));
        if (n && *n.value == windowID)
            return w.withTimeout(timeout);
    }
    return std::nullopt;
}

} // namespace

const QStringList& tabApps() {
    static const QStringList ids = [] {
        QStringList out;
        for (const TabApp& a : tabAppTable())
            out << a.id << a.linuxIDs;
        return out;
    }();
    return ids;
}

bool supportsTabs(const std::optional<QString>& appID) {
    if (!appID || appID->isEmpty())
        return false;
    for (const QString& p : tabApps())
        if (appID->startsWith(p))
            return true;
    return false;
}

const QStringList& privateSuffixes() {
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
    const QString t = trimBlanks(title).toLower();
    if (t.isEmpty())
        return false;
    for (const QString& s : privateSuffixes())
        if (t.endsWith(s))
            return true;
    return false;
}

QString cleanTitle(const QString& title) {
    // Plain, bounded text: line breaks and other controls become spaces.
    QString t = title.left(4 * maxTitleLength);
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    t = t.trimmed();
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

QString partRole(const QString& platformRole) {
    auto it = roleTable().find(platformRole);
    return it == roleTable().end() ? platformRole : it->second;
}

namespace {

WalkResult walkWithin(Reader& r, const AXElement& window, const QString& title, bool findTabs,
                      bool findPrivate) {
    WalkResult out;
    if (findPrivate && isPrivateTitle(title)) {
        out.isPrivate = true;
        return out;
    }
    struct Entry {
        AXElement element;
        int depth;
    };
    std::deque<Entry> queue{{window, 0}};
    for (int visited = 0; !queue.empty() && visited < maxVisited && !r.stopped(); ++visited) {
        const Entry entry = queue.front();
        queue.pop_front();
        const AXElement e = entry.element.withTimeout(scanTimeout);
        const QString role = r.role(e);
        if (findPrivate && privateWordRoles().count(role)) {
            if (privateWords().count(trimBlanks(r.text(e)).toLower())) {
                out.tabs.clear();
                out.isPrivate = true;
                return out;
            }
        }
        if (findTabs && out.tabs.empty() && role == QLatin1String("AXTabGroup")) {
            std::vector<FoundTab> tabs = tabsInGroup(r, e);
            if (tabs.size() >= 2) {
                out.tabs = std::move(tabs);
                if (!findPrivate)
                    break;
            }
        }
        const int limit = findTabs && out.tabs.empty() ? tabDepth : privateDepth;
        if (entry.depth >= limit || stopRoles().count(role))
            continue;
        std::vector<AXElement> children = r.elements(e, AXElementsAttribute::children);
        for (size_t i = 0; i < children.size() && i < size_t(maxChildren); ++i)
            queue.push_back({children[i], entry.depth + 1});
    }
    out.unresponsive = r.unresponsive;
    out.outOfTime = r.outOfTime;
    return out;
}

} // namespace

WalkResult walk(Accessibility& ax, const AXElement& window, const QString& title, bool findTabs,
                bool findPrivate, const ScanLimits& limits) {
    const Deadline deadline(limits);
    Reader r(ax, deadline);
    return walkWithin(r, window, title, findTabs, findPrivate);
}

Scan scan(Accessibility& ax, bool trusted, const std::vector<int32_t>& pids, bool findTabs, bool findPrivate,
          const ScanLimits& limits) {
    Scan result;
    if (!trusted)
        return result;
    const Deadline deadline(limits);
    size_t left = 0; // windows not decided when the scan ended
    for (int32_t pid : pids) {
        Reader r(ax, deadline);
        std::vector<AXElement> windows =
            r.elements(ax.applicationElement(pid).withTimeout(scanTimeout), AXElementsAttribute::windows);
        if (windows.size() > size_t(maxWindows))
            windows.resize(maxWindows);
        for (AXElement w : windows) {
            w = w.withTimeout(scanTimeout);
            auto number = ax.windowNumber(w);
            if (!number || *number.value == 0)
                continue;
            const uint32_t id = *number.value;
            if (r.stopped()) {
                ++left;
                continue;
            }
            const WalkResult found =
                walkWithin(r, w, r.string(w, AXStringAttribute::title), findTabs, findPrivate);
            if (found.isPrivate) {
                result.privateWindows.insert(id);
                result.checked.insert(id);
                continue;
            }
            if (found.finished())
                result.checked.insert(id);
            else
                ++left;
            // Tabs of a window that may yet prove private stay unlisted.
            if (findTabs && found.tabs.size() >= 2 && (found.finished() || !findPrivate)) {
                std::vector<TabInfo>& tabs = result.tabs[id];
                for (size_t i = 0; i < found.tabs.size(); ++i)
                    tabs.push_back({id, pid, found.tabs[i].title, int(i), found.tabs[i].selected,
                                    found.tabs[i].element});
            }
        }
        if (deadline.passed())
            break;
    }
    if (left > 0 || deadline.passed())
        qCDebug(tabLog).noquote() << "tab scan: ended early," << left
                                  << "window(s) left undecided (an app not answering, or the time spent)";
    return result;
}

bool select(Accessibility& ax, const TabInfo& tab) {
    if (pressTab(ax, tab.element, tab.title))
        return true;
    std::optional<AXElement> window = windowElement(ax, tab.pid, tab.windowID, selectTimeout);
    if (!window)
        return false;
    const WalkResult found = walk(ax, *window, QString(), true, false);
    std::vector<size_t> same;
    for (size_t i = 0; i < found.tabs.size(); ++i)
        if (found.tabs[i].title == tab.title)
            same.push_back(i);
    for (size_t i : same)
        if (int(i) == tab.index)
            return press(ax, found.tabs[i].element);
    if (same.size() == 1)
        return press(ax, found.tabs[same.front()].element);
    return false;
}

namespace {

QString describeAttributes(Accessibility& ax, const AXElement& e) {
    auto show = [](const QString& s) {
        return QString(s).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(60);
    };
    QStringList parts;
    auto role = ax.stringAttribute(e, AXStringAttribute::role);
    parts << QStringLiteral("AXRole=") + (role ? show(*role.value) : QStringLiteral("nil"));
    auto sel = ax.boolAttribute(e, AXBoolAttribute::selected);
    parts << QStringLiteral("AXSelected=") +
                 (sel ? (*sel.value ? QStringLiteral("1") : QStringLiteral("0")) : QStringLiteral("nil"));
    return parts.join(QStringLiteral(" | "));
}

void labelLines(Accessibility& ax, const RunningApp& app, QStringList& lines) {
    for (AXElement w : axElements(ax, ax.applicationElement(app.pid).withTimeout(selectTimeout),
                                  AXElementsAttribute::windows)) {
        w = w.withTimeout(selectTimeout);
        lines << app.desktopID + QStringLiteral(" window: ") +
                     axString(ax, w, AXStringAttribute::title).left(60);
        QStringList labels;
        std::deque<std::pair<AXElement, int>> queue{{w, 0}};
        for (int visited = 0; !queue.empty() && visited < 500; ++visited) {
            auto [e, depth] = queue.front();
            queue.pop_front();
            e = e.withTimeout(scanTimeout);
            const QString role = roleOf(ax, e);
            if (labelRoles().count(role)) {
                QStringList texts;
                for (AXStringAttribute a : {AXStringAttribute::title, AXStringAttribute::description}) {
                    const QString t = cleanTitle(axString(ax, e, a));
                    if (!t.isEmpty())
                        texts << t;
                }
                if (!texts.isEmpty())
                    labels << role.mid(2) + QStringLiteral(":") + texts.join(QStringLiteral(" / ")).left(40);
            }
            const bool stop = stopRoles().count(role) && role != QLatin1String("AXStaticText") &&
                              role != QLatin1String("AXImage");
            if (depth > 7 || stop)
                continue;
            const std::vector<AXElement> children = axElements(ax, e, AXElementsAttribute::children);
            for (size_t i = 0; i < children.size() && i < 60; ++i)
                queue.push_back({children[i], depth + 1});
        }
        lines << QStringLiteral("    ") + labels.mid(0, 45).join(QStringLiteral(" | "));
    }
}

} // namespace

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
        const Scan s = scan(ax, trusted, {app.pid}, true, true);
        const qint64 ms = clock.elapsed();
        QStringList priv;
        for (uint32_t id : s.privateWindows)
            priv << QString::number(id);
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
            for (size_t i = 0; i < tabs.size() && i < 3; ++i) {
                QString line = QStringLiteral("    attrs #") + QString::number(tabs[i].index) +
                               QStringLiteral(": ") + describeAttributes(ax, tabs[i].element);
                auto parent = ax.elementAttribute(tabs[i].element, AXElementAttribute::parent);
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
    if (!SafeFiles::write(path, tabReport(ax, trusted, apps, arguments).toUtf8(), &error))
        qWarning().noquote() << "tabs: cannot write" << path << "(" + error + ")";
}

} // namespace bq::TabSource
