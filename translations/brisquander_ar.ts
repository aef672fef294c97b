<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>أغلق النافذة</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>صغّر أو أعِد</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>شغّل ملء الشاشة أو أوقفه</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>أخفِ التطبيق أو أظهره</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>أنهِ التطبيق</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>زجاج</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ضبابية</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>أغلق النافذة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>صغّر</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>أخفِ التطبيق</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>أنهِ التطبيق</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>استعِد النافذة</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>أظهر التطبيق</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>أغلق النافذة الأمامية</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>كل شيء جاهز.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>اضغط مطولًا على %1 واضغط %2 في أي مكان. ينتظرك Brisquander في صينية النظام على اللوحة.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>ثلاثة أصابع</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>أربعة أصابع</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>اسحب Brisquander إلى القائمة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>لا يعمل؟ دع macOS يسأل بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>أعِد تشغيل Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>مسموح</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>ثم أكّد باستخدام Touch ID أو كلمة السر.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>المفتاح %d</translation>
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
        <translation>رف</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>مربعات</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>صف</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>شبكة</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>التطبيقات</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>مفتاح المسافة للبحث</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>ابحث في النوافذ والألسنة والتطبيقات</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>بطيئة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريعة</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>دليل الأذونات</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>الإتاحة</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>تسجيل الشاشة</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>دائمًا</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>شاشة أخرى</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرمجيات</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>الإصدار %1 من Brisquander متاح (لديك %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>ثبّته باستخدام مدير حزم نظامك، أو من صفحة التنزيل.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>افتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>لديك أحدث إصدار: Brisquander %1 هو الأحدث.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>تعذّر على Brisquander التحقق من التحديثات. حاول مجددًا لاحقًا.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>النافذة النشطة</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>الشاشة الرئيسية</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>لا نتائج مطابقة</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>كيف يبدو المبدّل. تستخدم المعاينة نوافذك الحقيقية.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>المفاتيح والإيماءات التي تفتح المبدّل وتتحكم به.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>النوافذ</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>أي النوافذ يعرضها المبدّل، وبأي ترتيب.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>الوصول والخصوصية</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>ما يحتاج Brisquander إلى الوصول إليه، وما لا يفعله أبدًا.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>بدء التشغيل واللغة والتحديثات والمزيد.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>يحتاج إلى الإتاحة</translation>
    </message>
    <message>
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>افتح الوصول والخصوصية</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>جرّبه</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>أو اضغط</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>يحتاج إلى انتباهك</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>النوافذ تتقلّب بأبعاد ثلاثية</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>النافذة المختارة كبيرة، والبقية بجانبها</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>أيقونات التطبيقات كمربعات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>النوافذ في صف واحد</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>كل النوافذ دفعة واحدة</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>الأسماء ومعاينة</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>أيقونات التطبيقات، مثل Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>تمرير المفاتيح</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>لا يظهر أبدًا في المبدّل</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>عندما يكون هذا التطبيق نشطًا، تذهب اختصاراتك إليه بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>لا يظهر أبدًا، وتذهب اختصاراتك إليه عندما يكون نشطًا</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>أزِل الاستثناء</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>أضف تطبيقًا</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>استثناءات التطبيقات</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>«إخفاء» يُبقي التطبيق خارج المبدّل. «تمرير المفاتيح» يتيح للتطبيق استخدام اختصاراتك عندما يكون نشطًا، وهذا مفيد للأجهزة الافتراضية وأسطح المكتب البعيدة والألعاب.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>لا استثناءات بعد. قد يحتاج %1 إلى اختصاراتك لنفسه.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>لا استثناءات بعد. أضف تطبيقًا لإخفائه أو لتمرير اختصاراتك إليه.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>تمرير المفاتيح</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>تحتاج إلى المفاتيح كثيرًا</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>التطبيقات المشغّلة</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>اختر من التطبيقات…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>التطبيقات (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>يتبع نمط سطح المكتب الفاتح أو الداكن</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>فاتح دائمًا</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>داكن دائمًا</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>لوحة زجاجية تحت النوافذ؛ يبقى باقي الشاشة كما هو</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>كل ما خلف المبدّل يصبح ضبابيًا بلطف</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>خلفية داكنة، مثل Cover Flow الكلاسيكي</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>لا يتغير شيء خلف المبدّل</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>اسم التطبيق، وتحته عنوان النافذة</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>اسم التطبيق فقط</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>عنوان النافذة فقط</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…تُختصر العناوين الطويلة في البداية</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>تُختصر العناوين الطويلة في … المنتصف</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>تُختصر العناوين الطويلة في النهاية…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>استعِد الإعدادات المبدئية لهذا النمط</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>يحدّد النافذة المختارة بإطار في مكانها على الشاشة</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>يظهر عندما تكون الخلفية «سطح المكتب»</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>حجم النوافذ في المبدّل</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>تعتيم الخلفية</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>مقدار إعتام الشاشة خلف المبدّل</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>الحركات</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>الشكل</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>الميل الجانبي</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>مقدار دوران النوافذ الجانبية</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>التباعد</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>المسافة بين النوافذ</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>العمق</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>مدى تراجع النوافذ الجانبية إلى الخلف</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>الانعكاس</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>الصورة المنعكسة تحت النوافذ</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>سرعة الحركة</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>تأثير ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>الاسم تحت النافذة</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>يظهر تحت النافذة التي تختارها</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>نص الاسم</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>العناوين الطويلة</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>أيقونة التطبيق</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>أيقونة تطبيق صغيرة في زاوية كل نافذة</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>أعداد غير المقروء</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>الأعداد التي تعرضها التطبيقات على أيقوناتها في المشغّل، مثل البريد أو الرسائل الجديدة</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>علامات الحالة</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>علامة صغيرة على النوافذ المصغّرة والنوافذ الموجودة على أسطح مكتب أخرى</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>آخر استخدام</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>متى استخدمت كل نافذة آخر مرة، مثل «قبل 5 د»</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>أزرار النافذة</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>الإغلاق والتصغير وملء الشاشة والإنهاء، عند الإشارة إلى بطاقة</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>التمييز على الشاشة</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>بطاقات النوافذ</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>يظهر المبدّل ويختفي بسلاسة</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>يظهر المبدّل ويختفي فورًا</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>بطاقات التطبيقات</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>الاسم تحت الأيقونة</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>يظهر تحت التطبيق الذي تختاره</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>مختار</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>هذه النسخة لا تتحقق من التحديثات.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>تحقّق من التحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>ترى ما الجديد قبل تثبيت أي شيء</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>تحقّق الآن</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>حاليًا %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>افتح عند الولوج</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>يبدأ عند ولوجك</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>أيقونة في صينية النظام</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>إذا كانت مخفية، افتح Brisquander مجددًا للعودة إلى هنا</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>أعِد التشغيل الآن</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>أعِد التشغيل للتطبيق</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>سيُعاد فتح Brisquander بعد لحظات</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>اعرض الجولة</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>البدء</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>جولة الترحيب</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>اضبط الأذونات، وجرّب المبدّل، واختر نمطًا</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>انسخ المسار</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>سطر الأوامر</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>أداة سطر الأوامر</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>تحكّم في Brisquander من طرفية أو من سكربتاتك</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>صفّر…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>صفّر كل الإعدادات</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>أعِد الاختصارات والمظهر وخيارات النوافذ إلى قيمها المبدئية</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>شكرًا لاستخدامك Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>أتريد تصفير كل الإعدادات؟</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>ستعود اختصاراتك والمظهر وخيارات النوافذ إلى قيمها المبدئية.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>صفّر</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>وأيضًا فور مغادرتك تطبيقًا، لتكون المعاينات جاهزة فورًا.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>فقط عندما يكون المبدّل مفتوحًا</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>لا يستهلك طاقة تقريبًا؛ يحدّث فقط معاينة التطبيق الذي غادرته للتو.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>لا يستهلك طاقة في الخلفية؛ يلاحظ فقط عندما تبدّل بين التطبيقات.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>لا تحليلات ولا حساب؛ يتصل Brisquander بالإنترنت فقط للتحقق من التحديثات.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>لا تحليلات ولا حساب؛ هذه النسخة لا تتصل بالإنترنت أبدًا.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>مطلوب</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>اسمح…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>مسموح</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>الإتاحة</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>تتيح لـ Brisquander التبديل إلى النافذة التي تختارها بالضبط ورؤية ألسنة المتصفح.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>تسجيل الشاشة</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>يتيح لـ Brisquander عرض معاينات لنوافذك. بدونه سترى أيقونات التطبيقات. لا يُسجَّل أي شيء ولا يُحفظ.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>الوصول</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>مسموح، لكن لم يتغير شيء؟</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>أعِد تشغيل Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>تحديث المعاينات</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>مسبقًا</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>عند الفتح</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>معاينة حية</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>تتحدث النافذة المختارة مباشرة، فترى الفيديو والكتابة</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>معاينات النوافذ</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>تبقى على حاسوبك</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>تبقى المعاينات في الذاكرة</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>لا تُحفظ معاينات النوافذ على القرص أبدًا.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>خامل عند الإغلاق</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>أسماء الألسنة فقط</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>تُقرأ أسماء الألسنة فقط، ولا يُقرأ محتوى الصفحة أبدًا.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>خصوصيتك</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>كل النوافذ المفتوحة</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>نوافذ التطبيق الذي تستخدمه</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>كل النوافذ عدا التطبيق الذي تستخدمه</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>النوافذ على سطح المكتب هذا</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>النوافذ على هذه الشاشة</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>مستخدم بالفعل</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>الآن مفتاحًا</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>اكتب المفاتيح</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>يظهر بمجرد ضغطك على المفاتيح</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>ضغطة سريعة تعيدك مباشرة إلى نافذتك الأخيرة</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>يظهر فقط إذا واصلت الضغط على المفاتيح</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>فورًا</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 م.ث</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>يستخدم سطح المكتب السحب بـ %1 أصابع من أجل %2، لذا يتركه Brisquander وشأنه. اختر عدد الأصابع الآخر، أو عطّله في إعدادات لوحة اللمس.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>الرجوع والتقدم في التطبيقات</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>السحب بثلاثة أصابع مفعّل، لذا فإن السحب بثلاثة أصابع ينقل النوافذ ويحدد النص. اختر أربعة أصابع بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>يستخدم سطح المكتب السحب بـ %1 أصابع إلى الأعلى والأسفل لنظرته العامة، لذا يتركه Brisquander وشأنه. اختر عدد الأصابع الآخر، أو اسحب جانبيًا، أو عطّله في إعدادات لوحة اللمس.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>التنقل بين أسطح المكتب</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>اضغط المفاتيح الجديدة، أو Esc للإلغاء</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>انقر، ثم اضغط المفاتيح الجديدة</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>المفاتيح: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>يعرض: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>تطبيق آخر يستخدم هذه المفاتيح بالفعل. اختر مفاتيح أخرى، أو أنهِ ذلك التطبيق.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>محجوز لتطبيق آخر</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>أزِل هذا الاختصار</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>التحريك</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>ابحث في النوافذ والألسنة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>التحريك كما في Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>انقر، ثم اضغط المفتاح الجديد</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: المفتاح %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>مستخدم</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>المفتاح؟</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>إجراءات النوافذ</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>المفاتيح H J K L تحرّك التحديد الآن: اختر مفتاحًا آخر</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>أضف اختصارًا</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>عند الإفلات</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>أبقِه مفتوحًا</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>بدّل</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>عند ظهوره</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>انقل المؤشر إلى النافذة</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>الاختيار بالإشارة</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>السحب للتنقل بين النوافذ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>مسافة السحب</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>المسافة اللازمة للسحب للانتقال نافذة واحدة</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>الاستجابة اللمسية</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>نقرة خفيفة تشعر بها عند كل نافذة تمر بها</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>لوحة اللمس</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>أثناء فتح المبدّل</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>التحريك بالمفاتيح H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>يسار وأسفل وأعلى ويمين، كما في Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>تعمل هذه المفاتيح أثناء ضغطك المطوّل على الاختصار. انقر مفتاحًا لتغييره.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>يعمل %1 أيضًا. يستجيب كلا التطبيقين للمفاتيح نفسها، لذا قد تفتح بعض الضغطات %1 بدلًا من ذلك. أنهِه، أو اختر مفاتيح مختلفة هنا.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>يجري الإنهاء…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>أنهِ %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>يبقى مفتوحًا حتى تضغط Enter أو تنقر نافذة</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>إفلات المفاتيح يفتح النافذة المختارة</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>يبقى المؤشر في مكانه</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>ينتقل المؤشر إلى النافذة التي تبدّل إليها</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>فقط عندما تكون النافذة على شاشة مختلفة</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>في «صف» و«شبكة» و«قائمة» و«التطبيقات»، أشِر إلى نافذة لاختيارها</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>أشِر إلى نافذة لاختيارها</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>اسحب إلى الأعلى أو الأسفل بـ %1 أصابع</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>اسحب جانبيًا بـ %1 أصابع</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>افتح إعدادات لوحة اللمس…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>النافذة التي استخدمتها آخرًا أولًا، مثل Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>أحدث نافذة أولًا</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>حسب اسم التطبيق، ثم حسب عنوان النافذة</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>سطح المكتب هذا أولًا، ثم سطح المكتب 2 و3 وهكذا</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>مدرجة مع النوافذ الأخرى</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>مدرجة بعد كل النوافذ الأخرى</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>غير مدرجة في المبدّل</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>النوافذ المصغّرة إلى شريط المهام</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>النوافذ المصغّرة، مدرجة في الأخير</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>التطبيقات التي أخفيتها من المبدّل</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>التطبيقات التي أخفيتها من المبدّل، مدرجة في الأخير</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>الشاشة التي عليها المؤشر</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>الشاشة التي عليها النافذة التي تستخدمها</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>النوافذ من كل الشاشات</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>فقط النوافذ على الشاشة التي يُفتح عليها المبدّل</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>لا تظهر</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>تظهر الألسنة عندما تبحث في المبدّل</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>يظهر كل لسان كبطاقة مستقلة</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>تظهر عندما تبحث؛ اختر أحدها لإعادة فتحه</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>يظهر كلٌّ منها كبطاقة؛ اختر أحدها لإعادة فتحه</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>تظهر مع معاينة، مثل أي نافذة</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>مدرجة بالاسم فقط: لا معاينة، ولا تُقرأ الألسنة</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>البطاقات</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>ترتيب النوافذ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>أسطح المكتب الأخرى</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>تضمين النوافذ من كل أسطح المكتب لديك</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>النوافذ بملء الشاشة</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>النوافذ المصغّرة</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>التطبيقات المخفية</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>التطبيقات التي لا نوافذ مفتوحة لها</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>تطبيقات مشغّلة مثل مدير الملفات مع إغلاق نوافذه؛ اختيار أحدها يفتح نافذة جديدة</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>الشاشات</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>يُفتح المبدّل على</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>اعرض النوافذ من</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>هذه الشاشة</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>أيضًا في المبدّل</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>ألسنة المتصفح</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>التطبيقات المُنهاة مؤخرًا</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>تعمل الألسنة مع المتصفحات والطرفيات التي تُظهر ألسنتها للتقنيات المساعدة، مثل Chromium وFirefox وXfce Terminal. «المُنهاة مؤخرًا» تعني المغلقة خلال الساعتين الأخيرتين.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>التصفح الخاص</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>النوافذ الخفية والخاصة</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>الاسم فقط</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>يحتاج Brisquander إلى الإتاحة للتبديل إلى النافذة التي تختارها بالضبط.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>تظهر النوافذ كأيقونات تطبيقات حتى يُفعَّل تسجيل الشاشة.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>مفعّل · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>بطاقة واحدة لكل تطبيق، مثل Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>لتغيير اختصار، انقر مفاتيحه واضغط مفاتيح جديدة: Ctrl أو Alt أو Super مع أي مفتاح.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>أضف Shift للرجوع إلى الخلف.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>أثناء عمل Brisquander، يفتحه Super+Tab بدلًا من مبدّل النوافذ الخاص بسطح المكتب.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>اضغط مطولًا على Ctrl أو Alt أو Super أيضًا</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>لا يطلب سطح المكتب هذا أي أذونات: يمكن لأي تطبيق عرض معاينات النوافذ وإحضار النوافذ إلى الأمام.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>جانبيًا</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>أعلى وأسفل</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>طويلة جدًا</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>طويلة</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسية</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>قصيرة</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>كل النوافذ</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>التطبيق الحالي</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>التطبيقات الأخرى</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>سطح المكتب هذا</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>هذه الشاشة</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>التطبيقات فقط</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>أغلق النافذة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>صغّر</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>أخفِ %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>أنهِ %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>قبل %1 ث</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>قبل %1 د</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>قبل %1 س</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>أُنهي %1 · اختره لإعادة فتحه</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>نافذة خاصة</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>لسان</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>استُخدم %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>لا نوافذ مفتوحة</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>ابحث في النوافذ والألسنة والتطبيقات</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>ابحث في النوافذ والتطبيقات</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>اسمح بتسجيل الشاشة لرؤية معاينات النوافذ</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>اسمح بالإتاحة للتبديل إلى النوافذ بالضبط</translation>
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
        <translation>مبدّل النوافذ</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>التطبيق والعنوان</translation>
    </message>
    <message>
        <source>App</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>في البداية</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>في المنتصف</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>في النهاية</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander مفعّل</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>فعّل Brisquander في %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>مرحبًا بك في Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>كل نافذة على بُعد اختصار واحد.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>اضغط مطولًا على %1 واضغط %2 للتقليب بين نوافذك. أفلِت، وستكون هناك.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>مربعات</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>النوافذ تتقلّب بأبعاد ثلاثية</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>أيقونات التطبيقات كمربعات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>أيقونات التطبيقات، مثل Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>، مختار</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>شكلك</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>اختر شكلك.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>يمكنك تغييره في أي وقت. مزيد من الأنماط في الإعدادات.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>جرّبه</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>اضغط مطولًا على %1، واضغط %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>اضغط مجددًا للتقدم، وأفلِت للتبديل. لا يتبدّل شيء فعليًا أثناء التمرين.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>هذا كل ما في الأمر.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>الآن أفلِت للتبديل.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>واصل الضغط واضغط مجددًا للتقدم.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>دورك.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>الخطوة %1 من %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>الإتاحة</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>مطلوب</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>الإتاحة مفعّلة.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>يستطيع Brisquander إحضار النافذة التي تختارها بالضبط إلى الأمام.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>اسمح بالإتاحة</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>فعّل Brisquander في القائمة. ستتابع هذه الصفحة من تلقاء نفسها.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>لتأتي النافذة التي تختارها بالضبط إلى الأمام. لا يُسجَّل أي شيء تكتبه.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>نوافذك هنا.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>تُنشأ المعاينات فقط عندما يكون المبدّل مفتوحًا. لا تُحفظ أبدًا، ولا تُرسل أبدًا.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>اسمح بتسجيل الشاشة</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>فعّله لـ Brisquander، ثم أعِد التشغيل من هنا إذا طلب سطح المكتب ذلك.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>لعرض معاينات نوافذك بدلًا من أيقونات التطبيقات، فقط عندما يكون المبدّل مفتوحًا.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>تسجيل الشاشة</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>سطح المكتب %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>مصغّرة</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>مخفية</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>الأحدث استخدامًا</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>أ–ي</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>في الأخير</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 مستخدم بالفعل</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>افتح عند الولوج</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>لنبدأ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>تابع</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>افتح إعدادات النظام</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>عُد</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>أعِد التشغيل</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>مرحبًا بك في Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>يحتاج إلى الإتاحة</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 يعمل أيضًا</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>بعض الاختصارات لا تعمل</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>مفعّل · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>فعّل معاينات النوافذ…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>تحقّق من التحديثات…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>أنهِ Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
</context>
</TS>
