/*
 * Builds the pane that shows the two access grants, the preview settings and the privacy
 * statements, and keeps them in step with the system and the preferences. The constructor creates
 * the rows once, and refresh() then rewrites just the parts that can change. Access changes
 * refresh at once, while preference changes go through later_, because their signal arrives before
 * the new value can be read. Clicks travel outward through the callbacks in PaneServices, which
 * the pane reaches by pointer, so the services must outlive it.
 */
#include "settings/PermissionsPane.h"
#include "settings/SettingsText.h"

#include "preferences/Preferences.h"
#include "settings/PaneServices.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsPane.h"
#include "settings/SettingsRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace bq {

namespace {

QString captureSubtitle(CapturePolicy policy) {
    // No desktop indicator shows on X11 when windows are captured.
    return policy == CapturePolicy::ahead
               ? Settings::tr("Also right after you leave an app, so previews are ready instantly.")
               : Settings::tr("Only while the switcher is open");
}

// Depends on the same policy as captureSubtitle(), so refresh() has to update both texts together
// or the pane would contradict itself.
QString idleDetail(CapturePolicy policy) {
    return policy == CapturePolicy::ahead
               ? Settings::tr("Uses almost no power; it only updates the preview of the app you just left.")
               : Settings::tr("Uses no power in the background; it only notices when you switch apps.");
}

// The argument tells whether update checking is configured in this build, not whether the user has
// switched automatic checks on.
QString onlineDetail(bool checksForUpdates) {
    return checksForUpdates
               ? Settings::tr(
                     "No analytics and no account; Brisquander goes online only to check for updates.")
               : Settings::tr("No analytics and no account; this build never goes online.");
}

// The line between the two permission rows, one pixel high.
class Hairline : public QWidget {
public:
    explicit Hairline(QWidget* parent = nullptr) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The line starts where the row's text does: 14 of margin, 28 of icon tile and 12 of
        // spacing make 54. Changing any of these in PermissionRow means changing this too.
        p.fillRect(QRect(54, 0, width() - 54, 1), SettingsPalette::hairline(SettingsPalette::isDark(this)));
    }
};

} // namespace

// The Allow button and the Allowed pill sit side by side in the layout, but setGranted() shows one
// at a time, so they appear to share a place.
PermissionRow::PermissionRow(const QString& symbol, QColor tint, const QString& title, const QString& detail,
                             bool required, std::function<void()> allow, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    row->addWidget(new AppIconTile(symbol, tint, 28, this), 0, Qt::AlignVCenter);
    auto* text = new QVBoxLayout;
    text->setSpacing(3);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(7);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setFont(SettingsPalette::font(13.5, QFont::DemiBold));
    titleLine->addWidget(titleLabel);
    titleLine->addWidget(new Pill(required ? Settings::tr("Required") : Settings::tr("Optional"),
                                  std::nullopt, grey(0.56), this));
    titleLine->addStretch(1);
    text->addLayout(titleLine);
    auto* detailLabel = new QLabel(detail, this);
    detailLabel->setFont(SettingsPalette::detailFont());
    detailLabel->setForegroundRole(SettingsPalette::secondaryRole);
    detailLabel->setWordWrap(true);
    text->addWidget(detailLabel);
    row->addLayout(text, 1);
    row->addSpacing(12);
    allow_ = new PaneButton(PaneButton::Kind::prominent, Settings::tr("Allow…"), QString(), this);
    // Without a tint the prominent button uses the accent colour, so the required permission
    // stands out from the optional one.
    if (!required)
        allow_->setTint(Tint::purple());
    // The callback is moved into the connection and may be empty, in which case a click does
    // nothing.
    connect(allow_, &QAbstractButton::clicked, this, [allow = std::move(allow)] {
        if (allow)
            allow();
    });
    pill_ = new Pill(Settings::tr("Allowed"), QStringLiteral("checkmark"), Tint::green(), this);
    row->addWidget(allow_, 0, Qt::AlignVCenter);
    row->addWidget(pill_, 0, Qt::AlignVCenter);
    // Hides the pill from the start, so both are never shown together before the first real status
    // arrives.
    setGranted(false);
}

