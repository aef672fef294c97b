<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>最小化或還原</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>開啟或關閉全螢幕</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>隱藏或顯示應用程式</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>結束應用程式</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>隱藏應用程式</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>還原視窗</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>顯示應用程式</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>關閉最前方的視窗</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>一切就緒。</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>在任何地方按住 %1 並輕按 %2。Brisquander 會在面板的系統匣中待命。</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>三指</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>四指</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>將 Brisquander 拖進清單</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>無法運作？改由 macOS 詢問</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>重新啟動 Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允許</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>然後使用 Touch ID 或密碼確認。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>按鍵 %d</translation>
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
        <translation>書架</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>方塊</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>單列</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>應用程式</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>按空白鍵搜尋</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>搜尋視窗、分頁和應用程式</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>權限指南</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>無障礙</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>螢幕錄製</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>永遠</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>其他顯示器</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 已推出（您目前的版本為 %2）。</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>請使用系統的套件管理員安裝，或從下載頁面安裝。</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>已是最新版本：Brisquander %1 是最新版本。</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander 無法檢查更新。請稍後再試。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>作用中視窗</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>主要顯示器</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>沒有相符項目</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>切換器的外觀。預覽會使用您真實的視窗。</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>開啟和控制切換器的按鍵與手勢。</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>切換器要顯示哪些視窗，以及顯示順序。</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>存取與隱私</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Brisquander 需要哪些存取權限，以及它絕不會做的事。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>啟動、語言、更新等。</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>需要無障礙權限</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>開啟「存取與隱私」</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>試試看</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>或按下</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>視窗以 3D 效果翻動</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>選取的視窗放大顯示，其餘視窗排在旁邊</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>應用程式圖示顯示為 3D 方塊</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>視窗排成一列</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>一次顯示所有視窗</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>名稱和預覽</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>應用程式圖示，類似 Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>傳遞按鍵</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>兩者</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>永不在切換器中顯示</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>此應用程式在作用中時，快捷鍵會改為傳給它</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>永不顯示，且在其作用中時將快捷鍵傳給它</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>移除此例外</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>加入應用程式</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>應用程式例外</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>「隱藏」會讓應用程式不出現在切換器中。「傳遞按鍵」可讓應用程式在作用中時使用您的快捷鍵，適合虛擬機器、遠端桌面和遊戲。</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>尚無例外。%1 可能需要自行使用您的快捷鍵。</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>尚無例外。加入應用程式以將其隱藏或將快捷鍵傳給它。</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>傳遞按鍵</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>經常需要這些按鍵</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>執行中的應用程式</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>從應用程式中選擇…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>應用程式 (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>跟隨桌面的淺色或深色樣式</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>永遠淺色</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>永遠深色</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>視窗下方顯示玻璃面板，螢幕其餘部分維持不變</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>切換器後方的所有內容都會柔和地模糊</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>深色背景，就像經典的 Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>切換器後方的內容不做任何變更</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>應用程式名稱，下方為視窗標題</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>僅應用程式名稱</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>僅視窗標題</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…長標題從開頭截斷</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>長標題從中…間截斷</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>長標題從結尾截斷…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>還原此樣式的預設值</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>在螢幕上選取視窗所在的位置顯示外框</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>背景為「桌面」時顯示</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>視窗在切換器中的大小</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>背景變暗</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>切換器後方的螢幕變暗的程度</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>側邊傾斜</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>兩側視窗轉開的角度</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>視窗之間的距離</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>兩側視窗向後退的距離</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>倒影</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>視窗下方的鏡像</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>動畫速度</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D 效果</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>視窗下方的名稱</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>顯示在選取的視窗下方</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>名稱文字</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>長標題</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>應用程式圖示</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>每個視窗角落的小型應用程式圖示</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>未讀數量</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>應用程式在啟動器圖示上顯示的數量，例如新郵件或新訊息</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>狀態標記</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>在已最小化的視窗和其他桌面上的視窗顯示小標記</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>每個視窗的上次使用時間，例如「5 分鐘前」</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>視窗按鈕</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>指向卡片時顯示關閉、最小化、全螢幕和結束</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>在螢幕上突顯</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>視窗卡片</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>切換器平順地淡入淡出</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>切換器立即出現和消失</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>應用程式卡片</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>圖示下方的名稱</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>顯示在選取的應用程式下方</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>此組建不會檢查更新。</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>安裝前您會先看到新內容</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>目前為 %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登入時開啟</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>系統匣圖示</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>如果圖示已隱藏，再次開啟 Brisquander 即可回到這裡</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系統語言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>重新啟動以套用</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander 即將重新開啟</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>顯示導覽</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>入門</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>歡迎導覽</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>設定權限、試用切換器並選擇樣式</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>複製路徑</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>命令列</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>命令列工具</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>從終端機或指令稿控制 Brisquander</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>重設…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>重設所有設定</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>將快捷鍵、外觀和視窗選項還原為預設值</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>感謝您使用 Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>要重設所有設定嗎？</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>您的快捷鍵、外觀和視窗選項將還原為預設值。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>在您離開應用程式後也會立即更新，讓預覽隨時可用。</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>僅在切換器開啟時</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>幾乎不耗電；只更新您剛離開的應用程式的預覽。</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>背景中不耗電；只在您切換應用程式時察覺。</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>不做分析，也不需要帳號；Brisquander 只在檢查更新時連網。</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>不做分析，也不需要帳號；此組建從不連網。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>選用</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>允許…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允許</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>無障礙</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>讓 Brisquander 能切換到您選擇的確切視窗，並讀取瀏覽器分頁。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>螢幕錄製</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>讓 Brisquander 能顯示視窗預覽。沒有此權限時，您會看到應用程式圖示。不會錄製或儲存任何內容。</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>存取權限</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>已允許，但沒有變化？</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>重新啟動 Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>更新預覽</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>預先</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>開啟時</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>即時預覽</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>選取的視窗會即時更新，讓您看到影片和輸入的內容</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>視窗預覽</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>留在您的電腦上</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>預覽只保留在記憶體中</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>視窗預覽永遠不會儲存到磁碟。</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>關閉時閒置</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>僅分頁名稱</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>只讀取分頁的名稱，絕不讀取頁面內容。</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>您的隱私</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>所有開啟的視窗</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>目前應用程式的視窗</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>目前應用程式以外的所有視窗</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>此桌面上的視窗</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>此顯示器上的視窗</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>已被使用</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>現在按一個鍵</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>請輸入按鍵</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>按下按鍵後立即出現</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>快速按一下即可直接切回上一個視窗</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>只在持續按住按鍵時出現</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>桌面已將%1指滑動用於%2，因此 Brisquander 不會使用它。請選擇另一種手指數，或在觸控板設定中將其關閉。</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>在應用程式中返回和前進</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>三指拖移已開啟，因此三指滑動會移動視窗和選取文字。請改選四指。</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>桌面使用%1指上下滑動開啟概覽，因此 Brisquander 不會使用它。請選擇另一種手指數、改為橫向滑動，或在觸控板設定中將其關閉。</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>在桌面之間移動</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>按下新按鍵，或按 Esc 取消</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>點擊後按下新按鍵</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>按鍵：%1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>顯示：%1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>另一個應用程式已在使用這些按鍵。請選擇其他按鍵，或結束該應用程式。</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>已被另一個應用程式使用</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>移除此快捷鍵</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>搜尋視窗和分頁</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>像 Vim 一樣移動</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>點擊後按下新按鍵</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1：按鍵 %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>按鍵？</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>視窗動作</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L 現在用於移動選取項目：請選擇其他按鍵</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>加入快捷鍵</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>放開按鍵時</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>保持開啟</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>出現時</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>將指標移到視窗</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>指向即選取</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>行為</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>滑動切換視窗</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指數</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>滑動距離</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>移動一個視窗需要滑動的距離</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>觸覺回饋</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>每經過一個視窗都會有輕微的觸感</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>觸控板</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>切換器開啟時</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>使用 H J K L 移動</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>左、下、上、右，與 Vim 相同</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>這些按鍵在您按住快捷鍵時有效。點擊按鍵即可變更。</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 也在執行中。兩個應用程式會回應相同的按鍵，因此有時可能會開啟 %1。請結束該應用程式，或在此選擇其他按鍵。</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>正在結束…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>結束 %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>保持開啟，直到您按下 Return 或點擊視窗</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>放開按鍵即開啟選取的視窗</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>指標維持原位</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>指標會移到您切換到的視窗上</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>僅當視窗位於其他顯示器上時</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>在「單列」、「網格」、「清單」和「應用程式」中，指向視窗即可選取</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>指向視窗即可選取</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>%1指上下滑動</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>%1指橫向滑動</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>開啟觸控板設定…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>最近使用的視窗在前，類似 Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>最新的視窗在前</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>依應用程式名稱，再依視窗標題</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>先顯示此桌面，接著是桌面 2、3 等</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>與其他視窗一起列出</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>列在所有其他視窗之後</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>不在切換器中列出</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>最小化到工作列的視窗</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>已最小化的視窗，列在最後</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>您在切換器中隱藏的應用程式</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>您在切換器中隱藏的應用程式，列在最後</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>指標所在的顯示器</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>目前視窗所在的顯示器</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>主要顯示器</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>所有顯示器上的視窗</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>僅顯示切換器所在顯示器上的視窗</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>不顯示</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>在切換器中搜尋時顯示分頁</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>每個分頁顯示為獨立的卡片</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>搜尋時出現；選取一個即可重新開啟</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>每個都顯示為卡片；選取一個即可重新開啟</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>與其他視窗一樣顯示預覽</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>僅依名稱列出：無預覽，不讀取分頁</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>視窗順序</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>其他桌面</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>包含所有桌面上的視窗</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>全螢幕視窗</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>已最小化的視窗</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>已隱藏的應用程式</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>沒有開啟視窗的應用程式</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>執行中但已關閉所有視窗的應用程式（例如檔案管理員）；選取後會開啟新視窗</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>切換器開啟位置</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>顯示視窗來源</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>此顯示器</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>也在切換器中顯示</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>瀏覽器分頁</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>最近結束的應用程式</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>分頁適用於向輔助技術公開分頁的瀏覽器和終端機，例如 Chromium、Firefox 和 Xfce 終端機。「最近結束」是指在過去兩小時內關閉。</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>私密瀏覽</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>無痕視窗和私密視窗</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>僅名稱</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander 需要無障礙權限才能切換到您選擇的確切視窗。</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>開啟螢幕錄製之前，視窗會顯示為應用程式圖示。</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>開啟 · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>每個應用程式一張卡片，類似 Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>若要變更快捷鍵，請點擊其按鍵並按下新按鍵：Ctrl、Alt 或 Super 加任意鍵。</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>加上 Shift 可反向切換。</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Brisquander 執行時，Super+Tab 會開啟它，而不是桌面內建的視窗切換器。</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>還需按住 Ctrl、Alt 或 Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>此桌面不需要任何權限：任何應用程式都可以顯示視窗預覽並將視窗移到最前面。</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>上下</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>非常長</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>長</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>所有視窗</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>目前應用程式</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>其他應用程式</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>此桌面</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>此螢幕</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>僅應用程式</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>隱藏 %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>結束 %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 小時前</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>已結束 %1 · 選取即可重新開啟</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>私密視窗</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>分頁</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1使用</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>沒有開啟的視窗</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>搜尋視窗、分頁和應用程式</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>搜尋視窗和應用程式</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>允許螢幕錄製以查看視窗預覽</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>允許無障礙權限以切換到確切的視窗</translation>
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
        <translation>視窗切換器</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>應用程式和標題</translation>
    </message>
    <message>
        <source>App</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>開頭</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>中間</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>結尾</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander 已開啟</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>在%1中開啟 Brisquander</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>歡迎使用 Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>所有視窗，一鍵即達。</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>按住 %1 並輕按 %2 即可翻閱視窗。放開後就會切換過去。</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>方塊</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>視窗以 3D 效果翻動</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>應用程式圖示顯示為 3D 方塊</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>應用程式圖示，類似 Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>，已選取</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>您的外觀</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>選擇您的外觀。</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>您可以隨時變更。更多樣式請見設定。</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>試試看</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>按住 %1，輕按 %2。</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>再次輕按可繼續移動，放開即可切換。練習時不會真的切換。</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>就是這麼簡單。</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>現在放開以切換。</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>繼續按住並再次輕按以繼續移動。</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>換您試試。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>無障礙</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>無障礙權限已開啟。</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander 可以將您選擇的確切視窗帶到前方。</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>允許無障礙權限</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>在清單中開啟 Brisquander。此頁面會自動繼續。</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>讓您選擇的確切視窗顯示在最前方。不會記錄您輸入的任何內容。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>選用</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>您的視窗都在這裡。</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>預覽只在切換器開啟時產生。絕不儲存，絕不傳送。</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>允許螢幕錄製</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>為 Brisquander 開啟此權限；如果桌面提示，請從這裡重新啟動。</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>用來顯示視窗預覽而非應用程式圖示，僅在切換器開啟時進行。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>螢幕錄製</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>桌面 %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>已最小化</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隱藏</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 已被佔用</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>登入時開啟</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>開始使用</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>開啟系統設定</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以後再說</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>重新啟動</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>歡迎使用 Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>需要無障礙權限</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 也在執行中</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>部分快捷鍵無法使用</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>開啟 · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>開啟視窗預覽…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>結束 Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
</context>
</TS>
