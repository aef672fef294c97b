<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Zminimalizuj lub przywróć</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Włącz lub wyłącz pełny ekran</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Ukryj lub pokaż aplikację</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Zakończ aplikację</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Szkło</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czerń</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Zminimalizuj</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ukryj aplikację</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Zakończ aplikację</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Przywróć okno</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Pokaż aplikację</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Zamknij okno na wierzchu</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Wszystko gotowe.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Przytrzymaj %1 i naciśnij %2 w dowolnym miejscu. Brisquander czeka w zasobniku na panelu.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Trzy palce</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Cztery palce</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Przeciągnij Brisquander na listę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Nie działa? Niech macOS zapyta sam</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Uruchom ponownie Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Następnie potwierdź za pomocą Touch ID lub hasła.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Klawisz %d</translation>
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
        <translation>Półka</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Płytki</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rząd</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Spacja — wyszukiwanie</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Wyszukaj okna, karty i aplikacje</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Przewodnik po uprawnieniach</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Ułatwienia dostępu</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Inny ekran</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Dostępny jest Brisquander %1 (zainstalowana wersja: %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Zainstaluj go za pomocą menedżera pakietów systemu lub ze strony pobierania.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Wszystko aktualne: Brisquander %1 to najnowsza wersja.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander nie mógł sprawdzić dostępności aktualizacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Aktywne okno</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Główny ekran</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Jak wygląda przełącznik. Podgląd używa prawdziwych okien.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Klawisze i gesty, które otwierają przełącznik i nim sterują.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Które okna przełącznik pokazuje i w jakiej kolejności.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Dostęp i prywatność</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Do czego Brisquander potrzebuje dostępu i czego nigdy nie robi.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Uruchamianie, język, aktualizacje i nie tylko.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Wymaga ułatwień dostępu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Otwórz „Dostęp i prywatność”</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Wypróbuj</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>lub naciśnij</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Wymaga uwagi</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Okna przewijają się w 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Wybrane okno duże, pozostałe obok</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Ikony aplikacji jako płytki 3D</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Okna w jednym rzędzie</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Wszystkie okna naraz</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Nazwy i podgląd</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Ikony aplikacji, jak w Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Przekazuj klawisze</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Nigdy nie jest pokazywana w przełączniku</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Gdy ta aplikacja jest aktywna, skróty klawiszowe trafiają do niej</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Nigdy nie jest pokazywana, a gdy jest aktywna, skróty klawiszowe trafiają do niej</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Usuń wyjątek</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Dodaj aplikację</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Wyjątki aplikacji</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>„Ukryj” usuwa aplikację z przełącznika. „Przekazuj klawisze” pozwala aplikacji używać skrótów klawiszowych, gdy jest aktywna — to przydatne w przypadku maszyn wirtualnych, zdalnych pulpitów i gier.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Nie ma jeszcze wyjątków. %1 może potrzebować skrótów klawiszowych dla siebie.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Nie ma jeszcze wyjątków. Dodaj aplikację, aby ją ukryć lub przekazywać jej skróty klawiszowe.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Przekazuj klawisze</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Często potrzebują klawiszy</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Uruchomione aplikacje</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Wybierz z aplikacji…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplikacje (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Zgodnie z jasnym lub ciemnym stylem pulpitu</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Zawsze jasny</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Zawsze ciemny</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Szklany panel pod oknami; reszta ekranu pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Wszystko za przełącznikiem jest delikatnie rozmyte</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Ciemne tło, jak w klasycznym Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Nic za przełącznikiem się nie zmienia</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Nazwa aplikacji, a pod nią tytuł okna</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Tylko nazwa aplikacji</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Tylko tytuł okna</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…długie tytuły są skracane na początku</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Długie tytuły są skracane w … środku</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Długie tytuły są skracane na końcu…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Przywróć domyślne ustawienia tego stylu</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Obrysowuje wybrane okno w miejscu, w którym znajduje się na ekranie</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Wyświetlane, gdy tłem jest „Pulpit”</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Jak duże są okna w przełączniku</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Przyciemnienie tła</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Jak bardzo ciemnieje ekran za przełącznikiem</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animacje</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Nachylenie boczne</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Jak bardzo obrócone są okna boczne</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Odstępy</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Jak daleko od siebie są okna</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Głębia</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Jak daleko z tyłu są okna boczne</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Odbicie</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Lustrzane odbicie pod oknami</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Szybkość animacji</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Efekt 3D</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Nazwa pod oknem</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Wyświetlana pod wybranym oknem</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Tekst nazwy</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Długie tytuły</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Ikona aplikacji</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Mała ikona aplikacji w rogu każdego okna</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Liczniki nieprzeczytanych</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Liczniki, które aplikacje pokazują na swoich ikonach w programie startowym, np. nowe wiadomości e-mail lub komunikaty</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Znaczniki stanu</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Mały znacznik na zminimalizowanych oknach i oknach na innych pulpitach</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ostatnie użycie</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Kiedy każde okno było ostatnio używane, np. „5 min temu”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Przyciski okna</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Zamknij, zminimalizuj, pełny ekran i zakończ — po wskazaniu kafelka</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Wyróżnienie na ekranie</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Kafelki okien</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Przełącznik płynnie się pojawia i znika</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Przełącznik pojawia się i znika natychmiast</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Kafelki aplikacji</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Nazwa pod ikoną</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Wyświetlana pod wybraną aplikacją</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Wybrane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Ta kompilacja nie sprawdza dostępności aktualizacji.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatycznie sprawdzaj dostępność aktualizacji</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Zobaczysz, co nowego, zanim cokolwiek zostanie zainstalowane</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Obecnie %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Otwieranie po zalogowaniu</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Uruchamia się po zalogowaniu</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Ikona w zasobniku</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Jeśli jest ukryta, otwórz ponownie Brisquander, aby tu wrócić</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Uruchom ponownie, aby zastosować</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander za chwilę otworzy się ponownie</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Pokaż przewodnik</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Pierwsze kroki</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Przewodnik powitalny</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Skonfiguruj uprawnienia, wypróbuj przełącznik i wybierz styl</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Skopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Wiersz poleceń</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Narzędzie wiersza poleceń</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Steruj programem Brisquander z terminala lub własnych skryptów</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Przywróć…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Przywróć wszystkie ustawienia</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Przywróć domyślne skróty, wygląd i opcje okien</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Dziękujemy za używanie programu Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Przywrócić wszystkie ustawienia?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Skróty, wygląd i opcje okien wrócą do wartości domyślnych.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Także zaraz po opuszczeniu aplikacji, aby podglądy były gotowe natychmiast.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Tylko gdy przełącznik jest otwarty</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Zużywa prawie zero energii; aktualizuje tylko podgląd aplikacji, którą właśnie opuszczono.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Nie zużywa energii w tle; zauważa tylko przełączanie aplikacji.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Bez analityki i bez konta; Brisquander łączy się z siecią tylko w celu sprawdzenia aktualizacji.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Bez analityki i bez konta; ta kompilacja nigdy nie łączy się z siecią.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Zezwól…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Ułatwienia dostępu</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Pozwala programowi Brisquander przełączać na dokładnie wybrane okno i widzieć karty przeglądarki.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Pozwala programowi Brisquander pokazywać podglądy okien. Bez tego widoczne są ikony aplikacji. Nic nie jest nagrywane ani zapisywane.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Dozwolone, ale nic się nie zmieniło?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Uruchom ponownie Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Aktualizowanie podglądów</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Z wyprzedzeniem</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Po otwarciu</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Wybrane okno jest aktualizowane na żywo, więc widać wideo i pisanie</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Podglądy okien</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Pozostaje na komputerze</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Podglądy pozostają w pamięci</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Podglądy okien nigdy nie są zapisywane na dysku.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Bezczynny po zamknięciu</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Tylko nazwy kart</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Odczytywane są tylko nazwy kart, nigdy zawartość strony.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Wszystkie otwarte okna</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Okna bieżącej aplikacji</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Wszystkie okna oprócz bieżącej aplikacji</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Okna na tym pulpicie</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Okna na tym ekranie</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Już używany</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Teraz klawisz</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Naciśnij klawisze</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Pojawia się od razu po naciśnięciu klawiszy</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Szybkie naciśnięcie przełącza od razu do ostatniego okna</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Pojawia się tylko przy dłuższym przytrzymaniu klawiszy</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Natychmiast</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Pulpit używa przesunięcia %1 palcami, aby %2, więc Brisquander go nie przejmuje. Wybierz inną liczbę palców lub wyłącz ten gest w ustawieniach gładzika.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>przechodzić wstecz i dalej w aplikacjach</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Przeciąganie trzema palcami jest włączone, więc przesunięcia trzema palcami przenoszą okna i zaznaczają tekst. Wybierz zamiast tego cztery palce.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Pulpit używa przesunięcia %1 palcami w górę i w dół do widoku przeglądu, więc Brisquander go nie przejmuje. Wybierz inną liczbę palców, przesuwanie w bok lub wyłącz ten gest w ustawieniach gładzika.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>przechodzić między pulpitami</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Naciśnij nowe klawisze lub Esc, aby anulować</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Kliknij, a następnie naciśnij nowe klawisze</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Klawisze: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Pokazuje: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Inna aplikacja już używa tych klawiszy. Wybierz inne klawisze lub zakończ tamtą aplikację.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Zajęty przez inną aplikację</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Usuń ten skrót</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenoszenie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Wyszukaj okna i karty</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Poruszanie jak w Vimie</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Kliknij, a następnie naciśnij nowy klawisz</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: klawisz %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Klawisz?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Działania okien</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L przesuwają teraz zaznaczenie: wybierz inny klawisz</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Dodaj skrót</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Po puszczeniu klawiszy</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Pozostaw otwarty</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącz</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Po pojawieniu się</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Przenoś wskaźnik do okna</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Wybieranie wskazaniem</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Przewijanie okien gestem</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Palce</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Długość przesunięcia</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Jak daleko przesunąć, aby przejść o jedno okno</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Wibracje</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Lekkie stuknięcie wyczuwalne przy każdym mijanym oknie</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Gładzik</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Gdy przełącznik jest otwarty</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Poruszanie klawiszami H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>W lewo, w dół, w górę i w prawo, jak w Vimie</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Te klawisze działają, gdy skrót jest przytrzymany. Kliknij klawisz, aby go zmienić.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 też jest uruchomiony. Obie aplikacje reagują na te same klawisze, więc niektóre naciśnięcia mogą otworzyć %1. Zakończ go lub wybierz tutaj inne klawisze.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Kończenie…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Zakończ %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Pozostaje otwarty do naciśnięcia klawisza Enter lub kliknięcia okna</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Puszczenie klawiszy otwiera wybrane okno</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Wskaźnik pozostaje na miejscu</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Wskaźnik przenosi się na okno, na które przełączono</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Tylko gdy okno jest na innym ekranie</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>W stylach Rząd, Siatka, Lista i Aplikacje wskaż okno, aby je wybrać</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Wskaż okno, aby je wybrać</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Przesuń w górę lub w dół %1 palcami</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Przesuń w bok %1 palcami</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Otwórz ustawienia gładzika…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Najpierw ostatnio używane okno, jak w Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Najpierw najnowsze okno</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Według nazwy aplikacji, potem tytułu okna</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Najpierw ten pulpit, potem pulpit 2, 3 i kolejne</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Na liście razem z innymi oknami</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Na liście po wszystkich innych oknach</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Niewyświetlane w przełączniku</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Okna zminimalizowane do paska zadań</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Zminimalizowane okna, na końcu listy</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Aplikacje ukryte w przełączniku</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Aplikacje ukryte w przełączniku, na końcu listy</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Ekran ze wskaźnikiem</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Ekran z bieżącym oknem</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Główny ekran</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Okna ze wszystkich ekranów</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Tylko okna na ekranie, na którym otwiera się przełącznik</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Niewyświetlane</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Karty pojawiają się podczas wyszukiwania w przełączniku</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Każda karta jest osobnym kafelkiem</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Pojawiają się podczas wyszukiwania; wybierz jedną, aby ją ponownie otworzyć</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Każda jest kafelkiem; wybierz jedną, aby ją ponownie otworzyć</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Wyświetlane z podglądem, jak każde okno</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Tylko z nazwą: bez podglądu, karty nie są odczytywane</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kafelki</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Kolejność okien</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Inne pulpity</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Uwzględnia okna ze wszystkich pulpitów</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Okna na pełnym ekranie</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Zminimalizowane okna</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Ukryte aplikacje</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Aplikacje bez otwartych okien</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Uruchomione aplikacje, np. menedżer plików z zamkniętymi oknami; wybranie jednej otwiera nowe okno</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Ekrany</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Przełącznik otwiera się na</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Okna z ekranów</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Także w przełączniku</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Karty przeglądarki</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Niedawno zakończone aplikacje</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Karty działają z przeglądarkami i terminalami, które udostępniają swoje karty technologiom wspomagającym, np. Chromium, Firefox i Xfce Terminal. Niedawno zakończone oznacza zamknięte w ciągu ostatnich dwóch godzin.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Przeglądanie prywatne</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Okna incognito i prywatne</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Tylko nazwa</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander wymaga ułatwień dostępu, aby przełączać na dokładnie wybrane okno.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Okna są wyświetlane jako ikony aplikacji, dopóki nagrywanie ekranu nie zostanie włączone.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Włączone · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Jeden kafelek na aplikację, jak w Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Aby zmienić skrót, kliknij jego klawisze i naciśnij nowe: Ctrl, Alt lub Super z dowolnym klawiszem.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Dodaj Shift, aby cofać.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Gdy Brisquander działa, Super+Tab otwiera go zamiast przełącznika okien pulpitu.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Przytrzymaj też Ctrl, Alt lub Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>To środowisko nie prosi o żadne uprawnienia: każda aplikacja może pokazywać podglądy okien i przenosić okna na wierzch.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>W bok</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>W górę i w dół</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Bardzo długie</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Długie</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krótkie</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Wszystkie okna</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Bieżąca aplikacja</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Inne aplikacje</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Ten pulpit</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Ten ekran</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Tylko aplikacje</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Zminimalizuj</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ukryj %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Zakończ %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 s temu</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 min temu</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 godz. temu</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>Zakończono %1 · wybierz, aby otworzyć ponownie</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Okno prywatne</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>używane %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Brak otwartych okien</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Wyszukaj okna, karty i aplikacje</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Wyszukaj okna i aplikacje</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Zezwól na nagrywanie ekranu, aby widzieć podglądy okien</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Zezwól na ułatwienia dostępu, aby przełączać na dokładnie wybrane okna</translation>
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
        <translation>Przełącznik okien</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Aplikacja i tytuł</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>Na początku</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>W środku</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Na końcu</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander jest włączony</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Włącz Brisquander w: %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Witaj w programie Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Każde okno w zasięgu jednego skrótu.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Przytrzymaj %1 i naciskaj %2, aby przeglądać okna. Puść i gotowe.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Płytki</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Okna przewijają się w 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Ikony aplikacji jako płytki 3D</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Ikony aplikacji, jak w Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, wybrane</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Twój styl</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Wybierz styl.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Można go zmienić w dowolnej chwili. Więcej stylów jest w ustawieniach.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Wypróbuj</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Przytrzymaj %1, naciśnij %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Naciśnij ponownie, aby przejść dalej, puść, aby przełączyć. Podczas ćwiczenia nic nie jest naprawdę przełączane.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>To wszystko.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Teraz puść, aby przełączyć.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Trzymaj dalej i naciśnij ponownie, aby przejść dalej.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Twoja kolej.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Ułatwienia dostępu</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Ułatwienia dostępu są włączone.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander może przenieść na wierzch dokładnie wybrane okno.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Zezwól na ułatwienia dostępu</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Włącz Brisquander na liście. Ta strona przejdzie dalej sama.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Aby na wierzch trafiało dokładnie wybrane okno. Nic, co piszesz, nie jest nagrywane.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Oto twoje okna.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Podglądy są tworzone tylko wtedy, gdy przełącznik jest otwarty. Nigdy nie są zapisywane ani wysyłane.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Zezwól na nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Włącz je dla programu Brisquander, a następnie uruchom go ponownie stąd, jeśli pulpit o to poprosi.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Aby pokazywać podglądy okien zamiast ikon aplikacji, tylko gdy przełącznik jest otwarty.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Pulpit %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Zminimalizowane</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Najnowsze</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Na końcu</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 jest zajęty</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Otwieranie po zalogowaniu</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Otwórz Ustawienia systemowe</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Uruchom ponownie</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Witaj w programie Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Wymaga ułatwień dostępu</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 też jest uruchomiony</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Niektóre skróty nie działają</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Włączone · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Włącz podglądy okien…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź dostępność aktualizacji…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Zakończ Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
</context>
</TS>