// Only changes the display. The grant itself is read by the pane, which passes the result in here.
void PermissionRow::setGranted(bool granted) {
    granted_ = granted;
    allow_->setVisible(!granted);
    pill_->setVisible(granted);
}

PermissionsPane::PermissionsPane(Preferences& prefs, AccessStatus& access, const PaneServices& services,
                                 QWidget* parent)
    : QWidget(parent), prefs_(prefs), access_(access), later_(this, [this] { refresh(); }) {
    Preferences* p = &prefs_;
    const PaneServices* s = &services;
    auto* content = new QWidget;
    auto* stack = sectionColumn(content);

    // Turns a list of permissions into a click handler. startGuide is looked up at click time, not
    // now, so a callback filled in after the pane was built still works and a missing one is
    // ignored.
    auto guide = [s](std::vector<PermissionKind> kinds) {
        return [s, kinds] {
            if (s->startGuide)
                s->startGuide(kinds);
        };
    };
    // Each row passes its own permission first and the other one second, so the guide begins with
    // what the user clicked and can go on to the rest.
    accessibility_ = new PermissionRow(
        QStringLiteral("accessibility"), Tint::blue(), Settings::tr("Accessibility"),
        Settings::tr("Lets Brisquander switch to the exact window you pick and see browser tabs."), true,
        guide({PermissionKind::accessibility, PermissionKind::screenRecording}));
    screen_ = new PermissionRow(
        QStringLiteral("rectangle.dashed.badge.record"), Tint::purple(), Settings::tr("Screen Recording"),
        Settings::tr(
            "Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is "
            "recorded or saved."),
        false, guide({PermissionKind::screenRecording, PermissionKind::accessibility}));
    auto* accessBox = new QWidget;
    auto* accessStack = new QVBoxLayout(accessBox);
    accessStack->setContentsMargins(0, 0, 0, 0);
    accessStack->setSpacing(0);
    accessStack->addWidget(accessibility_);
    accessStack->addWidget(new Hairline);
    accessStack->addWidget(screen_);
    // The section is kept in a member because refresh() adds or removes its footer.
    accessSection_ =
        new SettingsSection({Settings::tr("Access"), std::nullopt, false, nullptr, std::nullopt}, accessBox);
    stack->addWidget(accessSection_);

    auto* hint = new QWidget;
    auto* hintRow = new QHBoxLayout(hint);
    hintRow->setContentsMargins(2, 9, 2, 0);
    hintRow->setSpacing(4);
    auto* hintText = new QLabel(Settings::tr("Allowed, but nothing changed?"), hint);
    hintText->setFont(SettingsPalette::font(12));
    hintText->setForegroundRole(SettingsPalette::secondaryRole);
    hintRow->addWidget(hintText);
    relaunch_ = new PaneButton(PaneButton::Kind::link, Settings::tr("Relaunch Brisquander"), QString(), hint);
    // As with the guide, the callback is checked when clicked, so the link does nothing if
    // relaunching isn't provided.
    connect(relaunch_, &QAbstractButton::clicked, this, [s] {
        if (s->relaunch)
            s->relaunch();
    });
    hintRow->addWidget(relaunch_);
    hintRow->addStretch(1);
    stack->addWidget(hint);
    // The whole line is kept, not just the link, so that the question and the link disappear
    // together.
    relaunchHint_ = hint;

    // The subtitle passed here is just the starting text. The picker doesn't derive it from the
    // choice, so refresh() sets it again after each change.
    capture_ = PickerRow::make<CapturePolicy>(
        Settings::tr("Update previews"), captureSubtitle(p->capturePolicy()),
        QStringLiteral("arrow.triangle.2.circlepath"), Tint::purple(),
        {[p] { return p->capturePolicy(); }, [p](const CapturePolicy& c) { p->setCapturePolicy(c); }},
        {CapturePolicy::whileOpen, CapturePolicy::ahead}, [](const CapturePolicy& c) {
            return c == CapturePolicy::ahead ? Settings::tr("In advance") : Settings::tr("When open");
        });
    live_ = new ToggleRow(Settings::tr("Live preview"),
                          Settings::tr("The selected window updates live, so you see video and typing"),
                          QStringLiteral("livephoto"), Tint::orange(),
                          {[p] { return p->livePreview(); }, [p](const bool& on) { p->setLivePreview(on); }});
    stack->addWidget(
        new SettingsSection({Settings::tr("Window previews"), std::nullopt, false, nullptr, std::nullopt},
                            rowStack({capture_, live_})));

    // This text is chosen once. refresh() leaves it alone, so a later change of updates.configured
    // wouldn't show in an open pane.
    online_ =
        new SettingsRow(Settings::tr("Stays on your computer"), onlineDetail(services.updates.configured),
                        QStringLiteral("network.slash"), Tint::green(), nullptr);
    // This row and the one about tab names hold fixed texts, so no member points to them; the idle
    // row has one because its detail follows the capture policy.
    auto* memory = new SettingsRow(Settings::tr("Previews stay in memory"),
                                   Settings::tr("Window previews are never saved to disk."),
                                   QStringLiteral("memorychip"), Tint::blue(), nullptr);
    idle_ = new SettingsRow(Settings::tr("Idle when closed"), idleDetail(p->capturePolicy()),
                            QStringLiteral("leaf.fill"), Tint::mint(), nullptr);
    auto* tabs = new SettingsRow(Settings::tr("Tab names only"),
                                 Settings::tr("Only the names of tabs are read, never what's on the page."),
                                 QStringLiteral("rectangle.topthird.inset.filled"), Tint::grey(), nullptr);
    stack->addWidget(
        new SettingsSection({Settings::tr("Your privacy"), std::nullopt, false, nullptr, std::nullopt},
                            rowStack({online_, memory, idle_, tabs})));
    stack->addStretch(1);

    fillWithPage(this, SettingsPane::permissions, content);
    // Refreshing directly here would read the old value. The request waits for the next turn, and
    // several changes in one turn lead to a single refresh.
    connect(&prefs_, &Preferences::objectWillChange, this, [this] { later_.request(); });
    // Both access signals run the full refresh, since the hint and the footer depend on the two
    // grants together and not just on the one that changed.
    connect(&access_, &AccessStatus::canFocusChanged, this, [this] { refresh(); });
    connect(&access_, &AccessStatus::canCaptureChanged, this, [this] { refresh(); });
    // Has to come last, because refresh() uses every row and section created above without
    // checking for null.
    refresh();
}

