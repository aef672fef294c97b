<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Tutup jendela</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Minimalkan atau kembalikan</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Nyalakan atau matikan layar penuh</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Sembunyikan atau tampilkan aplikasi</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Keluar dari aplikasi</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Kaca</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Buram</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Hitam</translation>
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
        <translation>Tutup Jendela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalkan</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Layar Penuh</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Sembunyikan Aplikasi</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Keluar dari Aplikasi</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Pulihkan Jendela</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Tampilkan Aplikasi</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Tutup Jendela Depan</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Semua sudah siap.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Tahan %1 dan ketuk %2 di mana saja. Brisquander menunggu di baki sistem pada panel.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Tiga jari</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Empat jari</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Seret Brisquander ke dalam daftar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Tidak berhasil? Biarkan macOS yang bertanya</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Luncurkan Ulang Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Lalu konfirmasi dengan Touch ID atau kata sandi Anda.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Tombol %d</translation>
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
        <translation>Rak</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Ubin</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Baris</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Kisi</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikasi</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Spasi untuk mencari</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Cari jendela, tab, dan aplikasi</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Lambat</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Cepat</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Panduan Izin</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Aksesibilitas</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Perekaman Layar</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Tidak pernah</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Selalu</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Layar lain</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Pembaruan Perangkat Lunak</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 telah tersedia (versi Anda %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Pasang dengan manajer paket sistem Anda, atau dari halaman unduhannya.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Buka Halaman Unduhan</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Anda sudah menggunakan versi terbaru: Brisquander %1.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander tidak dapat memeriksa pembaruan. Coba lagi nanti.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Penunjuk</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Jendela aktif</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Layar utama</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Bagaimana pengalih terlihat. Pratinjau memakai jendela Anda yang sebenarnya.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Tombol dan gestur yang membuka dan mengendalikan pengalih.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Jendela</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Jendela mana yang ditampilkan pengalih, dan dalam urutan apa.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Akses &amp; Privasi</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Apa yang perlu diakses Brisquander, dan apa yang tidak pernah dilakukannya.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Mulai, bahasa, pembaruan, dan lainnya.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Perlu Aksesibilitas</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Nyala</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Buka Akses &amp; Privasi</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Coba</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>atau tekan</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Perlu perhatian</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Jendela berputar dalam 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Jendela terpilih besar, sisanya di sampingnya</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Ikon aplikasi sebagai ubin 3D</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Jendela dalam satu baris</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Semua jendela sekaligus</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Nama dan pratinjau</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Ikon aplikasi, seperti Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Teruskan tombol</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Keduanya</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Tidak pernah ditampilkan di pengalih</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Selama aplikasi ini aktif, pintasan Anda diteruskan ke aplikasi ini</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Tidak pernah ditampilkan, dan pintasan Anda diteruskan ke aplikasi ini selama aktif</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Hapus pengecualian</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Tambah Aplikasi</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Pengecualian aplikasi</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>Sembunyikan membuat aplikasi tidak muncul di pengalih. Teruskan tombol memungkinkan aplikasi memakai pintasan Anda selama aktif, yang berguna untuk mesin virtual, desktop jarak jauh, dan gim.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Belum ada pengecualian. %1 mungkin membutuhkan pintasan Anda untuk dirinya sendiri.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Belum ada pengecualian. Tambahkan aplikasi untuk menyembunyikannya atau meneruskan pintasan Anda kepadanya.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Teruskan Tombol</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Sering membutuhkan tombol</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Aplikasi yang berjalan</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Pilih dari Aplikasi…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplikasi (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Mengikuti gaya terang atau gelap desktop Anda</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Selalu terang</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Selalu gelap</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Panel kaca di bawah jendela; bagian layar lainnya tetap seperti semula</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Semua di belakang pengalih diburamkan dengan lembut</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Latar gelap, seperti Cover Flow klasik</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Tidak ada yang berubah di belakang pengalih</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Nama aplikasi, dengan judul jendela di bawahnya</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Hanya nama aplikasi</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Hanya judul jendela</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…judul panjang dipendekkan di awal</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Judul panjang dipendekkan di … tengah</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Judul panjang dipendekkan di akhir…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Pulihkan bawaan gaya ini</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Menandai garis tepi jendela terpilih di posisinya pada layar</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Ditampilkan saat latarnya Desktop</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Gaya</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Latar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Seberapa besar jendela di pengalih</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Redupkan latar</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Seberapa gelap layar di belakang pengalih</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animasi</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Kemiringan samping</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Seberapa jauh jendela samping berputar</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Jarak</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Seberapa jauh jarak antarjendela</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Kedalaman</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Seberapa jauh ke belakang jendela samping berada</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Pantulan</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Bayangan cermin di bawah jendela</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Kecepatan animasi</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Efek 3D</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Nama di bawah jendela</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Ditampilkan di bawah jendela yang Anda pilih</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Teks nama</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Judul panjang</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Ikon aplikasi</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Ikon aplikasi kecil di sudut setiap jendela</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Jumlah belum dibaca</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Angka yang ditampilkan aplikasi pada ikon peluncurnya, seperti surel atau pesan baru</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Tanda status</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Tanda kecil pada jendela yang diminimalkan dan jendela di desktop lain</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Terakhir digunakan</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Kapan Anda terakhir menggunakan setiap jendela, seperti “5 mnt lalu”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Tombol jendela</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Tutup, minimalkan, layar penuh, dan keluar, saat Anda menunjuk sebuah kartu</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Sorot di layar</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Kartu jendela</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Pengalih muncul dan menghilang dengan mulus</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Pengalih muncul dan menghilang seketika</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Kartu aplikasi</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Nama di bawah ikon</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Ditampilkan di bawah aplikasi yang Anda pilih</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Terpilih</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Build ini tidak memeriksa pembaruan.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Periksa pembaruan secara otomatis</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Anda melihat apa yang baru sebelum apa pun dipasang</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Periksa Sekarang</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Saat ini %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Buka saat log masuk</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Dimulai saat Anda log masuk</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Ikon di baki sistem</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Jika disembunyikan, buka Brisquander lagi untuk kembali ke sini</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Mulai Ulang Sekarang</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Mulai ulang untuk menerapkan</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander akan terbuka kembali sebentar lagi</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Tampilkan Tur</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Memulai</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Tur sambutan</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Siapkan izin, coba pengalih, dan pilih gaya</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Salin Jalur</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Baris perintah</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Alat baris perintah</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Kendalikan Brisquander dari terminal atau skrip Anda</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Atur Ulang…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Atur ulang semua pengaturan</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Kembalikan pintasan, tampilan, dan opsi jendela ke bawaannya</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Terima kasih telah menggunakan Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Atur ulang semua pengaturan?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Pintasan, tampilan, dan opsi jendela Anda akan kembali ke bawaannya.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Juga tepat setelah Anda meninggalkan aplikasi, agar pratinjau langsung siap.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Hanya saat pengalih terbuka</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Hampir tidak memakai daya; hanya memperbarui pratinjau aplikasi yang baru saja Anda tinggalkan.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Tidak memakai daya di latar belakang; hanya mencatat saat Anda berpindah aplikasi.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Tanpa analitik dan tanpa akun; Brisquander hanya daring untuk memeriksa pembaruan.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Tanpa analitik dan tanpa akun; build ini tidak pernah daring.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wajib</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opsional</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Izinkan…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Aksesibilitas</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Memungkinkan Brisquander beralih ke jendela persis yang Anda pilih dan melihat tab peramban.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Perekaman Layar</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Memungkinkan Brisquander menampilkan pratinjau jendela Anda. Tanpa izin ini, Anda melihat ikon aplikasi. Tidak ada yang direkam atau disimpan.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Akses</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Sudah diizinkan, tetapi tidak ada yang berubah?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Luncurkan Ulang Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Perbarui pratinjau</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Lebih awal</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Saat terbuka</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Pratinjau langsung</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Jendela terpilih diperbarui secara langsung, sehingga Anda melihat video dan ketikan</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Pratinjau jendela</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Tetap di komputer Anda</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Pratinjau tetap di memori</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Pratinjau jendela tidak pernah disimpan ke diska.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Diam saat tertutup</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Hanya nama tab</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Hanya nama tab yang dibaca, tidak pernah isi halamannya.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Privasi Anda</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Semua jendela yang terbuka</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Jendela dari aplikasi yang sedang Anda pakai</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Semua jendela kecuali aplikasi yang sedang Anda pakai</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Jendela di desktop ini</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Jendela di layar ini</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Sudah digunakan</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Sekarang tombol</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Ketik tombolnya</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Muncul begitu Anda menekan tombol</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Tekan sebentar untuk langsung kembali ke jendela terakhir Anda</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Muncul hanya jika Anda terus menahan tombol</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Seketika</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 md</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Desktop memakai usapan %1 jari untuk %2, jadi Brisquander tidak mengubahnya. Pilih jumlah jari lainnya, atau matikan di pengaturan Trackpad.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>mundur dan maju di aplikasi</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Seret tiga jari menyala, jadi usapan tiga jari memindahkan jendela dan memilih teks. Pilih empat jari sebagai gantinya.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Desktop memakai usapan %1 jari ke atas dan bawah untuk ikhtisarnya, jadi Brisquander tidak mengubahnya. Pilih jumlah jari lainnya, usap ke samping, atau matikan di pengaturan Trackpad.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>berpindah antar-desktop</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Tekan tombol baru, atau Esc untuk batal</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Klik, lalu tekan tombol baru</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tombol: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Menampilkan: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Aplikasi lain sudah memakai tombol ini. Pilih tombol lain, atau keluar dari aplikasi tersebut.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Dipakai aplikasi lain</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Hapus pintasan ini</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Pindah</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Cari jendela dan tab</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Bergerak seperti di Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Klik, lalu tekan tombol baru</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: tombol %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Dipakai</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Tombol?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Aksi jendela</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L kini menggerakkan pilihan: pilih tombol lain</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Tambah Pintasan</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Saat Anda melepas</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Tetap terbuka</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Beralih</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Saat muncul</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Pindahkan penunjuk ke jendela</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Pilih dengan menunjuk</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Perilaku</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Usap untuk menelusuri jendela</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Arah</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Jari</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Jarak usapan</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Seberapa jauh mengusap untuk berpindah satu jendela</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Umpan balik haptik</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Ketukan ringan yang terasa untuk setiap jendela yang Anda lewati</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigasi</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Selama pengalih terbuka</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Bergerak dengan H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Kiri, bawah, atas, dan kanan, seperti di Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Tombol ini berfungsi selama Anda menahan pintasan. Klik tombol untuk mengubahnya.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 juga sedang berjalan. Kedua aplikasi bereaksi pada tombol yang sama, jadi beberapa tekanan bisa membuka %1. Keluar dari aplikasi itu, atau pilih tombol lain di sini.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Sedang keluar…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Keluar dari %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Tetap terbuka hingga Anda menekan Enter atau mengeklik jendela</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Melepas tombol membuka jendela terpilih</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Penunjuk tetap di tempatnya</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Penunjuk berpindah ke jendela yang Anda tuju</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Hanya jika jendela ada di layar lain</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>Pada Baris, Kisi, Daftar, dan Aplikasi, tunjuk jendela untuk memilihnya</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Tunjuk jendela untuk memilihnya</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Usap ke atas atau bawah dengan %1 jari</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Usap ke samping dengan %1 jari</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Buka Pengaturan Trackpad…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Jendela yang terakhir Anda pakai lebih dulu, seperti Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Jendela terbaru lebih dulu</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Menurut nama aplikasi, lalu judul jendela</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Desktop ini lebih dulu, lalu desktop 2, 3, dan seterusnya</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Dicantumkan bersama jendela lain</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Dicantumkan setelah semua jendela lain</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Tidak dicantumkan di pengalih</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Jendela yang diminimalkan ke bilah tugas</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Jendela yang diminimalkan, dicantumkan terakhir</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Aplikasi yang Anda sembunyikan dari pengalih</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Aplikasi yang Anda sembunyikan dari pengalih, dicantumkan terakhir</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Layar tempat penunjuk berada</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Layar tempat jendela yang sedang Anda pakai</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Layar utama</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Jendela dari semua layar</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Hanya jendela di layar tempat pengalih terbuka</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Tidak ditampilkan</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Tab muncul saat Anda mencari di pengalih</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Setiap tab tampil sebagai kartu tersendiri</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Muncul saat Anda mencari; pilih salah satu untuk membukanya lagi</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Masing-masing tampil sebagai kartu; pilih salah satu untuk membukanya lagi</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Ditampilkan dengan pratinjau, seperti jendela lainnya</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Dicantumkan hanya dengan nama: tanpa pratinjau, tab tidak dibaca</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pencarian</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kartu</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Urutan</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Urutan jendela</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Desktop lain</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Sertakan jendela dari semua desktop Anda</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Jendela layar penuh</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Jendela yang diminimalkan</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Aplikasi tersembunyi</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Aplikasi tanpa jendela terbuka</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Aplikasi yang berjalan seperti manajer berkas dengan jendela tertutup; memilihnya akan membuka jendela baru</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Pengalih terbuka di</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Tampilkan jendela dari</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Layar ini</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Juga di pengalih</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Tab peramban</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Aplikasi yang baru ditutup</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Tab berfungsi dengan peramban dan terminal yang menampilkan tabnya ke teknologi bantu, seperti Chromium, Firefox, dan Xfce Terminal. Baru ditutup berarti ditutup dalam dua jam terakhir.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Penjelajahan pribadi</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Jendela penyamaran dan pribadi</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Hanya nama</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander memerlukan Aksesibilitas untuk beralih ke jendela persis yang Anda pilih.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Jendela ditampilkan sebagai ikon aplikasi hingga Perekaman Layar dinyalakan.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Nyala · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Satu kartu per aplikasi, seperti Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Untuk mengubah pintasan, klik tombolnya dan tekan tombol baru: Ctrl, Alt, atau Super dengan tombol apa pun.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Tambahkan Shift untuk mundur.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Selama Brisquander berjalan, Super+Tab membukanya alih-alih pengalih jendela bawaan desktop.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Tahan juga Ctrl, Alt, atau Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Desktop ini tidak meminta izin apa pun: setiap aplikasi boleh menampilkan pratinjau jendela dan membawa jendela ke depan.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Ke samping</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Atas dan bawah</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Sangat panjang</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Panjang</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Pendek</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Semua jendela</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aplikasi saat ini</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Aplikasi lain</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Desktop ini</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Layar ini</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Hanya aplikasi</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Tutup Jendela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalkan</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Layar Penuh</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Sembunyikan %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Keluar dari %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 dtk lalu</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 mnt lalu</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 jam lalu</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 ditutup · pilih untuk membuka lagi</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Jendela pribadi</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>dipakai %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Tidak ada jendela terbuka</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Cari jendela, tab, dan aplikasi</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Cari jendela dan aplikasi</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Izinkan Perekaman Layar untuk melihat pratinjau jendela</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Izinkan Aksesibilitas untuk beralih ke jendela yang persis</translation>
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
        <translation>Pengalih jendela</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Aplikasi &amp; judul</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>Di awal</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>Di tengah</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Di akhir</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander telah dinyalakan</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Nyalakan Brisquander di %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Selamat Datang di Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Setiap jendela, cukup satu pintasan.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Tahan %1 dan ketuk %2 untuk menelusuri jendela Anda. Lepaskan, dan Anda sudah sampai.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Ubin</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Jendela berputar dalam 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Ikon aplikasi sebagai ubin 3D</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Ikon aplikasi, seperti Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, terpilih</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Gaya Anda</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Pilih gaya Anda.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Anda dapat mengubahnya kapan saja. Gaya lainnya ada di Pengaturan.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Coba</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Tahan %1, ketuk %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Ketuk lagi untuk bergeser, lepaskan untuk beralih. Tidak ada yang benar-benar beralih selama Anda berlatih.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Hanya itu saja.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Sekarang lepaskan untuk beralih.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Terus tahan dan ketuk lagi untuk bergeser.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Giliran Anda.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Nyala</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Langkah %1 dari %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Aksesibilitas</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wajib</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Aksesibilitas telah menyala.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander dapat memunculkan jendela persis yang Anda pilih ke depan.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Izinkan Aksesibilitas</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Nyalakan Brisquander di daftar. Halaman ini akan berlanjut dengan sendirinya.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Agar jendela persis yang Anda pilih muncul di depan. Apa pun yang Anda ketik tidak direkam.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opsional</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Jendela Anda ada di sini.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Pratinjau hanya dibuat saat pengalih terbuka. Tidak pernah disimpan, tidak pernah dikirim.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Izinkan Perekaman Layar</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Nyalakan untuk Brisquander, lalu luncurkan ulang dari sini jika desktop Anda memintanya.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Untuk menampilkan pratinjau jendela Anda alih-alih ikon aplikasi, hanya saat pengalih terbuka.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Perekaman Layar</translation>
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
        <translation>Layar Penuh</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Diminimalkan</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Tersembunyi</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Terkini</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Terbaru</translation>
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
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Terakhir</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 sudah dipakai</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Buka saat log masuk</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Buka Pengaturan Sistem</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Jangan Sekarang</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Luncurkan Ulang</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Selamat Datang di Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Perlu Aksesibilitas</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 juga sedang berjalan</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Beberapa pintasan tidak berfungsi</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Nyala · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Nyalakan Pratinjau Jendela…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Keluar dari Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Gaya</translation>
    </message>
</context>
</TS>
