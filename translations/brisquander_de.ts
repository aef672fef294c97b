<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Minimieren oder wiederherstellen</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>App aus- oder einblenden</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>App beenden</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>App ausblenden</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>App beenden</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Fenster wiederherstellen</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>App anzeigen</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Vorderstes Fenster schließen</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Alles bereit.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Halten Sie überall %1 gedrückt und drücken Sie %2. Brisquander wartet im Systembereich der Leiste.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Drei Finger</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Vier Finger</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Brisquander in die Liste ziehen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Funktioniert nicht? macOS nachfragen lassen</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander neu starten</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Bestätigen Sie dann mit Touch ID oder Ihrem Passwort.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Taste %d</translation>
    </message>
</context>
<context>
    <name>LayoutStyle</name>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Regal</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Leertaste zum Suchen</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Fenster, Tabs und Apps suchen</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Berechtigungshilfe</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Anderer Bildschirm</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 ist verfügbar (installiert ist %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Installieren Sie es mit der Paketverwaltung Ihres Systems oder von der Download-Seite.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Sie sind auf dem neuesten Stand: Brisquander %1 ist die aktuelle Version.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander konnte nicht nach Aktualisierungen suchen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Aktives Fenster</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Hauptbildschirm</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>So sieht der Umschalter aus. Die Vorschau verwendet Ihre echten Fenster.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Tasten und Gesten, die den Umschalter öffnen und steuern.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Welche Fenster der Umschalter zeigt und in welcher Reihenfolge.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Zugriff &amp; Datenschutz</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Worauf Brisquander zugreifen muss und was es niemals tut.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Start, Sprache, Aktualisierungen und mehr.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Benötigt Barrierefreiheit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Zugriff &amp; Datenschutz öffnen</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>oder drücken Sie</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Erfordert Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Fenster blättern in 3D vorbei</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Das gewählte Fenster groß, die anderen daneben</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>App-Symbole als 3D-Kacheln</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Fenster in einer Reihe</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Alle Fenster auf einmal</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Namen und eine Vorschau</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>App-Symbole, wie bei Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Tasten weitergeben</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Wird im Umschalter nie angezeigt</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Solange diese App aktiv ist, gehen Ihre Tastenkürzel an sie</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Wird nie angezeigt, und Ihre Tastenkürzel gehen an sie, solange sie aktiv ist</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Ausnahme entfernen</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>App-Ausnahmen</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>»Ausblenden« hält eine App aus dem Umschalter heraus. »Tasten weitergeben« lässt eine App Ihre Tastenkürzel nutzen, solange sie aktiv ist – praktisch für virtuelle Maschinen, Remote-Desktops und Spiele.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Noch keine Ausnahmen. %1 benötigt Ihre Tastenkürzel eventuell selbst.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Noch keine Ausnahmen. Fügen Sie eine App hinzu, um sie auszublenden oder ihr Ihre Tastenkürzel weiterzugeben.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Tasten weitergeben</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Benötigen oft die Tasten</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Laufende Apps</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Aus Anwendungen wählen…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Anwendungen (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Folgt dem hellen oder dunklen Stil Ihrer Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Immer hell</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Immer dunkel</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Eine Glasfläche unter den Fenstern; der Rest des Bildschirms bleibt unverändert</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Alles hinter dem Umschalter wird sanft weichgezeichnet</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Ein dunkler Hintergrund wie beim klassischen Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Hinter dem Umschalter ändert sich nichts</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Der Name der App, darunter der Fenstertitel</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Nur der Name der App</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Nur der Fenstertitel</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…lange Titel werden am Anfang gekürzt</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Lange Titel werden in der … Mitte gekürzt</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Lange Titel werden am Ende gekürzt…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Standardwerte dieses Stils wiederherstellen</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Umrandet das ausgewählte Fenster an seiner Position auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Sichtbar, wenn der Hintergrund »Desktop« ist</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Wie groß die Fenster im Umschalter sind</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Hintergrund abdunkeln</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Wie stark der Bildschirm hinter dem Umschalter abgedunkelt wird</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Seitliche Neigung</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Wie weit sich die seitlichen Fenster wegdrehen</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Wie weit die Fenster auseinanderliegen</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Wie weit hinten die seitlichen Fenster stehen</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Das Spiegelbild unter den Fenstern</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationsgeschwindigkeit</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D-Effekt</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Name unter dem Fenster</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Wird unter dem ausgewählten Fenster angezeigt</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Namenstext</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Lange Titel</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>App-Symbol</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Ein kleines App-Symbol in der Ecke jedes Fensters</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Ungelesen-Zähler</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Die Zahlen, die Apps auf ihren Starter-Symbolen zeigen, etwa für neue E-Mails oder Nachrichten</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Statusmarkierungen</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Eine kleine Markierung an minimierten Fenstern und Fenstern auf anderen Arbeitsflächen</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Wann Sie jedes Fenster zuletzt verwendet haben, etwa „vor 5 Min.“</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Fensterknöpfe</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Schließen, Minimieren, Vollbild und Beenden, wenn Sie auf eine Karte zeigen</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Auf dem Bildschirm hervorheben</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Fensterkarten</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Der Umschalter wird sanft ein- und ausgeblendet</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Der Umschalter erscheint und verschwindet sofort</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>App-Karten</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Name unter dem Symbol</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Wird unter der ausgewählten App angezeigt</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Diese Version sucht nicht nach Aktualisierungen.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Sie sehen die Neuerungen, bevor etwas installiert wird</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Derzeit %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Startet, wenn Sie sich anmelden</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Symbol im Systembereich</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Falls es ausgeblendet ist, öffnen Sie Brisquander erneut, um hierher zurückzukehren</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Zum Übernehmen neu starten</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander wird gleich neu geöffnet</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Einführung zeigen</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Willkommenstour</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Berechtigungen einrichten, den Umschalter ausprobieren und einen Stil wählen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Befehlszeilenwerkzeug</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Brisquander aus einem Terminal oder Ihren Skripten steuern</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Zurücksetzen…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Alle Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Tastenkürzel, Erscheinungsbild und Fensteroptionen auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Danke, dass Sie Brisquander verwenden</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Alle Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Ihre Tastenkürzel, das Erscheinungsbild und die Fensteroptionen werden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Auch direkt nachdem Sie eine App verlassen, damit Vorschauen sofort bereitstehen.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Nur solange der Umschalter offen ist</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Verbraucht kaum Energie; es aktualisiert nur die Vorschau der App, die Sie gerade verlassen haben.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Verbraucht im Hintergrund keine Energie; es bemerkt nur, wenn Sie die App wechseln.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Keine Analysedaten und kein Konto; Brisquander geht nur online, um nach Aktualisierungen zu suchen.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Keine Analysedaten und kein Konto; diese Version geht nie online.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Erlauben…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Damit kann Brisquander genau zu dem Fenster wechseln, das Sie wählen, und Browser-Tabs sehen.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Damit kann Brisquander Vorschauen Ihrer Fenster zeigen. Ohne sie sehen Sie App-Symbole. Nichts wird aufgezeichnet oder gespeichert.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Erlaubt, aber nichts hat sich geändert?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander neu starten</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Vorschauen aktualisieren</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Im Voraus</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Wenn geöffnet</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Das ausgewählte Fenster wird live aktualisiert, sodass Sie Videos und Eingaben sehen</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Fenstervorschauen</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Bleibt auf Ihrem Rechner</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Vorschauen bleiben im Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Fenstervorschauen werden nie auf dem Datenträger gespeichert.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Untätig, wenn geschlossen</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Nur Tab-Namen</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Es werden nur die Namen der Tabs gelesen, nie der Inhalt der Seite.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Ihre Privatsphäre</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Alle offenen Fenster</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Fenster der aktuellen App</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Alle Fenster außer denen der aktuellen App</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Fenster auf dieser Arbeitsfläche</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Fenster auf diesem Bildschirm</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Bereits belegt</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Jetzt eine Taste</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Tasten drücken</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Erscheint, sobald Sie die Tasten drücken</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Ein kurzer Druck wechselt direkt zurück zum letzten Fenster</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Erscheint nur, wenn Sie die Tasten gedrückt halten</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Die Arbeitsumgebung verwendet Wischen mit %1 Fingern, um %2, daher lässt Brisquander diese Geste unberührt. Wählen Sie die andere Fingeranzahl oder schalten Sie sie in den Trackpad-Einstellungen aus.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>in Apps vor- und zurückzugehen</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Ziehen mit drei Fingern ist aktiv, daher verschieben Wischgesten mit drei Fingern Fenster und wählen Text aus. Wählen Sie stattdessen vier Finger.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Die Arbeitsumgebung verwendet Wischen mit %1 Fingern nach oben und unten für ihre Übersicht, daher lässt Brisquander diese Geste unberührt. Wählen Sie die andere Fingeranzahl, wischen Sie seitwärts oder schalten Sie sie in den Trackpad-Einstellungen aus.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>zwischen Arbeitsflächen zu wechseln</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Drücken Sie die neuen Tasten oder Esc zum Abbrechen</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Klicken und dann die neuen Tasten drücken</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Zeigt: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Eine andere App verwendet diese Tasten bereits. Wählen Sie andere Tasten oder beenden Sie diese App.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Von einer anderen App belegt</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Dieses Tastenkürzel entfernen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Fenster und Tabs suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Bewegen wie in Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Klicken und dann die neue Taste drücken</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: Taste %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Taste?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Fensteraktionen</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L bewegen jetzt die Auswahl: Wählen Sie eine andere Taste</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Tastenkürzel hinzufügen</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Beim Loslassen</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Geöffnet lassen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Beim Erscheinen</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Zeiger zum Fenster bewegen</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Durch Zeigen auswählen</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Durch Fenster wischen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Wischweite</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Wie weit Sie wischen müssen, um ein Fenster weiterzugehen</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Haptisches Feedback</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Ein leichtes Tippen, das Sie bei jedem Fenster spüren</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Solange der Umschalter offen ist</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Mit H J K L bewegen</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Links, unten, oben und rechts, wie in Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Diese Tasten funktionieren, während Sie das Tastenkürzel halten. Klicken Sie auf eine Taste, um sie zu ändern.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 läuft ebenfalls. Beide Apps reagieren auf dieselben Tasten, daher öffnet manches Drücken eventuell %1. Beenden Sie es oder wählen Sie hier andere Tasten.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Wird beendet…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Bleibt offen, bis Sie die Eingabetaste drücken oder auf ein Fenster klicken</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Beim Loslassen der Tasten wird das ausgewählte Fenster geöffnet</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Der Zeiger bleibt, wo er ist</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Der Zeiger springt auf das Fenster, zu dem Sie wechseln</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Nur wenn das Fenster auf einem anderen Bildschirm ist</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>In Reihe, Raster, Liste und Apps zeigen Sie auf ein Fenster, um es auszuwählen</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Zeigen Sie auf ein Fenster, um es auszuwählen</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Mit %1 Fingern nach oben oder unten wischen</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Mit %1 Fingern seitwärts wischen</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Trackpad-Einstellungen öffnen…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Das zuletzt verwendete Fenster zuerst, wie bei Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Das neueste Fenster zuerst</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Nach App-Name, dann nach Fenstertitel</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Diese Arbeitsfläche zuerst, dann Arbeitsfläche 2, 3 und so weiter</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Zusammen mit den anderen Fenstern aufgeführt</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Nach allen anderen Fenstern aufgeführt</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Nicht im Umschalter aufgeführt</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>In die Taskleiste minimierte Fenster</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Minimierte Fenster, zuletzt aufgeführt</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Apps, die Sie im Umschalter ausgeblendet haben</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Apps, die Sie im Umschalter ausgeblendet haben, zuletzt aufgeführt</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Der Bildschirm mit dem Zeiger</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Der Bildschirm mit dem aktuellen Fenster</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Der Hauptbildschirm</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Fenster von allen Bildschirmen</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Nur Fenster auf dem Bildschirm, auf dem sich der Umschalter öffnet</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Nicht angezeigt</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Tabs erscheinen, wenn Sie im Umschalter suchen</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Jeder Tab erscheint als eigene Karte</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Sie erscheinen, wenn Sie suchen; wählen Sie eine aus, um sie wieder zu öffnen</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Jede erscheint als Karte; wählen Sie eine aus, um sie wieder zu öffnen</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Mit Vorschau angezeigt, wie jedes andere Fenster</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Nur mit Namen aufgeführt: keine Vorschau, Tabs werden nicht gelesen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Fensterreihenfolge</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Andere Arbeitsflächen</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Fenster von allen Ihren Arbeitsflächen einbeziehen</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Vollbildfenster</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Minimierte Fenster</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Ausgeblendete Apps</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Apps ohne offene Fenster</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Laufende Apps wie eine Dateiverwaltung mit geschlossenen Fenstern; die Auswahl öffnet ein neues Fenster</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Umschalter öffnet sich auf</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Fenster anzeigen von</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Dieser</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Auch im Umschalter</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Browser-Tabs</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Kürzlich beendete Apps</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Tabs funktionieren mit Browsern und Terminals, die ihre Tabs für assistive Technologien bereitstellen, etwa Chromium, Firefox und Xfce Terminal. Kürzlich beendet heißt: in den letzten zwei Stunden geschlossen.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Privates Surfen</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Inkognito- und private Fenster</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Nur Name</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander benötigt Barrierefreiheit, um genau zu dem Fenster zu wechseln, das Sie wählen.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Fenster werden als App-Symbole angezeigt, bis Bildschirmaufnahme aktiviert ist.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>An · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Eine Karte pro App, wie bei Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Um ein Tastenkürzel zu ändern, klicken Sie auf seine Tasten und drücken Sie neue: Ctrl, Alt oder Super mit einer beliebigen Taste.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Mit Shift geht es rückwärts.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Solange Brisquander läuft, öffnet Super+Tab Brisquander statt des Fensterumschalters der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Halten Sie auch Ctrl, Alt oder Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Diese Arbeitsumgebung fragt nach keinen Berechtigungen: Jede App darf Fenstervorschauen zeigen und Fenster nach vorne holen.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Seitwärts</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Hoch und runter</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Sehr lang</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Alle Fenster</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aktuelle App</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Andere Apps</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Diese Arbeitsfläche</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Dieser Bildschirm</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Nur Apps</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 ausblenden</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>vor %1 Sek.</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>vor %1 Std.</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 beendet · zum erneuten Öffnen auswählen</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Privates Fenster</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1 verwendet</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Keine offenen Fenster</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Fenster, Tabs und Apps suchen</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Fenster und Apps suchen</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Bildschirmaufnahme erlauben, um Fenstervorschauen zu sehen</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Barrierefreiheit erlauben, um genau zum gewählten Fenster zu wechseln</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A card as a screen reader reads it: the window&apos;s title, then its app.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>SwitcherPanel</name>
    <message>
        <source>Window switcher</source>
        <translation>Fensterumschalter</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>App &amp; Titel</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>Am Anfang</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>In der Mitte</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Am Ende</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander ist aktiviert</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Aktivieren Sie Brisquander in %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Willkommen bei Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Jedes Fenster, nur ein Tastenkürzel entfernt.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Halten Sie %1 gedrückt und drücken Sie %2, um durch Ihre Fenster zu blättern. Loslassen, und Sie sind da.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Fenster blättern in 3D vorbei</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>App-Symbole als 3D-Kacheln</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>App-Symbole, wie bei Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, ausgewählt</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Ihr Stil</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Wählen Sie Ihren Stil.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Sie können ihn jederzeit ändern. Weitere Stile finden Sie in den Einstellungen.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>%1 halten, %2 drücken.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Erneut drücken, um weiterzugehen, loslassen, um zu wechseln. Beim Üben wird nicht wirklich gewechselt.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Mehr ist es nicht.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Jetzt loslassen, um zu wechseln.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Weiter gedrückt halten und erneut drücken, um weiterzugehen.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Sie sind dran.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Barrierefreiheit ist aktiviert.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander kann genau das Fenster nach vorne holen, das Sie wählen.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Barrierefreiheit erlauben</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Aktivieren Sie Brisquander in der Liste. Diese Seite geht von selbst weiter.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Damit genau das Fenster nach vorne kommt, das Sie wählen. Nichts, was Sie tippen, wird aufgezeichnet.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Hier sind Ihre Fenster.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Vorschauen entstehen nur, solange der Umschalter offen ist. Nie gespeichert, nie gesendet.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Bildschirmaufnahme erlauben</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Aktivieren Sie sie für Brisquander und starten Sie dann von hier aus neu, falls Ihre Arbeitsumgebung Sie dazu auffordert.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Um Vorschauen Ihrer Fenster statt App-Symbolen zu zeigen, nur solange der Umschalter offen ist.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Arbeitsfläche %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimiert</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsfläche</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Am Ende</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 ist belegt</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Willkommen bei Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Benötigt Barrierefreiheit</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 läuft ebenfalls</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Einige Tastenkürzel funktionieren nicht</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>An · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Fenstervorschauen aktivieren…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Brisquander beenden</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
</context>
</TS>
