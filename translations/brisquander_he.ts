<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>סגירת החלון</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>מזעור או החזרה</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>הפעלה או כיבוי של מסך מלא</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>הסתרה או הצגה של היישום</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>יציאה מהיישום</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>זכוכית</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>טשטוש</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>שולחן עבודה</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>סגירת החלון</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>הסתרת היישום</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>יציאה מהיישום</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>שחזור החלון</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>הצגת היישום</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>סגירת החלון הקדמי</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>הכול מוכן.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>יש להחזיק את %1 וללחוץ על %2 בכל מקום. Brisquander ממתין במגש המערכת שבלוח.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>שלוש אצבעות</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>ארבע אצבעות</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>יש לגרור את Brisquander לתוך הרשימה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>לא עובד? אפשר לתת ל־macOS לשאול במקום</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>הפעלה מחדש של Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>מאושר</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>לאחר מכן יש לאשר עם Touch ID או עם הססמה.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>מקש %d</translation>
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
        <translation>מדף</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>אריחים</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>List</source>
        <translation>רשימה</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>יישומים</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>רווח לחיפוש</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>חיפוש חלונות, לשוניות ויישומים</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>איטי</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>רגיל</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>מהיר</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>מדריך הרשאות</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>נגישות</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>הקלטת מסך</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>תמיד</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>צג אחר</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>עדכון תכנה</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 זמין (הגרסה המותקנת: %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>אפשר להתקין אותו עם מנהל החבילות של המערכת או מעמוד ההורדה שלו.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>פתיחת עמוד ההורדה</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>אחר כך</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>הכול מעודכן: Brisquander %1 היא הגרסה החדשה ביותר.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>ל־Brisquander לא הייתה אפשרות לבדוק אם יש עדכונים. נא לנסות שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>סמן</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>החלון הפעיל</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>הצג הראשי</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>אין תוצאות</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>איך המחליף נראה. התצוגה המקדימה משתמשת בחלונות האמיתיים שלך.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>קיצורי מקשים</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>מקשים ומחוות שפותחים את המחליף ושולטים בו.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>חלונות</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>אילו חלונות המחליף מציג, ובאיזה סדר.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>גישה ופרטיות</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>למה Brisquander צריך גישה, ומה הוא אף פעם לא עושה.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>הפעלה, שפה, עדכונים ועוד.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>נדרשת נגישות</translation>
    </message>
    <message>
        <source>On</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>פתיחת גישה ופרטיות</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>ניסיון</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>או ללחוץ על</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>דורש תשומת לב</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>חלונות מתהפכים בתלת־ממד</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>החלון הנבחר גדול, והשאר לצדו</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>סמלי יישומים כאריחים בתלת־ממד</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>חלונות בשורה אחת</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>כל החלונות בבת אחת</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>שמות ותצוגה מקדימה</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>סמלי יישומים, כמו Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>העברת מקשים</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>שניהם</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>אף פעם לא מוצג במחליף</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>כל עוד היישום הזה פעיל, קיצורי המקשים שלך עוברים אליו במקום</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>אף פעם לא מוצג, וקיצורי המקשים שלך עוברים אליו כשהוא פעיל</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>הסרת החריגה</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>הוספת יישום</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>חריגות ליישומים</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>„הסתרה” מוציאה יישום מהמחליף. „העברת מקשים” מאפשרת ליישום להשתמש בקיצורי המקשים שלך כשהוא פעיל, מה שנוח למכונות וירטואליות, לשולחנות עבודה מרוחקים ולמשחקים.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>אין חריגות עדיין. ייתכן ש־%1 צריך את קיצורי המקשים שלך לעצמו.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>אין חריגות עדיין. אפשר להוסיף יישום כדי להסתיר אותו או להעביר אליו את קיצורי המקשים שלך.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>העברת מקשים</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>זקוקים למקשים לעתים קרובות</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>יישומים פועלים</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>בחירה מתוך היישומים…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>יישומים (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>לפי הסגנון הבהיר או הכהה של שולחן העבודה</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>תמיד בהיר</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>תמיד כהה</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>לוח זכוכית מתחת לחלונות; שאר המסך נשאר כמו שהוא</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>כל מה שמאחורי המחליף מטושטש בעדינות</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>רקע כהה, כמו ב־Cover Flow הקלאסי</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>שום דבר מאחורי המחליף לא משתנה</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>שם היישום, ומתחתיו כותרת החלון</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>שם היישום בלבד</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>כותרת החלון בלבד</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…כותרות ארוכות מקוצרות בהתחלה</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>כותרות ארוכות מקוצרות ב… אמצע</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>כותרות ארוכות מקוצרות בסוף…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>שחזור ברירות המחדל של הסגנון הזה</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>מסמן במסגרת את החלון הנבחר במקומו על המסך</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>מוצג כשהרקע הוא „שולחן עבודה”</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>סגנון</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>רקע</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>כמה גדולים החלונות במחליף</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>עמעום הרקע</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>כמה המסך שמאחורי המחליף מתכהה</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>הנפשות</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>הטיה צדדית</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>כמה החלונות שבצדדים מסתובבים הצידה</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>ריווח</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>כמה רחוקים החלונות זה מזה</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>עומק</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>כמה רחוק לאחור החלונות שבצדדים נמצאים</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>השתקפות</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>תמונת המראה מתחת לחלונות</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>מהירות ההנפשה</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>אפקט תלת־ממד</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>שם מתחת לחלון</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>מוצג מתחת לחלון הנבחר</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>טקסט השם</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>כותרות ארוכות</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>סמל היישום</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>סמל יישום קטן בפינת כל חלון</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>מוני פריטים שלא נקראו</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>המונים שהיישומים מציגים על סמלי המשגר שלהם, כמו דואר או הודעות חדשות</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>סימוני מצב</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>סימון קטן על חלונות ממוזערים ועל חלונות בשולחנות עבודה אחרים</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>שימוש אחרון</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>מתי נעשה שימוש אחרון בכל חלון, כמו „לפני 5 דק׳”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>כפתורי חלון</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>סגירה, מזעור, מסך מלא ויציאה, כשמצביעים על כרטיס</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>הדגשה על המסך</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>כרטיסי חלונות</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>המחליף מופיע ונעלם בצורה חלקה</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>המחליף מופיע ונעלם מיד</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>כרטיסי יישומים</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>שם מתחת לסמל</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>מוצג מתחת ליישום הנבחר</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>נבחר</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>הבנייה הזאת לא בודקת אם יש עדכונים.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>בדיקת עדכונים אוטומטית</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>אפשר לראות מה חדש לפני שמשהו מותקן</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>בדיקה כעת</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>עדכונים</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>כרגע %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>פתיחה עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>מופעל עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>סמל במגש המערכת</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>אם הוא מוסתר, יש לפתוח את Brisquander שוב כדי לחזור לכאן</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>שפת המערכת</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>הפעלה מחדש כעת</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>יש להפעיל מחדש כדי להחיל</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander ייפתח מחדש עוד רגע</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>הצגת הסיור</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>צעדים ראשונים</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>סיור היכרות</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>הגדרת הרשאות, ניסיון המחליף ובחירת סגנון</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>העתקת הנתיב</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>שורת פקודה</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>כלי שורת פקודה</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>שליטה ב־Brisquander ממסוף או מהסקריפטים שלך</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>איפוס…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>איפוס כל ההגדרות</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>החזרת קיצורי המקשים, המראה ואפשרויות החלונות לברירות המחדל</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>תודה על השימוש ב־Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>הועתק</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>לאפס את כל ההגדרות?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>קיצורי המקשים, המראה ואפשרויות החלונות שלך יחזרו לברירות המחדל.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>וגם מיד אחרי היציאה מיישום, כדי שהתצוגות המקדימות יהיו מוכנות מיד.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>רק כשהמחליף פתוח</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>כמעט לא צורך חשמל; מעדכן רק את התצוגה המקדימה של היישום שיצאת ממנו זה עתה.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>לא צורך חשמל ברקע; רק שם לב למעבר בין יישומים.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>בלי ניתוח נתונים ובלי חשבון; Brisquander מתחבר לרשת רק כדי לבדוק אם יש עדכונים.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>בלי ניתוח נתונים ובלי חשבון; הבנייה הזאת אף פעם לא מתחברת לרשת.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>נדרש</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>רשות</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>אישור…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>מאושר</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>נגישות</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>מאפשרת ל־Brisquander לעבור בדיוק לחלון שנבחר ולראות לשוניות דפדפן.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>הקלטת מסך</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>מאפשרת ל־Brisquander להציג תצוגות מקדימות של החלונות שלך. בלעדיה יוצגו סמלי יישומים. שום דבר לא מוקלט או נשמר.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>גישה</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>אושר, אבל שום דבר לא השתנה?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>הפעלה מחדש של Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>עדכון תצוגות מקדימות</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>מראש</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>כשפתוח</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>תצוגה מקדימה חיה</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>החלון הנבחר מתעדכן בזמן אמת, כך שרואים וידאו והקלדה</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>תצוגות מקדימות של חלונות</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>נשאר במחשב שלך</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>התצוגות המקדימות נשארות בזיכרון</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>תצוגות מקדימות של חלונות אף פעם לא נשמרות בכונן.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>במנוחה כשסגור</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>שמות לשוניות בלבד</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>רק שמות הלשוניות נקראים, אף פעם לא מה שמופיע בעמוד.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>הפרטיות שלך</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>כל החלונות הפתוחים</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>חלונות היישום הנוכחי</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>כל החלונות מלבד היישום הנוכחי</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>חלונות בשולחן העבודה הזה</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>חלונות בצג הזה</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>כבר בשימוש</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>עכשיו מקש</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>יש להקיש את המקשים</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>מופיע מיד עם לחיצת המקשים</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>לחיצה מהירה מחזירה ישר לחלון האחרון</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>מופיע רק אם ממשיכים להחזיק את המקשים</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>מיד</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 מ״ש</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>שולחן העבודה משתמש בהחלקה של %1 אצבעות כדי %2, לכן Brisquander לא נוגע בה. אפשר לבחור את מספר האצבעות השני, או לכבות אותה בהגדרות משטח המגע.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>לחזור אחורה ולהתקדם ביישומים</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>גרירה בשלוש אצבעות פעילה, ולכן החלקות בשלוש אצבעות מזיזות חלונות ובוחרות טקסט. מוטב לבחור ארבע אצבעות.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>שולחן העבודה משתמש בהחלקה של %1 אצבעות למעלה ולמטה לסקירה שלו, לכן Brisquander לא נוגע בה. אפשר לבחור את מספר האצבעות השני, להחליק הצידה, או לכבות אותה בהגדרות משטח המגע.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>לעבור בין שולחנות עבודה</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>יש להקיש את המקשים החדשים, או Esc לביטול</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>יש ללחוץ ואז להקיש את המקשים החדשים</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>מקשים: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>מציג: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>יישום אחר כבר משתמש במקשים האלה. אפשר לבחור מקשים אחרים, או לצאת מהיישום ההוא.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>תפוס על ידי יישום אחר</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>הסרת קיצור המקשים הזה</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>הזזה</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>חיפוש חלונות ולשוניות</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>תנועה כמו ב־Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>יש ללחוץ ואז להקיש את המקש החדש</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: מקש %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>בשימוש</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>מקש?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>פעולות חלון</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L מזיזים עכשיו את הבחירה: יש לבחור מקש אחר</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>הוספת קיצור מקשים</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>בשחרור המקשים</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>נשאר פתוח</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>מעבר</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>כשהוא מופיע</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>הזזת הסמן לחלון</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>בחירה בהצבעה</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>התנהגות</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>החלקה בין חלונות</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>כיוון</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>אצבעות</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>מרחק החלקה</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>כמה רחוק להחליק כדי לעבור חלון אחד</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>משוב רטט</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>נקישה קלה שמורגשת בכל חלון שעוברים</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>משטח מגע</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>ניווט</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>כשהמחליף פתוח</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>תנועה עם H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>שמאלה, למטה, למעלה וימינה, כמו ב־Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>המקשים האלה פועלים כל עוד מחזיקים את קיצור המקשים. יש ללחוץ על מקש כדי לשנות אותו.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>גם %1 פועל. שני היישומים מגיבים לאותם מקשים, כך שחלק מהלחיצות עשויות לפתוח את %1 במקום. אפשר לצאת ממנו, או לבחור כאן מקשים אחרים.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>מתבצעת יציאה…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>יציאה מ־%1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>נשאר פתוח עד ללחיצה על Enter או על חלון</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>שחרור המקשים פותח את החלון הנבחר</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>הסמן נשאר במקומו</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>הסמן עובר לחלון שאליו עוברים</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>רק כשהחלון בצג אחר</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>בשורה, ברשת, ברשימה וביישומים, הצבעה על חלון בוחרת אותו</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>הצבעה על חלון בוחרת אותו</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>החלקה למעלה או למטה עם %1 אצבעות</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>החלקה הצידה עם %1 אצבעות</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>פתיחת הגדרות משטח המגע…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>החלון שהיה בשימוש אחרון ראשון, כמו Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>החלון החדש ביותר ראשון</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>לפי שם היישום, ואז לפי כותרת החלון</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>שולחן העבודה הזה קודם, ואז שולחן עבודה 2, 3 וכן הלאה</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>מופיעים ברשימה עם שאר החלונות</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>מופיעים ברשימה אחרי כל שאר החלונות</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>לא מופיעים במחליף</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>חלונות שמוזערו לשורת המשימות</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>חלונות ממוזערים, בסוף הרשימה</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>יישומים שהוסתרו מהמחליף</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>יישומים שהוסתרו מהמחליף, בסוף הרשימה</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>הצג שעליו הסמן</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>הצג שעליו החלון הנוכחי</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>הצג הראשי</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>חלונות מכל הצגים</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>רק חלונות בצג שבו המחליף נפתח</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>לא מוצג</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>לשוניות מופיעות בחיפוש במחליף</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>כל לשונית מופיעה ככרטיס נפרד</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>מופיעים בחיפוש; בחירה באחד פותחת אותו מחדש</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>כל אחד מופיע ככרטיס; בחירה באחד פותחת אותו מחדש</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>מוצגים עם תצוגה מקדימה, כמו כל חלון</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>מופיעים לפי שם בלבד: בלי תצוגה מקדימה, הלשוניות לא נקראות</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>כרטיסים</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>סדר</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>סדר החלונות</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>הצגה</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>שולחנות עבודה אחרים</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>כולל חלונות מכל שולחנות העבודה שלך</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>חלונות במסך מלא</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>חלונות ממוזערים</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>יישומים מוסתרים</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>יישומים ללא חלונות פתוחים</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>יישומים פועלים כמו מנהל קבצים שחלונותיו סגורים; בחירה באחד פותחת חלון חדש</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>צגים</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>מיקום פתיחת המחליף</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>חלונות מהצגים</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>הצג הזה</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>גם במחליף</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>לשוניות דפדפן</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>יישומים שנסגרו לאחרונה</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>לשוניות עובדות עם דפדפנים ומסופים שחושפים את הלשוניות שלהם לטכנולוגיות מסייעות, כמו Chromium,‏ Firefox ו־Xfce Terminal. „נסגרו לאחרונה” פירושו שנסגרו בשעתיים האחרונות.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>גלישה פרטית</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>חלונות גלישה בסתר ופרטיים</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>שם בלבד</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander צריך נגישות כדי לעבור בדיוק לחלון שנבחר.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>החלונות מוצגים כסמלי יישומים עד שהקלטת המסך מופעלת.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>פעיל · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>כרטיס אחד לכל יישום, כמו Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>כדי לשנות קיצור מקשים, יש ללחוץ על המקשים שלו ולהקיש מקשים חדשים: Ctrl, Alt או Super עם מקש כלשהו.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>אפשר להוסיף Shift כדי לחזור אחורה.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>כל עוד Brisquander פועל, Super+Tab פותח אותו במקום מחליף החלונות של שולחן העבודה.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>יש להחזיק גם Ctrl, Alt או Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>שולחן עבודה זה אינו מבקש הרשאות: כל יישום רשאי להציג תצוגות מקדימות של חלונות ולהביא חלונות לחזית.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>הצידה</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>למעלה ולמטה</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>ארוך מאוד</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>ארוך</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>רגיל</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>קצר</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>כל החלונות</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>היישום הנוכחי</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>יישומים אחרים</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>שולחן העבודה הזה</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>המסך הזה</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>יישומים בלבד</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>סגירת החלון</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>הסתרת %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>יציאה מ־%1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>לפני %1 שנ׳</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>לפני %1 דק׳</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>לפני %1 שע׳</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 נסגר · בחירה תפתח אותו מחדש</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>חלון פרטי</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>לשונית</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>בשימוש %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>אין חלונות פתוחים</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>חיפוש חלונות, לשוניות ויישומים</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>חיפוש חלונות ויישומים</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>יש לאשר הקלטת מסך כדי לראות תצוגות מקדימות של חלונות</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>יש לאשר נגישות כדי לעבור בדיוק לחלונות הנכונים</translation>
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
        <translation>מחליף חלונות</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>בהיר</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>יישום וכותרת</translation>
    </message>
    <message>
        <source>App</source>
        <translation>יישום</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>בהתחלה</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>באמצע</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>בסוף</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander פעיל</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>יש להפעיל את Brisquander ב־%1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>ברוכים הבאים ל־Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>כל חלון, במרחק קיצור מקשים אחד.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>יש להחזיק את %1 וללחוץ על %2 כדי לדפדף בין החלונות. משחררים, וזהו.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>אריחים</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>קלאסי</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>חלונות מתהפכים בתלת־ממד</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>סמלי יישומים כאריחים בתלת־ממד</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>סמלי יישומים, כמו Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, נבחר</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>המראה שלך</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>בחירת המראה שלך.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>אפשר לשנות את זה בכל עת. סגנונות נוספים נמצאים בהגדרות.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>ניסיון מעשי</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>להחזיק את %1, ללחוץ על %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>לחיצה נוספת מתקדמת הלאה, שחרור עובר לחלון. שום דבר לא מתחלף באמת בזמן התרגול.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>זה כל הסיפור.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>עכשיו לשחרר כדי לעבור.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>להמשיך להחזיק וללחוץ שוב כדי להתקדם.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>תורך.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>On</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>שלב %1 מתוך %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>נגישות</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>נדרש</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>הנגישות פעילה.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander יכול להביא לחזית בדיוק את החלון שנבחר.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>אישור נגישות</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>יש להפעיל את Brisquander ברשימה. העמוד הזה ימשיך מעצמו.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>כדי שהחלון שנבחר יגיע בדיוק לחזית. שום דבר שמוקלד לא מוקלט.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>רשות</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>החלונות שלך כאן.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>תצוגות מקדימות נוצרות רק כשהמחליף פתוח. אף פעם לא נשמרות, אף פעם לא נשלחות.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>אישור הקלטת מסך</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>יש להפעיל אותה עבור Brisquander, ואז להפעיל מחדש מכאן אם שולחן העבודה מבקש זאת.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>כדי להציג תצוגות מקדימות של החלונות במקום סמלי יישומים, רק כשהמחליף פתוח.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>הקלטת מסך</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>שולחן עבודה %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>ממוזער</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>מוסתר</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>אחרונים</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>החדשים ביותר</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>א–ת</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>שולחן עבודה</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>הצגה</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>בסוף</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>הסתרה</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 כבר תפוס</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>פתיחה עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>מתחילים</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>פתיחת הגדרות המערכת</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>לא עכשיו</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>הפעלה מחדש</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>ברוכים הבאים ל־Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>נדרשת נגישות</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>גם %1 פועל</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>חלק מקיצורי המקשים לא עובדים</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>פעיל · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>הפעלת תצוגות מקדימות של חלונות…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>בדיקת עדכונים…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>יציאה מ־Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>סגנון</translation>
    </message>
</context>
</TS>
