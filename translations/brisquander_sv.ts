<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Stäng fönster</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Minimera eller återställ</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Helskärm på eller av</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Dölj eller visa app</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Avsluta app</translation>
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
        <translation>Oskärpa</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Stäng fönster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Dölj app</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Avsluta app</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Återställ fönster</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Visa app</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Stäng främsta fönstret</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Allt är klart.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Håll ned %1 och tryck på %2 var som helst. Brisquander väntar i panelens systemfält.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Tre fingrar</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Fyra fingrar</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Dra Brisquander till listan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Fungerar det inte? Låt macOS fråga i stället</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Starta om Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Tillåtet</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Bekräfta sedan med Touch ID eller ditt lösenord.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Tangent %d</translation>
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
        <translation>Hylla</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Brickor</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Appar</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Blanksteg för att söka</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Sök efter fönster, flikar och appar</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Långsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snabb</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Behörighetsguide</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Hjälpmedel</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Skärminspelning</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Annan skärm</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 finns tillgänglig (du har %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Installera den med systemets pakethanterare eller från dess nedladdningssida.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Öppna nedladdningssidan</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Du är uppdaterad: Brisquander %1 är den senaste versionen.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander kunde inte söka efter uppdateringar. Försök igen senare.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Aktivt fönster</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Huvudskärm</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Inga träffar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Hur växlaren ser ut. Förhandsvisningen använder dina riktiga fönster.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Tangenter och gester som öppnar och styr växlaren.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Vilka fönster växlaren visar, och i vilken ordning.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Åtkomst och integritet</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Vad Brisquander behöver åtkomst till, och vad det aldrig gör.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Start, språk, uppdateringar och mer.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Behöver Hjälpmedel</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Öppna Åtkomst och integritet</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>eller tryck på</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Behöver åtgärdas</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Fönstren bläddras förbi i 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Det valda fönstret stort, resten bredvid</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Appikoner som 3D-brickor</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Fönster på en rad</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Alla fönster på en gång</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Namn och en förhandsvisning</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Appikoner, som Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Skicka tangenter</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Båda</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Visas aldrig i växlaren</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Medan appen är aktiv går dina kortkommandon till den</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Visas aldrig, och dina kortkommandon går till den medan den är aktiv</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Ta bort undantaget</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Lägg till app</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Appundantag</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>”Dölj” håller en app borta från växlaren. ”Skicka tangenter” låter en app använda dina kortkommandon medan den är aktiv, vilket är praktiskt för virtuella maskiner, fjärrskrivbord och spel.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Inga undantag än. %1 kan behöva dina kortkommandon själv.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Inga undantag än. Lägg till en app för att dölja den eller skicka dina kortkommandon till den.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Skicka tangenter</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Behöver ofta tangenterna</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Appar som körs</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Välj bland program…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Program (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Följer skrivbordets ljusa eller mörka stil</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Alltid ljust</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Alltid mörkt</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>En glaspanel under fönstren; resten av skärmen förblir som den är</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Allt bakom växlaren blir mjukt suddigt</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>En mörk bakgrund, som den klassiska Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Inget bakom växlaren ändras</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Appens namn, med fönstertiteln under</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Bara appens namn</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Bara fönstertiteln</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…långa titlar kortas av i början</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Långa titlar kortas av i … mitten</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Långa titlar kortas av i slutet…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Återställ stilens standardvärden</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Ramar in det markerade fönstret där det ligger på skärmen</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Visas när bakgrunden är Skrivbord</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Hur stora fönstren är i växlaren</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Dämpa bakgrunden</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Hur mycket skärmen bakom växlaren mörknar</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animeringar</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Sidolutning</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Hur mycket sidofönstren vrids bort</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Hur långt isär fönstren är</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Djup</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Hur långt bak sidofönstren står</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Spegling</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Spegelbilden under fönstren</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animeringshastighet</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D-effekt</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Namn under fönstret</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Visas under fönstret du markerar</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Namntext</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Långa titlar</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Appikon</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>En liten appikon i hörnet av varje fönster</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Antal olästa</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Siffrorna som appar visar på sina startikoner, som ny e-post eller nya meddelanden</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Statusmärken</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Ett litet märke på minimerade fönster och fönster på andra skrivbord</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Senast använt</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>När du senast använde varje fönster, till exempel ”för 5 min sedan”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Fönsterknappar</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Stäng, minimera, helskärm och avsluta, när du pekar på ett kort</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Markera på skärmen</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Fönsterkort</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Växlaren tonas mjukt in och ut</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Växlaren visas och försvinner direkt</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Appkort</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Namn under ikonen</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Visas under appen du markerar</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Markerad</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Den här versionen söker inte efter uppdateringar.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Du ser vad som är nytt innan något installeras</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Sök nu</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>För närvarande %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Öppna vid inloggning</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Startar när du loggar in</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Ikon i systemfältet</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Om den är dold öppnar du Brisquander igen för att komma tillbaka hit</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemspråk</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Starta om för att verkställa</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander öppnas igen om en stund</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Visa rundturen</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Kom igång</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Välkomstrundtur</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Ställ in behörigheter, prova växlaren och välj en stil</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiera sökväg</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Kommandorad</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Kommandoradsverktyg</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Styr Brisquander från en terminal eller dina skript</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Återställ…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Återställ alla inställningar</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Återställ kortkommandon, utseende och fönsteralternativ till standardvärdena</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Tack för att du använder Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Återställa alla inställningar?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Dina kortkommandon, ditt utseende och dina fönsteralternativ återgår till standardvärdena.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Även direkt efter att du lämnar en app, så att förhandsvisningarna är klara direkt.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Bara medan växlaren är öppen</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Drar nästan ingen ström; uppdaterar bara förhandsvisningen av appen du just lämnade.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Drar ingen ström i bakgrunden; märker bara när du byter app.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Ingen analys och inget konto; Brisquander går bara ut på nätet för att söka efter uppdateringar.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Ingen analys och inget konto; den här versionen går aldrig ut på nätet.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Krävs</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valfritt</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Tillåt…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Tillåtet</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Hjälpmedel</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Låter Brisquander växla till exakt det fönster du väljer och se flikar i webbläsaren.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Skärminspelning</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Låter Brisquander visa förhandsvisningar av dina fönster. Utan det ser du appikoner. Inget spelas in eller sparas.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Åtkomst</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Tillåtet, men inget hände?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Starta om Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Uppdatera förhandsvisningar</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>I förväg</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>När den är öppen</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Direktförhandsvisning</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Det markerade fönstret uppdateras direkt, så att du ser video och skrivande</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Förhandsvisningar av fönster</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Stannar på din dator</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Förhandsvisningarna stannar i minnet</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Förhandsvisningar av fönster sparas aldrig på disk.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Vilar när den är stängd</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Bara fliknamn</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Bara flikarnas namn läses, aldrig innehållet på sidan.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Din integritet</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Alla öppna fönster</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Fönster i appen du använder</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Alla fönster utom de i appen du använder</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Fönster på det här skrivbordet</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Fönster på den här skärmen</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Används redan</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Nu en tangent</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Skriv tangenterna</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Visas så fort du trycker på tangenterna</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Ett snabbt tryck växlar direkt tillbaka till ditt senaste fönster</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Visas bara om du fortsätter hålla ned tangenterna</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Skrivbordsmiljön använder svep med %1 fingrar för att %2, så Brisquander låter det vara. Välj det andra antalet fingrar, eller stäng av det i inställningarna för styrplattan.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>gå bakåt och framåt i appar</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Dra med tre fingrar är på, så svep med tre fingrar flyttar fönster och markerar text. Välj fyra fingrar i stället.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Skrivbordsmiljön använder svep med %1 fingrar uppåt och nedåt för sin översikt, så Brisquander låter det vara. Välj det andra antalet fingrar, svep åt sidan eller stäng av det i inställningarna för styrplattan.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>flytta mellan skrivbord</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Tryck på de nya tangenterna, eller Esc för att avbryta</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Klicka och tryck sedan på de nya tangenterna</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tangenter: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Visar: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>En annan app använder redan de här tangenterna. Välj andra tangenter eller avsluta den appen.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Upptaget av en annan app</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Ta bort kortkommandot</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Sök efter fönster och flikar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Flytta som i Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Klicka och tryck sedan på den nya tangenten</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: tangent %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Används</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Tangent?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Fönsteråtgärder</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L flyttar nu markeringen: välj en annan tangent</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Lägg till kortkommando</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>När du släpper</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Håll öppen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Växla</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>När den visas</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Flytta pekaren till fönstret</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Markera genom att peka</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Beteende</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Svep genom fönster</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Svepavstånd</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Hur långt du sveper för att gå ett fönster</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Haptisk återkoppling</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Ett lätt tryck som du känner för varje fönster du passerar</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Styrplatta</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigera</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Medan växlaren är öppen</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Flytta med H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Vänster, ned, upp och höger, som i Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>De här tangenterna fungerar medan du håller ned kortkommandot. Klicka på en tangent för att ändra den.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 körs också. Båda apparna reagerar på samma tangenter, så vissa tryck kan öppna %1 i stället. Avsluta den, eller välj andra tangenter här.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Avslutar…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Avsluta %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Förblir öppen tills du trycker på Retur eller klickar på ett fönster</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>När du släpper tangenterna öppnas det markerade fönstret</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Pekaren stannar där den är</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Pekaren flyttas till fönstret du växlar till</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Bara när fönstret är på en annan skärm</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>I Rad, Rutnät, Lista och Appar pekar du på ett fönster för att markera det</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Peka på ett fönster för att markera det</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Svep uppåt eller nedåt med %1 fingrar</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Svep åt sidan med %1 fingrar</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Öppna inställningar för styrplattan…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Det senast använda fönstret först, som Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Det nyaste fönstret först</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Efter appnamn, sedan efter fönstertitel</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Det här skrivbordet först, sedan skrivbord 2, 3 och så vidare</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Listas med de andra fönstren</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Listas efter alla andra fönster</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Listas inte i växlaren</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Fönster som minimerats till aktivitetsfältet</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Minimerade fönster, listade sist</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Appar som du har dolt från växlaren</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Appar som du har dolt från växlaren, listade sist</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Skärmen med pekaren</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Skärmen med fönstret du använder</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Huvudskärmen</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Fönster från alla skärmar</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Bara fönster på skärmen där växlaren öppnas</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Visas inte</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Flikar visas när du söker i växlaren</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Varje flik visas som ett eget kort</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>De visas när du söker; markera en för att öppna den igen</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Var och en visas som ett kort; markera en för att öppna den igen</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Visas med förhandsvisning, som alla fönster</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Listas bara med namn: ingen förhandsvisning, flikar läses inte</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordning</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Fönsterordning</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Andra skrivbord</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Ta med fönster från alla dina skrivbord</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Fönster i helskärm</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Minimerade fönster</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Dolda appar</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Appar utan öppna fönster</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Appar som körs med stängda fönster, som en filhanterare; att markera en öppnar ett nytt fönster</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Skärmar</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Växlaren öppnas på</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Visa fönster från</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Den här</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Även i växlaren</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Webbläsarflikar</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Nyligen avslutade appar</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Flikar fungerar med webbläsare och terminaler som gör sina flikar tillgängliga för hjälpmedelsteknik, som Chromium, Firefox och Xfce Terminal. Nyligen avslutade betyder stängda under de senaste två timmarna.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Privat surfning</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Inkognito- och privata fönster</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Bara namn</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander behöver Hjälpmedel för att växla till exakt det fönster du väljer.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Fönster visas som appikoner tills Skärminspelning är på.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>På · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Ett kort per app, som Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Om du vill ändra ett kortkommando klickar du på dess tangenter och trycker på nya: Ctrl, Alt eller Super med valfri tangent.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Lägg till Shift för att gå bakåt.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Medan Brisquander körs öppnar Super+Tab Brisquander i stället för skrivbordets egen fönsterväxlare.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Håll ned Ctrl, Alt eller Super också</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Det här skrivbordet ber inte om några behörigheter: alla appar får visa förhandsvisningar av fönster och ta fram fönster.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Åt sidan</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Upp och ned</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Mycket långt</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Långt</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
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
        <translation>Alla fönster</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aktuell app</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Andra appar</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Det här skrivbordet</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Den här skärmen</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Bara appar</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Stäng fönster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Dölj %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Avsluta %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>för %1 s sedan</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>för %1 min sedan</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>för %1 tim sedan</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 avslutad · markera för att öppna igen</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Privat fönster</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Flik</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>använt %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Inga öppna fönster</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Sök efter fönster, flikar och appar</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Sök efter fönster och appar</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Tillåt Skärminspelning för att se förhandsvisningar av fönster</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Tillåt Hjälpmedel för att växla till exakt rätt fönster</translation>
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
        <translation>Fönsterväxlare</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>App och titel</translation>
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
        <translation>I början</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>I mitten</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>I slutet</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander är på</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Slå på Brisquander i %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Välkommen till Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Alla fönster, bara ett kortkommando bort.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Håll ned %1 och tryck på %2 för att bläddra bland dina fönster. Släpp, så är du där.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Brickor</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Fönstren bläddras förbi i 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Appikoner som 3D-brickor</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Appikoner, som Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, markerad</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Ditt utseende</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Välj ditt utseende.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Du kan ändra det när du vill. Fler stilar finns i Inställningar.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Håll ned %1, tryck på %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Tryck igen för att gå vidare, släpp för att växla. Inget växlas på riktigt medan du övar.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Det är allt som behövs.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Släpp nu för att växla.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Fortsätt hålla ned och tryck igen för att gå vidare.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Din tur.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Steg %1 av %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Hjälpmedel</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Krävs</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Hjälpmedel är på.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander kan ta fram exakt det fönster du väljer.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Tillåt Hjälpmedel</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Slå på Brisquander i listan. Sidan fortsätter av sig själv.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Så att exakt det fönster du väljer hamnar längst fram. Inget du skriver spelas in.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valfritt</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Här är dina fönster.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Förhandsvisningar skapas bara medan växlaren är öppen. Sparas aldrig, skickas aldrig.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Tillåt Skärminspelning</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Slå på det för Brisquander och starta sedan om härifrån om skrivbordet ber dig.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>För att visa förhandsvisningar av dina fönster i stället för appikoner, bara medan växlaren är öppen.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Skärminspelning</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Skrivbord %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimerat</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Dolt</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Nyaste</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Ö</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Sist</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 är upptaget</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Öppna vid inloggning</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Kom igång</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Öppna Systeminställningar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Starta om</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Välkommen till Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Behöver Hjälpmedel</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 körs också</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Vissa kortkommandon fungerar inte</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>På · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Slå på förhandsvisningar av fönster…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sök efter uppdateringar…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Avsluta Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
</context>
</TS>
