/*
 * Builds a settings page from titled sections of rows and keeps its controls in step with stored
 * state. Preferences, the login item and the language override are each written by their own
 * handler, and refresh() then brings the rows up to date. The page holds references to its
 * preferences and services, so both must outlive it. The launch language has to be read before the
 * first language choice is stored, because the restart row appears by comparing the two.
 */
#include "settings/GeneralPane.h"
#include "settings/AppIcons.h"
#include "settings/SettingsText.h"

#include "platform/Dispatch.h"
#include "platform/LoginItem.h"
#include "platform/NotificationCenter.h"
#include "preferences/L10n.h"
#include "preferences/Preferences.h"
#include "settings/PaneServices.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsRows.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace bq {

namespace {

// Draws the application icon at a fixed 64 by 64. The image is asked for at 128 and scaled down
// into the widget's rectangle, which leaves detail for a screen with two pixels per point.
class IconPicture : public QWidget {
public:
    explicit IconPicture(QWidget* parent = nullptr) : QWidget(parent) { setFixedSize(64, 64); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), appIcon(QString(), 128));
    }
};

// Wraps rows in a section; a nullopt title gives a section without a heading, as the reset row
// uses. The result has no parent yet, so the caller must put it in a layout that takes it over.
QWidget* titledSection(const std::optional<QString>& title, std::initializer_list<QWidget*> rows) {
    return new SettingsSection({title, std::nullopt, false, nullptr, std::nullopt}, rowStack(rows));
}

} // namespace

// ---------------------------------------------------------------------------

