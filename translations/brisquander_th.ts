<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>ปิดหน้าต่าง</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>ย่อเล็กสุดหรือคืนค่า</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>เปิดหรือปิดเต็มจอ</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>ซ่อนหรือแสดงแอป</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>ออกจากแอป</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>กระจก</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>เบลอ</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>สีดำ</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>ปิดหน้าต่าง</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>ซ่อนแอป</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>ออกจากแอป</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>คืนค่าหน้าต่าง</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>แสดงแอป</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>ปิดหน้าต่างด้านหน้า</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>พร้อมใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>กด %1 ค้างไว้แล้วแตะ %2 ได้ทุกที่ Brisquander รออยู่ในถาดระบบของแผง</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>สามนิ้ว</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>สี่นิ้ว</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>ลาก Brisquander ไปไว้ในรายการ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>ไม่ได้ผลใช่ไหม ให้ macOS ถามแทน</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>เปิด Brisquander ใหม่</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>อนุญาตแล้ว</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>จากนั้นยืนยันด้วย Touch ID หรือรหัสผ่านของคุณ</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>ปุ่ม %d</translation>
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
        <translation>ชั้นวาง</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>ไทล์</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>แถว</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>List</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>แอป</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>กด Space เพื่อค้นหา</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>ค้นหาหน้าต่าง แท็บ และแอป</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>คู่มือการอนุญาต</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>การบันทึกหน้าจอ</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>ไม่เลย</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>เสมอ</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>จอแสดงผลอื่น</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 พร้อมให้ใช้งานแล้ว (รุ่นที่คุณมีคือ %2)</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>ติดตั้งด้วยตัวจัดการแพคเกจของระบบ หรือจากหน้าดาวน์โหลด</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>เปิดหน้าดาวน์โหลด</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>คุณใช้รุ่นล่าสุดแล้ว: Brisquander %1 เป็นรุ่นใหม่ที่สุด</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander ไม่สามารถตรวจหาอัปเดตได้ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>ตัวชี้</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>หน้าต่างที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>จอแสดงผลหลัก</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>ลักษณะที่ปรากฏ</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>รูปลักษณ์ของตัวสลับ ตัวอย่างใช้หน้าต่างจริงของคุณ</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ปุ่มลัด</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>ปุ่มและท่าทางที่ใช้เปิดและควบคุมตัวสลับ</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>หน้าต่างใดที่ตัวสลับแสดง และแสดงตามลำดับใด</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>การเข้าถึงและความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>สิ่งที่ Brisquander ต้องเข้าถึง และสิ่งที่จะไม่ทำเด็ดขาด</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>การเริ่มต้น ภาษา การอัปเดต และอื่นๆ</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>ต้องการการช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>เปิดการเข้าถึงและความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>ลองใช้</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>หรือกด</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>ต้องตรวจสอบ</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>หน้าต่างพลิกผ่านแบบ 3 มิติ</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>หน้าต่างที่เลือกแสดงขนาดใหญ่ ที่เหลืออยู่ข้างๆ</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>ไอคอนแอปเป็นไทล์ 3 มิติ</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>หน้าต่างเรียงเป็นแถวเดียว</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>ทุกหน้าต่างพร้อมกัน</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>ชื่อและตัวอย่าง</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>ไอคอนแอป เหมือน Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>ส่งผ่านปุ่ม</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>ทั้งสองอย่าง</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>ไม่แสดงในตัวสลับ</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>ขณะที่แอปนี้ทำงานอยู่ ปุ่มลัดของคุณจะส่งไปยังแอปนี้แทน</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>ไม่แสดง และปุ่มลัดของคุณจะส่งไปยังแอปนี้ขณะที่ทำงานอยู่</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>ลบข้อยกเว้น</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>เพิ่มแอป</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>ข้อยกเว้นของแอป</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>ซ่อน จะไม่ให้แอปปรากฏในตัวสลับ ส่งผ่านปุ่ม จะให้แอปใช้ปุ่มลัดของคุณขณะที่ทำงานอยู่ ซึ่งสะดวกสำหรับเครื่องเสมือน เดสก์ท็อประยะไกล และเกม</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>ยังไม่มีข้อยกเว้น %1 อาจต้องใช้ปุ่มลัดของคุณเอง</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>ยังไม่มีข้อยกเว้น เพิ่มแอปเพื่อซ่อนหรือส่งผ่านปุ่มลัดให้แอปนั้น</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>ส่งผ่านปุ่ม</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>มักต้องใช้ปุ่มเหล่านี้</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>แอปที่กำลังทำงาน</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>เลือกจากแอปพลิเคชัน…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>แอปพลิเคชัน (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>ตามรูปแบบสว่างหรือมืดของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>สว่างเสมอ</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>มืดเสมอ</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>แผงกระจกใต้หน้าต่าง ส่วนที่เหลือของหน้าจอคงเดิม</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>ทุกอย่างด้านหลังตัวสลับจะเบลออย่างนุ่มนวล</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>ฉากหลังสีเข้ม เหมือน Cover Flow แบบคลาสสิก</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>ด้านหลังตัวสลับไม่มีอะไรเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>ชื่อแอป และชื่อหน้าต่างอยู่ด้านล่าง</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>ชื่อแอปเท่านั้น</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>ชื่อหน้าต่างเท่านั้น</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…ชื่อที่ยาวจะถูกตัดที่ต้นข้อความ</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>ชื่อที่ยาวจะถูกตัดตรง…กลาง</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>ชื่อที่ยาวจะถูกตัดที่ท้ายข้อความ…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>คืนค่าเริ่มต้นของรูปแบบนี้</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>แสดงเส้นขอบหน้าต่างที่เลือกตรงตำแหน่งบนหน้าจอ</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>แสดงเมื่อพื้นหลังเป็นเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ชุดตกแต่ง</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>พื้นหลัง</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>ขนาดของหน้าต่างในตัวสลับ</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>หรี่พื้นหลัง</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>ระดับที่หน้าจอด้านหลังตัวสลับมืดลง</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>ภาพเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>รูปลักษณ์</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>การเอียงด้านข้าง</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>ระดับที่หน้าต่างด้านข้างหันออกไป</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>ระยะห่าง</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>ระยะห่างระหว่างหน้าต่าง</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>ความลึก</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>ระยะที่หน้าต่างด้านข้างอยู่ลึกเข้าไป</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>เงาสะท้อน</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>ภาพสะท้อนใต้หน้าต่าง</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>ความเร็วภาพเคลื่อนไหว</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>เอฟเฟกต์ 3 มิติ</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>ชื่อใต้หน้าต่าง</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>แสดงใต้หน้าต่างที่คุณเลือก</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>ข้อความชื่อ</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>ชื่อที่ยาว</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>ไอคอนแอป</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>ไอคอนแอปขนาดเล็กที่มุมของแต่ละหน้าต่าง</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>จำนวนที่ยังไม่อ่าน</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>จำนวนที่แอปแสดงบนไอคอนตัวเรียกใช้ เช่น อีเมลหรือข้อความใหม่</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>เครื่องหมายสถานะ</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>เครื่องหมายเล็กๆ บนหน้าต่างที่ย่อเล็กสุดและหน้าต่างบนเดสก์ท็อปอื่น</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>ใช้ล่าสุด</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>เวลาที่คุณใช้แต่ละหน้าต่างล่าสุด เช่น “5 นาทีที่แล้ว”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>ปุ่มหน้าต่าง</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>ปิด ย่อเล็กสุด เต็มจอ และออก เมื่อคุณชี้ที่การ์ด</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>เน้นบนหน้าจอ</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>การ์ดหน้าต่าง</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>ตัวสลับค่อยๆ ปรากฏและจางหายอย่างนุ่มนวล</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>ตัวสลับปรากฏและหายไปทันที</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>การ์ดแอป</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>ชื่อใต้ไอคอน</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>แสดงใต้แอปที่คุณเลือก</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>เลือกอยู่</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>รุ่น %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>บิลด์นี้ไม่ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>ตรวจหาอัปเดตโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>คุณจะเห็นสิ่งใหม่ก่อนที่จะติดตั้งอะไร</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>ตรวจหาเดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>การอัปเดต</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>ขณะนี้ %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>เปิดเมื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>เริ่มทำงานเมื่อคุณเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>ไอคอนในถาดระบบ</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>หากซ่อนอยู่ ให้เปิด Brisquander อีกครั้งเพื่อกลับมาที่นี่</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>การเริ่มต้น</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>ภาษาของระบบ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>เริ่มใหม่เดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>เริ่มใหม่เพื่อให้มีผล</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander จะเปิดขึ้นใหม่ในอีกสักครู่</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>แสดงทัวร์แนะนำ</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>ทัวร์ต้อนรับ</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>ตั้งค่าการอนุญาต ลองใช้ตัวสลับ และเลือกรูปแบบ</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>คัดลอกพาธ</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>บรรทัดคำสั่ง</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>เครื่องมือบรรทัดคำสั่ง</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>ควบคุม Brisquander จากเทอร์มินัลหรือสคริปต์ของคุณ</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>รีเซ็ต…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>รีเซ็ตการตั้งค่าทั้งหมด</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>คืนค่าปุ่มลัด ลักษณะที่ปรากฏ และตัวเลือกหน้าต่างเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>ขอบคุณที่ใช้ Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>รีเซ็ตการตั้งค่าทั้งหมดหรือไม่</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>ปุ่มลัด ลักษณะที่ปรากฏ และตัวเลือกหน้าต่างของคุณจะกลับเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>อัปเดตทันทีหลังจากคุณออกจากแอปด้วย เพื่อให้ตัวอย่างพร้อมใช้ทันที</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>เฉพาะขณะที่ตัวสลับเปิดอยู่</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>แทบไม่ใช้พลังงาน อัปเดตเฉพาะตัวอย่างของแอปที่คุณเพิ่งออกมา</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>ไม่ใช้พลังงานในเบื้องหลัง เพียงรับรู้เมื่อคุณสลับแอป</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>ไม่มีการวิเคราะห์และไม่ต้องมีบัญชี Brisquander ออนไลน์เพื่อตรวจหาอัปเดตเท่านั้น</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>ไม่มีการวิเคราะห์และไม่ต้องมีบัญชี บิลด์นี้ไม่ออนไลน์เลย</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>จำเป็น</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>ไม่บังคับ</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>อนุญาต…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>อนุญาตแล้ว</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>ให้ Brisquander สลับไปยังหน้าต่างที่คุณเลือกได้ตรงตัว และเห็นแท็บของเบราว์เซอร์</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>การบันทึกหน้าจอ</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>ให้ Brisquander แสดงตัวอย่างหน้าต่างของคุณ หากไม่อนุญาต คุณจะเห็นไอคอนแอปแทน ไม่มีการบันทึกหรือจัดเก็บสิ่งใด</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>การเข้าถึง</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>อนุญาตแล้ว แต่ไม่มีอะไรเปลี่ยนใช่ไหม</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>เปิด Brisquander ใหม่</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>อัปเดตตัวอย่าง</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>ล่วงหน้า</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>เมื่อเปิดอยู่</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>ตัวอย่างแบบสด</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>หน้าต่างที่เลือกอัปเดตแบบสด คุณจึงเห็นวิดีโอและการพิมพ์</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>ตัวอย่างหน้าต่าง</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>อยู่ในคอมพิวเตอร์ของคุณเท่านั้น</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>ตัวอย่างอยู่ในหน่วยความจำเท่านั้น</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>ตัวอย่างหน้าต่างจะไม่ถูกบันทึกลงดิสก์</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>ไม่ทำงานเมื่อปิดอยู่</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>ชื่อแท็บเท่านั้น</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>อ่านเฉพาะชื่อแท็บ ไม่อ่านเนื้อหาบนหน้าเว็บเลย</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>ความเป็นส่วนตัวของคุณ</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>ทุกหน้าต่างที่เปิดอยู่</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>หน้าต่างของแอปที่คุณใช้อยู่</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>ทุกหน้าต่าง ยกเว้นแอปที่คุณใช้อยู่</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>หน้าต่างบนเดสก์ท็อปนี้</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>หน้าต่างบนจอแสดงผลนี้</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>มีการใช้งานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>ตอนนี้กดปุ่ม</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>พิมพ์ปุ่ม</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>ปรากฏทันทีที่คุณกดปุ่ม</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>กดสั้นๆ เพื่อสลับกลับไปยังหน้าต่างล่าสุดทันที</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>ปรากฏเฉพาะเมื่อคุณกดปุ่มค้างไว้</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>ทันที</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 มิลลิวินาที</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>เดสก์ท็อปใช้การปัด %1 นิ้วเพื่อ%2 Brisquander จึงไม่ใช้ท่านี้ เลือกจำนวนนิ้วอื่น หรือปิดในการตั้งค่าแทร็คแพด</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>ย้อนกลับและไปข้างหน้าในแอป</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>การลากสามนิ้วเปิดอยู่ การปัดสามนิ้วจึงใช้ย้ายหน้าต่างและเลือกข้อความ โปรดเลือกสี่นิ้วแทน</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>เดสก์ท็อปใช้การปัด %1 นิ้วขึ้นลงสำหรับภาพรวม Brisquander จึงไม่ใช้ท่านี้ เลือกจำนวนนิ้วอื่น ปัดไปด้านข้าง หรือปิดในการตั้งค่าแทร็คแพด</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>ย้ายไปมาระหว่างเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>กดปุ่มใหม่ หรือกด Esc เพื่อยกเลิก</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>คลิก แล้วกดปุ่มใหม่</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>ปุ่ม: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>แสดง: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>มีแอปอื่นใช้ปุ่มเหล่านี้อยู่แล้ว เลือกปุ่มอื่น หรือออกจากแอปนั้น</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>แอปอื่นใช้อยู่</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>ลบปุ่มลัดนี้</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>ค้นหาหน้าต่างและแท็บ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>เลื่อนแบบ Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>คลิก แล้วกดปุ่มใหม่</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: ปุ่ม %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ใช้อยู่</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>ปุ่ม?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>การกระทำกับหน้าต่าง</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>ตอนนี้ H J K L ใช้เลื่อนการเลือก: โปรดเลือกปุ่มอื่น</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>เพิ่มปุ่มลัด</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>เมื่อคุณปล่อยปุ่ม</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>เปิดค้างไว้</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>เมื่อปรากฏ</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>ย้ายตัวชี้ไปที่หน้าต่าง</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>เลือกด้วยการชี้</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>พฤติกรรม</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>ปัดเพื่อเลื่อนดูหน้าต่าง</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>ทิศทาง</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>จำนวนนิ้ว</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>ระยะการปัด</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>ระยะที่ต้องปัดเพื่อเลื่อนไปหนึ่งหน้าต่าง</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>การตอบสนองแบบสัมผัส</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>การสั่นเบาๆ ที่คุณรู้สึกได้ทุกครั้งที่ผ่านหน้าต่าง</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>แทร็คแพด</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>การนำทาง</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>ขณะที่ตัวสลับเปิดอยู่</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>เลื่อนด้วย H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>ซ้าย ลง ขึ้น และขวา เหมือนใน Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>ปุ่มเหล่านี้ใช้ได้ขณะที่คุณกดปุ่มลัดค้างไว้ คลิกที่ปุ่มเพื่อเปลี่ยน</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 กำลังทำงานอยู่ด้วย ทั้งสองแอปตอบสนองต่อปุ่มเดียวกัน การกดบางครั้งจึงอาจเปิด %1 แทน ออกจากแอปนั้น หรือเลือกปุ่มอื่นที่นี่</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>กำลังออก…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>ออกจาก %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>เปิดค้างไว้จนกว่าคุณจะกด Return หรือคลิกหน้าต่าง</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>การปล่อยปุ่มจะเปิดหน้าต่างที่เลือก</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>ตัวชี้อยู่ที่เดิม</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>ตัวชี้จะย้ายไปยังหน้าต่างที่คุณสลับไป</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>เฉพาะเมื่อหน้าต่างอยู่บนจอแสดงผลอื่น</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>ในแบบแถว ตาราง รายการ และแอป ให้ชี้ที่หน้าต่างเพื่อเลือก</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>ชี้ที่หน้าต่างเพื่อเลือก</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>ปัดขึ้นหรือลงด้วย %1 นิ้ว</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>ปัดไปด้านข้างด้วย %1 นิ้ว</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>เปิดการตั้งค่าแทร็คแพด…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>หน้าต่างที่คุณใช้ล่าสุดมาก่อน เหมือน Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>หน้าต่างใหม่ที่สุดมาก่อน</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>ตามชื่อแอป แล้วตามชื่อหน้าต่าง</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>เดสก์ท็อปนี้ก่อน แล้วตามด้วยเดสก์ท็อป 2, 3 และต่อไป</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>แสดงรวมกับหน้าต่างอื่น</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>แสดงต่อจากหน้าต่างอื่นทั้งหมด</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>ไม่แสดงในตัวสลับ</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>หน้าต่างที่ย่อเล็กสุดไว้ในแถบงาน</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>หน้าต่างที่ย่อเล็กสุด แสดงไว้ท้ายสุด</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>แอปที่คุณซ่อนจากตัวสลับ</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>แอปที่คุณซ่อนจากตัวสลับ แสดงไว้ท้ายสุด</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>จอแสดงผลที่มีตัวชี้</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>จอแสดงผลที่มีหน้าต่างที่คุณใช้อยู่</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>จอแสดงผลหลัก</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>หน้าต่างจากทุกจอแสดงผล</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>เฉพาะหน้าต่างบนจอแสดงผลที่ตัวสลับเปิดขึ้น</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>ไม่แสดง</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>แท็บจะปรากฏเมื่อคุณค้นหาในตัวสลับ</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>แต่ละแท็บปรากฏเป็นการ์ดของตัวเอง</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>จะปรากฏเมื่อคุณค้นหา เลือกรายการเพื่อเปิดใหม่</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>แต่ละรายการปรากฏเป็นการ์ด เลือกรายการเพื่อเปิดใหม่</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>แสดงพร้อมตัวอย่าง เหมือนหน้าต่างทั่วไป</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>แสดงเฉพาะชื่อ: ไม่มีตัวอย่าง ไม่อ่านแท็บ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>การ์ด</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>ลำดับหน้าต่าง</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>เดสก์ท็อปอื่น</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>รวมหน้าต่างจากทุกเดสก์ท็อปของคุณ</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>หน้าต่างเต็มจอ</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>หน้าต่างที่ย่อเล็กสุด</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>แอปที่ซ่อนไว้</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>แอปที่ไม่มีหน้าต่างเปิดอยู่</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>แอปที่กำลังทำงานแต่ปิดหน้าต่างไปแล้ว เช่น ตัวจัดการไฟล์ การเลือกแอปจะเปิดหน้าต่างใหม่</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>จอแสดงผล</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>ตัวสลับเปิดบน</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>แสดงหน้าต่างจาก</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>จอนี้</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>แสดงในตัวสลับด้วย</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>แท็บเบราว์เซอร์</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>แอปที่เพิ่งออก</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>แท็บใช้ได้กับเบราว์เซอร์และเทอร์มินัลที่แสดงแท็บให้เทคโนโลยีช่วยเหลือเห็น เช่น Chromium, Firefox และ Xfce Terminal คำว่าเพิ่งออกหมายถึงปิดไปภายในสองชั่วโมงที่ผ่านมา</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>การท่องเว็บแบบส่วนตัว</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>หน้าต่างไม่ระบุตัวตนและหน้าต่างส่วนตัว</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>ชื่อเท่านั้น</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander ต้องการการช่วยการเข้าถึงเพื่อสลับไปยังหน้าต่างที่คุณเลือกได้ตรงตัว</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>หน้าต่างจะแสดงเป็นไอคอนแอปจนกว่าจะเปิดการบันทึกหน้าจอ</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>เปิด · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>การ์ดเดียวต่อแอป เหมือน Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>หากต้องการเปลี่ยนปุ่มลัด ให้คลิกที่ปุ่มแล้วกดปุ่มใหม่: Ctrl, Alt หรือ Super ร่วมกับปุ่มใดก็ได้</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>เพิ่ม Shift เพื่อย้อนกลับ</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>ขณะที่ Brisquander ทำงาน Super+Tab จะเปิด Brisquander แทนตัวสลับหน้าต่างของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>กด Ctrl, Alt หรือ Super ค้างไว้ด้วย</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>เดสก์ท็อปนี้ไม่ขอสิทธิ์ใดๆ ทุกแอปแสดงภาพตัวอย่างหน้าต่างและนำหน้าต่างขึ้นมาด้านหน้าได้</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>ด้านข้าง</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>ขึ้นและลง</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>ยาวมาก</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>ยาว</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>สั้น</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>ทุกหน้าต่าง</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>แอปปัจจุบัน</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>แอปอื่น</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>เดสก์ท็อปนี้</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>หน้าจอนี้</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>แอปเท่านั้น</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>ปิดหน้าต่าง</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>ซ่อน %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>ออกจาก %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 วินาทีที่แล้ว</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 นาทีที่แล้ว</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 ชั่วโมงที่แล้ว</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>ออกจาก %1 แล้ว · เลือกเพื่อเปิดใหม่</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>หน้าต่างส่วนตัว</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>แท็บ</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>ใช้เมื่อ %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>ไม่มีหน้าต่างที่เปิดอยู่</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>ค้นหาหน้าต่าง แท็บ และแอป</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>ค้นหาหน้าต่างและแอป</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>อนุญาตการบันทึกหน้าจอเพื่อดูตัวอย่างหน้าต่าง</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>อนุญาตการช่วยการเข้าถึงเพื่อสลับไปยังหน้าต่างได้ตรงตัว</translation>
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
        <translation>ตัวสลับหน้าต่าง</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>แอปและชื่อ</translation>
    </message>
    <message>
        <source>App</source>
        <translation>แอป</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>ชื่อ</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>ที่ต้นข้อความ</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>ตรงกลาง</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>ที่ท้ายข้อความ</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>เปิด Brisquander แล้ว</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>เปิด Brisquander ใน %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>ยินดีต้อนรับสู่ Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>ทุกหน้าต่าง ห่างเพียงปุ่มลัดเดียว</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>กด %1 ค้างไว้แล้วแตะ %2 เพื่อพลิกดูหน้าต่างของคุณ ปล่อยมือแล้วคุณจะไปถึงทันที</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>ไทล์</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>คลาสสิก</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>หน้าต่างพลิกผ่านแบบ 3 มิติ</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>ไอคอนแอปเป็นไทล์ 3 มิติ</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>ไอคอนแอป เหมือน Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, เลือกอยู่</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>รูปลักษณ์ของคุณ</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>เลือกรูปลักษณ์ของคุณ</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>คุณเปลี่ยนได้ทุกเมื่อ มีรูปแบบเพิ่มเติมในการตั้งค่า</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>ลองใช้</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>กด %1 ค้างไว้ แตะ %2</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>แตะอีกครั้งเพื่อเลื่อนไป ปล่อยเพื่อสลับ ขณะฝึกจะไม่มีการสลับจริง</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>แค่นั้นเอง</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>ตอนนี้ปล่อยเพื่อสลับ</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>กดค้างไว้และแตะอีกครั้งเพื่อเลื่อนไป</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>ถึงตาคุณแล้ว</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ขั้นตอนที่ %1 จาก %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>จำเป็น</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>เปิดการช่วยการเข้าถึงแล้ว</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander สามารถนำหน้าต่างที่คุณเลือกขึ้นมาด้านหน้าได้ตรงตัว</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>อนุญาตการช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>เปิด Brisquander ในรายการ หน้านี้จะดำเนินการต่อเอง</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>เพื่อให้หน้าต่างที่คุณเลือกขึ้นมาด้านหน้าได้ตรงตัว สิ่งที่คุณพิมพ์จะไม่ถูกบันทึก</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>ไม่บังคับ</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>หน้าต่างของคุณอยู่ที่นี่แล้ว</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>ตัวอย่างจะสร้างขึ้นเฉพาะขณะที่ตัวสลับเปิดอยู่ ไม่มีการบันทึก ไม่มีการส่งออกไป</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>อนุญาตการบันทึกหน้าจอ</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>เปิดให้ Brisquander แล้วเปิดใหม่จากที่นี่หากเดสก์ท็อปขอให้ทำ</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>เพื่อแสดงตัวอย่างหน้าต่างแทนไอคอนแอป เฉพาะขณะที่ตัวสลับเปิดอยู่</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>การบันทึกหน้าจอ</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>เดสก์ท็อป %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>ย่อเล็กสุดอยู่</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>ซ่อนอยู่</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>ล่าสุด</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>ใหม่สุด</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>ท้ายสุด</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 ถูกใช้งานอยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>เปิดเมื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>เปิดการตั้งค่าระบบ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ไม่ใช่ตอนนี้</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>เปิดใหม่</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>ยินดีต้อนรับสู่ Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>ต้องการการช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 กำลังทำงานอยู่ด้วย</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>ปุ่มลัดบางปุ่มไม่ทำงาน</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>เปิด · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>เปิดตัวอย่างหน้าต่าง…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>ตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>ออกจาก Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>รูปแบบ</translation>
    </message>
</context>
</TS>
