// The desktop's look and motion preferences as GTK's settings.ini states
// them, read afresh: a change shows at the next read.
#include "platform/x11/X11DesktopLook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Writes a settings.ini into a temporary config folder, points XDG_CONFIG_HOME at it and asks one
// look object before and after the file changes. The same object gives both answers, so a value
// kept from the first read would fail the second half.
TEST(DesktopLook, FollowsGtkSettings) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("gtk-3.0")));
    QFile ini(config.filePath(QStringLiteral("gtk-3.0/settings.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\ngtk-theme-name=Adwaita-dark\ngtk-enable-animations=false\n");
    ini.close();
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    bq::x11::X11DesktopLook look;
    EXPECT_TRUE(look.prefersDark()) << "a theme named -dark";
    EXPECT_TRUE(look.reducesMotion()) << "animations turned off";
    // Truncating drops the old settings, and the close below puts the new ones on the disk before
    // the look reads again.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations=true\n");
    ini.close();
    EXPECT_FALSE(look.prefersDark()) << "the light theme, without a restart";
    EXPECT_FALSE(look.reducesMotion()) << "animations back on";
    qputenv("XDG_CONFIG_HOME", saved);
}
