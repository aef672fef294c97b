<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Згорнути або повернути</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Увімкнути або вимкнути повноекранний режим</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Сховати або показати застосунок</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Завершити застосунок</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Скло</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Стільниця</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Сховати застосунок</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Завершити застосунок</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Відновити вікно</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Показати застосунок</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Закрити переднє вікно</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Усе готово.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Утримуйте %1 і натискайте %2 будь-де. Brisquander чекає в треї на панелі.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Три пальці</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Чотири пальці</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Перетягніть Brisquander до списку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Не працює? Хай macOS запитає сама</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Перезапустити Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Потім підтвердьте за допомогою Touch ID або пароля.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Клавіша %d</translation>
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
        <translation>Полиця</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Плитки</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ряд</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Застосунки</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Пробіл — пошук</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Шукати вікна, вкладки та застосунки</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормально</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Помічник із дозволів</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Завжди</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>На іншому дисплеї</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Доступна версія Brisquander %1 (у вас %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Установіть її за допомогою менеджера пакунків системи або зі сторінки завантаження.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Відкрити сторінку завантаження</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Оновлень немає: Brisquander %1 — найновіша версія.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander не вдалося перевірити наявність оновлень. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Вказівник</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Активне вікно</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Основний дисплей</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Збігів немає</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Як виглядає перемикач. У попередньому перегляді — ваші справжні вікна.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Комбінації клавіш</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Клавіші та жести, які відкривають перемикач і керують ним.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Вікна</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Які вікна показує перемикач і в якому порядку.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Доступ і приватність</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>До чого Brisquander потрібен доступ і чого він ніколи не робить.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Запуск, мова, оновлення та інше.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Потрібні спеціальні можливості</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Відкрити «Доступ і приватність»</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Спробувати</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>або натисніть</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Потребує уваги</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Вікна гортаються в 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Вибране вікно велике, решта поруч</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Піктограми застосунків як 3D-плитки</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Вікна в один ряд</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Усі вікна одразу</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Назви та попередній перегляд</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Піктограми застосунків, як у Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ховати</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Передавати клавіші</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обидва</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Ніколи не показується в перемикачі</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Поки цей застосунок активний, ваші комбінації клавіш передаються йому</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Ніколи не показується, а ваші комбінації клавіш передаються йому, поки він активний</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Вилучити виняток</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Додати застосунок</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Винятки для застосунків</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>«Ховати» прибирає застосунок із перемикача. «Передавати клавіші» дає змогу застосунку використовувати ваші комбінації клавіш, поки він активний, — це зручно для віртуальних машин, віддалених стільниць та ігор.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Винятків поки немає. Можливо, %1 потрібні ваші комбінації клавіш.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Винятків поки немає. Додайте застосунок, щоб сховати його або передавати йому комбінації клавіш.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Передавати клавіші</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Часто потрібні клавіші</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Запущені застосунки</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Вибрати із застосунків…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Застосунки (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Відповідає світлому або темному стилю стільниці</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Завжди світла</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Завжди темна</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Скляна панель під вікнами; решта екрана не змінюється</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Усе позаду перемикача м&apos;яко розмивається</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Темне тло, як у класичному Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Позаду перемикача нічого не змінюється</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Назва застосунку, під нею заголовок вікна</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Лише назва застосунку</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Лише заголовок вікна</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…довгі заголовки скорочуються на початку</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Довгі заголовки скорочуються в … середині</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Довгі заголовки скорочуються в кінці…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Відновити типові параметри цього стилю</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Обводить вибране вікно там, де воно розташоване на екрані</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Показується, коли тло — «Стільниця»</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Наскільки великі вікна в перемикачі</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Затемнення тла</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Наскільки темнішає екран позаду перемикача</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Анімація</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Бічний нахил</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Наскільки сильно повернуті бічні вікна</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Відстань</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Наскільки далеко вікна одне від одного</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глибина</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Наскільки далеко відсунуті бічні вікна</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Відбиття</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Дзеркальне відбиття під вікнами</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Швидкість анімації</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D-ефект</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Назва під вікном</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Показується під вибраним вікном</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Текст назви</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Довгі заголовки</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Піктограма застосунку</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Маленька піктограма застосунку в куті кожного вікна</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Лічильники непрочитаного</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Лічильники на піктограмах застосунків на панелі запуску, наприклад нові листи чи повідомлення</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Позначки стану</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Маленька позначка на згорнутих вікнах і вікнах на інших стільницях</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Останнє використання</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Коли ви востаннє використовували кожне вікно, наприклад «5 хв тому»</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Кнопки вікна</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Закрити, згорнути, на весь екран і завершити — коли наводите вказівник на картку</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Підсвічування на екрані</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Картки вікон</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Перемикач плавно з&apos;являється та зникає</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Перемикач з&apos;являється та зникає миттєво</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Картки застосунків</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Назва під піктограмою</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Показується під вибраним застосунком</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Вибрано</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Ця збірка не перевіряє наявність оновлень.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Автоматично перевіряти наявність оновлень</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Ви побачите, що нового, перш ніж щось буде встановлено</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Перевірити зараз</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Зараз: %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Відкривати під час входу</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Запускається, коли ви входите в систему</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Піктограма в треї</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Якщо її сховано, знову відкрийте Brisquander, щоб повернутися сюди</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Мова системи</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустити зараз</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Перезапустіть, щоб застосувати</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander зараз відкриється знову</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Показати екскурсію</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Початок роботи</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Вітальна екскурсія</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Налаштуйте дозволи, спробуйте перемикач і виберіть стиль</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копіювати шлях</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Командний рядок</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Інструмент командного рядка</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Керуйте Brisquander з термінала або своїх скриптів</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Скинути…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Скинути всі налаштування</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Повернути комбінації клавіш, вигляд і параметри вікон до типових значень</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Дякуємо, що користуєтеся Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Скинути всі налаштування?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Ваші комбінації клавіш, вигляд і параметри вікон повернуться до типових значень.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>А також одразу після виходу із застосунку, щоб попередній перегляд був готовий миттєво.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Лише поки перемикач відкрито</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Майже не витрачає енергії: оновлюється лише попередній перегляд застосунку, з якого ви щойно вийшли.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Не витрачає енергії у фоні: лише помічає, коли ви перемикаєте застосунки.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Без аналітики та облікового запису: Brisquander виходить у мережу лише для перевірки оновлень.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Без аналітики та облікового запису: ця збірка ніколи не виходить у мережу.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обов&apos;язково</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необов&apos;язково</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Дозволити…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Дає змогу Brisquander перемикатися саме на вибране вікно й бачити вкладки браузера.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Дає змогу Brisquander показувати попередній перегляд ваших вікон. Без цього ви бачите піктограми застосунків. Нічого не записується й не зберігається.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Дозволено, але нічого не змінилося?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Перезапустити Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Оновлення попереднього перегляду</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Заздалегідь</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Коли відкрито</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Живий перегляд</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Вибране вікно оновлюється наживо, тож видно відео та введення тексту</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Попередній перегляд вікон</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Залишається на вашому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Попередній перегляд зберігається в пам&apos;яті</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Попередній перегляд вікон ніколи не зберігається на диск.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Бездіяльний, коли закрито</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Лише назви вкладок</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Зчитуються лише назви вкладок, ніколи — вміст сторінки.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Ваша приватність</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Усі відкриті вікна</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Вікна поточного застосунку</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Усі вікна, крім поточного застосунку</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Вікна на цій стільниці</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Вікна на цьому дисплеї</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Уже використовується</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Тепер клавішу</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Натисніть клавіші</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>З&apos;являється одразу після натискання клавіш</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Швидке натискання одразу повертає до останнього вікна</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>З&apos;являється, лише якщо утримувати клавіші далі</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Миттєво</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Стільниця використовує жест проведення %1 пальцями, щоб %2, тому Brisquander його не чіпає. Виберіть іншу кількість пальців або вимкніть жест у налаштуваннях трекпада.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>переходити назад і вперед у застосунках</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Увімкнено перетягування трьома пальцями, тож проведення трьома пальцями переміщують вікна й виділяють текст. Виберіть чотири пальці.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Стільниця використовує проведення %1 пальцями вгору й униз для огляду, тому Brisquander його не чіпає. Виберіть іншу кількість пальців, проведення вбік або вимкніть жест у налаштуваннях трекпада.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>переходити між стільницями</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Натисніть нові клавіші або Esc, щоб скасувати</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Клацніть, потім натисніть нові клавіші</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Клавіші: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Показує: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Інший застосунок уже використовує ці клавіші. Виберіть інші клавіші або завершіть той застосунок.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Зайнято іншим застосунком</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Вилучити цю комбінацію клавіш</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступне</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попереднє</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Шукати вікна та вкладки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Переміщення як у Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Клацніть, потім натисніть нову клавішу</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: клавіша %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Використовується</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Клавіша?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Дії з вікнами</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L тепер переміщують вибір: виберіть іншу клавішу</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Додати комбінацію клавіш</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Коли ви відпускаєте клавіші</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Залишити відкритим</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Перемкнутися</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Коли він з&apos;являється</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Переміщувати вказівник до вікна</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Вибір наведенням</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведінка</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Гортання вікон проведенням</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальці</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Довжина проведення</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Наскільки далеко проводити, щоб перейти на одне вікно</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Тактильний відгук</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Легкий дотик, який відчувається на кожному пройденому вікні</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Трекпад</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Навігація</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Поки перемикач відкрито</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Переміщення клавішами H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Ліворуч, униз, угору й праворуч, як у Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Ці клавіші працюють, поки ви утримуєте комбінацію. Клацніть клавішу, щоб змінити її.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 теж запущено. Обидва застосунки реагують на ті самі клавіші, тож деякі натискання можуть відкрити %1. Завершіть його або виберіть тут інші клавіші.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Завершення…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Завершити %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Залишається відкритим, доки ви не натиснете Enter або не клацнете вікно</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Відпускання клавіш відкриває вибране вікно</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Вказівник залишається на місці</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Вказівник переміщується на вікно, на яке ви перемикаєтеся</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Лише коли вікно на іншому дисплеї</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>У режимах «Ряд», «Сітка», «Список» і «Застосунки» наведіть вказівник на вікно, щоб вибрати його</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Наведіть вказівник на вікно, щоб вибрати його</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Проведення вгору або вниз %1 пальцями</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Проведення вбік %1 пальцями</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Відкрити налаштування трекпада…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Спершу останнє використане вікно, як у Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Спершу найновіше вікно</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>За назвою застосунку, потім за заголовком вікна</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Спершу ця стільниця, потім стільниця 2, 3 і далі</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>У спільному списку з іншими вікнами</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Після всіх інших вікон</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Не показуються в перемикачі</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Вікна, згорнуті на панель завдань</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Згорнуті вікна, у кінці списку</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Застосунки, які ви сховали з перемикача</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Застосунки, які ви сховали з перемикача, у кінці списку</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Дисплей із вказівником</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Дисплей із поточним вікном</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Основний дисплей</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Вікна з усіх дисплеїв</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Лише вікна на дисплеї, де відкривається перемикач</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Не показуються</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Вкладки з&apos;являються, коли ви шукаєте в перемикачі</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Кожна вкладка показується окремою карткою</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>З&apos;являються під час пошуку; виберіть застосунок, щоб відкрити його знову</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Кожен показується карткою; виберіть застосунок, щоб відкрити його знову</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Показуються з попереднім переглядом, як будь-яке вікно</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Лише за назвою: без попереднього перегляду, вкладки не зчитуються</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Картки</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Порядок вікон</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показувати</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Інші стільниці</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Включати вікна з усіх ваших стільниць</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Повноекранні вікна</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Згорнуті вікна</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Сховані застосунки</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Застосунки без відкритих вікон</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Запущені застосунки, як-от файловий менеджер із закритими вікнами; вибір такого застосунку відкриває нове вікно</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Дисплеї</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Перемикач відкривається на</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Показувати вікна з</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Цей</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Також у перемикачі</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Вкладки браузера</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Нещодавно завершені застосунки</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Вкладки працюють із браузерами та терміналами, які надають свої вкладки допоміжним технологіям, як-от Chromium, Firefox і Xfce Terminal. «Нещодавно завершені» — закриті протягом останніх двох годин.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Приватний перегляд</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Вікна інкогніто та приватні вікна</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Лише назва</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander потрібні спеціальні можливості, щоб перемикатися саме на вибране вікно.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Вікна показуються як піктограми застосунків, доки не ввімкнено запис екрана.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Увімк. · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Одна картка на застосунок, як у Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Щоб змінити комбінацію клавіш, клацніть її клавіші та натисніть нові: Ctrl, Alt або Super з будь-якою клавішею.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Додайте Shift, щоб рухатися назад.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Поки Brisquander працює, Super+Tab відкриває його замість вбудованого перемикача вікон стільниці.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Також утримуйте Ctrl, Alt або Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Ця стільниця не запитує дозволів: будь-який застосунок може показувати попередній перегляд вікон і виводити вікна на передній план.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Убік</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Угору й униз</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Дуже довге</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Довге</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартне</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Коротке</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Усі вікна</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Поточний застосунок</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Інші застосунки</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Ця стільниця</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Цей екран</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Лише застосунки</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Сховати %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Завершити %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 с тому</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 хв тому</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 год тому</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>Завершено: %1 · виберіть, щоб відкрити знову</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Приватне вікно</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Вкладка</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>використано %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Немає відкритих вікон</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Шукати вікна, вкладки та застосунки</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Шукати вікна та застосунки</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Дозвольте запис екрана, щоб бачити попередній перегляд вікон</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Дозвольте спеціальні можливості, щоб перемикатися саме на потрібні вікна</translation>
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
        <translation>Перемикач вікон</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Застосунок і заголовок</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>На початку</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>Посередині</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>У кінці</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander увімкнено</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Увімкніть Brisquander у розділі «%1»</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Вітаємо в Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Будь-яке вікно — однією комбінацією клавіш.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Утримуйте %1 і натискайте %2, щоб гортати вікна. Відпустіть — і ви на місці.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Плитки</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класичний</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Вікна гортаються в 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Піктограми застосунків як 3D-плитки</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Піктограми застосунків, як у Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, вибрано</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Ваш стиль</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Виберіть свій стиль.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Його можна змінити будь-коли. Більше стилів — у налаштуваннях.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Спробуйте</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Утримуйте %1, натисніть %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Натисніть ще раз, щоб рухатися далі, відпустіть, щоб перемкнутися. Під час тренування насправді нічого не перемикається.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Ось і все.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Тепер відпустіть, щоб перемкнутися.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Утримуйте далі й натисніть ще раз, щоб рухатися далі.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Ваша черга.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Крок %1 з %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обов&apos;язково</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Спеціальні можливості ввімкнено.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander може виводити на передній план саме вибране вікно.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Дозволити спеціальні можливості</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Увімкніть Brisquander у списку. Ця сторінка продовжиться сама.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Щоб на передній план виходило саме вибране вікно. Нічого з того, що ви вводите, не записується.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необов&apos;язково</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Ваші вікна тут.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Попередній перегляд створюється, лише поки перемикач відкрито. Ніколи не зберігається й не надсилається.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Дозволити запис екрана</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Увімкніть його для Brisquander, потім перезапустіть звідси, якщо стільниця попросить.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Щоб показувати попередній перегляд вікон замість піктограм застосунків — лише поки перемикач відкрито.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Стільниця %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Згорнуто</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Сховано</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Недавні</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Найновіші</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Стільниця</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Показувати</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>У кінці</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ховати</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 уже зайнято</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Відкривати під час входу</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Відкрити Системні параметри</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Перезапустити</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Вітаємо в Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Потрібні спеціальні можливості</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 теж запущено</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Деякі комбінації клавіш не працюють</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Увімк. · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Увімкнути попередній перегляд вікон…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Завершити Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
</context>
</TS>
