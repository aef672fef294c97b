// The General and Access & Privacy panes on the sim: open at login through
// the login item (refused writes included), the tray toggle, the language
// override and its restart row, the copied path, reset only after a yes,
// both update branches, and the permission rows; plus their pictures.
#include "Pictures.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimLoginItem.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/L10n.h"
#include "preferences/Preferences.h"
#include "settings/GeneralPane.h"
#include "settings/PaneServices.h"
#include "settings/PermissionsPane.h"
#include "settings/SettingsMarks.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsPalette.h"
#include "settings/SettingsPane.h"
#include "settings/SettingsRows.h"
#include "settings/WindowsPane.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Everything the panes reach outside themselves is simulated or recorded here. A test changes a
// field such as answer or login.failWrites, drives the pane's widgets, and then reads the
// simulated objects to see what was written.
class GeneralPaneTest : public ::testing::Test {
protected:
    // The services hold plain pointers to members of this fixture, so a pane must not outlive it.
    // Panes made in a test body are locals and are gone before the fixture is.
    GeneralPaneTest() : scope(clock), prefs(defaults, trackpad) {
        services.loginItem = &login;
        services.notifications = &notices;
        services.defaults = &appDefaults;
        // A fixed path lets the clipboard test compare against an exact string wherever the test
        // program lies.
        services.executablePath = [] { return QStringLiteral("/opt/brisquander/bin/brisquander"); };
        // Stands in for the confirmation dialog. It notes title and action as one string, such as
        // "Reset all settings?/Reset", ignores the longer message, and returns answer without
        // waiting for anyone.
        services.confirm = [this](const QString& title, const QString&, const QString& action) {
            asked << title + "/" + action;
            return answer;
        };
    }
    // Builds a pane from the given arguments, shows it at a fixed size and settles it, so a test
    // starts with a pane whose queued work is done. The caller owns the result.
    template <class Pane, class... Args> std::unique_ptr<Pane> make(Args&&... args) {
        auto pane = std::make_unique<Pane>(std::forward<Args>(args)...);
        pane->resize(606, 900);
        pane->show();
        settle();
        return pane;
    }
    // The dispatch queue runs first because its work may change widgets; the layout and paint
    // events this posts are then handled in the same call.
    void settle() {
        clock.runPending();
        QApplication::processEvents();
    }
    // Writes the pane in dark and light, and checks what they show: the
    // dark one darker than the light one, and both with controls and text
    // drawn in the appearance's contrast (not a flat fill).
    static void picture(QWidget* pane, const QString& name) {
        // Index 0 holds the mean of the dark picture and index 1 that of the light one, whatever
        // order the loop takes.
        double meanGrey[2] = {0, 0};
        for (bool dark : {true, false}) {
            SettingsPalette::applyAppearance(pane, dark);
            auto* scroll = pane->findChild<QScrollArea*>();
            // A failed ASSERT returns from this helper, not from the test that called it, so the
            // remaining appearance and the final comparison are skipped.
            ASSERT_TRUE(scroll);
            QWidget* content = scroll->widget();
            // The content is stretched to its full preferred height, since the grab would
            // otherwise cut off what lies below the visible part of the scroll area.
            content->resize(scroll->viewport()->width(), content->sizeHint().height());
            QApplication::processEvents();
            const QImage shot = content->grab().toImage();
            ASSERT_TRUE(shot.save(pictureDir() + "/" + name + (dark ? "-dark.png" : "-light.png")));
            // One pixel near the top right corner serves as the background. Both the contrast
            // count and the dark or light check rest on it, so a control drawn there would upset
            // them.
            const int background = qGray(shot.pixel(shot.width() - 2, 2));
            long long sum = 0, contrasting = 0, samples = 0;
            // Every second pixel in both directions is enough and costs a quarter of the reads: an
            // image of 600 by 1000 gives 300 * 500 = 150000 samples.
            for (int y = 0; y < shot.height(); y += 2)
                for (int x = 0; x < shot.width(); x += 2) {
                    const int grey = qGray(shot.pixel(x, y));
                    sum += grey;
                    // The comparison adds 0 or 1. With a background of 30, a grey of 111 counts
                    // and 110 does not.
                    contrasting += std::abs(grey - background) > 80;
                    ++samples;
                }
            meanGrey[dark ? 0 : 1] = double(sum) / double(samples);
            EXPECT_GT(contrasting, 200) << name.toStdString() << (dark ? " dark" : " light")
                                        << ": nothing drawn in contrast to the background";
            EXPECT_EQ(background < 128, dark) << name.toStdString() << ": the background " << background;
        }
        // The means must differ by more than 60 grey levels: a dark mean of 40 needs a light mean
        // above 100.
        EXPECT_LT(meanGrey[0] + 60, meanGrey[1]) << name.toStdString() << ": dark is darker than light";
    }