UpdatesSection::UpdatesSection(QString version, const UpdateChecks& updates, QWidget* parent)
    : QWidget(parent), updates_(updates) {
    const QString versionTitle = Settings::tr("Version %1").arg(version);
    QWidget* rows;
    // In a build without update checks automatic_ and checkNow_ stay null, and only the version
    // row exists. Code using these pointers, including callers of the accessors, has to allow for
    // that.
    if (!updates.configured) {
        version_ = new SettingsRow(versionTitle, Settings::tr("This build doesn't check for updates."),
                                   QStringLiteral("arrow.triangle.2.circlepath"), Tint::purple(), nullptr);
        rows = rowStack({version_});
    } else {
        // The callbacks below keep this pointer to the caller's UpdateChecks, not a copy, so that
        // object must live as long as the section.
        const UpdateChecks* u = &updates_;
        automatic_ = new ToggleRow(Settings::tr("Check for updates automatically"),
                                   Settings::tr("You see what's new before anything installs"),
                                   QStringLiteral("arrow.triangle.2.circlepath"), Tint::purple(),
                                   {[u] { return u->checksAutomatically && u->checksAutomatically(); },
                                    [this, u](const bool& on) {
                                        // The setter is optional. The refresh afterwards makes the
                                        // toggle read the value back, so it follows what was
                                        // really stored and not what was clicked.
                                        if (u->setChecksAutomatically)
                                            u->setChecksAutomatically(on);
                                        refresh();
                                    }});
        checkNow_ = new PaneButton(PaneButton::Kind::bordered, Settings::tr("Check Now"));
        connect(checkNow_, &QAbstractButton::clicked, this, [u] {
            if (u->checkNow)
                u->checkNow();
        });
        version_ = new SettingsRow(versionTitle, std::nullopt, QStringLiteral("shippingbox.fill"),
                                   QColor(0xa2, 0x84, 0x5e), checkNow_);
        rows = rowStack({automatic_, version_});
        // The observer may be called after the section is gone; the QPointer is null by then and
        // the call does nothing.
        if (updates.observe)
            updates.observe(this, [self = QPointer<UpdatesSection>(this)] {
                if (self)
                    self->refresh();
            });
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(
        new SettingsSection({Settings::tr("Updates"), std::nullopt, false, nullptr, std::nullopt}, rows));
    // Gives the Check Now button its first enabled state, which nothing above has set.
    refresh();
}

void UpdatesSection::refresh() {
    if (automatic_)
        automatic_->refresh();
    // A missing canCheck counts as no, so the button stays disabled until the updater can say that
    // a check is possible.
    if (checkNow_)
        checkNow_->setEnabled(updates_.canCheck && updates_.canCheck());
}

// ---------------------------------------------------------------------------

QString GeneralPane::version() {
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral("dev") : v;
}

QString GeneralPane::languageSummary(const PaneServices& services) {
    const QString code = L10n::currentLanguage(services.languageDefaults());
    // English is the fallback: a code that matches no entry in the list reads "Currently English".
    QString name = QStringLiteral("English");
    for (const L10n::Language& l : L10n::languages())
        if (l.code == code)
            name = l.name;
    return Settings::tr("Currently %1").arg(name);
}

// The static is filled by the first call in the process, and later calls return that value
// whatever services they pass. A call made only after a new override was stored would take the new
// one for the launch language, and the restart row would not appear.
QString GeneralPane::launchLanguage(const PaneServices& services) {
    static const QString language = L10n::overrideLanguage(services.languageDefaults()).value_or(QString());
    return language;
}

GeneralPane::GeneralPane(Preferences& prefs, const PaneServices& services, QWidget* parent)
    : QWidget(parent), prefs_(prefs), services_(services), later_(this, [this] { refresh(); }) {
    Preferences* p = &prefs_;
    LoginItem* item = services_.loginItem;
    // The toggle reads this cached flag, not the login item. refresh() alone therefore does not
    // notice an autostart entry changed elsewhere; setLoginItem() is what asks again. Without a
    // login item the flag is false and the row is disabled.
    launchAtLogin_ = item && item->status() == LoginItem::Status::enabled;
    auto* content = new QWidget;
    auto* stack = sectionColumn(content);

    // Startup.
    login_ = new ToggleRow(Settings::tr("Open at login"), Settings::tr("Starts when you log in"),
                           QStringLiteral("power"), Tint::green(),
                           {[this] { return launchAtLogin_; }, [this](const bool& on) { setLoginItem(on); }});
    login_->setEnabled(item != nullptr);
    tray_ = new ToggleRow(
        Settings::tr("Icon in the tray"),
        Settings::tr("If it's hidden, open Brisquander again to get back here"),
        QStringLiteral("menubar.rectangle"), Tint::blue(),
        {[p] { return p->showMenuBarIcon(); }, [p](const bool& on) { p->setShowMenuBarIcon(on); }});
    stack->addWidget(titledSection(Settings::tr("Startup"), {login_, tray_}));

    // Language.
    language_ = new QComboBox;
    // Each item's data is the code to store, with an empty string for the system language. The
    // separator takes index 1, so the first listed language sits at index 2; look items up by
    // data, not by their place in the language list.
    language_->addItem(Settings::tr("System language"), QString());
    language_->insertSeparator(1);
    for (const L10n::Language& l : L10n::languages())
        language_->addItem(l.name, l.code);
    language_->setAccessibleName(Settings::tr("Language"));
    // A stored code the list lacks stays the choice (the picker then shows none).
    chosenLanguage_ = L10n::overrideLanguage(services_.languageDefaults()).value_or(QString());
    // Called only to fix the launch language now, before the picker can store another one.
    launchLanguage(services_);
    // An empty choice finds index 0, and a code the list lacks gives -1, which clears the
    // selection.
    language_->setCurrentIndex(language_->findData(chosenLanguage_));
    // activated is sent for a choice by the user and not for setCurrentIndex(), so filling the
    // picker never writes an override.
    connect(language_, &QComboBox::activated, this, [this](int i) { chooseLanguage(i); });
    auto* languageRow = new SettingsRow(Settings::tr("Language"), languageSummary(services_),
                                        QStringLiteral("globe"), Tint::blue(), language_);
    auto* restartButton = new PaneButton(PaneButton::Kind::prominent, Settings::tr("Restart Now"));
    connect(restartButton, &QAbstractButton::clicked, this, [this] {
        if (services_.relaunch)
            services_.relaunch();
    });
    restart_ =
        new SettingsRow(Settings::tr("Restart to apply"), Settings::tr("Brisquander reopens in a moment"),
                        QStringLiteral("arrow.clockwise"), Tint::orange(), restartButton);
    // This stack is put together by hand to keep hold of the divider: refresh() hides it along
    // with the restart row, or a stray line would remain under the language row.
    auto* languageBox = new QWidget;
    auto* languageStack = new QVBoxLayout(languageBox);
    languageStack->setContentsMargins(0, 0, 0, 0);
    languageStack->setSpacing(0);
    languageStack->addWidget(languageRow);
    restartDivider_ = new RowDivider(true);
    languageStack->addWidget(restartDivider_);
    languageStack->addWidget(restart_);
    stack->addWidget(
        new SettingsSection({std::nullopt, std::nullopt, false, nullptr, std::nullopt}, languageBox));

    updates_ = new UpdatesSection(version(), services_.updates);
    stack->addWidget(updates_);

    tour_ = new PaneButton(PaneButton::Kind::bordered, Settings::tr("Show Tour"));
    connect(tour_, &QAbstractButton::clicked, this, [this] { showTour(); });
    stack->addWidget(
        titledSection(Settings::tr("Getting started"),
                      {new SettingsRow(Settings::tr("Welcome tour"),
                                       Settings::tr("Set up permissions, try the switcher and pick a style"),
                                       QStringLiteral("hand.wave.fill"), Tint::indigo(), tour_)}));

    copy_ =
        new PaneButton(PaneButton::Kind::bordered, Settings::tr("Copy Path"), QStringLiteral("doc.on.doc"));
    connect(copy_, &QAbstractButton::clicked, this, [this] { copyPath(); });
    stack->addWidget(
        titledSection(Settings::tr("Command line"),
                      {new SettingsRow(Settings::tr("Command-line tool"),
                                       Settings::tr("Control Brisquander from a terminal or your scripts"),
                                       QStringLiteral("terminal.fill"), grey(0.3), copy_)}));

    reset_ = new PaneButton(PaneButton::Kind::bordered, Settings::tr("Reset…"));
    reset_->setDestructive(true);
    connect(reset_, &QAbstractButton::clicked, this, [this] { askReset(); });
    stack->addWidget(titledSection(
        std::nullopt,
        {new SettingsRow(Settings::tr("Reset all settings"),
                         Settings::tr("Restore shortcuts, appearance and window options to their defaults"),
                         QStringLiteral("arrow.counterclockwise"), Tint::red(), reset_)}));

    // Footer.
    auto* footer = new QWidget;
    auto* f = new QVBoxLayout(footer);
    f->setContentsMargins(0, 40, 0, 24);
    f->setSpacing(4);
    auto* icon = new IconPicture(footer);
    f->addWidget(icon, 0, Qt::AlignHCenter);
    f->addSpacing(4);
    auto* thanks = new QLabel(Settings::tr("Thank you for using Brisquander"), footer);
    thanks->setFont(SettingsPalette::font(13, QFont::Medium));
    f->addWidget(thanks, 0, Qt::AlignHCenter);
    auto* versionLine = new QLabel(Settings::tr("Version %1").arg(version()), footer);
    versionLine->setFont(SettingsPalette::font(11));
    versionLine->setForegroundRole(SettingsPalette::secondaryRole);
    f->addWidget(versionLine, 0, Qt::AlignHCenter);
    stack->addWidget(footer);
    // Takes up spare height, so that the sections stay together at the top of a tall window.
    stack->addStretch(1);

    fillWithPage(this, SettingsPane::general, content);
    // Preference changes go through later_ and not straight to refresh(). The direct call below
    // sets the first state, and must come last since refresh() uses the rows, buttons and updates
    // section made above.
    connect(&prefs_, &Preferences::objectWillChange, this, [this] { later_.request(); });
    refresh();
}

void GeneralPane::refresh() {
    login_->refresh();
    tray_->refresh();
    // Started with "de", choosing "fr" shows the restart row and its divider; going back to "de"
    // hides them again, as a restart would change nothing.
    const bool differs = chosenLanguage_ != launchLanguage(services_);
    restart_->setVisible(differs);
    restartDivider_->setVisible(differs);
    copy_->setLabel(copied_ ? Settings::tr("Copied") : Settings::tr("Copy Path"),
                    copied_ ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"));
    updates_->refresh();
}

void GeneralPane::setLoginItem(bool on) {
    if (LoginItem* item = services_.loginItem) {
        // Returns the status read after the attempt, not the attempt's own result, so a failed
        // call still reports what is in place. A failure is only logged.
        auto request = [item](bool enable) {
            const bool done = enable ? item->registerItem() : item->unregisterItem();
            if (!done)
                qWarning("Brisquander: login item change failed: the autostart entry could not be %s",
                         enable ? "written" : "removed");
            return item->status() == LoginItem::Status::enabled;
        };
        // For example, on is true but the entry cannot be written: the status gives false, which
        // differs from true, so request(false) runs once and its status is what the toggle shows.
        // There is no further retry.
        launchAtLogin_ = request(on);
        // A refused change puts the toggle back, which is itself a change:
        // the opposite request follows once, and the toggle stays.
        if (launchAtLogin_ != on)
            launchAtLogin_ = request(launchAtLogin_);
    }
    // The toggle shows what is on disk, whatever was asked.
    login_->refresh();
}

// Stores the choice at once; an empty code removes the override instead of storing an empty one.
// refresh() then decides whether a restart is needed.
void GeneralPane::chooseLanguage(int index) {
    const QString code = language_->itemData(index).toString();
    chosenLanguage_ = code;
    L10n::setOverrideLanguage(code.isEmpty() ? std::nullopt : std::optional<QString>(code),
                              services_.languageDefaults());
    refresh();
}

void GeneralPane::copyPath() {
    QString path =
        services_.executablePath ? services_.executablePath() : QCoreApplication::applicationFilePath();
    // Covers a lookup that exists but returns nothing, so the clipboard gets the application's own
    // path and not an empty text.
    if (path.isEmpty())
        path = QCoreApplication::applicationFilePath();
    QGuiApplication::clipboard()->setText(path);
    setCopied(true);
    // The label goes back after 1.6 seconds. The pane may have been closed by then, hence the
    // QPointer.
    Dispatch::afterDetached(1.6, [self = QPointer<GeneralPane>(this)] {
        if (self)
            self->setCopied(false);
    });
}

// The flag only takes effect through refresh(), which picks the button's text and symbol from it.
void GeneralPane::setCopied(bool on) {
    copied_ = on;
    refresh();
}

// Only announces the wish through the notification object; whoever listens opens the tour. Without
// that object the button does nothing.
void GeneralPane::showTour() {
    if (services_.notifications)
        emit services_.notifications->welcomeTourAsked();
}

void GeneralPane::askReset() {
    const QString title = Settings::tr("Reset all settings?");
    const QString message =
        Settings::tr("Your shortcuts, appearance and window options go back to their defaults.");
    const QString action = Settings::tr("Reset");
    bool go = false;
    // A supplied confirm callback replaces the message box completely, and its answer alone
    // decides.
    if (services_.confirm) {
        go = services_.confirm(title, message, action);
    } else {
        QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Cancel, window());
        QAbstractButton* reset = box.addButton(action, QMessageBox::DestructiveRole);
        // Cancel is the default button, so pressing Return does not reset anything.
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        // Only a click on the added button counts; Escape or closing the box leaves go false. The
        // comparison must happen while box exists, since it owns the button.
        go = box.clickedButton() == reset;
    }
    if (go)
        prefs_.resetToDefaults();
}

} // namespace bq
