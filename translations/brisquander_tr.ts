<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Küçült veya geri getir</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Tam ekranı aç veya kapat</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Uygulamayı gizle veya göster</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Uygulamadan çık</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Cam</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Bulanık</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Pencereyi Kapat</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Uygulamayı Gizle</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Uygulamadan Çık</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Pencereyi Geri Yükle</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Uygulamayı Göster</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Öndeki Pencereyi Kapat</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Her şey hazır.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Herhangi bir yerde %1 tuşunu basılı tutup %2 tuşuna basın. Brisquander panelin sistem tepsisinde bekliyor.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Üç parmak</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Dört parmak</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Brisquander&apos;ı listeye sürükleyin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Çalışmıyor mu? Bunun yerine macOS sorsun</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander&apos;ı Yeniden Başlat</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>İzin verildi</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Ardından Touch ID veya parolanızla onaylayın.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>%d tuşu</translation>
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
        <translation>Raf</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Döşemeler</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Aramak için Boşluk</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Pencere, sekme ve uygulama ara</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>İzin Rehberi</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ekran Kaydı</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Asla</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Başka ekran</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Yazılım Güncelleme</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 kullanılabilir (sizdeki: %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Sisteminizin paket yöneticisiyle veya indirme sayfasından yükleyin.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>İndirme Sayfasını Aç</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha Sonra</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Güncelsiniz: Brisquander %1 en yeni sürüm.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander güncellemeleri denetleyemedi. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>İşaretçi</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Etkin pencere</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Birincil ekran</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Değiştiricinin nasıl göründüğü. Önizleme gerçek pencerelerinizi kullanır.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Değiştiriciyi açan ve denetleyen tuşlar ve hareketler.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Pencereler</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Değiştiricinin hangi pencereleri hangi sırayla gösterdiği.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Erişim ve Gizlilik</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Brisquander&apos;ın neye erişmesi gerektiği ve asla ne yapmadığı.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Başlangıç, dil, güncellemeler ve daha fazlası.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Erişilebilirlik gerekli</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Erişim ve Gizlilik&apos;i Aç</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Deneyin</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>veya şuna basın:</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>İlgilenilmesi gerekiyor</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Pencereler 3B olarak çevrilir</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Seçilen pencere büyük, diğerleri yanında</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>3B döşemeler olarak uygulama simgeleri</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Tek satırda pencereler</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Tüm pencereler bir arada</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Adlar ve önizleme</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Alt+Tab gibi uygulama simgeleri</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Tuşları ilet</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Değiştiricide hiç gösterilmez</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Bu uygulama etkinken kısayollarınız bunun yerine ona gider</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Hiç gösterilmez ve etkinken kısayollarınız ona gider</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>İstisnayı kaldır</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Uygulama Ekle</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Uygulama istisnaları</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>Gizle, bir uygulamayı değiştiricinin dışında tutar. Tuşları ilet, bir uygulamanın etkinken kısayollarınızı kullanmasını sağlar; bu da sanal makineler, uzak masaüstleri ve oyunlar için kullanışlıdır.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Henüz istisna yok. %1 kısayollarınıza kendisi için ihtiyaç duyabilir.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Henüz istisna yok. Bir uygulamayı gizlemek veya ona kısayollarınızı iletmek için ekleyin.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Tuşları İlet</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Sık sık tuşlara ihtiyaç duyar</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Çalışan uygulamalar</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Uygulamalardan Seç…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Uygulamalar (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Masaüstünüzün açık veya koyu stilini izler</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Her zaman açık</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Her zaman koyu</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Pencerelerin altında cam bir panel; ekranın geri kalanı olduğu gibi kalır</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Değiştiricinin arkasındaki her şey yumuşakça bulanıklaşır</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Klasik Cover Flow gibi koyu bir arka plan</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Değiştiricinin arkasında hiçbir şey değişmez</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Uygulamanın adı, altında pencere başlığı</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Yalnızca uygulamanın adı</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Yalnızca pencere başlığı</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…uzun başlıklar başta kısaltılır</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Uzun başlıklar … ortada kısaltılır</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Uzun başlıklar sonda kısaltılır…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Bu stilin varsayılanlarını geri yükle</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Seçilen pencerenin ekrandaki yerini çerçeveler</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Arka plan Masaüstü olduğunda gösterilir</translation>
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
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Pencerelerin değiştiricide ne kadar büyük olduğu</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Arka planı karart</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Değiştiricinin arkasındaki ekranın ne kadar karardığı</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animasyonlar</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Yan eğim</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Yan pencerelerin ne kadar döndüğü</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Pencerelerin birbirinden ne kadar uzak olduğu</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Derinlik</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Yan pencerelerin ne kadar geride durduğu</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Yansıma</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Pencerelerin altındaki ayna görüntüsü</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animasyon hızı</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3B efekti</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Pencerenin altında ad</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Seçtiğiniz pencerenin altında gösterilir</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Ad metni</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Uzun başlıklar</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Uygulama simgesi</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Her pencerenin köşesinde küçük bir uygulama simgesi</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Okunmamış sayıları</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Uygulamaların başlatıcı simgelerinde gösterdiği sayılar, örneğin yeni e-posta veya iletiler</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Durum işaretleri</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Küçültülmüş pencerelerde ve diğer masaüstlerindeki pencerelerde küçük bir işaret</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Son kullanım</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Her pencereyi en son ne zaman kullandığınız, örneğin “5 dk önce”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Pencere düğmeleri</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Bir kartın üzerine geldiğinizde kapat, küçült, tam ekran ve çık</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Ekranda vurgula</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Pencere kartları</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Değiştirici yumuşakça belirir ve kaybolur</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Değiştirici anında belirir ve kaybolur</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Uygulama kartları</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Simgenin altında ad</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Seçtiğiniz uygulamanın altında gösterilir</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçili</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Bu derleme güncellemeleri denetlemez.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Güncellemeleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Herhangi bir şey yüklenmeden önce yenilikleri görürsünüz</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Şimdi Denetle</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Şu anda %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Oturum açılışında aç</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Oturum açtığınızda başlar</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Sistem tepsisinde simge</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Gizliyse, buraya dönmek için Brisquander&apos;ı yeniden açın</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi Yeniden Başlat</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Uygulamak için yeniden başlatın</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander birazdan yeniden açılacak</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Turu Göster</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Başlarken</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Karşılama turu</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>İzinleri ayarlayın, değiştiriciyi deneyin ve bir stil seçin</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Komut satırı</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Komut satırı aracı</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Brisquander&apos;ı bir uçbirimden veya betiklerinizden denetleyin</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Sıfırla…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Tüm ayarları sıfırla</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Kısayolları, görünümü ve pencere seçeneklerini varsayılanlarına döndür</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Brisquander&apos;ı kullandığınız için teşekkürler</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Tüm ayarlar sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Kısayollarınız, görünümünüz ve pencere seçenekleriniz varsayılanlarına döner.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Ayrıca bir uygulamadan ayrıldıktan hemen sonra, böylece önizlemeler anında hazır olur.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Yalnızca değiştirici açıkken</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Neredeyse hiç güç kullanmaz; yalnızca az önce ayrıldığınız uygulamanın önizlemesini günceller.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Arka planda güç kullanmaz; yalnızca uygulama değiştirdiğinizi fark eder.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Analiz yok, hesap yok; Brisquander yalnızca güncellemeleri denetlemek için çevrimiçi olur.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Analiz yok, hesap yok; bu derleme asla çevrimiçi olmaz.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Gerekli</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>İzin Ver…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>İzin verildi</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Brisquander&apos;ın tam olarak seçtiğiniz pencereye geçmesini ve tarayıcı sekmelerini görmesini sağlar.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ekran Kaydı</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Brisquander&apos;ın pencerelerinizin önizlemelerini göstermesini sağlar. Bu olmadan uygulama simgelerini görürsünüz. Hiçbir şey kaydedilmez veya saklanmaz.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>İzin verildi ama hiçbir şey değişmedi mi?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander&apos;ı Yeniden Başlat</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Önizlemeleri güncelle</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Önceden</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Açıkken</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Canlı önizleme</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Seçilen pencere canlı güncellenir, böylece videoyu ve yazılanları görürsünüz</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Pencere önizlemeleri</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Bilgisayarınızda kalır</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Önizlemeler bellekte kalır</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Pencere önizlemeleri asla diske kaydedilmez.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Kapalıyken boşta</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Yalnızca sekme adları</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Yalnızca sekmelerin adları okunur, asla sayfanın içeriği okunmaz.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Gizliliğiniz</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Tüm açık pencereler</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Bulunduğunuz uygulamanın pencereleri</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Bulunduğunuz uygulama dışındaki tüm pencereler</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Bu masaüstündeki pencereler</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Bu ekrandaki pencereler</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Zaten kullanımda</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Şimdi bir tuş</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Tuşlara basın</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Tuşlara basar basmaz belirir</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Kısa bir basış doğrudan son pencerenize döner</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Yalnızca tuşları basılı tutmaya devam ederseniz belirir</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Anında</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Masaüstü %2 için %1 parmakla kaydırmayı kullanıyor, bu yüzden Brisquander ona dokunmaz. Diğer parmak sayısını seçin veya bunu İzleme Dörtgeni ayarlarından kapatın.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>uygulamalarda geri ve ileri gitmek</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Üç parmakla sürükleme açık, bu yüzden üç parmakla kaydırmalar pencereleri taşır ve metin seçer. Bunun yerine dört parmak seçin.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Masaüstü genel bakış için %1 parmakla yukarı ve aşağı kaydırmayı kullanıyor, bu yüzden Brisquander ona dokunmaz. Diğer parmak sayısını seçin, yana kaydırın veya bunu İzleme Dörtgeni ayarlarından kapatın.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>masaüstleri arasında geçmek</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Yeni tuşlara basın veya iptal etmek için Esc</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Tıklayın, ardından yeni tuşlara basın</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tuşlar: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Gösterir: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Başka bir uygulama bu tuşları zaten kullanıyor. Başka tuşlar seçin veya o uygulamadan çıkın.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Başka bir uygulama tarafından alınmış</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Bu kısayolu kaldır</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Pencere ve sekme ara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Vim gibi hareket et</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Tıklayın, ardından yeni tuşa basın</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: %2 tuşu</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Kullanımda</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Tuş?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Pencere eylemleri</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L artık seçimi taşıyor: başka bir tuş seçin</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Kısayol Ekle</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Bıraktığınızda</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Açık tut</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Geç</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Belirdiğinde</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>İşaretçiyi pencereye taşı</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Üzerine gelerek seç</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Davranış</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Pencereler arasında kaydır</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Parmaklar</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Kaydırma mesafesi</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Bir pencere ilerlemek için ne kadar kaydırılacağı</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Dokunsal geri bildirim</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Geçtiğiniz her pencere için hissettiğiniz hafif bir dokunuş</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>İzleme Dörtgeni</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Değiştirici açıkken</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>H J K L ile hareket et</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Vim&apos;deki gibi sol, aşağı, yukarı ve sağ</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Bu tuşlar, kısayolu basılı tuttuğunuz sürece çalışır. Değiştirmek için bir tuşa tıklayın.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 de çalışıyor. İki uygulama da aynı tuşlara tepki verir, bu nedenle bazı basışlar bunun yerine %1 uygulamasını açabilir. Ondan çıkın veya burada farklı tuşlar seçin.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Çıkılıyor…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 uygulamasından çık</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Enter tuşuna basana veya bir pencereye tıklayana kadar açık kalır</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Tuşları bırakmak seçilen pencereyi açar</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>İşaretçi olduğu yerde kalır</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>İşaretçi, geçtiğiniz pencerenin üzerine gider</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Yalnızca pencere başka bir ekrandayken</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>Satır, Izgara, Liste ve Uygulamalar&apos;da bir pencereyi seçmek için üzerine gelin</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Bir pencereyi seçmek için üzerine gelin</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>%1 parmakla yukarı veya aşağı kaydırın</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>%1 parmakla yana kaydırın</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>İzleme Dörtgeni Ayarlarını Aç…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Önce en son kullandığınız pencere, Alt+Tab gibi</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Önce en yeni pencere</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Uygulama adına, ardından pencere başlığına göre</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Önce bu masaüstü, ardından masaüstü 2, 3 ve devamı</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Diğer pencerelerle birlikte listelenir</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Diğer tüm pencerelerden sonra listelenir</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Değiştiricide listelenmez</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Görev çubuğuna küçültülmüş pencereler</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Küçültülmüş pencereler, en sonda listelenir</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Değiştiriciden gizlediğiniz uygulamalar</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Değiştiriciden gizlediğiniz uygulamalar, en sonda listelenir</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>İşaretçinin bulunduğu ekran</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Bulunduğunuz pencerenin olduğu ekran</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Birincil ekran</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Tüm ekranlardaki pencereler</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Yalnızca değiştiricinin açıldığı ekrandaki pencereler</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Gösterilmez</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Değiştiricide arama yaptığınızda sekmeler görünür</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Her sekme kendi kartı olarak görünür</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Arama yaptığınızda görünürler; yeniden açmak için birini seçin</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Her biri bir kart olarak görünür; yeniden açmak için birini seçin</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Herhangi bir pencere gibi önizlemeyle gösterilir</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Yalnızca adıyla listelenir: önizleme yok, sekmeler okunmaz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kartlar</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Pencere sırası</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Diğer masaüstleri</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Tüm masaüstlerinizdeki pencereleri dahil et</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Tam ekran pencereler</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Küçültülmüş pencereler</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Gizli uygulamalar</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Açık penceresi olmayan uygulamalar</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Pencereleri kapalı bir dosya yöneticisi gibi çalışan uygulamalar; birini seçmek yeni bir pencere açar</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Ekranlar</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Değiştiricinin açıldığı yer</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Pencerelerin gösterileceği ekran</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Bu ekran</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Değiştiricide ayrıca</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Tarayıcı sekmeleri</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Yakın zamanda kapatılan uygulamalar</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Sekmeler, sekmelerini yardımcı teknolojilere gösteren tarayıcı ve uçbirimlerle çalışır; örneğin Chromium, Firefox ve Xfce Terminal. Yakın zamanda kapatılan, son iki saat içinde kapatılan anlamına gelir.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Gizli gezinme</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Gizli ve özel pencereler</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Yalnızca ad</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander&apos;ın tam olarak seçtiğiniz pencereye geçebilmesi için Erişilebilirlik gerekir.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Ekran Kaydı açılana kadar pencereler uygulama simgesi olarak gösterilir.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Açık · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Super+Tab gibi uygulama başına bir kart</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Bir kısayolu değiştirmek için tuşlarına tıklayın ve yenilerine basın: herhangi bir tuşla birlikte Ctrl, Alt veya Super.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Geri gitmek için Shift ekleyin.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Brisquander çalışırken Super+Tab, masaüstünün kendi pencere değiştiricisi yerine onu açar.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Ctrl, Alt veya Super tuşunu da basılı tutun</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Bu masaüstü hiçbir izin istemez: her uygulama pencere önizlemelerini gösterebilir ve pencereleri öne getirebilir.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Yana</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Yukarı ve aşağı</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Çok uzun</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Uzun</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kısa</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Tüm pencereler</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Geçerli uygulama</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Diğer uygulamalar</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Bu masaüstü</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Bu ekran</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Yalnızca uygulamalar</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Pencereyi Kapat</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 uygulamasını gizle</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 uygulamasından çık</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 sn. önce</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 dk. önce</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 sa. önce</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 kapatıldı · yeniden açmak için seçin</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Özel pencere</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Sekme</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1 kullanıldı</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Açık pencere yok</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Pencere, sekme ve uygulama ara</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Pencere ve uygulama ara</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Pencere önizlemelerini görmek için Ekran Kaydı&apos;na izin verin</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Tam olarak istediğiniz pencerelere geçmek için Erişilebilirlik&apos;e izin verin</translation>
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
        <translation>Pencere değiştirici</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Uygulama ve başlık</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>Başta</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>Ortada</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Sonda</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander açık</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Brisquander&apos;ı şurada açın: %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Brisquander&apos;a Hoş Geldiniz</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Her pencere bir kısayol uzağınızda.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Pencereleriniz arasında gezinmek için %1 tuşunu basılı tutup %2 tuşuna basın. Bırakın, işte oradasınız.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Döşemeler</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Pencereler 3B olarak çevrilir</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>3B döşemeler olarak uygulama simgeleri</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Alt+Tab gibi uygulama simgeleri</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, seçili</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Görünümünüz</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Görünümünüzü seçin.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Bunu istediğiniz zaman değiştirebilirsiniz. Daha fazla stil Ayarlar&apos;da.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Deneyin</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>%1 tuşunu basılı tutun, %2 tuşuna basın.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>İlerlemek için yeniden basın, geçmek için bırakın. Alıştırma sırasında gerçekte hiçbir şey değişmez.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Hepsi bu kadar.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Şimdi geçmek için bırakın.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Basılı tutmaya devam edin ve ilerlemek için yeniden basın.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Sıra sizde.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Adım %1 / %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Gerekli</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Erişilebilirlik açık.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander tam olarak seçtiğiniz pencereyi öne getirebilir.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Erişilebilirlik&apos;e İzin Ver</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Listede Brisquander&apos;ı açın. Bu sayfa kendiliğinden devam eder.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Böylece tam olarak seçtiğiniz pencere öne gelir. Yazdığınız hiçbir şey kaydedilmez.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Pencereleriniz burada.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Önizlemeler yalnızca değiştirici açıkken oluşturulur. Asla kaydedilmez, asla gönderilmez.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Ekran Kaydı&apos;na İzin Ver</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Brisquander için açın, ardından masaüstünüz isterse buradan yeniden başlatın.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Yalnızca değiştirici açıkken, uygulama simgeleri yerine pencerelerinizin önizlemelerini göstermek için.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ekran Kaydı</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Masaüstü %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Küçültülmüş</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Son kullanılan</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>En yeni</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>En sonda</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 kullanımda</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Oturum açılışında aç</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Sistem Ayarlarını Aç</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Şimdi Değil</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Yeniden Başlat</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Brisquander&apos;a Hoş Geldiniz</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Erişilebilirlik gerekli</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 de çalışıyor</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Bazı kısayollar çalışmıyor</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Açık · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Pencere Önizlemelerini Aç…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Brisquander&apos;dan Çık</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
</context>
</TS>
