<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Thu nhỏ hoặc khôi phục</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Bật hoặc tắt toàn màn hình</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Ẩn hoặc hiện ứng dụng</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Thoát ứng dụng</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Kính</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Làm mờ</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Đen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ẩn ứng dụng</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Thoát ứng dụng</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Khôi phục cửa sổ</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Hiện ứng dụng</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Đóng cửa sổ phía trước</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Mọi thứ đã sẵn sàng.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Giữ %1 và nhấn %2 ở bất cứ đâu. Brisquander chờ sẵn trong khay hệ thống của thanh bảng.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Ba ngón</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Bốn ngón</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Kéo Brisquander vào danh sách</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Không hoạt động? Để macOS hỏi thay</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Khởi chạy lại Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Đã cho phép</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Sau đó xác nhận bằng Touch ID hoặc mật khẩu của bạn.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Phím %d</translation>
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
        <translation>Kệ</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Khối</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Hàng</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Ứng dụng</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Nhấn phím cách để tìm kiếm</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Tìm cửa sổ, thẻ và ứng dụng</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Chậm</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Nhanh</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Hướng dẫn cấp quyền</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ghi màn hình</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Màn hình khác</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Đã có Brisquander %1 (bạn đang dùng %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Cài đặt bằng trình quản lý gói của hệ thống hoặc từ trang tải về.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Mở trang tải về</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Bạn đang dùng bản mới nhất: Brisquander %1 là phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander không thể kiểm tra cập nhật. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Con trỏ</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Cửa sổ đang hoạt động</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Màn hình chính</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Không có kết quả</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Giao diện của trình chuyển đổi. Bản xem trước dùng các cửa sổ thật của bạn.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Các phím và cử chỉ để mở và điều khiển trình chuyển đổi.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Trình chuyển đổi hiển thị những cửa sổ nào và theo thứ tự nào.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Truy cập &amp; quyền riêng tư</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Những gì Brisquander cần truy cập và những gì nó không bao giờ làm.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Khởi động, ngôn ngữ, cập nhật và hơn thế nữa.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Cần quyền Trợ năng</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Mở Truy cập &amp; quyền riêng tư</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Dùng thử</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>hoặc nhấn</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Cần chú ý</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Cửa sổ lật qua dạng 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>Cửa sổ được chọn hiện lớn, các cửa sổ khác ở bên cạnh</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Biểu tượng ứng dụng dạng khối 3D</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Cửa sổ xếp thành một hàng</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Tất cả cửa sổ cùng lúc</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Tên và bản xem trước</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Biểu tượng ứng dụng, giống Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Chuyển phím</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Cả hai</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Không bao giờ hiện trong trình chuyển đổi</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Khi ứng dụng này đang hoạt động, phím tắt của bạn sẽ được chuyển cho nó</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Không bao giờ hiện, và phím tắt được chuyển cho nó khi nó đang hoạt động</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Xóa ngoại lệ</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Ngoại lệ ứng dụng</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>Ẩn giữ ứng dụng ngoài trình chuyển đổi. Chuyển phím cho phép ứng dụng dùng phím tắt của bạn khi nó đang hoạt động, tiện cho máy ảo, máy tính từ xa và trò chơi.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Chưa có ngoại lệ. %1 có thể cần dùng phím tắt của bạn cho chính nó.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Chưa có ngoại lệ. Thêm ứng dụng để ẩn nó hoặc chuyển phím tắt cho nó.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Chuyển phím</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Thường cần các phím</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Ứng dụng đang chạy</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Chọn từ Ứng dụng…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Ứng dụng (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Theo kiểu sáng hoặc tối của màn hình nền</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Luôn sáng</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Luôn tối</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Một tấm kính dưới các cửa sổ; phần còn lại của màn hình giữ nguyên</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Mọi thứ phía sau trình chuyển đổi được làm mờ nhẹ</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Nền tối, giống Cover Flow cổ điển</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Không có gì phía sau trình chuyển đổi thay đổi</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Tên ứng dụng, với tiêu đề cửa sổ bên dưới</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Chỉ tên ứng dụng</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Chỉ tiêu đề cửa sổ</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…tiêu đề dài được rút gọn ở đầu</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Tiêu đề dài được rút gọn ở … giữa</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Tiêu đề dài được rút gọn ở cuối…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Khôi phục mặc định của kiểu này</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Viền quanh cửa sổ được chọn tại vị trí của nó trên màn hình</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Hiển thị khi nền là Màn hình nền</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Kiểu</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>Kích thước cửa sổ trong trình chuyển đổi</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Làm tối nền</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Mức độ tối đi của màn hình phía sau trình chuyển đổi</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Hiệu ứng động</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Diện mạo</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Độ nghiêng bên</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Mức xoay ra của các cửa sổ bên</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Khoảng cách</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>Khoảng cách giữa các cửa sổ</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Độ sâu</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Mức lùi ra sau của các cửa sổ bên</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Phản chiếu</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Hình phản chiếu dưới các cửa sổ</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Tốc độ hiệu ứng</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Hiệu ứng 3D</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Tên dưới cửa sổ</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Hiển thị bên dưới cửa sổ bạn chọn</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Nội dung tên</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Tiêu đề dài</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Biểu tượng ứng dụng</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Biểu tượng ứng dụng nhỏ ở góc mỗi cửa sổ</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Số chưa đọc</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Số mà ứng dụng hiện trên biểu tượng trình khởi chạy, như thư hoặc tin nhắn mới</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Dấu trạng thái</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Dấu nhỏ trên cửa sổ đã thu nhỏ và cửa sổ ở màn hình nền khác</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dùng lần cuối</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Lần cuối bạn dùng mỗi cửa sổ, như “5 phút trước”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Nút cửa sổ</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Đóng, thu nhỏ, toàn màn hình và thoát, khi bạn trỏ vào một ô</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Tô sáng trên màn hình</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Ô cửa sổ</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Trình chuyển đổi hiện và ẩn mượt mà</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Trình chuyển đổi hiện và ẩn ngay lập tức</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Ô ứng dụng</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Tên dưới biểu tượng</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Hiển thị bên dưới ứng dụng bạn chọn</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Bản dựng này không kiểm tra cập nhật.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Tự động kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Bạn xem có gì mới trước khi cài đặt bất cứ thứ gì</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Hiện tại: %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Khởi động khi bạn đăng nhập</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Biểu tượng trên khay hệ thống</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Nếu biểu tượng bị ẩn, mở lại Brisquander để quay lại đây</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Khởi động</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Ngôn ngữ hệ thống</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Khởi động lại ngay</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Khởi động lại để áp dụng</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander sẽ mở lại trong giây lát</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Xem hướng dẫn</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Hướng dẫn chào mừng</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Thiết lập quyền, dùng thử trình chuyển đổi và chọn kiểu</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Sao chép đường dẫn</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Dòng lệnh</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Công cụ dòng lệnh</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Điều khiển Brisquander từ thiết bị đầu cuối hoặc tập lệnh của bạn</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Đặt lại…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Đặt lại mọi cài đặt</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Khôi phục phím tắt, giao diện và tùy chọn cửa sổ về mặc định</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Cảm ơn bạn đã dùng Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Đặt lại mọi cài đặt?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Phím tắt, giao diện và tùy chọn cửa sổ của bạn sẽ trở về mặc định.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Cả ngay sau khi bạn rời một ứng dụng, để bản xem trước sẵn sàng tức thì.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Chỉ khi trình chuyển đổi đang mở</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Gần như không tốn điện; chỉ cập nhật bản xem trước của ứng dụng bạn vừa rời.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Không tốn điện khi chạy nền; chỉ nhận biết khi bạn chuyển ứng dụng.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Không phân tích dữ liệu, không cần tài khoản; Brisquander chỉ lên mạng để kiểm tra cập nhật.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Không phân tích dữ liệu, không cần tài khoản; bản dựng này không bao giờ lên mạng.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Bắt buộc</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Cho phép…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Đã cho phép</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Cho phép Brisquander chuyển đến đúng cửa sổ bạn chọn và thấy các thẻ trình duyệt.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Cho phép Brisquander hiện bản xem trước cửa sổ. Nếu không, bạn sẽ thấy biểu tượng ứng dụng. Không có gì được ghi lại hay lưu lại.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Quyền truy cập</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Đã cho phép nhưng không có gì thay đổi?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Khởi chạy lại Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Cập nhật bản xem trước</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Khi mở</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Xem trước trực tiếp</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>Cửa sổ được chọn cập nhật trực tiếp, nên bạn thấy được video và nội dung đang gõ</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Bản xem trước cửa sổ</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Chỉ ở trên máy tính của bạn</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Bản xem trước chỉ nằm trong bộ nhớ</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Bản xem trước cửa sổ không bao giờ được lưu vào ổ đĩa.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Nghỉ khi đóng</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Chỉ tên thẻ</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Chỉ đọc tên các thẻ, không bao giờ đọc nội dung trang.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Quyền riêng tư của bạn</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Mọi cửa sổ đang mở</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Cửa sổ của ứng dụng bạn đang dùng</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Mọi cửa sổ trừ ứng dụng bạn đang dùng</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Cửa sổ trên màn hình nền này</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Cửa sổ trên màn hình này</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Đã được dùng</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Giờ nhấn một phím</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Nhập các phím</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Hiện ngay khi bạn nhấn phím</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Nhấn nhanh sẽ chuyển thẳng về cửa sổ gần nhất</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Chỉ hiện nếu bạn tiếp tục giữ phím</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Ngay lập tức</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Màn hình nền dùng thao tác vuốt %1 ngón để %2, nên Brisquander không dùng thao tác này. Hãy chọn số ngón khác, hoặc tắt nó trong cài đặt Bàn di chuột.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>quay lại và tiến tới trong ứng dụng</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Kéo bằng ba ngón đang bật, nên vuốt ba ngón sẽ di chuyển cửa sổ và chọn văn bản. Hãy chọn bốn ngón.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Màn hình nền dùng thao tác vuốt %1 ngón lên xuống cho chế độ tổng quan, nên Brisquander không dùng thao tác này. Hãy chọn số ngón khác, vuốt sang ngang, hoặc tắt nó trong cài đặt Bàn di chuột.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>di chuyển giữa các màn hình nền</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Nhấn phím mới, hoặc Esc để hủy</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Bấm vào, rồi nhấn phím mới</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Phím: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Hiện: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Một ứng dụng khác đã dùng các phím này. Hãy chọn phím khác, hoặc thoát ứng dụng đó.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Đã bị ứng dụng khác dùng</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Xóa phím tắt này</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Tìm cửa sổ và thẻ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Di chuyển kiểu Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Bấm vào, rồi nhấn phím mới</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: phím %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Phím?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Thao tác cửa sổ</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L giờ dùng để di chuyển lựa chọn: hãy chọn phím khác</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Thêm phím tắt</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Khi bạn thả phím</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Giữ mở</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Chuyển</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Khi xuất hiện</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Di chuyển con trỏ đến cửa sổ</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Chọn bằng cách trỏ</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Hành vi</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Vuốt qua các cửa sổ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Hướng</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Số ngón</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Độ dài vuốt</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Khoảng cần vuốt để di chuyển một cửa sổ</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Phản hồi xúc giác</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Một rung nhẹ cho mỗi cửa sổ bạn đi qua</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Bàn di chuột</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Điều hướng</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Khi trình chuyển đổi đang mở</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Di chuyển bằng H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Trái, xuống, lên và phải, như trong Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Các phím này hoạt động khi bạn giữ phím tắt. Bấm vào một phím để đổi.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 cũng đang chạy. Cả hai ứng dụng phản hồi cùng các phím, nên đôi khi nhấn phím có thể mở %1. Hãy thoát ứng dụng đó, hoặc chọn phím khác tại đây.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Đang thoát…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Thoát %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Giữ mở cho đến khi bạn nhấn Return hoặc bấm vào một cửa sổ</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Thả phím sẽ mở cửa sổ được chọn</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Con trỏ giữ nguyên vị trí</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Con trỏ di chuyển đến cửa sổ bạn chuyển sang</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Chỉ khi cửa sổ ở trên màn hình khác</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>Trong Hàng, Lưới, Danh sách và Ứng dụng, trỏ vào cửa sổ để chọn nó</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Trỏ vào cửa sổ để chọn nó</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Vuốt lên hoặc xuống bằng %1 ngón</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Vuốt sang ngang bằng %1 ngón</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Mở cài đặt Bàn di chuột…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Cửa sổ dùng gần nhất trước, giống Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>Cửa sổ mới nhất trước</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Theo tên ứng dụng, rồi theo tiêu đề cửa sổ</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Màn hình nền này trước, rồi màn hình nền 2, 3, v.v.</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Liệt kê cùng các cửa sổ khác</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Liệt kê sau tất cả cửa sổ khác</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Không liệt kê trong trình chuyển đổi</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Cửa sổ thu nhỏ xuống thanh tác vụ</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Cửa sổ đã thu nhỏ, liệt kê cuối cùng</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Ứng dụng bạn đã ẩn khỏi trình chuyển đổi</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Ứng dụng bạn đã ẩn khỏi trình chuyển đổi, liệt kê cuối cùng</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>Màn hình có con trỏ</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>Màn hình có cửa sổ bạn đang dùng</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>Màn hình chính</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Cửa sổ từ mọi màn hình</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Chỉ cửa sổ trên màn hình nơi trình chuyển đổi mở</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Không hiển thị</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Thẻ xuất hiện khi bạn tìm kiếm trong trình chuyển đổi</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Mỗi thẻ xuất hiện thành một ô riêng</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Xuất hiện khi bạn tìm kiếm; chọn một mục để mở lại</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Mỗi mục xuất hiện thành một ô; chọn một mục để mở lại</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Hiển thị kèm bản xem trước, như mọi cửa sổ khác</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Chỉ liệt kê theo tên: không xem trước, không đọc thẻ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Ô</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Thứ tự</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Thứ tự cửa sổ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Màn hình nền khác</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Bao gồm cửa sổ từ mọi màn hình nền của bạn</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Cửa sổ toàn màn hình</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Cửa sổ đã thu nhỏ</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Ứng dụng bị ẩn</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Ứng dụng không có cửa sổ nào mở</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Ứng dụng đang chạy nhưng đã đóng hết cửa sổ, như trình quản lý tệp; chọn một ứng dụng sẽ mở cửa sổ mới</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Trình chuyển đổi mở trên</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Hiện cửa sổ từ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Màn hình này</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Cũng có trong trình chuyển đổi</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Thẻ trình duyệt</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Ứng dụng vừa thoát</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Thẻ hoạt động với các trình duyệt và thiết bị đầu cuối cung cấp thẻ cho công nghệ hỗ trợ, như Chromium, Firefox và Xfce Terminal. Vừa thoát nghĩa là đã đóng trong hai giờ qua.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Duyệt web riêng tư</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Cửa sổ ẩn danh và riêng tư</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Chỉ tên</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander cần quyền Trợ năng để chuyển đến đúng cửa sổ bạn chọn.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Cửa sổ hiện dưới dạng biểu tượng ứng dụng cho đến khi bật Ghi màn hình.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Bật · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Mỗi ứng dụng một ô, giống Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Để đổi phím tắt, hãy bấm vào các phím của nó rồi nhấn phím mới: Ctrl, Alt hoặc Super cùng một phím bất kỳ.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Thêm Shift để đi ngược lại.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Khi Brisquander đang chạy, Super+Tab sẽ mở Brisquander thay cho trình chuyển cửa sổ của màn hình nền.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Giữ thêm Ctrl, Alt hoặc Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Màn hình nền này không yêu cầu quyền nào: mọi ứng dụng đều có thể hiện bản xem trước cửa sổ và đưa cửa sổ lên trước.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Sang ngang</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Lên và xuống</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Rất dài</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Dài</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Ngắn</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Mọi cửa sổ</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Ứng dụng hiện tại</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Ứng dụng khác</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Màn hình nền này</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Màn hình này</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Chỉ ứng dụng</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ẩn %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Thoát %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 giây trước</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 phút trước</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 giờ trước</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>Đã thoát %1 · chọn để mở lại</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Cửa sổ riêng tư</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>dùng %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Không có cửa sổ nào đang mở</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Tìm cửa sổ, thẻ và ứng dụng</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Tìm cửa sổ và ứng dụng</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Cho phép Ghi màn hình để xem bản xem trước cửa sổ</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Cho phép Trợ năng để chuyển đến đúng cửa sổ</translation>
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
        <translation>Trình chuyển cửa sổ</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Ứng dụng &amp; tiêu đề</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>Ở đầu</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>Ở giữa</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Ở cuối</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander đã được bật</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Bật Brisquander trong %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Chào mừng đến với Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Mọi cửa sổ, chỉ cách một phím tắt.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Giữ %1 và nhấn %2 để lật qua các cửa sổ. Thả tay ra là bạn đã đến nơi.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Khối</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Cửa sổ lật qua dạng 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Biểu tượng ứng dụng dạng khối 3D</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Biểu tượng ứng dụng, giống Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, đã chọn</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Diện mạo của bạn</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Chọn diện mạo của bạn.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Bạn có thể đổi bất cứ lúc nào. Có thêm kiểu trong Cài đặt.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Dùng thử</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Giữ %1, nhấn %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Nhấn lần nữa để đi tiếp, thả ra để chuyển. Khi luyện tập sẽ không chuyển thật.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Chỉ đơn giản vậy thôi.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Giờ hãy thả ra để chuyển.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Tiếp tục giữ và nhấn lần nữa để đi tiếp.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Đến lượt bạn.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Bước %1/%2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Bắt buộc</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>Trợ năng đã bật.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander có thể đưa đúng cửa sổ bạn chọn lên phía trước.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Cho phép Trợ năng</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Bật Brisquander trong danh sách. Trang này sẽ tự tiếp tục.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Để đúng cửa sổ bạn chọn hiện lên phía trước. Không có gì bạn gõ bị ghi lại.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Cửa sổ của bạn đây rồi.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Bản xem trước chỉ được tạo khi trình chuyển đổi đang mở. Không bao giờ lưu, không bao giờ gửi đi.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Cho phép Ghi màn hình</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Bật quyền này cho Brisquander, rồi khởi chạy lại từ đây nếu màn hình nền yêu cầu.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Để hiện bản xem trước cửa sổ thay cho biểu tượng ứng dụng, chỉ khi trình chuyển đổi đang mở.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ghi màn hình</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Màn hình nền %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Đã thu nhỏ</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Đã ẩn</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mới nhất</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Cuối cùng</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 đã bị chiếm</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Mở Cài đặt hệ thống</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Khởi chạy lại</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Chào mừng đến với Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Cần quyền Trợ năng</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 cũng đang chạy</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Một số phím tắt không hoạt động</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Bật · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Bật bản xem trước cửa sổ…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Kiểm tra cập nhật…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Thoát Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Kiểu</translation>
    </message>
</context>
</TS>