// Safe to repeat: it reads the current state and sets it on existing widgets, creating none.
void PermissionsPane::refresh() {
    accessibility_->setGranted(access_.canFocus());
    screen_->setGranted(access_.canCapture());
    // A desktop without grants (X11) has nothing to allow or relaunch for: say so instead.
    const bool everythingAllowed = access_.canFocus() && access_.canCapture();
    // The relaunch hint and the footer exclude each other. With focus allowed but capture not, the
    // first row shows its pill, the second its button, the hint stays and there is no footer; once
    // both are allowed, the hint goes and the footer appears.
    relaunchHint_->setVisible(!everythingAllowed);
    accessSection_->setFooter(everythingAllowed
                                  ? std::optional<QString>(Settings::tr(
                                        "This desktop asks for no permissions: every app may show window "
                                        "previews and bring windows forward."))
                                  : std::nullopt);
    // The picker reloads its selected value here, but its explanation is a separate text that has
    // to be set on its own.
    capture_->refresh();
    capture_->text()->setSubtitle(captureSubtitle(prefs_.capturePolicy()));
    live_->refresh();
    // Follows the same policy as the picker, so choosing the other preview mode also changes this
    // privacy statement.
    idle_->text()->setSubtitle(idleDetail(prefs_.capturePolicy()));
}

} // namespace bq
