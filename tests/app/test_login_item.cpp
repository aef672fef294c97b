// Open at login as an XDG autostart entry: written and removed, and a program
// path with quotes, dollars or percent signs stays one plain argument.
#include "platform/x11/X11LoginItem.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace bq;

namespace {

TEST(LoginItem, WritesAndRemovesTheAutostartEntry) {
    QTemporaryDir home;
    const QString entry = home.path() + "/autostart/app.brisquander.desktop";
    x11::X11LoginItem item(entry, "/opt/my apps/brisquander");
    EXPECT_EQ(item.status(), LoginItem::Status::notRegistered);
    ASSERT_TRUE(item.registerItem());
    EXPECT_EQ(item.status(), LoginItem::Status::enabled);
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/my apps/brisquander\"\n"));
    ASSERT_TRUE(item.unregisterItem());
    EXPECT_EQ(item.status(), LoginItem::Status::notRegistered);
    EXPECT_TRUE(item.unregisterItem()); // nothing there: still fine

    // A folder that cannot be made: the change is refused.
    QFile blocker(home.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    x11::X11LoginItem refused(home.path() + "/file/autostart/app.brisquander.desktop",
                              "/usr/bin/brisquander");
    EXPECT_FALSE(refused.registerItem());
    EXPECT_EQ(refused.status(), LoginItem::Status::notRegistered);
}

TEST(LoginItem, ExecQuotesEverySpecialCharacter) {
    struct Case {
        QString program, exec;
    } cases[] = {
        {R"(/a "b"/x)", R"(Exec="/a \\"b\\"/x")"},    {R"(/a$HOME/`id`/x)", R"(Exec="/a\\$HOME/\\`id\\`/x")"},
        {R"(/a\b/x)", R"(Exec="/a\\\\b/x")"},         {"/a%f/x", R"(Exec="/a%%f/x")"},
        {"/a\nExec=/evil", R"(Exec="/aExec=/evil")"},
    };
    for (const Case& c : cases) {
        const QStringList lines = x11::X11LoginItem::entryText(c.program).split('\n');
        EXPECT_EQ(lines.filter(QRegularExpression("^Exec=")), QStringList{c.exec}) << c.program.toStdString();
    }
}

} // namespace
