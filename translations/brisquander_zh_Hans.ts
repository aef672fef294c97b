<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>最小化或恢复</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>开启或关闭全屏</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>隐藏或显示应用</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>退出应用</translation>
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
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>隐藏应用</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>退出应用</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>恢复窗口</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>显示应用</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>关闭最前面的窗口</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>一切就绪。</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>在任意位置按住 %1 并轻按 %2。Brisquander 会在面板的托盘中待命。</translation>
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
        <translation>将 Brisquander 拖入列表</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>不起作用？改由 macOS 询问</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>重新启动 Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>然后使用 Touch ID 或密码确认。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>按键 %d</translation>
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
        <translation>书架</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>磁贴</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>单行</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>按空格键搜索</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>搜索窗口、标签页和应用</translation>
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
        <translation>权限指南</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>屏幕录制</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>其他显示器</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 现已推出（您的版本为 %2）。</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>请使用系统的软件包管理器安装，或从下载页面安装。</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>已是最新：Brisquander %1 是最新版本。</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander 无法检查更新。请稍后重试。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>活动窗口</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>主显示器</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>切换器的外观。预览使用您的真实窗口。</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>打开和控制切换器的按键与手势。</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>切换器显示哪些窗口，以及显示顺序。</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>访问与隐私</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Brisquander 需要哪些访问权限，以及它绝不会做的事。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>启动、语言、更新等。</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>需要辅助功能权限</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>打开“访问与隐私”</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>试一试</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>或按</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>窗口以 3D 效果翻动</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>所选窗口放大显示，其余窗口排在旁边</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>应用图标显示为 3D 磁贴</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>窗口排成一行</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>一次显示所有窗口</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>名称和预览</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>应用图标，类似 Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>传递按键</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>从不在切换器中显示</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>此应用处于活动状态时，快捷键将改为发送给它</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>从不显示，且在其活动时将快捷键发送给它</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>移除此例外</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>应用例外</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>“隐藏”会让应用不出现在切换器中。“传递按键”可让应用在活动时使用您的快捷键，适用于虚拟机、远程桌面和游戏。</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>尚无例外。%1 可能需要自行使用您的快捷键。</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>尚无例外。添加应用以将其隐藏或向其传递快捷键。</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>传递按键</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>经常需要这些按键</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>正在运行的应用</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>从应用程序中选择…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>应用程序 (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>跟随桌面的浅色或深色风格</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>始终浅色</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>始终深色</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>窗口下方显示玻璃面板，屏幕其余部分保持不变</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>切换器后面的所有内容都会柔和地模糊</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>深色背景，就像经典的 Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>切换器后面的内容不做任何改变</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>应用名称，下方为窗口标题</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>仅应用名称</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>仅窗口标题</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…长标题从开头截断</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>长标题从中…间截断</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>长标题从末尾截断…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>恢复此风格的默认设置</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>在屏幕上所选窗口所在位置显示轮廓</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>背景为“桌面”时显示</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>风格</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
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
        <translation>窗口在切换器中的大小</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>背景变暗</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>切换器后面的屏幕变暗的程度</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>侧面倾斜</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>两侧窗口转开的角度</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>窗口之间的距离</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>两侧窗口向后退的距离</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>倒影</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>窗口下方的镜像</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>动画速度</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D 效果</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>窗口下方的名称</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>显示在所选窗口的下方</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>名称文本</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>长标题</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>应用图标</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>每个窗口角落的小应用图标</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>未读计数</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>应用在启动器图标上显示的计数，例如新邮件或新消息</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>状态标记</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>在已最小化的窗口和其他桌面上的窗口上显示小标记</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>每个窗口的上次使用时间，例如“5 分钟前”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>窗口按钮</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>指向卡片时显示关闭、最小化、全屏和退出</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>在屏幕上突出显示</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>窗口卡片</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>切换器平滑地淡入淡出</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>切换器立即出现和消失</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>应用卡片</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>图标下方的名称</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>显示在所选应用的下方</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>此版本不检查更新。</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>安装之前您会先看到新内容</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>当前为 %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>如果图标已隐藏，再次打开 Brisquander 即可回到这里</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>重新启动以应用</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander 即将重新打开</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>显示导览</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>欢迎导览</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>设置权限、试用切换器并选择风格</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>命令行工具</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>从终端或脚本控制 Brisquander</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>重置…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>重置所有设置</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>将快捷键、外观和窗口选项恢复为默认值</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>感谢您使用 Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>要重置所有设置吗？</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>您的快捷键、外观和窗口选项将恢复为默认值。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>在您离开应用后也会立即更新，以便预览即时可用。</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>仅在切换器打开时</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>几乎不耗电；仅更新您刚离开的应用的预览。</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>后台不耗电；仅在您切换应用时察觉。</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>无数据分析，无需账户；Brisquander 仅在检查更新时联网。</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>无数据分析，无需账户；此版本从不联网。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>允许…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>让 Brisquander 能切换到您选择的确切窗口，并识别浏览器标签页。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>让 Brisquander 能显示窗口预览。没有此权限时，您将看到应用图标。不会录制或保存任何内容。</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>已允许，但没有变化？</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>重新启动 Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>更新预览</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>打开时</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>所选窗口实时更新，因此您能看到视频和输入内容</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>窗口预览</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>保留在您的计算机上</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>预览仅保存在内存中</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>窗口预览从不保存到磁盘。</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>关闭时闲置</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>仅标签页名称</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>只读取标签页的名称，从不读取页面内容。</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>您的隐私</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>所有打开的窗口</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>当前应用的窗口</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>除当前应用外的所有窗口</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>此桌面上的窗口</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>此显示器上的窗口</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>已被占用</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>现在按一个键</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>请输入按键</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>按下按键后立即出现</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>快速按一下即可直接切回上一个窗口</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>仅在持续按住按键时出现</translation>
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
        <translation>桌面已将%1指轻扫用于%2，因此 Brisquander 不会使用它。请选择另一种手指数，或在触控板设置中将其关闭。</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>在应用中后退和前进</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>三指拖移已开启，因此三指轻扫会移动窗口和选择文本。请改选四指。</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>桌面使用%1指上下轻扫打开概览，因此 Brisquander 不会使用它。请选择另一种手指数、改为横向轻扫，或在触控板设置中将其关闭。</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>在桌面之间移动</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>按下新按键，或按 Esc 取消</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>点击，然后按下新按键</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>按键：%1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>显示：%1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>另一个应用已在使用这些按键。请选择其他按键，或退出该应用。</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>已被另一个应用占用</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>移除此快捷键</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>搜索窗口和标签页</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>像 Vim 一样移动</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>点击，然后按下新按键</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1：按键 %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>已占用</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>按键？</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>窗口操作</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L 现在用于移动选择：请选择其他按键</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>添加快捷键</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>松开按键时</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>保持打开</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>出现时</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>将指针移到窗口</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>指向即选择</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>轻扫切换窗口</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指数</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>轻扫距离</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>移动一个窗口需要轻扫的距离</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>触觉反馈</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>每经过一个窗口都会有轻微的触感</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>触控板</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>切换器打开时</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>使用 H J K L 移动</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>左、下、上、右，与 Vim 相同</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>这些按键在您按住快捷键时有效。点击某个按键可更改它。</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 也在运行。两个应用会响应相同的按键，因此有时可能会打开 %1。请退出该应用，或在此选择其他按键。</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>正在退出…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>保持打开，直到您按下 Return 或点击某个窗口</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>松开按键即打开所选窗口</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>指针保持原位</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>指针移到您切换到的窗口上</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>仅当窗口位于其他显示器上时</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>在“单行”、“网格”、“列表”和“应用”中，指向窗口即可选中</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>指向窗口即可选中</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>%1指上下轻扫</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>%1指横向轻扫</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>打开触控板设置…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>最近使用的窗口在前，类似 Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>最新的窗口在前</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>按应用名称，再按窗口标题</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>先显示此桌面，然后是桌面 2、3 等</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>与其他窗口一起列出</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>列在所有其他窗口之后</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>不在切换器中列出</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>最小化到任务栏的窗口</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>已最小化的窗口，列在最后</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>您在切换器中隐藏的应用</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>您在切换器中隐藏的应用，列在最后</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>指针所在的显示器</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>当前窗口所在的显示器</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>主显示器</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>所有显示器上的窗口</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>仅显示切换器所在显示器上的窗口</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>不显示</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>在切换器中搜索时显示标签页</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>每个标签页显示为单独的卡片</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>搜索时显示；选择一个即可重新打开</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>每个都显示为卡片；选择一个即可重新打开</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>与其他窗口一样显示预览</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>仅按名称列出：无预览，不读取标签页</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>窗口顺序</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>其他桌面</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>包括所有桌面上的窗口</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>全屏窗口</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>已最小化的窗口</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>已隐藏的应用</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>没有打开窗口的应用</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>正在运行但已关闭所有窗口的应用（例如文件管理器）；选择后会打开新窗口</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>切换器打开位置</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>显示窗口来源</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>此显示器</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>也在切换器中显示</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>浏览器标签页</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>最近退出的应用</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>标签页适用于向辅助技术公开标签页的浏览器和终端，例如 Chromium、Firefox 和 Xfce 终端。“最近退出”指在过去两小时内关闭。</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>隐私浏览</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>无痕窗口和隐私窗口</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>仅名称</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander 需要辅助功能权限才能切换到您选择的确切窗口。</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>开启屏幕录制之前，窗口将显示为应用图标。</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>开 · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>每个应用一张卡片，类似 Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>要更改快捷键，请点击其按键并按下新按键：Ctrl、Alt 或 Super 加任意键。</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>加上 Shift 可反向切换。</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Brisquander 运行时，Super+Tab 会打开它，而不是桌面自带的窗口切换器。</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>还需按住 Ctrl、Alt 或 Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>此桌面无需任何权限：任何应用都可以显示窗口预览并将窗口置于前台。</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>横向</translation>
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
        <translation>很长</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>长</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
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
        <translation>所有窗口</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>当前应用</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>其他应用</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>此桌面</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>此屏幕</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>仅应用</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>隐藏 %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>已退出 %1 · 选择即可重新打开</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>隐私窗口</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>标签页</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1使用</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>没有打开的窗口</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>搜索窗口、标签页和应用</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>搜索窗口和应用</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>允许屏幕录制以查看窗口预览</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>允许辅助功能以切换到确切的窗口</translation>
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
        <translation>窗口切换器</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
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
        <translation>应用和标题</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>开头</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>末尾</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander 已开启</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>在%1中开启 Brisquander</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>欢迎使用 Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>所有窗口，一键即达。</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>按住 %1 并轻按 %2 即可翻阅窗口。松开后即可切换过去。</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>磁贴</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>窗口以 3D 效果翻动</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>应用图标显示为 3D 磁贴</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>应用图标，类似 Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>，已选择</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>您的外观</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>选择您的外观。</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>您可以随时更改。更多风格请见设置。</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>试一试</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>按住 %1，轻按 %2。</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>再次轻按可继续移动，松开即可切换。练习时不会真正切换。</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>就是这么简单。</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>现在松开以切换。</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>继续按住并再次轻按以继续移动。</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>轮到您了。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>辅助功能已开启。</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander 可以将您选择的确切窗口置于前台。</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>允许辅助功能</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>在列表中开启 Brisquander。此页面会自动继续。</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>这样您选择的确切窗口才会显示到最前面。不会记录您输入的任何内容。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>您的窗口就在这里。</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>预览仅在切换器打开时生成。从不保存，从不发送。</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>允许屏幕录制</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>为 Brisquander 开启此权限；如果桌面提示，请从这里重新启动。</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>用于显示窗口预览而非应用图标，仅在切换器打开时进行。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>屏幕录制</translation>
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
        <translation>全屏</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>已最小化</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隐藏</translation>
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
        <translation>显示</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 已被占用</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打开系统设置</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>重新启动</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>欢迎使用 Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>需要辅助功能权限</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 也在运行</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>部分快捷键无法使用</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>开 · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>开启窗口预览…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>退出 Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>风格</translation>
    </message>
</context>
</TS>