    // Declared before scope, which is built on it, and ahead of the preferences and services, so
    // the virtual clock is in place when they are constructed and still there when they are
    // destroyed.
    VirtualDispatch clock;
    ScopedDispatch scope;
    // Backs the Preferences object. Its log lets a test count the writes of a single setting.
    sim::SimDefaults defaults;
    // A separate store, handed to the panes through the services. The language override lives here
    // and not among the preferences.
    sim::SimDefaults appDefaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs;
    sim::SimLoginItem login;
    NotificationCenter notices;
    PaneServices services;
    QStringList asked;
    // Starts as a refusal, so a test has to say yes explicitly before a reset may go through.
    bool answer = false;
};

} // namespace

TEST_F(GeneralPaneTest, OpenAtLoginShowsWhatTheLoginItemHolds) {
    auto pane = make<GeneralPane>(prefs, services);
    ToggleSwitch* toggle = pane->loginRow()->toggle();
    EXPECT_FALSE(toggle->isChecked());
    toggle->click();
    EXPECT_TRUE(login.registered);
    EXPECT_TRUE(toggle->isChecked());
    toggle->click();
    EXPECT_FALSE(login.registered);
    // A refused write leaves the toggle at the real state, after the one
    // opposite request that putting it back makes.
    login.failWrites = true;
    // Emptied so that the list compared below holds nothing but the requests of the one refused
    // click.
    login.requests.clear();
    toggle->click();
    EXPECT_FALSE(login.registered);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(pane->launchAtLogin());
    EXPECT_EQ(login.requests, (std::vector<bool>{true, false}));

    // The tray icon toggle writes the setting.
    const bool tray = prefs.showMenuBarIcon();
    pane->trayRow()->toggle()->click();
    EXPECT_EQ(prefs.showMenuBarIcon(), !tray);
    // One click must write once. A toggle that wrote again when the changed setting came back to
    // it would show up as a second entry.
    EXPECT_EQ(defaults.log.count("set showMenuBarIcon"), 1);
}

TEST_F(GeneralPaneTest, LanguageOverrideAndTheRestartRow) {
    EXPECT_EQ(GeneralPane::languageSummary(services), "Currently English");
    auto pane = make<GeneralPane>(prefs, services);
    QComboBox* picker = pane->languagePicker();
    EXPECT_EQ(picker->currentText(), "System language");
    // isVisibleTo asks whether the row would show inside the pane, so the answer does not depend
    // on the state of the window around it.
    EXPECT_FALSE(pane->restartRow()->isVisibleTo(pane.get()));
    const int german = picker->findData("de");
    // findData gives -1 for a missing entry. Asking for more than 1 also makes sure German is
    // neither the system entry at index 0 nor the one right after it.
    ASSERT_GT(german, 1);
    picker->setCurrentIndex(german);
    // QComboBox sends activated for a choice by the user and not for setCurrentIndex, so the test
    // sends it by hand to act as that user.
    emit picker->activated(german);
    EXPECT_EQ(L10n::overrideLanguage(appDefaults), QString("de"));
    EXPECT_TRUE(pane->restartRow()->isVisibleTo(pane.get()));
    picker->setCurrentIndex(0);
    emit picker->activated(0);
    EXPECT_EQ(L10n::overrideLanguage(appDefaults), std::nullopt);
    // Going back to the system language must remove the key altogether; an empty value left behind
    // would still count as contained.
    EXPECT_FALSE(appDefaults.contains("language"));
    EXPECT_FALSE(pane->restartRow()->isVisibleTo(pane.get()));
}

TEST_F(GeneralPaneTest, AStoredLanguageTheListLacksStaysTheChoice) {
    // Stored before the pane is built, because the test is about what the pane makes of a choice
    // it finds.
    L10n::setOverrideLanguage(QStringLiteral("fr-CA"), appDefaults);
    auto pane = make<GeneralPane>(prefs, services);
    EXPECT_EQ(pane->languagePicker()->currentIndex(), -1) << "no entry of the list is shown as chosen";
    // The row compares the stored choice with the language of this launch, not the picker's entry.
    EXPECT_EQ(pane->restartRow()->isVisibleTo(pane.get()), GeneralPane::launchLanguage(services) != "fr-CA");
    EXPECT_EQ(L10n::overrideLanguage(appDefaults), QString("fr-CA")) << "nothing was chosen";
    L10n::setOverrideLanguage(std::nullopt, appDefaults);
}

