/*
 * Builds the settings page for which windows the switcher lists, in what order and on which
 * display, and keeps it in step with the preferences. The constructor makes the rows through two
 * local helpers that bind each row to a getter and setter of Preferences and file a refresh
 * closure in details_. A change in the preferences goes through later_ to refresh(), which runs
 * those closures. The notice at the top is separate and follows AccessStatus through
 * refreshNotice(). The static detail functions give the sentence under a picker for each value of
 * its setting.
 */
#include "settings/WindowsPane.h"

#include "preferences/Preferences.h"
#include "settings/AppExceptionsSection.h"
#include "settings/PaneKit.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPane.h"
#include "settings/SettingsRows.h"

#include <QHBoxLayout>

namespace bq {

// Asked for again at each refresh. The switch has no default, so compilers that warn about
// unhandled enumerators point to a newly added value; the empty string after it covers a number
// outside the enum. The other detail functions with a switch follow the same pattern.
QString WindowsPane::orderDetail(WindowOrder value) {
    switch (value) {
    case WindowOrder::recent:
        return Settings::tr("The window you used last first, like Alt+Tab");
    case WindowOrder::created:
        return Settings::tr("The newest window first");
    case WindowOrder::alphabetical:
        return Settings::tr("By app name, then by window title");
    case WindowOrder::desktop:
        return Settings::tr("This desktop first, then desktop 2, 3 and on");
    }
    return {};
}

// The three WindowPlacement rows share their values but not their sentences, so each has a
// function of its own.
QString WindowsPane::fullScreenDetail(WindowPlacement value) {
    switch (value) {
    case WindowPlacement::show:
        return Settings::tr("Listed with the other windows");
    case WindowPlacement::end:
        return Settings::tr("Listed after all other windows");
    case WindowPlacement::hide:
        return Settings::tr("Not listed in the switcher");
    }
    return {};
}

QString WindowsPane::minimizedDetail(WindowPlacement value) {
    switch (value) {
    case WindowPlacement::show:
        return Settings::tr("Windows minimized to the taskbar");
    case WindowPlacement::end:
        return Settings::tr("Minimized windows, listed last");
    case WindowPlacement::hide:
        return Settings::tr("Not listed in the switcher");
    }
    return {};
}

QString WindowsPane::hiddenAppsDetail(WindowPlacement value) {
    // The desktop has no hide command of its own; apps are hidden from the
    // switcher or its status menu.
    switch (value) {
    case WindowPlacement::show:
        return Settings::tr("Apps you hid from the switcher");
    case WindowPlacement::end:
        return Settings::tr("Apps you hid from the switcher, listed last");
    case WindowPlacement::hide:
        return Settings::tr("Not listed in the switcher");
    }
    return {};
}

QString WindowsPane::screenDetail(ScreenChoice value) {
    switch (value) {
    case ScreenChoice::pointer:
        return Settings::tr("The display with the pointer");
    case ScreenChoice::activeWindow:
        return Settings::tr("The display with the window you're in");
    case ScreenChoice::menuBar:
        return Settings::tr("The primary display");
    }
    return {};
}

// Anything but `all` gets the second sentence, so a third filter would need a case of its own here
// and in the short label made in the constructor.
QString WindowsPane::screenFilterDetail(ScreenFilter value) {
    return value == ScreenFilter::all ? Settings::tr("Windows from every display")
                                      : Settings::tr("Only windows on the display where the switcher opens");
}

// The same ExtraItems values read differently for tabs and for quit apps: with `search`, tabs
// simply appear, while a quit app is reopened when selected.
QString WindowsPane::tabsDetail(ExtraItems value) {
    switch (value) {
    case ExtraItems::off:
        return Settings::tr("Not shown");
    case ExtraItems::search:
        return Settings::tr("Tabs appear when you search in the switcher");
    case ExtraItems::cards:
        return Settings::tr("Each tab appears as its own card");
    }
    return {};
}

QString WindowsPane::recentAppsDetail(ExtraItems value) {
    switch (value) {
    case ExtraItems::off:
        return Settings::tr("Not shown");
    case ExtraItems::search:
        return Settings::tr("They appear when you search; select one to reopen it");
    case ExtraItems::cards:
        return Settings::tr("Each appears as a card; select one to reopen it");
    }
    return {};
}

QString WindowsPane::privateWindowsDetail(PrivateWindows value) {
    switch (value) {
    case PrivateWindows::show:
        return Settings::tr("Shown with a preview, like any window");
    case PrivateWindows::conceal:
        return Settings::tr("Listed by name only: no preview, tabs not read");
    case PrivateWindows::hide:
        return Settings::tr("Not listed in the switcher");
    }
    return {};
}

namespace {

// Short label for the value itself, shared by both ExtraItems pickers; the longer sentence comes
// from tabsDetail() or recentAppsDetail().
QString extraLabel(const ExtraItems& e) {
    switch (e) {
    case ExtraItems::off:
        return Settings::tr("Off");
    case ExtraItems::search:
        return Settings::tr("Search");
    case ExtraItems::cards:
        return Settings::tr("Cards");
    }
    return {};
}

} // namespace

// prefs and access are used by the row closures and signal handlers for as long as the pane lives,
// so both must outlive it. An empty openPermissions is allowed.
WindowsPane::WindowsPane(Preferences& prefs, AccessStatus& access, std::function<void()> openPermissions,
                         const PaneServices& services, QWidget* parent)
    : QWidget(parent), prefs_(prefs), access_(access), openPermissions_(std::move(openPermissions)),
      later_(this, [this] { refresh(); }) {
    // The row closures outlive this constructor, so they copy this pointer and must not capture
    // locals by reference.
    Preferences* p = &prefs_;
    auto* content = new QWidget;
    auto* stack = sectionColumn(content);

    // The box keeps its place at the top of the column while its content comes and goes;
    // refreshNotice() hides it, with its 22 px margin, when there is nothing to say.
    noticeBox_ = new QWidget;
    auto* noticeLayout = new QVBoxLayout(noticeBox_);
    noticeLayout->setContentsMargins(0, 22, 0, 0);
    stack->addWidget(noticeBox_);

    // Order of the choices in the pickers for full-screen windows, minimized windows and hidden
    // apps.
    const std::vector<WindowPlacement> placements{WindowPlacement::show, WindowPlacement::end,
                                                  WindowPlacement::hide};
    // A picker whose detail line follows its value.
    auto picker = [&]<class E>(const QString& title, const QString& icon, QColor tint,
                               E (Preferences::*get)() const, void (Preferences::*set)(E),
                               std::vector<E> options, std::function<QString(const E&)> label,
                               std::function<QString(E)> detail) {
        // The detail for the current value is only the first subtitle; later ones come from the
        // closure below.
        auto* row =
            PickerRow::make<E>(title, detail((p->*get)()), icon, tint,
                               {[p, get] { return (p->*get)(); }, [p, set](const E& v) { (p->*set)(v); }},
                               std::move(options), std::move(label));
        // Filed under the translated title, so picker() has to be asked with the translated text,
        // and two pickers with one title would leave only the later one reachable.
        pickers_[title] = row;
        // The sentence depends on the value, so it is set again along with the row: when the order
        // goes from recent to created, it becomes "The newest window first".
        details_.push_back([row, p, get, detail] {
            row->refresh();
            row->text()->setSubtitle(detail((p->*get)()));
        });
        return row;
    };
    auto toggle = [&](const QString& title, const QString& detail, const QString& icon, QColor tint,
                      bool (Preferences::*get)() const, void (Preferences::*set)(bool)) {
        auto* row =
            new ToggleRow(title, detail, icon, tint,
                          {[p, get] { return (p->*get)(); }, [p, set](const bool& v) { (p->*set)(v); }});
        toggles_[title] = row;
        // A toggle's detail is the same for on and off, so its closure refreshes only the row.
        details_.push_back([row] { row->refresh(); });
        return row;
    };
    // Rows appear in list order, and since a braced list is evaluated left to right, their
    // closures land in details_ in the same order.
    auto section = [&](const QString& title, std::initializer_list<QWidget*> rows,
                       std::optional<QString> footer = std::nullopt) {
        // The section draws the card around its rows.
        stack->addWidget(new SettingsSection({title, footer, false, nullptr, std::nullopt}, rowStack(rows)));
    };

    // The std::function types are written out because template deduction does not convert a plain
    // function or a lambda to them, and the call would not compile.
    section(Settings::tr("Order"),
            {picker(Settings::tr("Window order"), "arrow.up.arrow.down", Tint::indigo(),
                    &Preferences::windowOrder, &Preferences::setWindowOrder,
                    std::vector<WindowOrder>{WindowOrder::recent, WindowOrder::created,
                                             WindowOrder::alphabetical, WindowOrder::desktop},
                    enumTitles<WindowOrder>(), std::function<QString(WindowOrder)>(orderDetail))});
    section(
        Settings::tr("Show"),
        {toggle(Settings::tr("Other desktops"), Settings::tr("Include windows from all your desktops"),
                "rectangle.on.rectangle", Tint::blue(), &Preferences::allSpaces, &Preferences::setAllSpaces),
         picker(Settings::tr("Full-screen windows"), "arrow.up.left.and.arrow.down.right", Tint::green(),
                &Preferences::fullScreenWindows, &Preferences::setFullScreenWindows, placements,
                enumTitles<WindowPlacement>(), std::function<QString(WindowPlacement)>(fullScreenDetail)),
         picker(Settings::tr("Minimized windows"), "minus.rectangle.fill", Tint::orange(),
                &Preferences::minimizedWindows, &Preferences::setMinimizedWindows, placements,
                enumTitles<WindowPlacement>(), std::function<QString(WindowPlacement)>(minimizedDetail)),
         picker(Settings::tr("Hidden apps"), "eye.slash.fill", Tint::grey(), &Preferences::hiddenWindows,
                &Preferences::setHiddenWindows, placements, enumTitles<WindowPlacement>(),
                std::function<QString(WindowPlacement)>(hiddenAppsDetail)),
         toggle(
             Settings::tr("Apps with no open windows"),
             Settings::tr("Running apps like a file manager with its windows closed; selecting one opens a "
                          "new window"),
             "app.dashed", Tint::cyan(), &Preferences::windowlessApps, &Preferences::setWindowlessApps)});
    section(Settings::tr("Displays"),
            {picker(Settings::tr("Switcher opens on"), "macwindow.on.rectangle", Tint::blue(),
                    &Preferences::screenChoice, &Preferences::setScreenChoice,
                    std::vector<ScreenChoice>{ScreenChoice::pointer, ScreenChoice::activeWindow,
                                              ScreenChoice::menuBar},
                    enumTitles<ScreenChoice>(), std::function<QString(ScreenChoice)>(screenDetail)),
             picker(Settings::tr("Show windows from"), "display.2", Tint::purple(),
                    &Preferences::screenFilter, &Preferences::setScreenFilter,
                    std::vector<ScreenFilter>{ScreenFilter::all, ScreenFilter::mouse},
                    std::function<QString(const ScreenFilter&)>([](const ScreenFilter& f) {
                        // screenFilterDetail() says in the line below which display "This one" is.
                        return f == ScreenFilter::all ? Settings::tr("All") : Settings::tr("This one");
                    }),
                    std::function<QString(ScreenFilter)>(screenFilterDetail))});
    const std::vector<ExtraItems> extras{ExtraItems::off, ExtraItems::search, ExtraItems::cards};
    // The two hours in the footer are plain text, not read from a setting, so the sentence has to
    // be changed by hand if that time does.
    section(Settings::tr("Also in the switcher"),
            {picker(Settings::tr("Browser tabs"), "globe", Tint::blue(), &Preferences::tabs,
                    &Preferences::setTabs, extras, std::function<QString(const ExtraItems&)>(extraLabel),
                    std::function<QString(ExtraItems)>(tabsDetail)),
             picker(Settings::tr("Recently quit apps"), "clock.arrow.circlepath", Tint::green(),
                    &Preferences::recentApps, &Preferences::setRecentApps, extras,
                    std::function<QString(const ExtraItems&)>(extraLabel),
                    std::function<QString(ExtraItems)>(recentAppsDetail))},
            Settings::tr(
                "Tabs work with browsers and terminals that show their tabs to assistive technology, such as "
                "Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours."));
    section(Settings::tr("Private browsing"),
            {picker(Settings::tr("Incognito and private windows"), "eyeglasses", Tint::indigo(),
                    &Preferences::privateWindows, &Preferences::setPrivateWindows,
                    std::vector<PrivateWindows>{PrivateWindows::show, PrivateWindows::conceal,
                                                PrivateWindows::hide},
                    std::function<QString(const PrivateWindows&)>([](const PrivateWindows& v) {
                        switch (v) {
                        case PrivateWindows::show:
                            return Settings::tr("Show");
                        case PrivateWindows::conceal:
                            return Settings::tr("Name only");
                        case PrivateWindows::hide:
                            return Settings::tr("Hide");
                        }
                        // Not empty braces, because a lambda without a declared return type cannot
                        // deduce one from them.
                        return QString();
                    }),
                    std::function<QString(PrivateWindows)>(privateWindowsDetail))});
    // Has no closure in details_, so refresh() calls it by name.
    exceptions_ = new HiddenAppsSection(prefs_, services);
    stack->addWidget(exceptions_);
    // Takes up the spare height, so the sections stay together at the top.
    stack->addStretch(1);

    fillWithPage(this, SettingsPane::windows, content);
    connect(&prefs_, &Preferences::objectWillChange, this, [this] { later_.request(); });
    connect(&access_, &AccessStatus::canFocusChanged, this, [this] { refreshNotice(); });
    connect(&access_, &AccessStatus::canCaptureChanged, this, [this] { refreshNotice(); });
    // The signals report only changes, so the first state has to be read here.
    refreshNotice();
}

// Null for a title that no picker has, toggles included, as those are kept in a map of their own.
PickerRow* WindowsPane::picker(const QString& title) const {
    auto it = pickers_.find(title);
    return it == pickers_.end() ? nullptr : it->second;
}

ToggleRow* WindowsPane::toggle(const QString& title) const {
    auto it = toggles_.find(title);
    return it == toggles_.end() ? nullptr : it->second;
}

// Rereads every row whichever setting changed, since the signal handler passes on no hint of it.
void WindowsPane::refresh() {
    for (const auto& d : details_)
        d();
    exceptions_->refresh();
}

void WindowsPane::refreshNotice() {
    // 0 is no focus access, 1 is focus without capture, 2 is both. One notice shows at a time and
    // focus comes first: with both missing the state is 0, granting capture alone keeps it 0, and
    // granting focus then moves it to 2.
    const int state = !access_.canFocus() ? 0 : !access_.canCapture() ? 1 : 2;
    if (state == noticeState_)
        return;
    noticeState_ = state;
    if (notice_) {
        // The button was handed to this callout, so its pointer is cleared as well; in state 2
        // both stay null.
        delete notice_;
        notice_ = nullptr;
        noticeButton_ = nullptr;
    }
    // Done before the early return, as state 2 must also hide the box.
    noticeBox_->setVisible(state != 2);
    if (state == 2)
        return;
    noticeButton_ = new PaneButton(PaneButton::Kind::bordered, Settings::tr("Open Access & Privacy"));
    connect(noticeButton_, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function would throw, so without one the button does nothing.
        if (openPermissions_)
            openPermissions_();
    });
    notice_ =
        state == 0
            ? new Callout(
                  QStringLiteral("exclamationmark.triangle.fill"), Tint::orange(),
                  Settings::tr("Brisquander needs Accessibility to switch to the exact window you pick."),
                  noticeButton_)
            : new Callout(QStringLiteral("photo.on.rectangle.angled"), Tint::blue(),
                          Settings::tr("Windows show as app icons until Screen Recording is on."),
                          noticeButton_);
    // Adding it to the layout makes noticeBox_ its parent, which then owns it.
    noticeBox_->layout()->addWidget(notice_);
}

} // namespace bq
