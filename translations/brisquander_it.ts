<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Riduci a icona o ripristina</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Attiva o disattiva schermo intero</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Nascondi o mostra app</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Esci dall’app</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Vetro</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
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
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Nascondi app</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Esci dall’app</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Ripristina finestra</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Mostra app</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Chiudi finestra in primo piano</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>È tutto pronto.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Tieni premuto %1 e premi %2 ovunque. Brisquander ti aspetta nell’area di notifica del pannello.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Tre dita</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Quattro dita</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Trascina Brisquander nell’elenco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Non funziona? Lascia che sia macOS a chiedere</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Riavvia Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Poi conferma con Touch ID o la tua password.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Tasto %d</translation>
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
        <translation>Scaffale</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tessere</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Spazio per cercare</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Cerca finestre, schede e app</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Guida ai permessi</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione schermo</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Altro schermo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>È disponibile Brisquander %1 (hai la %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Installalo con il gestore di pacchetti del sistema o dalla sua pagina di download.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Sei aggiornato: Brisquander %1 è la versione più recente.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander non è riuscito a cercare aggiornamenti. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Finestra attiva</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Schermo principale</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>L’aspetto del selettore. L’anteprima usa le tue finestre reali.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Tasti e gesti che aprono e controllano il selettore.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Quali finestre mostra il selettore e in quale ordine.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Accesso e privacy</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>A cosa deve accedere Brisquander e cosa non fa mai.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Avvio, lingua, aggiornamenti e altro.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Richiede Accessibilità</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Apri Accesso e privacy</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>oppure premi</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Richiede attenzione</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Le finestre scorrono in 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>La finestra scelta in grande, le altre accanto</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Icone delle app come tessere 3D</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Finestre in una riga</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Tutte le finestre insieme</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Nomi e un’anteprima</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Icone delle app, come Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Passa i tasti</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Mai mostrata nel selettore</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Quando questa app è attiva, le tue scorciatoie vanno a lei</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Mai mostrata, e le tue scorciatoie vanno a lei quando è attiva</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Rimuovi l’eccezione</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Eccezioni per app</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>«Nascondi» tiene un’app fuori dal selettore. «Passa i tasti» permette a un’app di usare le tue scorciatoie quando è attiva: utile per macchine virtuali, desktop remoti e giochi.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Ancora nessuna eccezione. %1 potrebbe aver bisogno delle tue scorciatoie.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Ancora nessuna eccezione. Aggiungi un’app per nasconderla o passarle le tue scorciatoie.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Passa i tasti</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Hanno spesso bisogno dei tasti</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>App in esecuzione</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Scegli dalle applicazioni…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applicazioni (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Segue lo stile chiaro o scuro del desktop</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Sempre chiaro</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Sempre scuro</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Un pannello di vetro sotto le finestre; il resto dello schermo resta com’è</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Tutto ciò che sta dietro il selettore viene sfocato leggermente</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Uno sfondo scuro, come il classico Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Dietro il selettore non cambia nulla</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Il nome dell’app, con il titolo della finestra sotto</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Solo il nome dell’app</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Solo il titolo della finestra</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…i titoli lunghi vengono accorciati all’inizio</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>I titoli lunghi vengono accorciati a … metà</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>I titoli lunghi vengono accorciati alla fine…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Ripristina i valori predefiniti di questo stile</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Evidenzia il contorno della finestra selezionata nella sua posizione sullo schermo</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Visibile quando lo sfondo è Desktop</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Quanto sono grandi le finestre nel selettore</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Oscura sfondo</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Quanto si scurisce lo schermo dietro il selettore</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animazioni</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Inclinazione laterale</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Quanto ruotano le finestre laterali</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Quanto sono distanti le finestre</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Quanto arretrano le finestre laterali</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Riflesso</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>L’immagine riflessa sotto le finestre</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocità animazioni</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Effetto 3D</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Nome sotto la finestra</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Mostrato sotto la finestra selezionata</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Testo del nome</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Titoli lunghi</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Icona dell’app</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Una piccola icona dell’app nell’angolo di ogni finestra</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Contatori non letti</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>I numeri che le app mostrano sulle icone di avvio, come nuove email o messaggi</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Indicatori di stato</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Un piccolo indicatore sulle finestre ridotte a icona e su quelle in altri desktop</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ultimo utilizzo</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Quando hai usato ogni finestra l’ultima volta, per esempio «5 min fa»</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Pulsanti della finestra</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Chiudi, riduci a icona, schermo intero ed esci, quando punti un riquadro</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Evidenzia sullo schermo</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Riquadri finestra</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Il selettore appare e scompare con una dissolvenza</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Il selettore appare e scompare all’istante</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Riquadri app</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Nome sotto l’icona</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Mostrato sotto l’app selezionata</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Questa versione non cerca aggiornamenti.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Vedi le novità prima che venga installato qualcosa</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Attualmente %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Si avvia quando accedi</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Icona nell’area di notifica</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Se è nascosta, apri di nuovo Brisquander per tornare qui</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Riavvia per applicare</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander si riapre tra un attimo</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Mostra il tour</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Per iniziare</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Tour di benvenuto</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Configura i permessi, prova il selettore e scegli uno stile</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Riga di comando</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Strumento da riga di comando</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Controlla Brisquander da un terminale o dai tuoi script</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Ripristina…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Ripristina tutte le impostazioni</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Riporta scorciatoie, aspetto e opzioni delle finestre ai valori predefiniti</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Grazie per usare Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Ripristinare tutte le impostazioni?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Scorciatoie, aspetto e opzioni delle finestre tornano ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Anche subito dopo che lasci un’app, così le anteprime sono pronte all’istante.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Solo mentre il selettore è aperto</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Non consuma quasi energia; aggiorna solo l’anteprima dell’app che hai appena lasciato.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Non consuma energia in background; nota solo quando cambi app.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Nessuna analisi e nessun account; Brisquander va online solo per cercare aggiornamenti.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Nessuna analisi e nessun account; questa versione non va mai online.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necessario</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Consenti…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Permette a Brisquander di passare esattamente alla finestra che scegli e di vedere le schede del browser.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione schermo</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Permette a Brisquander di mostrare le anteprime delle tue finestre. Senza, vedi le icone delle app. Non viene registrato né salvato nulla.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Consentito, ma non è cambiato nulla?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Riavvia Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Aggiorna anteprime</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>In anticipo</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>All’apertura</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Anteprima dal vivo</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>La finestra selezionata si aggiorna dal vivo, così vedi video e testo digitato</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Anteprime delle finestre</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Resta sul tuo computer</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Le anteprime restano in memoria</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Le anteprime delle finestre non vengono mai salvate su disco.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Inattivo quando chiuso</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Solo nomi delle schede</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Vengono letti solo i nomi delle schede, mai il contenuto della pagina.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>La tua privacy</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Tutte le finestre aperte</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Finestre dell’app in uso</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Tutte le finestre tranne quelle dell’app in uso</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Finestre su questo desktop</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Finestre su questo schermo</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Già in uso</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Ora un tasto</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Digita i tasti</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Appare appena premi i tasti</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Una pressione rapida torna subito all’ultima finestra</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Appare solo se continui a tenere premuti i tasti</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Subito</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Il desktop usa uno scorrimento a %1 dita per %2, quindi Brisquander non lo tocca. Scegli l’altro numero di dita o disattivalo nelle impostazioni del trackpad.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>andare avanti e indietro nelle app</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Il trascinamento a tre dita è attivo, quindi gli scorrimenti a tre dita spostano le finestre e selezionano il testo. Scegli invece quattro dita.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Il desktop usa uno scorrimento a %1 dita in su e in giù per la panoramica, quindi Brisquander non lo tocca. Scegli l’altro numero di dita, scorri lateralmente o disattivalo nelle impostazioni del trackpad.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>spostarsi tra i desktop</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Premi i nuovi tasti, o Esc per annullare</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Fai clic, poi premi i nuovi tasti</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tasti: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Mostra: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Un’altra app usa già questi tasti. Scegli altri tasti o esci da quell’app.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Usati da un’altra app</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Rimuovi questa scorciatoia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Cerca finestre e schede</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Sposta come in Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Fai clic, poi premi il nuovo tasto</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: tasto %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Tasto?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Azioni sulle finestre</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>Ora H J K L spostano la selezione: scegli un altro tasto</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Aggiungi scorciatoia</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Al rilascio</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Tieni aperto</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Passa</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>All’apparizione</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Sposta il puntatore sulla finestra</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Seleziona puntando</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Scorri tra le finestre</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Distanza di scorrimento</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Quanto scorrere per passare alla finestra successiva</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Feedback aptico</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Un leggero tocco che senti per ogni finestra che passi</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Mentre il selettore è aperto</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Sposta con H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Sinistra, giù, su e destra, come in Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Questi tasti funzionano mentre tieni premuta la scorciatoia. Fai clic su un tasto per cambiarlo.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>Anche %1 è in esecuzione. Entrambe le app reagiscono agli stessi tasti, quindi alcune pressioni potrebbero aprire %1. Chiudila o scegli qui tasti diversi.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Uscita in corso…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Resta aperto finché non premi Invio o fai clic su una finestra</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Rilasciando i tasti si apre la finestra selezionata</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Il puntatore resta dov’è</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Il puntatore si sposta sulla finestra a cui passi</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Solo quando la finestra è su un altro schermo</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>In Riga, Griglia, Elenco e App, punta una finestra per selezionarla</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Punta una finestra per selezionarla</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Scorri in su o in giù con %1 dita</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Scorri lateralmente con %1 dita</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Apri impostazioni del trackpad…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Prima la finestra usata per ultima, come Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Prima la finestra più recente</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Per nome dell’app, poi per titolo della finestra</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Prima questo desktop, poi il desktop 2, 3 e così via</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Elencate con le altre finestre</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Elencate dopo tutte le altre finestre</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Non elencate nel selettore</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Finestre ridotte a icona nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Finestre ridotte a icona, elencate per ultime</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>App che hai nascosto dal selettore</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>App che hai nascosto dal selettore, elencate per ultime</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Lo schermo con il puntatore</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Lo schermo con la finestra in uso</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Lo schermo principale</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Finestre da tutti gli schermi</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Solo le finestre sullo schermo in cui si apre il selettore</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Non mostrate</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Le schede appaiono quando cerchi nel selettore</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Ogni scheda appare come un riquadro a sé</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Appaiono quando cerchi; selezionane una per riaprirla</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Ognuna appare come un riquadro; selezionane una per riaprirla</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Mostrate con un’anteprima, come ogni finestra</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Elencate solo per nome: nessuna anteprima, schede non lette</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Riquadri</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Ordine delle finestre</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Altri desktop</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Includi le finestre di tutti i tuoi desktop</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Finestre a schermo intero</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Finestre ridotte a icona</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>App nascoste</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>App senza finestre aperte</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>App in esecuzione con le finestre chiuse, come un gestore di file; selezionarne una apre una nuova finestra</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Il selettore si apre su</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Mostra finestre da</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Questo</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Anche nel selettore</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Schede del browser</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>App chiuse di recente</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Le schede funzionano con i browser e i terminali che espongono le loro schede alle tecnologie assistive, come Chromium, Firefox e Xfce Terminal. «Chiuse di recente» significa chiuse nelle ultime due ore.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Navigazione privata</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Finestre in incognito e private</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Solo nome</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander richiede Accessibilità per passare esattamente alla finestra che scegli.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Le finestre appaiono come icone delle app finché Registrazione schermo non è attiva.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Attivo · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Un riquadro per app, come Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Per cambiare una scorciatoia, fai clic sui suoi tasti e premine di nuovi: Ctrl, Alt o Super con qualsiasi tasto.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Aggiungi Shift per andare all’indietro.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Mentre Brisquander è in esecuzione, Super+Tab apre Brisquander al posto del selettore di finestre del desktop.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Tieni premuto anche Ctrl, Alt o Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Questo desktop non chiede permessi: ogni app può mostrare le anteprime delle finestre e portare le finestre in primo piano.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Su e giù</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Molto lunga</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lunga</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corta</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Tutte le finestre</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>App in uso</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Altre app</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Questo desktop</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Questo schermo</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Solo app</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Nascondi %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 s fa</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 chiusa · seleziona per riaprire</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Finestra privata</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>usata %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Nessuna finestra aperta</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Cerca finestre, schede e app</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Cerca finestre e app</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Consenti Registrazione schermo per vedere le anteprime delle finestre</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Consenti Accessibilità per passare esattamente alla finestra giusta</translation>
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
        <translation>Selettore di finestre</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>App e titolo</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>All’inizio</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>A metà</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Alla fine</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander è attivo</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Attiva Brisquander in %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Benvenuto in Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Ogni finestra, a una scorciatoia di distanza.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Tieni premuto %1 e premi %2 per scorrere le tue finestre. Rilascia, ed eccoti lì.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tessere</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Le finestre scorrono in 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Icone delle app come tessere 3D</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Icone delle app, come Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, selezionato</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Il tuo stile</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Scegli il tuo stile.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Puoi cambiarlo quando vuoi. Altri stili sono nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Tieni premuto %1, premi %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Premi di nuovo per avanzare, rilascia per passare. Durante la prova non cambia davvero nulla.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Tutto qui.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Ora rilascia per passare.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Continua a tenere premuto e premi di nuovo per avanzare.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Tocca a te.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necessario</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Accessibilità è attiva.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander può portare in primo piano esattamente la finestra che scegli.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Consenti Accessibilità</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Attiva Brisquander nell’elenco. Questa pagina prosegue da sola.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Così la finestra che scegli passa in primo piano. Niente di ciò che digiti viene registrato.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Ecco le tue finestre.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Le anteprime vengono create solo mentre il selettore è aperto. Mai salvate, mai inviate.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Consenti Registrazione schermo</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Attivala per Brisquander, poi riavvialo da qui se il desktop te lo chiede.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Per mostrare le anteprime delle tue finestre invece delle icone delle app, solo mentre il selettore è aperto.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione schermo</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Desktop %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Ridotta a icona</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosta</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Più nuove</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>In fondo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 è già in uso</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Apri Impostazioni di Sistema</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Benvenuto in Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Richiede Accessibilità</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>Anche %1 è in esecuzione</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Alcune scorciatoie non funzionano</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Attivo · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Attiva anteprime delle finestre…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Esci da Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
</context>
</TS>
