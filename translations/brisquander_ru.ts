<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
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
        <source>Hide App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutStyle</name>
    <message>
        <source>Cover Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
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
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other display</source>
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
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary display</source>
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
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Restore this style&apos;s defaults</source>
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
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One card per app, like ⌘Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: ⌃, ⌥ or ⌘ with any key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add ⇧ to go backwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While Brisquander runs, ⌘ Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold ⌃, ⌥ or ⌘ too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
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
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the end</source>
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
    <message>
        <source>Cover Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Recording</source>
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
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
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
</TS>
