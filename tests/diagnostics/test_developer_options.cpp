// The developer options: the value rule, automation mode, job order, and
// what is refused before the application starts.
#include "diagnostics/DeveloperJobs.h"
#include "diagnostics/DeveloperOptions.h"
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"
#include "diagnostics/StoreCopy.h"
#include "settings/SettingsPane.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace bq;

namespace {

QStringList split(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

TEST(DeveloperOptions, ValueRuleTable) {
    struct Case {
        const char* args;
        bool automation;
        const char* selftest; // "" = no self-test job
        const char* query;
        std::optional<LayoutStyle> layout;
        const char* pane; // "" = none
    };
    const Case cases[] = {
        // A path option given last starts nothing, but is automation mode.
        {"--selftest", true, "", "reddit", std::nullopt, ""},
        {"--selftest out", true, "out", "reddit", std::nullopt, ""},
        // A value option given last takes its default.
        {"--selftest out --query", true, "out", "reddit", std::nullopt, ""},
        // The next argument is the value, whatever it looks like.
        {"--selftest --query", true, "--query", "reddit", std::nullopt, ""},
        {"--selftest a --query x --query y", true, "a", "x", std::nullopt, ""},
        // Only the first occurrence counts.
        {"--selftest a --selftest b", true, "a", "reddit", std::nullopt, ""},
        {"--selftest a --layout tiles --layout list", true, "a", "reddit", LayoutStyle::tiles, ""},
        {"--selftest a --layout bogus", true, "a", "reddit", std::nullopt, ""},
        {"--selftest a --layout", true, "a", "reddit", std::nullopt, ""},
        {"--selftest a --query", true, "a", "reddit", std::nullopt, ""},
        {"--selftest a --query ", true, "a", "reddit", std::nullopt, ""},
        {"--settings-shot p --pane bogus", true, "", "reddit", std::nullopt, "bogus"},
        {"--menu-shot f", true, "", "reddit", std::nullopt, ""},
        {"--welcome --demo --settings", false, "", "reddit", std::nullopt, ""},
        {"--unknown x", false, "", "reddit", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const DeveloperOptions o = DeveloperOptions::parse(split(c.args));
        SCOPED_TRACE(c.args);
        EXPECT_EQ(o.automation, c.automation);
        EXPECT_EQ(o.path(DeveloperJob::selftest).value_or(QString()).toStdString(), c.selftest);
        EXPECT_EQ(o.query.toStdString(), c.query);
        EXPECT_EQ(o.layout, c.layout);
        EXPECT_EQ(o.pane.value_or(QString()).toStdString(), c.pane);
    }
    // An empty query is a query: the value is the empty argument.
    EXPECT_EQ(DeveloperOptions::parse({"--selftest", "d", "--query", ""}).query, QString());
    // "--pane bogus" names no pane: the settings keep theirs.
    EXPECT_FALSE(settingsPaneFromRaw(*DeveloperOptions::parse(split("--settings-shot p --pane bogus")).pane));
    EXPECT_EQ(settingsPaneFromRaw(*DeveloperOptions::parse(split("--settings-shot p --pane windows")).pane),
              SettingsPane::windows);
}

TEST(DeveloperOptions, JobsStartInTableOrderAndEveryAutomationOptionCounts) {
    const DeveloperOptions o = DeveloperOptions::parse(
        split("--snapshots s --settings-shot p --dump-tabs t --menu-shot m --selftest d"));
    std::vector<DeveloperJob> order;
    for (const auto& j : o.jobs)
        order.push_back(j.job);
    EXPECT_EQ(order, (std::vector<DeveloperJob>{DeveloperJob::dumpTabs, DeveloperJob::selftest,
                                                DeveloperJob::settingsShot, DeveloperJob::snapshots,
                                                DeveloperJob::menuShot}));
    // Every job runs on a copy of the settings, the menu shot included.
    for (const auto& j : o.jobs)
        EXPECT_TRUE(DeveloperOptions::automationOptions().contains(DeveloperOptions::optionName(j.job)))
            << DeveloperOptions::optionName(j.job).toStdString();
    for (const QString& option : DeveloperOptions::automationOptions())
        EXPECT_TRUE(DeveloperOptions::parse({option}).automation) << option.toStdString();
    for (const char* other : {"--welcome", "--demo", "--settings", "--layout", "--pane", "--query"})
        EXPECT_FALSE(DeveloperOptions::parse({QString::fromLatin1(other), "x"}).automation) << other;
}

TEST(DeveloperOptions, RefusesPathlessOptionsAndUnwritableOutputs) {
    // A path option given last: its usage line, so the process never sits
    // in automation mode waiting for nothing.
    QStringList lines = DeveloperJobs::problems(DeveloperOptions::parse(split("--idle-check")));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].toStdString(), "--idle-check needs a path: --idle-check FILE [--layout L]");
    QTemporaryDir dir;
    const QString base = dir.path();
    EXPECT_TRUE(
        DeveloperJobs::problems(DeveloperOptions::parse({"--dump-windows", base + "/w.txt"})).isEmpty());
    EXPECT_FALSE(
        DeveloperJobs::problems(DeveloperOptions::parse({"--dump-windows", base + "/no/w.txt"})).isEmpty());
    EXPECT_FALSE(DeveloperJobs::problems(DeveloperOptions::parse({"--dump-windows", base})).isEmpty());
    // A folder job makes its folder, parents included.
    EXPECT_TRUE(
        DeveloperJobs::problems(DeveloperOptions::parse({"--capture-compare", base + "/a/b"})).isEmpty());
    EXPECT_TRUE(QFileInfo(base + "/a/b").isDir());
    QFile plain(base + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(
        DeveloperJobs::problems(DeveloperOptions::parse({"--capture-compare", base + "/plain"})).isEmpty());
    QDir().mkpath(base + "/locked");
    QFile::setPermissions(base + "/locked", QFile::ReadOwner | QFile::ExeOwner);
    if (!QFileInfo(base + "/locked").isWritable()) { // root writes anywhere
        EXPECT_FALSE(
            DeveloperJobs::problems(DeveloperOptions::parse({"--idle-check", base + "/locked/i.txt"}))
                .isEmpty());
    }
    QFile::setPermissions(base + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(OutputFiles, DerivedNamesAndWholeWrites) {
    EXPECT_EQ(OutputFiles::withoutExtension("/tmp/shot.png"), "/tmp/shot");
    EXPECT_EQ(OutputFiles::withoutExtension("/tmp/shot"), "/tmp/shot");
    EXPECT_EQ(OutputFiles::withoutExtension("/tmp/a.b/shot"), "/tmp/a.b/shot");
    EXPECT_EQ(OutputFiles::withoutExtension("idle.txt"), "idle");
    EXPECT_EQ(OutputFiles::logText({"a", "b"}), "a\nb\n");

    QTemporaryDir dir;
    EXPECT_TRUE(OutputFiles::writeText(dir.path() + "/log.txt", "x\n"));
    EXPECT_FALSE(OutputFiles::writeText(dir.path() + "/missing/log.txt", "x\n"));
    EXPECT_FALSE(OutputFiles::writeImage(dir.path() + "/none.png", QImage(), "PNG"));
    // Nothing but the finished files is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.txt"});
}

TEST(StoreCopy, ReadsTheStoreAndNeverWritesIt) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/app.brisquander.json";
    const QByteArray stored = "{\"layout\": \"\\\"tiles\\\"\", \"onboardingDone\": true}\n";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stored);
    f.close();
    StoreCopy copy(file);
    EXPECT_EQ(copy.value("onboardingDone").toBool(), true);
    copy.setValue("layout", QJsonValue("\"list\""));
    copy.remove("onboardingDone");
    EXPECT_EQ(copy.value("layout").toString(), "\"list\"");
    EXPECT_TRUE(copy.value("onboardingDone").isUndefined());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stored);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(SelfTest, TheTypoDropsTheSecondToLastCharacter) {
    const std::pair<QString, QString> cases[] = {
        {"reddit", "reddt"},
        {"ab", "b"},
        {"a", "a"},
        {"", ""},
        // Characters are grapheme clusters: a combining accent stays on its letter.
        {QString::fromUtf8("cafe\u0301s"), QString::fromUtf8("cafs")},
        {QString::fromUtf8("ne\u0301e"), QString::fromUtf8("ne")},
        {QString::fromUtf8("x\U0001F44D\U0001F3FDy"), QString::fromUtf8("xy")},
    };
    for (const auto& [query, typo] : cases)
        EXPECT_EQ(Jobs::misspelt(query).toStdString(), typo.toStdString()) << query.toStdString();
}