TEST_F(GeneralPaneTest, CopyPathTourAndResetAfterConfirming) {
    auto pane = make<GeneralPane>(prefs, services);
    pane->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "/opt/brisquander/bin/brisquander");
    EXPECT_EQ(pane->copyButton()->text(), "Copied");
    // After 1.5 seconds the label still reads "Copied", and 0.2 seconds later it is back, so the
    // delay must end between 1.5 and 1.7. The clock is virtual, so no real time passes.
    clock.advance(1.5);
    EXPECT_EQ(pane->copyButton()->text(), "Copied");
    clock.advance(0.2);
    EXPECT_EQ(pane->copyButton()->text(), "Copy Path");

    int tours = 0;
    auto c = QObject::connect(&notices, &NotificationCenter::welcomeTourAsked, [&] { ++tours; });
    pane->tourButton()->click();
    // The slot refers to a local counter while notices lives on in the fixture, so the connection
    // is cut as soon as the click has been handled.
    QObject::disconnect(c);
    EXPECT_EQ(tours, 1);

    // Both settings are moved off the values a reset gives, or the checks at the end would hold
    // without any reset.
    prefs.setWindowOrder(WindowOrder::alphabetical);
    prefs.setLayout(LayoutStyle::list);
    pane->resetButton()->click();
    // The first click is answered with no: the question is recorded and the window order must stay
    // alphabetical. The second click, answered with yes, restores the defaults.
    EXPECT_EQ(asked, QStringList{"Reset all settings?/Reset"});
    EXPECT_EQ(prefs.windowOrder(), WindowOrder::alphabetical);
    answer = true;
    pane->resetButton()->click();
    EXPECT_EQ(prefs.windowOrder(), WindowOrder::recent);
    EXPECT_EQ(prefs.layout(), LayoutStyle::coverFlow);
}

TEST_F(GeneralPaneTest, UpdatesForAnUnconfiguredAndAConfiguredBuild) {
    {
        UpdatesSection plain("1.2", services.updates);
        // A build without update checks has no such controls at all, so these accessors give null
        // and code using them must check first.
        EXPECT_EQ(plain.automatic(), nullptr);
        EXPECT_EQ(plain.checkNow(), nullptr);
        EXPECT_EQ(plain.versionRow()->text()->titleLabel()->text(), "Version 1.2");
        EXPECT_EQ(plain.versionRow()->text()->subtitleLabel()->text(),
                  "This build doesn't check for updates.");
    }
    // The callbacks below refer to these locals, so they have to be declared ahead of the section
    // that uses them.
    bool automatic = true, canCheck = false;
    int checks = 0;
    std::function<void()> changed;
    UpdateChecks u;
    u.configured = true;
    u.checksAutomatically = [&] { return automatic; };
    u.setChecksAutomatically = [&](bool on) { automatic = on; };
    u.canCheck = [&] { return canCheck; };
    u.checkNow = [&] { ++checks; };
    // Keeps the section's callback so that the test can announce a change itself, in place of a
    // real update checker.
    u.observe = [&](QObject*, std::function<void()> fn) { changed = std::move(fn); };
    UpdatesSection section("1.2", u);
    EXPECT_TRUE(section.automatic()->toggle()->isChecked());
    EXPECT_FALSE(section.checkNow()->isEnabled());
    section.automatic()->toggle()->click();
    EXPECT_FALSE(automatic);
    section.automatic()->toggle()->click();
    EXPECT_TRUE(automatic);
    // Changing the flag alone tells the section nothing; it looks again when the stored callback
    // runs. That callback is checked first because calling an empty std::function throws.
    canCheck = true;
    ASSERT_TRUE(changed);
    changed();
    EXPECT_TRUE(section.checkNow()->isEnabled());
    section.checkNow()->click();
    EXPECT_EQ(checks, 1);
}

