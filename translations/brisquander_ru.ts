<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Свернуть или вернуть</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Включить или выключить полноэкранный режим</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Скрыть или показать приложение</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Завершить приложение</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Скрыть приложение</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Завершить приложение</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Восстановить окно</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Показать приложение</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Закрыть переднее окно</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Всё готово.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Удерживайте %1 и нажимайте %2 где угодно. Brisquander ждёт в трее на панели.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Три пальца</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Четыре пальца</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Перетащите Brisquander в список</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Не работает? Пусть macOS спросит сама</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Перезапустить Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Затем подтвердите с помощью Touch ID или пароля.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Клавиша %d</translation>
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
        <translation>Полка</translation>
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
        <translation>Сетка</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Пробел — поиск</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Поиск окон, вкладок и приложений</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Помощник по разрешениям</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запись экрана</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>На другом дисплее</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Доступна версия Brisquander %1 (у вас %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Установите её с помощью менеджера пакетов системы или со страницы загрузки.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Обновлений нет: Brisquander %1 — самая новая версия.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander не удалось проверить наличие обновлений. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Активное окно</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Основной дисплей</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Совпадений нет</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Как выглядит переключатель. В предпросмотре — ваши настоящие окна.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Клавиши и жесты, которые открывают переключатель и управляют им.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Какие окна показывает переключатель и в каком порядке.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Доступ и конфиденциальность</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>К чему Brisquander нужен доступ и чего он никогда не делает.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Запуск, язык, обновления и другое.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Нужны специальные возможности</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Открыть «Доступ и конфиденциальность»</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Попробовать</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>или нажмите</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Требует внимания</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Окна перелистываются в 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Выбранное окно крупно, остальные рядом</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Значки приложений в виде 3D-плиток</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Окна в один ряд</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Все окна сразу</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Названия и предпросмотр</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Значки приложений, как в Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрывать</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Передавать клавиши</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Никогда не показывается в переключателе</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Пока это приложение активно, ваши сочетания клавиш передаются ему</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Никогда не показывается, а ваши сочетания клавиш передаются ему, пока оно активно</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Удалить исключение</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Исключения для приложений</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>«Скрывать» убирает приложение из переключателя. «Передавать клавиши» позволяет приложению использовать ваши сочетания клавиш, пока оно активно, — это удобно для виртуальных машин, удалённых рабочих столов и игр.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Исключений пока нет. Возможно, %1 нужны ваши сочетания клавиш.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Исключений пока нет. Добавьте приложение, чтобы скрыть его или передавать ему сочетания клавиш.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Передавать клавиши</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Часто нужны клавиши</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Запущенные приложения</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Выбрать из приложений…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Приложения (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Следует светлому или тёмному стилю рабочего стола</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Всегда светлая</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Всегда тёмная</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Стеклянная панель под окнами; остальной экран не меняется</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Всё за переключателем мягко размывается</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Тёмный фон, как в классическом Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Ничего за переключателем не меняется</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Название приложения, под ним заголовок окна</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Только название приложения</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Только заголовок окна</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…длинные заголовки сокращаются в начале</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Длинные заголовки сокращаются в … середине</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Длинные заголовки сокращаются в конце…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Восстановить настройки этого стиля по умолчанию</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Обводит выбранное окно там, где оно находится на экране</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Показывается, когда фон — «Рабочий стол»</translation>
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
        <translation>Фон</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Насколько крупны окна в переключателе</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Затемнение фона</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Насколько темнеет экран за переключателем</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Боковой наклон</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Насколько сильно повёрнуты боковые окна</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Насколько далеко окна друг от друга</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Насколько далеко отодвинуты боковые окна</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Зеркальное отражение под окнами</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Скорость анимации</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D-эффект</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Название под окном</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Показывается под выбранным окном</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Текст названия</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Длинные заголовки</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Значок приложения</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Маленький значок приложения в углу каждого окна</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Счётчики непрочитанного</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Счётчики на значках приложений в панели запуска, например новые письма или сообщения</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Метки состояния</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Маленькая метка на свёрнутых окнах и окнах на других рабочих столах</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Последнее использование</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Когда вы в последний раз использовали каждое окно, например «5 мин. назад»</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Кнопки окна</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Закрыть, свернуть, во весь экран и завершить — при наведении на карточку</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Подсветка на экране</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Карточки окон</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Переключатель плавно появляется и исчезает</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Переключатель появляется и исчезает мгновенно</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Карточки приложений</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Название под значком</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Показывается под выбранным приложением</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Эта сборка не проверяет наличие обновлений.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Автоматически проверять наличие обновлений</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Вы увидите, что нового, прежде чем что-либо установится</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Сейчас: %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Открывать при входе в систему</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Запускается при входе в систему</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Значок в трее</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Если он скрыт, снова откройте Brisquander, чтобы вернуться сюда</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Перезапустите, чтобы применить</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander сейчас откроется заново</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Показать тур</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Приветственный тур</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Настройте разрешения, попробуйте переключатель и выберите стиль</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Инструмент командной строки</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Управляйте Brisquander из терминала или своих скриптов</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Сбросить…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Вернуть сочетания клавиш, внешний вид и параметры окон к значениям по умолчанию</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Спасибо, что пользуетесь Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Сбросить все настройки?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Ваши сочетания клавиш, внешний вид и параметры окон вернутся к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>А также сразу после выхода из приложения, чтобы предпросмотр был готов мгновенно.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Только пока переключатель открыт</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Почти не расходует энергию: обновляется только предпросмотр приложения, из которого вы только что вышли.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Не расходует энергию в фоне: только отмечает, когда вы переключаете приложения.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Без аналитики и учётной записи: Brisquander выходит в сеть только для проверки обновлений.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Без аналитики и учётной записи: эта сборка никогда не выходит в сеть.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Разрешить…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Позволяет Brisquander переключаться именно на выбранное окно и видеть вкладки браузера.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Позволяет Brisquander показывать предпросмотр ваших окон. Без этого вы увидите значки приложений. Ничего не записывается и не сохраняется.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Разрешено, но ничего не изменилось?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Перезапустить Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Обновление предпросмотра</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Заранее</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>При открытии</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Живой предпросмотр</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Выбранное окно обновляется в реальном времени, поэтому видно видео и ввод текста</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Предпросмотр окон</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Остаётся на вашем компьютере</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Предпросмотр хранится в памяти</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Предпросмотр окон никогда не сохраняется на диск.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Бездействует, когда закрыт</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Только названия вкладок</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Считываются только названия вкладок, но никогда — содержимое страницы.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Ваша конфиденциальность</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Все открытые окна</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Окна текущего приложения</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Все окна, кроме текущего приложения</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Окна на этом рабочем столе</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Окна на этом дисплее</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Уже используется</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Теперь клавишу</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Нажмите клавиши</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Появляется сразу при нажатии клавиш</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Быстрое нажатие сразу возвращает к последнему окну</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Появляется, только если продолжать удерживать клавиши</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Мгновенно</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Рабочий стол использует жест смахивания %1 пальцами, чтобы %2, поэтому Brisquander его не трогает. Выберите другое число пальцев или отключите жест в настройках трекпада.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>переходить назад и вперёд в приложениях</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Включено перетаскивание тремя пальцами, поэтому жесты тремя пальцами перемещают окна и выделяют текст. Выберите четыре пальца.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Рабочий стол использует смахивание %1 пальцами вверх и вниз для обзора, поэтому Brisquander его не трогает. Выберите другое число пальцев, смахивание в стороны или отключите жест в настройках трекпада.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>перемещаться между рабочими столами</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Нажмите новые клавиши или Esc для отмены</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Щёлкните, затем нажмите новые клавиши</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Клавиши: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Показывает: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Другое приложение уже использует эти клавиши. Выберите другие клавиши или завершите то приложение.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Занято другим приложением</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Удалить это сочетание клавиш</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Поиск окон и вкладок</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Перемещение как в Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Щёлкните, затем нажмите новую клавишу</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: клавиша %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Клавиша?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Действия с окнами</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L теперь перемещают выделение: выберите другую клавишу</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Добавить сочетание клавиш</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Когда вы отпускаете клавиши</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Оставить открытым</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключиться</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Когда он появляется</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Перемещать указатель к окну</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Выбор наведением</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Листание окон смахиванием</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Длина смахивания</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Насколько далеко смахивать, чтобы перейти на одно окно</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Тактильный отклик</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Лёгкое касание, которое ощущается на каждом пройденном окне</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Трекпад</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Пока переключатель открыт</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Перемещение клавишами H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Влево, вниз, вверх и вправо, как в Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Эти клавиши работают, пока вы удерживаете сочетание. Нажмите на клавишу, чтобы изменить её.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 тоже запущено. Оба приложения реагируют на одни и те же клавиши, поэтому некоторые нажатия могут открыть %1. Завершите его или выберите здесь другие клавиши.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Завершение…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Завершить %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Остаётся открытым, пока вы не нажмёте Enter или не щёлкнете по окну</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Отпускание клавиш открывает выбранное окно</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Указатель остаётся на месте</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Указатель перемещается на окно, на которое вы переключаетесь</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Только если окно на другом дисплее</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>В режимах «Ряд», «Сетка», «Список» и «Приложения» наведите указатель на окно, чтобы выбрать его</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Наведите указатель на окно, чтобы выбрать его</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Смахивание вверх или вниз %1 пальцами</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Смахивание в стороны %1 пальцами</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Открыть настройки трекпада…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Сначала последнее использованное окно, как в Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Сначала самое новое окно</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>По названию приложения, затем по заголовку окна</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Сначала этот рабочий стол, затем рабочий стол 2, 3 и далее</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>В общем списке с другими окнами</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>После всех остальных окон</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Не показываются в переключателе</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Окна, свёрнутые на панель задач</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Свёрнутые окна, в конце списка</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Приложения, скрытые вами из переключателя</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Приложения, скрытые вами из переключателя, в конце списка</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Дисплей с указателем</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Дисплей с текущим окном</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Основной дисплей</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Окна со всех дисплеев</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Только окна на дисплее, где открывается переключатель</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Не показываются</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Вкладки появляются при поиске в переключателе</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Каждая вкладка показывается отдельной карточкой</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Появляются при поиске; выберите приложение, чтобы открыть его снова</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Каждое показывается карточкой; выберите приложение, чтобы открыть его снова</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Показываются с предпросмотром, как любое окно</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Только по названию: без предпросмотра, вкладки не считываются</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Порядок окон</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Другие рабочие столы</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Включать окна со всех ваших рабочих столов</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Полноэкранные окна</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Свёрнутые окна</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Скрытые приложения</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Приложения без открытых окон</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Запущенные приложения, например файловый менеджер с закрытыми окнами; выбор такого приложения открывает новое окно</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Дисплеи</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Переключатель открывается на</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Показывать окна с</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Этот</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Также в переключателе</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Вкладки браузера</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Недавно завершённые приложения</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Вкладки работают с браузерами и терминалами, которые открывают свои вкладки для вспомогательных технологий, например Chromium, Firefox и Xfce Terminal. «Недавно завершённые» — закрытые за последние два часа.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Приватный просмотр</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Окна инкогнито и приватные окна</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Только название</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander нужны специальные возможности, чтобы переключаться именно на выбранное окно.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Окна показываются как значки приложений, пока не включена запись экрана.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Вкл. · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Одна карточка на приложение, как в Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Чтобы изменить сочетание клавиш, нажмите на его клавиши и нажмите новые: Ctrl, Alt или Super с любой клавишей.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Добавьте Shift, чтобы идти назад.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Пока Brisquander работает, Super+Tab открывает его вместо встроенного переключателя окон рабочего стола.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Также удерживайте Ctrl, Alt или Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Этот рабочий стол не запрашивает разрешений: любое приложение может показывать превью окон и выводить окна на передний план.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>В стороны</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Вверх и вниз</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Очень длинное</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Длинное</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартное</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткое</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Все окна</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Текущее приложение</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Этот рабочий стол</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Этот экран</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Только приложения</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Скрыть %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Завершить %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 с назад</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 мин. назад</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 ч назад</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>Завершено: %1 · выберите, чтобы открыть снова</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Приватное окно</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Вкладка</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>использовалось %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Нет открытых окон</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Поиск окон, вкладок и приложений</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Поиск окон и приложений</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Разрешите запись экрана, чтобы видеть предпросмотр окон</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Разрешите специальные возможности, чтобы переключаться именно на нужные окна</translation>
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
        <translation>Переключатель окон</translation>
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
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Приложение и заголовок</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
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
        <translation>В начале</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>В середине</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>В конце</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander включён</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Включите Brisquander в разделе «%1»</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Добро пожаловать в Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Любое окно — одним сочетанием клавиш.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Удерживайте %1 и нажимайте %2, чтобы листать окна. Отпустите — и вы на месте.</translation>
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
        <translation>Классический</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Окна перелистываются в 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Значки приложений в виде 3D-плиток</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Значки приложений, как в Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, выбрано</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Ваш стиль</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Выберите стиль.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Его можно изменить в любое время. Другие стили — в настройках.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Попробуйте</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Удерживайте %1, нажмите %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Нажмите ещё раз, чтобы перейти дальше, отпустите, чтобы переключиться. Во время тренировки ничего на самом деле не переключается.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Вот и всё.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Теперь отпустите, чтобы переключиться.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Продолжайте удерживать и нажмите ещё раз, чтобы перейти дальше.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Ваша очередь.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Специальные возможности включены.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander может выводить на передний план именно выбранное окно.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Разрешить специальные возможности</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Включите Brisquander в списке. Эта страница продолжится сама.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Чтобы на передний план выходило именно выбранное окно. Ничего из того, что вы вводите, не записывается.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Ваши окна здесь.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Предпросмотр создаётся, только пока переключатель открыт. Никогда не сохраняется и не отправляется.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Разрешить запись экрана</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Включите её для Brisquander, затем перезапустите отсюда, если рабочий стол попросит.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Чтобы показывать предпросмотр окон вместо значков приложений — только пока переключатель открыт.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запись экрана</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Рабочий стол %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Свёрнуто</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>В конце</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрывать</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 уже занято</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Открывать при входе в систему</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Открыть Системные настройки</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Перезапустить</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Добро пожаловать в Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Нужны специальные возможности</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 тоже запущено</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Некоторые сочетания клавиш не работают</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Вкл. · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Включить предпросмотр окон…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Завершить Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
</context>
</TS>
