/*
 * Shows the app exceptions as rows and offers ways to add more, with the preferences as the single
 * source of truth. Clicks on a row, the menu, the empty state's button or the chooser only write
 * to the preferences; the widgets catch up when refresh() is called. That call compares the merged
 * list with the one last shown and either corrects the rows in place or rebuilds them all. The
 * catalog supplies names, suggestions and running apps from desktop entries and the workspace, and
 * keeps no results between calls.
 */
#include "settings/AppExceptionsSection.h"
#include "settings/AppIcons.h"
#include "settings/SettingsText.h"

#include "cards/Symbols.h"
#include "platform/AppIdentity.h"
#include "platform/Workspace.h"
#include "preferences/Preferences.h"
#include "settings/PaneServices.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"

#include <QCollator>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <set>

namespace bq {

// The order here is the order of the menu and of the empty state's search. Membership also decides
// the first rule of an app picked in the chooser: keys if listed here, hide otherwise.
const QStringList& keyHungryApps() {
    static const QStringList ids{
        QStringLiteral("virtualbox"),
        QStringLiteral("virt-manager"),
        QStringLiteral("org.gnome.Boxes"),
        QStringLiteral("vmware-workstation"),
        QStringLiteral("vmware-player"),
        QStringLiteral("org.remmina.Remmina"),
        QStringLiteral("org.kde.krdc"),
        QStringLiteral("org.gnome.Connections"),
        QStringLiteral("com.teamviewer.TeamViewer"),
        QStringLiteral("anydesk"),
        QStringLiteral("realvnc-vncviewer"),
        QStringLiteral("vncviewer"),
        QStringLiteral("org.freerdp.FreeRDP"),
        QStringLiteral("parsecd"),
        QStringLiteral("com.moonlight_stream.Moonlight"),
        QStringLiteral("spicy"),
    };
    return ids;
}

namespace {

// A picture of fixed size: an app icon.
class IconView : public QWidget {
public:
    IconView(QImage image, int size, QWidget* parent = nullptr) : QWidget(parent), image_(std::move(image)) {
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The image is drawn one unit past each edge, so a 24-unit widget paints into a 26-unit
        // square and the outermost rim is clipped away.
        p.drawImage(QRectF(-1, -1, width() + 2, height() + 2), image_);
    }

private:
    QImage image_;
};

class SymbolView : public QWidget {
public:
    SymbolView(QString symbol, double size, QWidget* parent = nullptr)
        : QWidget(parent), symbol_(std::move(symbol)), size_(size) {
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The tint is looked up at every paint, so it follows a change between light and dark
        // without any stored colour.
        Symbols::draw(p, symbol_, QRectF(rect()), size_,
                      SettingsPalette::tertiary(SettingsPalette::isDark(this)), true);
    }

private:
    QString symbol_;
    double size_;
};

// The position in this list is the segment index in each row. Labels, selection and the click
// handler all go through it, so reordering it keeps them in step.
const std::vector<AppRule>& allRules() {
    static const std::vector<AppRule> rules{AppRule::hide, AppRule::keys, AppRule::both};
    return rules;
}

} // namespace

// Keeps a reference to the services, which must therefore outlive the catalog. An empty directory
// list means the XDG application directories.
AppCatalog::AppCatalog(const PaneServices& services)
    : services_(services), dirs_(services.applicationDirs.isEmpty() ? DesktopEntryIndex::xdgApplicationDirs()
                                                                    : services.applicationDirs) {}

QString AppCatalog::appName(const QString& appID) const {
    // Read fresh each time: programs come and go while the pane shows.
    DesktopEntryIndex index(dirs_, services_.readEntry);
    // An entry without a name counts like a missing one, so the row still has some text to show.
    if (std::optional<DesktopEntry> e = index.byId(appID); e && !e->name.isEmpty())
        return e->name;
    return appID;
}

bool AppCatalog::installed(const QString& appID) const {
    DesktopEntryIndex index(dirs_, services_.readEntry);
    return index.byId(appID).has_value();
}

QStringList AppCatalog::suggestions(const QStringList& exceptions) const {
    // One index serves the whole loop, instead of one per id as calling installed() would build.
    DesktopEntryIndex index(dirs_, services_.readEntry);
    QStringList out;
    for (const QString& id : keyHungryApps())
        if (!exceptions.contains(id) && index.byId(id))
            out << id;
    return out;
}

// Takes the first installed candidate in table order. With only the system's screen-sharing client
// installed the result is nullopt, although suggestions() still lists it for the menu.
std::optional<QString> AppCatalog::suggestion(const QStringList& exceptions) const {
    for (const QString& id : suggestions(exceptions))
        if (id != systemScreenSharing)
            return id;
    return std::nullopt;
}

QStringList AppCatalog::runningApps(const QStringList& exceptions) const {
    // Without a workspace there is nothing to ask, and the menu simply gets no running apps.
    if (!services_.workspace)
        return {};
    const int32_t own = services_.workspace->ownPID();
    QStringList ids;
    for (const RunningApp& app : services_.workspace->runningApplications()) {
        // This program is recognised by its main pid or by its pid among an app's processes, so it
        // cannot be offered for its own exceptions.
        if (app.activationPolicy != ActivationPolicy::regular || app.pid == own ||
            std::find(app.processes.begin(), app.processes.end(), own) != app.processes.end())
            continue;
        // An app without a desktop id could not be stored in the lists. Several running entries
        // with the same id collapse into the first one.
        if (app.desktopID.isEmpty() || exceptions.contains(app.desktopID) || ids.contains(app.desktopID))
            continue;
        ids << app.desktopID;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names are looked up once per app before sorting, because appName() builds a fresh index on
    // each call and a comparison would repeat that many times.
    std::vector<std::pair<QString, QString>> named;
    for (const QString& id : ids)
        named.emplace_back(appName(id), id);
    // Compares names by locale and without regard to case. Apps with equal names keep the order in
    // which the workspace reported them.
    std::stable_sort(named.begin(), named.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    QStringList out;
    for (const auto& n : named)
        out << n.second;
    return out;
}

std::vector<std::pair<QString, AppRule>> AppCatalog::chosen(const QStringList& desktopFiles,
                                                            const QStringList& exceptions) const {
    std::vector<std::pair<QString, AppRule>> out;
    // Starts with the listed apps and grows with each accepted one. Picking two files that both
    // carry the id "spicy" gives one result, with the rule keys.
    QStringList taken = exceptions;
    for (const QString& path : desktopFiles) {
        // Only the entry's id is used; nothing in the file is run.
        const std::optional<DesktopEntry> entry = services_.readEntry(path);
        if (!entry || entry->id.isEmpty() || taken.contains(entry->id))
            continue;
        taken << entry->id;
        out.emplace_back(entry->id, keyHungryApps().contains(entry->id) ? AppRule::keys : AppRule::hide);
    }
    return out;
}

// ---------------------------------------------------------------------------

AppRuleRow::AppRuleRow(const QString& appID, const QString& name, Binding<AppRule> rule,
                       std::function<void()> remove, QWidget* parent)
    : QWidget(parent), appID_(appID), rule_(std::move(rule)) {
    setMinimumHeight(52);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(12);
    // Two pixels per unit for the 26-unit square that IconView paints into, so 52 in all.
    const int px = 26 * 2;
    auto* icon = new IconView(appIcon(appID, px), 24, this);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto* text = new QVBoxLayout;
    text->setContentsMargins(0, 8, 0, 8);
    text->setSpacing(1);
    auto* title = new QLabel(name, this);
    // Names come from desktop entries, so they are shown literally and never read as rich text.
    title->setTextFormat(Qt::PlainText);
    title->setFont(SettingsPalette::titleFont());
    detail_ = new QLabel(this);
    detail_->setTextFormat(Qt::PlainText);
    detail_->setFont(SettingsPalette::detailFont());
    detail_->setForegroundRole(SettingsPalette::secondaryRole);
    detail_->setWordWrap(true);
    text->addStretch(1);
    text->addWidget(title);
    text->addWidget(detail_);
    text->addStretch(1);
    row->addLayout(text, 1);
    QStringList labels;
    // Qualified, because the local label named title hides the function here.
    for (AppRule r : allRules())
        labels << bq::title(r);
    segments_ = new SegmentedControl(labels, this);
    segments_->setAccessibleName(name);
    row->addWidget(segments_, 0, Qt::AlignVCenter);
    remove_ =
        new PaneButton(PaneButton::Kind::borderless, QString(), QStringLiteral("minus.circle.fill"), this);
    remove_->setSymbolSize(15);
    remove_->setTint(grey(0.56));
    remove_->setToolTip(Settings::tr("Remove the exception"));
    remove_->setAccessibleName(Settings::tr("Remove the exception"));
    row->addWidget(remove_, 0, Qt::AlignVCenter);
    // The row starts from the stored rule, not from a default; the selection is set before
    // onSelect is connected.
    const AppRule current = rule_.get();
    segments_->setSelected(
        int(std::find(allRules().begin(), allRules().end(), current) - allRules().begin()));
    detail_->setText(detail(current));
    // Updates the detail text itself, because refresh() skips a row whose segment already matches
    // the stored rule. Leaving it to refresh() would keep the old sentence after a click.
    segments_->onSelect = [this](int i) {
        if (i < 0 || size_t(i) >= allRules().size())
            return;
        const AppRule r = allRules()[size_t(i)];
        detail_->setText(detail(r));
        // Choosing the rule that is already stored writes nothing.
        if (rule_.get() != r)
            rule_.set(r);
    };
    // The callback is moved into the connection, which lives as long as the button and this row.
    connect(remove_, &QAbstractButton::clicked, this, [remove = std::move(remove)] { remove(); });
}

// ---------------------------------------------------------------------------

HiddenAppsSection::HiddenAppsSection(Preferences& prefs, const PaneServices& services, QWidget* parent)
    : QWidget(parent), prefs_(prefs), catalog_(services) {
    add_ = new PaneButton(PaneButton::Kind::borderless, Settings::tr("Add App"), QStringLiteral("plus"));
    add_->setFont(SettingsPalette::font(12));
    connect(add_, &QAbstractButton::clicked, this, [this] {
        // Built at the moment of the click, so it reflects the current lists and the apps running
        // now.
        QMenu* menu = buildMenu();
        menu->popup(add_->mapToGlobal(QPoint(0, add_->height())));
    });
    auto* cardContent = new QWidget;
    // This layout stays for the life of the section; rebuild() only exchanges what is in it.
    card_ = new QVBoxLayout(cardContent);
    card_->setContentsMargins(0, 0, 0, 0);
    card_->setSpacing(0);
    auto* section = new SettingsSection(
        {Settings::tr("App exceptions"),
         Settings::tr(
             "Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it's "
             "active, which is handy for virtual machines, remote desktops and games."),
         false, add_, std::nullopt},
        cardContent, this);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(section);
    refresh();
}

// Keeps the rows while the same apps stand in the same order. With a and b both hidden, changing a
// to both leaves the list at a, b and only corrects a segment. Changing a to keys gives b, a, so
// the rows are rebuilt in the new order.
void HiddenAppsSection::refresh() {
    const QStringList list = exceptionList(prefs_.excludedApps(), prefs_.passthroughApps());
    // Without built_, a first call with no exceptions would find its list equal to the initial
    // empty one and never create the empty state.
    if (built_ && list == shown_) {
        for (AppRuleRow* row : rows_) {
            const AppRule r = appRule(prefs_, row->appID());
            const int i = int(std::find(allRules().begin(), allRules().end(), r) - allRules().begin());
            if (row->segments()->selected() != i) {
                row->segments()->setSelected(i);
                row->detailLabel()->setText(detail(r));
            }
        }
        return;
    }
    rebuild(list);
}

// Replaces everything in the card. Old widgets go through deleteLater(), so one whose own click
// led here stays alive until control is back in the event loop.
void HiddenAppsSection::rebuild(const QStringList& list) {
    built_ = true;
    shown_ = list;
    for (AppRuleRow* r : rows_)
        r->deleteLater();
    for (QWidget* d : dividers_)
        d->deleteLater();
    rows_.clear();
    dividers_.clear();
    // The message and the button are children of the empty state and go with it, so their pointers
    // must be cleared at the same time.
    if (empty_) {
        empty_->deleteLater();
        empty_ = nullptr;
        emptyMessage_ = nullptr;
        passKeys_ = nullptr;
    }
    // Deletes only the layout items; the widgets they pointed to were scheduled for deletion
    // above.
    while (card_->count())
        delete card_->takeAt(0);
    if (list.isEmpty()) {
        empty_ = new QWidget;
        empty_->setMinimumHeight(46);
        auto* row = new QHBoxLayout(empty_);
        row->setContentsMargins(14, 0, 14, 0);
        row->setSpacing(12);
        row->addWidget(new SymbolView(QStringLiteral("hand.raised"), 18, empty_));
        // The suggestion decides both the sentence and whether a Pass Keys button exists, so
        // passKeysButton() is null when nothing is suggested.
        const std::optional<QString> suggested = catalog_.suggestion(list);
        emptyMessage_ = new QLabel(
            suggested ? Settings::tr("No exceptions yet. %1 may need your shortcuts for itself.")
                            .arg(catalog_.appName(*suggested))
                      : Settings::tr("No exceptions yet. Add an app to hide it or pass it your shortcuts."),
            empty_);
        emptyMessage_->setTextFormat(Qt::PlainText);
        emptyMessage_->setWordWrap(true);
        emptyMessage_->setFont(SettingsPalette::detailFont());
        emptyMessage_->setForegroundRole(SettingsPalette::secondaryRole);
        row->addWidget(emptyMessage_, 1);
        if (suggested) {
            passKeys_ =
                new PaneButton(PaneButton::Kind::bordered, Settings::tr("Pass Keys"), QString(), empty_);
            // Copied so that the click handler owns the id after this function has returned.
            const QString id = *suggested;
            connect(passKeys_, &QAbstractButton::clicked, this,
                    [this, id] { setAppRule(prefs_, id, AppRule::keys); });
            row->addWidget(passKeys_);
        }
        card_->addWidget(empty_);
        return;
    }
    for (const QString& id : list) {
        // Dividers go only between rows: three apps get two of them.
        if (!rows_.empty()) {
            auto* d = new RowDivider(true);
            dividers_.push_back(d);
            card_->addWidget(d);
        }
        // The row's callbacks capture the preferences and the id, not the section. Each read asks
        // for the stored rule anew, and the preferences must outlive the rows.
        Preferences* p = &prefs_;
        auto* row = new AppRuleRow(
            id, catalog_.appName(id),
            {[p, id] { return appRule(*p, id); }, [p, id](const AppRule& r) { setAppRule(*p, id, r); }},
            [p, id] { removeAppException(*p, id); });
        rows_.push_back(row);
        card_->addWidget(row);
    }
}

// The section owns the menu, and a returned pointer is valid only until the next call, which
// deletes it.
QMenu* HiddenAppsSection::buildMenu() {
    delete menu_;
    menu_ = new QMenu(this);
    const QStringList list = exceptionList(prefs_.excludedApps(), prefs_.passthroughApps());
    const QStringList suggested = catalog_.suggestions(list);
    // This heading appears only with entries below it, while the running apps' heading is added in
    // any case. Picks from this group get keys, picks from the running apps get hide.
    if (!suggested.isEmpty()) {
        menu_->addSection(Settings::tr("Often need the keys"));
        for (const QString& id : suggested)
            menu_->addAction(catalog_.appName(id), this,
                             [this, id] { setAppRule(prefs_, id, AppRule::keys); });
    }
    menu_->addSection(Settings::tr("Running apps"));
    for (const QString& id : catalog_.runningApps(list))
        menu_->addAction(catalog_.appName(id), this, [this, id] { setAppRule(prefs_, id, AppRule::hide); });
    menu_->addSeparator();
    menu_->addAction(Settings::tr("Choose from Applications…"), this, [this] { choose(); });
    return menu_;
}

void HiddenAppsSection::choose() {
    const PaneServices& services = catalog_.services();
    QStringList files;
    // A supplied chooser replaces the file dialog entirely; its paths then take the same route as
    // the dialog's.
    if (services.chooseApplications) {
        files = services.chooseApplications();
    } else {
        QString start;
        // Opens in the first application directory that exists. If none does, the start stays
        // empty and Qt picks the folder.
        for (const QString& dir : catalog_.applicationDirs())
            if (QDir(dir).exists()) {
                start = dir;
                break;
            }
        QFileDialog dialog(window(), Settings::tr("Choose from Applications…"), start,
                           Settings::tr("Applications (*.desktop)"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setLabelText(QFileDialog::Accept, Settings::tr("Add"));
        if (dialog.exec() == QDialog::Accepted)
            files = dialog.selectedFiles();
    }
    // Read only after the chooser has closed, since the lists may have changed while it was open.
    // A cancelled dialog leaves no files, so nothing is written.
    const QStringList list = exceptionList(prefs_.excludedApps(), prefs_.passthroughApps());
    for (const auto& [id, rule] : catalog_.chosen(files, list))
        setAppRule(prefs_, id, rule);
}

} // namespace bq
