<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Minimaliseren of terughalen</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Volledig scherm aan of uit</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>App verbergen of tonen</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>App afsluiten</translation>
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
        <translation>Vervaging</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>App verbergen</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>App afsluiten</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Venster herstellen</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>App tonen</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Voorste venster sluiten</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Alles is klaar.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Houd overal %1 ingedrukt en druk op %2. Brisquander wacht in het systeemvak van het paneel.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Drie vingers</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Vier vingers</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Sleep Brisquander naar de lijst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Werkt het niet? Laat macOS het vragen</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander opnieuw starten</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Bevestig daarna met Touch ID of uw wachtwoord.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Toets %d</translation>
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
        <translation>Plank</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tegels</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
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
        <translation>Spatie om te zoeken</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Vensters, tabbladen en apps zoeken</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Toestemmingsgids</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Schermopname</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Ander beeldscherm</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 is beschikbaar (u hebt %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Installeer het met het pakketbeheer van uw systeem of via de downloadpagina.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>U bent bijgewerkt: Brisquander %1 is de nieuwste versie.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander kon niet op updates controleren. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Aanwijzer</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Actief venster</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Hoofdbeeldscherm</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Geen overeenkomsten</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Hoe de wisselaar eruitziet. Het voorbeeld gebruikt uw echte vensters.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Toetsen en gebaren die de wisselaar openen en bedienen.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Vensters</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Welke vensters de wisselaar toont, en in welke volgorde.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Toegang en privacy</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Waar Brisquander toegang toe nodig heeft, en wat het nooit doet.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Opstarten, taal, updates en meer.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Toegankelijkheid nodig</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Toegang en privacy openen</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Uitproberen</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>of druk op</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Aandacht nodig</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Vensters bladeren voorbij in 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Het gekozen venster groot, de rest ernaast</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>App-pictogrammen als 3D-tegels</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Vensters in één rij</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Alle vensters tegelijk</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Namen en een voorbeeld</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>App-pictogrammen, zoals Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Toetsen doorgeven</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Nooit getoond in de wisselaar</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Zolang deze app actief is, gaan uw sneltoetsen naar de app</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Nooit getoond, en uw sneltoetsen gaan naar de app zolang die actief is</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>De uitzondering verwijderen</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>App toevoegen</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>App-uitzonderingen</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>‘Verbergen’ houdt een app buiten de wisselaar. ‘Toetsen doorgeven’ laat een app uw sneltoetsen gebruiken zolang die actief is, handig voor virtuele machines, externe bureaubladen en games.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Nog geen uitzonderingen. %1 heeft uw sneltoetsen mogelijk zelf nodig.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Nog geen uitzonderingen. Voeg een app toe om die te verbergen of uw sneltoetsen door te geven.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Toetsen doorgeven</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Hebben de toetsen vaak nodig</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Actieve apps</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Kiezen uit toepassingen…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Toepassingen (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Volgt de lichte of donkere stijl van uw desktop</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Altijd licht</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Altijd donker</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Een glazen paneel onder de vensters; de rest van het scherm blijft zoals het is</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Alles achter de wisselaar wordt zacht vervaagd</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Een donkere achtergrond, zoals het klassieke Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Achter de wisselaar verandert niets</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>De naam van de app, met de venstertitel eronder</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Alleen de naam van de app</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Alleen de venstertitel</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…lange titels worden aan het begin ingekort</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Lange titels worden in het … midden ingekort</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Lange titels worden aan het eind ingekort…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Standaardwaarden van deze stijl herstellen</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Omlijnt het geselecteerde venster op de plek waar het op uw scherm staat</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Zichtbaar als de achtergrond Bureaublad is</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Hoe groot de vensters in de wisselaar zijn</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Achtergrond dimmen</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Hoeveel het scherm achter de wisselaar donkerder wordt</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animaties</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Zijwaartse kanteling</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Hoe ver de zijvensters wegdraaien</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Tussenruimte</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Hoe ver de vensters uit elkaar staan</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Diepte</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Hoe ver naar achteren de zijvensters staan</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Weerspiegeling</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Het spiegelbeeld onder de vensters</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animatiesnelheid</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D-effect</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Naam onder het venster</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Getoond onder het venster dat u selecteert</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Naamtekst</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Lange titels</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>App-pictogram</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Een klein app-pictogram in de hoek van elk venster</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Ongelezen-tellers</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>De aantallen die apps op hun starterpictogrammen tonen, zoals nieuwe e-mail of berichten</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Statusmarkeringen</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Een kleine markering op geminimaliseerde vensters en vensters op andere bureaubladen</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Wanneer u elk venster voor het laatst hebt gebruikt, zoals ‘5 min geleden’</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Vensterknoppen</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Sluiten, minimaliseren, volledig scherm en afsluiten, als u naar een kaart wijst</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Markeren op scherm</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Vensterkaarten</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>De wisselaar verschijnt en verdwijnt vloeiend</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>De wisselaar verschijnt en verdwijnt direct</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>App-kaarten</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Naam onder het pictogram</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Getoond onder de app die u selecteert</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Deze versie controleert niet op updates.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch op updates controleren</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>U ziet wat er nieuw is voordat er iets wordt geïnstalleerd</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Momenteel %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Openen bij aanmelden</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Start wanneer u zich aanmeldt</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Pictogram in het systeemvak</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Als het verborgen is, opent u Brisquander opnieuw om hier terug te komen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu herstarten</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Herstarten om toe te passen</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander wordt zo opnieuw geopend</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Rondleiding tonen</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Welkomstrondleiding</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Toestemmingen instellen, de wisselaar uitproberen en een stijl kiezen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Opdrachtregel</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Opdrachtregelprogramma</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Bedien Brisquander vanuit een terminal of uw scripts</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Herstellen…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Alle instellingen herstellen</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Sneltoetsen, uiterlijk en vensteropties terugzetten naar de standaardwaarden</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Bedankt voor het gebruik van Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Alle instellingen herstellen?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Uw sneltoetsen, uiterlijk en vensteropties worden teruggezet naar de standaardwaarden.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Ook direct nadat u een app verlaat, zodat voorbeelden meteen klaarstaan.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Alleen als de wisselaar open is</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Verbruikt bijna geen energie; werkt alleen het voorbeeld bij van de app die u net hebt verlaten.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Verbruikt geen energie op de achtergrond; merkt alleen op wanneer u van app wisselt.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Geen analyses en geen account; Brisquander gaat alleen online om op updates te controleren.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Geen analyses en geen account; deze versie gaat nooit online.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Vereist</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Toestaan…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Laat Brisquander naar precies het venster wisselen dat u kiest, en tabbladen in de browser zien.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Schermopname</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Laat Brisquander voorbeelden van uw vensters tonen. Zonder deze toestemming ziet u app-pictogrammen. Er wordt niets opgenomen of opgeslagen.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Toegestaan, maar er is niets veranderd?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander opnieuw starten</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Voorbeelden bijwerken</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Van tevoren</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Bij openen</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Live voorbeeld</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Het geselecteerde venster wordt live bijgewerkt, zodat u video en typen ziet</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Venstervoorbeelden</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Blijft op uw computer</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Voorbeelden blijven in het geheugen</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Venstervoorbeelden worden nooit op schijf opgeslagen.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Inactief als gesloten</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Alleen tabbladnamen</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Alleen de namen van tabbladen worden gelezen, nooit de inhoud van de pagina.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Uw privacy</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Alle geopende vensters</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Vensters van de huidige app</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Alle vensters behalve die van de huidige app</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Vensters op dit bureaublad</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Vensters op dit beeldscherm</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Al in gebruik</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Nu een toets</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Typ de toetsen</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Verschijnt zodra u de toetsen indrukt</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Kort drukken wisselt direct terug naar uw laatste venster</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Verschijnt alleen als u de toetsen ingedrukt houdt</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>De desktop gebruikt vegen met %1 vingers om %2, dus Brisquander laat dat met rust. Kies het andere aantal vingers of schakel het uit in de trackpadinstellingen.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>in apps terug en vooruit te gaan</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Slepen met drie vingers staat aan, dus vegen met drie vingers verplaatst vensters en selecteert tekst. Kies in plaats daarvan vier vingers.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>De desktop gebruikt vegen met %1 vingers omhoog en omlaag voor het overzicht, dus Brisquander laat dat met rust. Kies het andere aantal vingers, veeg zijwaarts of schakel het uit in de trackpadinstellingen.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>tussen bureaubladen te wisselen</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Druk op de nieuwe toetsen, of op Esc om te annuleren</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Klik en druk dan op de nieuwe toetsen</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Toetsen: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Toont: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Een andere app gebruikt deze toetsen al. Kies andere toetsen of sluit die app af.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>In gebruik door een andere app</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Deze sneltoets verwijderen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Vensters en tabbladen zoeken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Verplaatsen zoals in Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Klik en druk dan op de nieuwe toets</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: toets %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In gebruik</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Toets?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Vensteracties</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L verplaatsen nu de selectie: kies een andere toets</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Sneltoets toevoegen</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Bij loslaten</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Open laten</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Bij verschijnen</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Aanwijzer naar venster verplaatsen</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Selecteren door aanwijzen</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Gedrag</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Door vensters vegen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Veegafstand</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Hoe ver u moet vegen om één venster verder te gaan</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Haptische feedback</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Een licht tikje dat u voelt bij elk venster dat u passeert</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigeren</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Als de wisselaar open is</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Verplaatsen met H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Links, omlaag, omhoog en rechts, zoals in Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Deze toetsen werken terwijl u de sneltoets ingedrukt houdt. Klik op een toets om die te wijzigen.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 is ook actief. Beide apps reageren op dezelfde toetsen, dus sommige toetsaanslagen openen mogelijk %1. Sluit die app af of kies hier andere toetsen.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Afsluiten…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 afsluiten</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Blijft open totdat u op Enter drukt of op een venster klikt</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Als u de toetsen loslaat, wordt het geselecteerde venster geopend</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>De aanwijzer blijft waar hij is</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>De aanwijzer gaat naar het venster waarnaar u wisselt</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Alleen als het venster op een ander beeldscherm staat</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>In Rij, Raster, Lijst en Apps wijst u een venster aan om het te selecteren</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Wijs een venster aan om het te selecteren</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Veeg omhoog of omlaag met %1 vingers</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Veeg zijwaarts met %1 vingers</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Trackpadinstellingen openen…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Het laatst gebruikte venster eerst, zoals Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Het nieuwste venster eerst</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Op app-naam, daarna op venstertitel</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Dit bureaublad eerst, dan bureaublad 2, 3 enzovoort</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Vermeld bij de andere vensters</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Vermeld na alle andere vensters</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Niet vermeld in de wisselaar</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Vensters die naar de taakbalk zijn geminimaliseerd</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Geminimaliseerde vensters, als laatste vermeld</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Apps die u in de wisselaar hebt verborgen</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Apps die u in de wisselaar hebt verborgen, als laatste vermeld</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Het beeldscherm met de aanwijzer</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Het beeldscherm met het huidige venster</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Het hoofdbeeldscherm</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Vensters van alle beeldschermen</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Alleen vensters op het beeldscherm waar de wisselaar opent</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Niet getoond</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Tabbladen verschijnen als u in de wisselaar zoekt</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Elk tabblad verschijnt als een eigen kaart</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Ze verschijnen als u zoekt; selecteer er een om die opnieuw te openen</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Elk verschijnt als een kaart; selecteer er een om die opnieuw te openen</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Getoond met een voorbeeld, zoals elk venster</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Alleen op naam vermeld: geen voorbeeld, tabbladen niet gelezen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Venstervolgorde</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Andere bureaubladen</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Vensters van al uw bureaubladen opnemen</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Vensters op volledig scherm</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Geminimaliseerde vensters</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Verborgen apps</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Apps zonder geopende vensters</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Actieve apps waarvan de vensters gesloten zijn, zoals een bestandsbeheerder; er een selecteren opent een nieuw venster</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Beeldschermen</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Wisselaar opent op</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Vensters tonen van</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Dit beeldscherm</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Ook in de wisselaar</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Browsertabbladen</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Onlangs afgesloten apps</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Tabbladen werken met browsers en terminals die hun tabbladen beschikbaar maken voor hulptechnologieën, zoals Chromium, Firefox en Xfce Terminal. Onlangs afgesloten betekent: in de afgelopen twee uur gesloten.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Privénavigatie</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Incognito- en privévensters</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Alleen naam</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander heeft Toegankelijkheid nodig om naar precies het venster te wisselen dat u kiest.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Vensters worden als app-pictogrammen getoond totdat Schermopname aan staat.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Aan · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Eén kaart per app, zoals Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Om een sneltoets te wijzigen, klikt u op de toetsen en drukt u nieuwe in: Ctrl, Alt of Super met een willekeurige toets.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Voeg Shift toe om terug te gaan.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Zolang Brisquander actief is, opent Super+Tab Brisquander in plaats van de vensterwisselaar van de desktop.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Houd ook Ctrl, Alt of Super ingedrukt</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Deze desktop vraagt geen toestemmingen: elke app mag venstervoorbeelden tonen en vensters naar voren halen.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Zijwaarts</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Omhoog en omlaag</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Zeer lang</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Alle vensters</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Huidige app</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Andere apps</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Dit bureaublad</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Dit beeldscherm</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Alleen apps</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 verbergen</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 afsluiten</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 sec. geleden</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 min. geleden</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 uur geleden</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 afgesloten · selecteer om opnieuw te openen</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Privévenster</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabblad</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1 gebruikt</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Geen geopende vensters</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Vensters, tabbladen en apps zoeken</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Vensters en apps zoeken</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Sta Schermopname toe om venstervoorbeelden te zien</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Sta Toegankelijkheid toe om naar precies het juiste venster te wisselen</translation>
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
        <translation>Vensterwisselaar</translation>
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
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>App en titel</translation>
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
        <translation>Aan het begin</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>In het midden</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Aan het eind</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander staat aan</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Zet Brisquander aan in %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Welkom bij Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Elk venster, één sneltoets verwijderd.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Houd %1 ingedrukt en druk op %2 om door uw vensters te bladeren. Laat los, en u bent er.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tegels</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Vensters bladeren voorbij in 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>App-pictogrammen als 3D-tegels</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>App-pictogrammen, zoals Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, geselecteerd</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Uw stijl</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Kies uw stijl.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>U kunt dit altijd wijzigen. Meer stijlen vindt u in Instellingen.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Probeer het</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Houd %1 ingedrukt, druk op %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Druk nogmaals om verder te gaan, laat los om te wisselen. Tijdens het oefenen wordt er niet echt gewisseld.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Meer is het niet.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Laat nu los om te wisselen.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Blijf ingedrukt houden en druk nogmaals om verder te gaan.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Nu u.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Vereist</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Toegankelijkheid staat aan.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander kan precies het venster naar voren halen dat u kiest.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Toegankelijkheid toestaan</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Zet Brisquander aan in de lijst. Deze pagina gaat vanzelf verder.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Zodat precies het venster dat u kiest naar voren komt. Niets van wat u typt wordt vastgelegd.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Hier zijn uw vensters.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Voorbeelden worden alleen gemaakt als de wisselaar open is. Nooit opgeslagen, nooit verzonden.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Schermopname toestaan</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Zet het aan voor Brisquander en start daarna hiervandaan opnieuw als uw desktop daarom vraagt.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Om voorbeelden van uw vensters te tonen in plaats van app-pictogrammen, alleen als de wisselaar open is.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Schermopname</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Bureaublad %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Geminimaliseerd</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Nieuwste</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Als laatste</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 is al in gebruik</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Openen bij aanmelden</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systeeminstellingen openen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Opnieuw starten</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Welkom bij Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Toegankelijkheid nodig</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 is ook actief</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Sommige sneltoetsen werken niet</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Aan · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Venstervoorbeelden aanzetten…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Brisquander afsluiten</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
</context>
</TS>
