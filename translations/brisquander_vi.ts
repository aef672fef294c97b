<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On · %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq</name>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>used %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::AppearancePane</name>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::MiniSwitch</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::PictureTile</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::RestoreButton</name>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On · %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::StepDots</name>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bq::SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
