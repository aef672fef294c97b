// Launcher badge labels arrive over the real session bus and go away with
// the app that announced them.
#include "platform/x11/X11LauncherBadges.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

using namespace bq;

namespace {

bool waitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Broadcasts one update the way apps do, from its own bus connection.
void announce(const QString& uri, const QString& props) {
    QProcess p;
    p.start(QStringLiteral("gdbus"),
            {QStringLiteral("emit"), QStringLiteral("--session"), QStringLiteral("--object-path"),
             QStringLiteral("/com/example/app"), QStringLiteral("--signal"),
             QStringLiteral("com.canonical.Unity.LauncherEntry.Update"), uri, props});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

} // namespace

TEST(LauncherBadges, ReadsUpdatesFromTheSessionBus) {
    x11::X11LauncherBadges badges;
    ASSERT_TRUE(badges.listening());
    EXPECT_TRUE(badges.labels().empty());
    int changes = 0;
    badges.changed.connect([&] { ++changes; });
    // The sender's connection closes as soon as gdbus exits, so the entry
    // appears and then goes: both are seen.
    announce(QStringLiteral("'application://org.example.Mail.desktop'"),
             QStringLiteral("{'count': <int64 7>, 'count-visible': <true>}"));
    EXPECT_TRUE(waitFor([&] { return changes >= 1; }));
    EXPECT_TRUE(waitFor([&] { return badges.labels().empty(); }));
    EXPECT_GE(changes, 1);
    // Not a launcher URI: ignored.
    announce(QStringLiteral("'file:///etc/passwd'"),
             QStringLiteral("{'count': <int64 1>, 'count-visible': <true>}"));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_TRUE(badges.labels().empty());
}

TEST(LauncherBadges, KeepsTheLatestVisibleCount) {
    x11::X11LauncherBadges badges;
    EXPECT_EQ(x11::X11LauncherBadges::appIdFromUri(QStringLiteral("application://firefox.desktop")),
              std::optional<QString>(QStringLiteral("firefox")));
    EXPECT_FALSE(x11::X11LauncherBadges::appIdFromUri(QStringLiteral("application://../x.desktop")));
    EXPECT_FALSE(x11::X11LauncherBadges::appIdFromUri(QStringLiteral("application://")));
    const QString uri = QStringLiteral("application://firefox.desktop");
    badges.apply(uri, {{QStringLiteral("count"), 3}, {QStringLiteral("count-visible"), true}}, QString());
    badges.apply(uri, {{QStringLiteral("count"), 4}}, QString()); // visibility kept from before
    EXPECT_EQ(badges.labels(),
              (std::map<QString, QString>{{QStringLiteral("firefox"), QStringLiteral("4")}}));
    badges.apply(uri, {{QStringLiteral("count-visible"), false}}, QString());
    EXPECT_TRUE(badges.labels().empty());
}