TEST_F(GeneralPaneTest, PermissionRowsAndPreviewTexts) {
    bool canFocus = false, canCapture = false;
    // The status asks these two functions on refresh, so each change of a flag below is followed
    // by a refresh before the rows are checked.
    AccessStatus access([&] { return canFocus; }, [&] { return canCapture; });
    access.refresh();
    std::vector<std::vector<PermissionKind>> guided;
    services.startGuide = [&](std::vector<PermissionKind> kinds) { guided.push_back(kinds); };
    int relaunches = 0;
    services.relaunch = [&] { ++relaunches; };
    auto pane = make<PermissionsPane>(prefs, access, services);
    EXPECT_FALSE(pane->accessibilityRow()->granted());
    EXPECT_TRUE(pane->screenRecordingRow()->allowButton()->isVisibleTo(pane.get()));
    pane->screenRecordingRow()->allowButton()->click();
    ASSERT_EQ(guided.size(), 1u);
    // The permission whose button was clicked comes first, followed by the other one that is still
    // missing.
    EXPECT_EQ(guided[0],
              (std::vector<PermissionKind>{PermissionKind::screenRecording, PermissionKind::accessibility}));
    canFocus = true;
    access.refresh();
    EXPECT_TRUE(pane->accessibilityRow()->allowedPill()->isVisibleTo(pane.get()));
    EXPECT_FALSE(pane->accessibilityRow()->allowButton()->isVisibleTo(pane.get()));
    EXPECT_TRUE(pane->screenRecordingRow()->allowButton()->isVisibleTo(pane.get()));
    pane->relaunchButton()->click();
    EXPECT_EQ(relaunches, 1);
    EXPECT_FALSE(pane->accessSection()->footer()->isVisibleTo(pane.get()));
    // Everything allowed, as on X11: nothing to relaunch for, and the footer says why.
    canCapture = true;
    access.refresh();
    EXPECT_FALSE(pane->relaunchButton()->isVisibleTo(pane.get()));
    EXPECT_TRUE(pane->accessSection()->footer()->text().contains("asks for no permissions"));

    prefs.setCapturePolicy(CapturePolicy::ahead);
    settle();
    EXPECT_EQ(pane->capturePicker()->text()->subtitleLabel()->text(),
              "Also right after you leave an app, so previews are ready instantly.");
    EXPECT_EQ(pane->idleRow()->text()->subtitleLabel()->text(),
              "Uses almost no power; it only updates the preview of the app you just left.");
    EXPECT_EQ(pane->onlineRow()->text()->subtitleLabel()->text(),
              "No analytics and no account; this build never goes online.");
    // Calls the picker's own handler with the first option, as a click would, which must write
    // whileOpen back to the preferences.
    pane->capturePicker()->picker()->onSelect(0);
    settle();
    EXPECT_EQ(prefs.capturePolicy(), CapturePolicy::whileOpen);
    EXPECT_EQ(pane->idleRow()->text()->subtitleLabel()->text(),
              "Uses no power in the background; it only notices when you switch apps.");
    // Taken last, so the picture shows the pane with both permissions granted and captures made
    // while the switcher is open.
    picture(pane.get(), "permissions");
}

TEST_F(GeneralPaneTest, GeneralPicture) {
    auto pane = make<GeneralPane>(prefs, services);
    picture(pane.get(), "general");
}

namespace {
// The cards (groups) lying inside another card.
QStringList cardsInCards(QWidget* pane) {
    QStringList out;
    for (QWidget* g : pane->findChildren<QWidget*>()) {
        if (!dynamic_cast<SettingsGroup*>(g))
            continue;
        // Climbs from each card to the top and stops at the first card above it, so a card is
        // listed once however deep it lies. For A holding B holding C, the list has B and C.
        for (QWidget* up = g->parentWidget(); up; up = up->parentWidget())
            if (dynamic_cast<SettingsGroup*>(up)) {
                // A card without a name adds an empty string, which still makes the list differ
                // from the expected empty one.
                out << g->objectName();
                break;
            }
    }
    return out;
}
} // namespace

TEST_F(GeneralPaneTest, EverySectionIsOneCard) {
    auto general = make<GeneralPane>(prefs, services);
    EXPECT_EQ(cardsInCards(general.get()), QStringList()) << "General";
    AccessStatus access([] { return true; }, [] { return true; });
    access.refresh();
    auto permissions = make<PermissionsPane>(prefs, access, services);
    EXPECT_EQ(cardsInCards(permissions.get()), QStringList()) << "Access & Privacy";
    auto windows = make<WindowsPane>(
        prefs, access, [] {}, services);
    EXPECT_EQ(cardsInCards(windows.get()), QStringList()) << "Windows";
}
