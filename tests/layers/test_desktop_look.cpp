// The desktop's look and motion preferences as GTK's settings.ini states
// them. Both are read once per process, so this binary reads them here only.
#include "platform/layers/DesktopLook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
    EXPECT_TRUE(bq::DesktopLook::prefersDark()) << "a theme named -dark";
    EXPECT_TRUE(bq::DesktopLook::reducesMotion()) << "animations turned off";
    qputenv("XDG_CONFIG_HOME", saved);
}
