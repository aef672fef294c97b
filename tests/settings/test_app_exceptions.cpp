// The per-app exception rules: derived from the two app lists, and written
// back only where an app's membership must change.
#include "settings/AppExceptions.h"

#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"

#include <gtest/gtest.h>

using namespace bq;

namespace {

// Runs the rule functions on a Preferences object over simulated defaults, whose log notes a save
// as "set " plus the key, so a test can tell a save from a value that merely stayed the same. The
// two simulated stores stand before prefs because members are built in declaration order and prefs
// takes both.
class AppExceptionsTest : public ::testing::Test {
protected:
    AppExceptionsTest() : prefs(defaults, trackpad) {}
    int saves(const QString& key) const { return int(defaults.log.count("set " + key)); }
    sim::SimDefaults defaults;
    sim::SimTrackpadSettings trackpad;
    Preferences prefs;
};

} // namespace

TEST(AppRules, RawValuesAndTheExceptionList) {
    for (AppRule r : {AppRule::hide, AppRule::keys, AppRule::both})
        EXPECT_EQ(appRuleFromRaw(rawValue(r)), r);
    // Raw values match by exact case, and an unknown one gives no rule instead of a default.
    EXPECT_EQ(appRuleFromRaw("Hide"), std::nullopt);
    // Excluded apps come first in their own order, then the passthrough apps not yet listed: "a"
    // is in both lists and keeps its excluded place.
    EXPECT_EQ(exceptionList({"a", "b"}, {"c", "a", "d"}), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(AppExceptionsTest, RuleChangesWriteOnlyTheListThatChanges) {
    struct Step {
        AppRule to;
        QStringList excluded, passthrough;
        int excludedSaves, passthroughSaves;
    };
    // "vm" starts in the passthrough list alone, which is the rule keys. "other" and "first" are
    // there to show that neighbours keep their entries.
    prefs.setPassthroughApps({"vm", "other"});
    prefs.setExcludedApps({"first"});
    defaults.log.clear();
    const Step steps[] = {
        {AppRule::both, {"first", "vm"}, {"vm", "other"}, 1, 0}, // keys -> both
        {AppRule::hide, {"first", "vm"}, {"other"}, 0, 1},       // both -> hide
        {AppRule::keys, {"first"}, {"other", "vm"}, 1, 1},       // hide -> keys
        {AppRule::keys, {"first"}, {"other", "vm"}, 0, 0},       // already right
    };
    // The steps build on each other, so their order matters. After hide, "vm" comes back to
    // passthrough at the end, behind "other", although it began in front.
    for (const Step& s : steps) {
        defaults.log.clear();
        setAppRule(prefs, "vm", s.to);
        EXPECT_EQ(prefs.excludedApps(), s.excluded) << rawValue(s.to).toStdString();
        EXPECT_EQ(prefs.passthroughApps(), s.passthrough) << rawValue(s.to).toStdString();
        EXPECT_EQ(saves("excludedApps"), s.excludedSaves) << rawValue(s.to).toStdString();
        EXPECT_EQ(saves("passthroughApps"), s.passthroughSaves) << rawValue(s.to).toStdString();
        EXPECT_EQ(appRule(prefs, "vm"), s.to);
    }
    // The app with rule both stands once, at its place among the excluded.
    setAppRule(prefs, "vm", AppRule::both);
    EXPECT_EQ(exceptionList(prefs.excludedApps(), prefs.passthroughApps()),
              (QStringList{"first", "vm", "other"}));

    defaults.log.clear();
    // The app has the rule both here, so removing it must save both lists, once each.
    removeAppException(prefs, "vm");
    EXPECT_EQ(prefs.excludedApps(), QStringList{"first"});
    EXPECT_EQ(prefs.passthroughApps(), QStringList{"other"});
    EXPECT_EQ(saves("excludedApps"), 1);
    EXPECT_EQ(saves("passthroughApps"), 1);
}
