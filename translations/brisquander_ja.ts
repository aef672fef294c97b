<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>最小化または元に戻す</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>フルスクリーンのオン/オフ</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>アプリを非表示/表示</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>アプリを終了</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>ガラス</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>アプリを非表示</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>アプリを終了</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>ウィンドウを元に戻す</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>アプリを表示</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>前面のウィンドウを閉じる</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>準備が整いました。</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>どこでも %1 を押したまま %2 をタップします。Brisquander はパネルのトレイで待機しています。</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>3 本指</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>4 本指</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Brisquander をリストにドラッグ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>うまくいきませんか? macOS に確認させる</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander を再起動</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Touch ID またはパスワードで確認します。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>キー %d</translation>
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
        <translation>シェルフ</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>横一列</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Space キーで検索</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>ウィンドウ、タブ、アプリを検索</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>権限ガイド</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>別のディスプレイ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 が利用可能です (現在のバージョンは %2)。</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>システムのパッケージマネージャーまたはダウンロードページからインストールしてください。</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>最新の状態です: Brisquander %1 が最新バージョンです。</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander はアップデートを確認できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>アクティブなウィンドウ</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>プライマリディスプレイ</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>一致するものがありません</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>スイッチャーの見た目です。プレビューには実際のウィンドウが使われます。</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>スイッチャーを開いて操作するためのキーとジェスチャーです。</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>スイッチャーに表示するウィンドウとその順序です。</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>アクセスとプライバシー</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Brisquander に必要なアクセスと、決して行わないことです。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>起動、言語、アップデートなど。</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>アクセシビリティが必要</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>「アクセスとプライバシー」を開く</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>試してみる</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>またはキーを押す</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>ウィンドウが 3D でめくられます</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>選択したウィンドウを大きく、残りをその横に表示</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>アプリアイコンを 3D タイルで表示</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>ウィンドウを横一列に表示</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>すべてのウィンドウを一度に表示</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>名前とプレビュー</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>アプリアイコン (Alt+Tab のように)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>キーを渡す</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>スイッチャーに表示しません</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>このアプリがアクティブな間は、ショートカットがこのアプリに送られます</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>表示せず、アクティブな間はショートカットをこのアプリに送ります</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>例外を削除</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>アプリの例外</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>「非表示」にしたアプリはスイッチャーに表示されません。「キーを渡す」にすると、アクティブな間はアプリがショートカットを使えます。仮想マシン、リモートデスクトップ、ゲームに便利です。</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>例外はまだありません。%1 ではショートカットが必要になる場合があります。</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>例外はまだありません。アプリを追加して、非表示にするかショートカットを渡します。</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>キーを渡す</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>キーをよく使うアプリ</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>実行中のアプリ</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>アプリケーションから選択…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>アプリケーション (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>デスクトップのライト/ダークスタイルに従います</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>常にライト</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>常にダーク</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>ウィンドウの下にガラスパネルを表示し、画面の他の部分はそのままにします</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>スイッチャーの背後全体がやわらかくぼかされます</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>クラシックな Cover Flow のような暗い背景です</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>スイッチャーの背後は何も変わりません</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>アプリ名と、その下にウィンドウタイトル</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>アプリ名のみ</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>ウィンドウタイトルのみ</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…長いタイトルは先頭が省略されます</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>長いタイトルは中…央が省略されます</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>長いタイトルは末尾が省略されます…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>このスタイルのデフォルトに戻す</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>選択したウィンドウを画面上の位置で枠線表示します</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>背景が「デスクトップ」のときに表示されます</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>スイッチャー内のウィンドウの大きさ</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>背景を暗くする</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>スイッチャーの背後の画面を暗くする度合い</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>横の傾き</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>両側のウィンドウが回転する角度</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>ウィンドウ同士の間隔</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>奥行き</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>両側のウィンドウを奥に置く距離</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>ウィンドウの下に映る鏡像</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>アニメーションの速度</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D 効果</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>ウィンドウの下に名前</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>選択したウィンドウの下に表示されます</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>名前のテキスト</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>長いタイトル</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>アプリアイコン</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>各ウィンドウの隅に小さなアプリアイコンを表示</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>未読数</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>新着メールやメッセージなど、アプリがランチャーアイコンに表示する件数</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>状態マーク</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>最小化されたウィンドウや他のデスクトップにあるウィンドウに小さなマークを表示</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>最終使用</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>各ウィンドウを最後に使った時間 (「5 分前」など)</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>ウィンドウボタン</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>カードにポインターを合わせると、閉じる、最小化、フルスクリーン、終了を表示</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>画面上で強調表示</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>ウィンドウカード</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>スイッチャーが滑らかにフェードイン/アウトします</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>スイッチャーが瞬時に表示/非表示になります</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>アプリカード</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>アイコンの下に名前</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>選択したアプリの下に表示されます</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>このビルドはアップデートを確認しません。</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>インストール前に新機能を確認できます</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>現在: %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>ログイン時に起動します</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>トレイにアイコンを表示</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>非表示の場合は、Brisquander をもう一度開くとここに戻れます</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>再起動して適用</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander はまもなく再起動します</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>ツアーを表示</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>ようこそツアー</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>権限を設定し、スイッチャーを試してスタイルを選びます</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>コマンドラインツール</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>ターミナルやスクリプトから Brisquander を操作します</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>リセット…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>すべての設定をリセット</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>ショートカット、外観、ウィンドウのオプションをデフォルトに戻します</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Brisquander をご利用いただきありがとうございます</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>すべての設定をリセットしますか?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>ショートカット、外観、ウィンドウのオプションがデフォルトに戻ります。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>アプリを離れた直後にも更新するため、プレビューがすぐに表示されます。</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>スイッチャーを開いている間のみ</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>電力はほとんど使いません。直前に離れたアプリのプレビューのみを更新します。</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>バックグラウンドでは電力を使いません。アプリの切り替えを検知するだけです。</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>分析もアカウントもありません。Brisquander がオンラインになるのはアップデートの確認時のみです。</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>分析もアカウントもありません。このビルドはオンラインになりません。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>許可…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>選択したウィンドウに正確に切り替え、ブラウザーのタブを認識できるようにします。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>ウィンドウのプレビューを表示できるようにします。許可しない場合はアプリアイコンが表示されます。録画や保存は一切行いません。</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>許可したのに変化がありませんか?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander を再起動</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>プレビューの更新</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>事前に</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>開いているとき</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>ライブプレビュー</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>選択したウィンドウがリアルタイムで更新され、動画や入力中の文字も表示されます</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>ウィンドウのプレビュー</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>コンピューター内にとどまります</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>プレビューはメモリ上にのみ保持</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>ウィンドウのプレビューがディスクに保存されることはありません。</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>閉じている間は待機</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>タブ名のみ</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>読み取るのはタブの名前のみで、ページの内容は読み取りません。</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>開いているすべてのウィンドウ</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>使用中のアプリのウィンドウ</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>使用中のアプリ以外のすべてのウィンドウ</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>このデスクトップのウィンドウ</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>このディスプレイのウィンドウ</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>すでに使用されています</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>続けてキーを押してください</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>キーを入力</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>キーを押すとすぐに表示されます</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>素早く押すと直前のウィンドウにすぐ戻ります</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>キーを押し続けたときのみ表示されます</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>すぐに</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ミリ秒</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>デスクトップは %1 本指のスワイプを「%2」に使用しているため、Brisquander はこれを使用しません。別の指の本数を選ぶか、トラックパッドの設定でオフにしてください。</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>アプリ内で戻る/進む</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>3 本指のドラッグがオンになっているため、3 本指のスワイプはウィンドウの移動とテキストの選択に使われます。代わりに 4 本指を選んでください。</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>デスクトップは %1 本指の上下スワイプをオーバービューに使用しているため、Brisquander はこれを使用しません。別の指の本数を選ぶか、横方向にスワイプするか、トラックパッドの設定でオフにしてください。</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>デスクトップ間を移動</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>新しいキーを押してください (Esc でキャンセル)</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>クリックしてから新しいキーを押してください</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>キー: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>表示: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>このキーは別のアプリで使用されています。別のキーを選ぶか、そのアプリを終了してください。</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>別のアプリで使用中</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>このショートカットを削除</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>ウィンドウとタブを検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Vim のように移動</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>クリックしてから新しいキーを押してください</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: キー %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>キー?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>ウィンドウの操作</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L は選択の移動に使われるようになりました: 別のキーを選んでください</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>ショートカットを追加</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>キーを離したとき</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>開いたままにする</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替える</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>表示されたとき</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>ポインターをウィンドウに移動</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>ポインターで選択</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>ウィンドウをスワイプで切り替え</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指の本数</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>スワイプの距離</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>ウィンドウを 1 つ移動するのに必要なスワイプの距離</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>触覚フィードバック</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>ウィンドウを 1 つ通過するごとに軽い振動で知らせます</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>トラックパッド</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>スイッチャーを開いている間</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>H J K L で移動</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Vim と同様に左、下、上、右</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>これらのキーはショートカットを押している間に使えます。キーをクリックすると変更できます。</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 も実行中です。どちらのアプリも同じキーに反応するため、キーを押すと %1 が開くことがあります。そのアプリを終了するか、ここで別のキーを選んでください。</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>終了しています…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Return キーを押すかウィンドウをクリックするまで開いたままです</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>キーを離すと選択したウィンドウが開きます</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>ポインターはそのままの位置にとどまります</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>切り替え先のウィンドウにポインターが移動します</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>ウィンドウが別のディスプレイにある場合のみ</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>横一列、グリッド、リスト、アプリでは、ウィンドウにポインターを合わせると選択されます</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>ウィンドウにポインターを合わせると選択されます</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>%1 本指で上下にスワイプ</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>%1 本指で横にスワイプ</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>トラックパッドの設定を開く…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>最後に使ったウィンドウが先頭 (Alt+Tab のように)</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>最も新しいウィンドウが先頭</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>アプリ名順、次にウィンドウタイトル順</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>このデスクトップが先頭、次にデスクトップ 2、3…</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>他のウィンドウと一緒に表示</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>他のすべてのウィンドウの後に表示</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>スイッチャーに表示しない</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>タスクバーに最小化されたウィンドウ</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>最小化されたウィンドウを最後に表示</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>スイッチャーで非表示にしたアプリ</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>スイッチャーで非表示にしたアプリを最後に表示</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>ポインターがあるディスプレイ</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>使用中のウィンドウがあるディスプレイ</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>プライマリディスプレイ</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>すべてのディスプレイのウィンドウ</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>スイッチャーが開くディスプレイのウィンドウのみ</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>表示しない</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>スイッチャーで検索するとタブが表示されます</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>各タブがそれぞれカードとして表示されます</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>検索すると表示され、選択すると再び開きます</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>それぞれカードとして表示され、選択すると再び開きます</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>他のウィンドウと同様にプレビュー付きで表示</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>名前のみ表示: プレビューなし、タブは読み取りません</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>ウィンドウの順序</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>他のデスクトップ</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>すべてのデスクトップのウィンドウを含める</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>フルスクリーンのウィンドウ</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>最小化されたウィンドウ</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>非表示のアプリ</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>ウィンドウが開いていないアプリ</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>ウィンドウを閉じた状態で実行中のファイルマネージャーなどのアプリ。選択すると新しいウィンドウが開きます</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>スイッチャーを開く場所</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>ウィンドウの表示元</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>このディスプレイ</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>スイッチャーにも表示</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>ブラウザーのタブ</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>最近終了したアプリ</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>タブは、Chromium、Firefox、Xfce Terminal など、タブを支援技術に公開しているブラウザーや端末で使えます。「最近終了した」とは過去 2 時間以内に閉じたことを指します。</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>プライベートブラウジング</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>シークレットウィンドウとプライベートウィンドウ</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>名前のみ</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>選択したウィンドウに正確に切り替えるには、Brisquander にアクセシビリティの許可が必要です。</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>画面収録がオンになるまで、ウィンドウはアプリアイコンで表示されます。</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>オン · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>アプリごとに 1 枚のカード (Super+Tab のように)</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>ショートカットを変更するには、キーをクリックして新しいキーを押します: Ctrl、Alt、Super と任意のキーの組み合わせ。</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Shift を加えると逆方向に移動します。</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Brisquander の実行中は、Super+Tab でデスクトップ標準のウィンドウスイッチャーの代わりに Brisquander が開きます。</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Ctrl、Alt、Super のいずれかも押してください</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>このデスクトップでは許可は不要です。どのアプリもウィンドウのプレビューを表示し、ウィンドウを前面に出せます。</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>横方向</translation>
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
        <translation>とても長い</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>長い</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短い</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>すべてのウィンドウ</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>現在のアプリ</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>他のアプリ</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>このデスクトップ</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>この画面</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>アプリのみ</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 を非表示</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 を終了しました · 選択すると再び開きます</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>プライベートウィンドウ</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1 に使用</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>開いているウィンドウはありません</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>ウィンドウ、タブ、アプリを検索</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>ウィンドウとアプリを検索</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>ウィンドウのプレビューを表示するには画面収録を許可してください</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>ウィンドウに正確に切り替えるにはアクセシビリティを許可してください</translation>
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
        <translation>ウィンドウスイッチャー</translation>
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
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>アプリとタイトル</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>中央</translation>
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
        <translation>Brisquander がオンになりました</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>%1 で Brisquander をオンにしてください</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Brisquander へようこそ</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>すべてのウィンドウに、ショートカットひとつで。</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>%1 を押したまま %2 をタップすると、ウィンドウを順に切り替えられます。指を離せば、そのウィンドウに移動します。</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>ウィンドウが 3D でめくられます</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>アプリアイコンを 3D タイルで表示</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>アプリアイコン (Alt+Tab のように)</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>、選択中</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>見た目を選んでください。</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>いつでも変更できます。その他のスタイルは設定にあります。</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>試してみる</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>%1 を押したまま %2 をタップ。</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>もう一度タップすると次に進み、離すと切り替わります。練習中は実際には切り替わりません。</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>使い方はこれだけです。</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>では、離して切り替えてください。</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>押したまま、もう一度タップして次に進みます。</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>やってみましょう。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1 / %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>アクセシビリティがオンになりました。</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander は選択したウィンドウを正確に前面に表示できます。</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>アクセシビリティを許可</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>リストで Brisquander をオンにしてください。このページは自動的に先に進みます。</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>選択したウィンドウを正確に前面に表示するためです。入力した内容が記録されることはありません。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>ウィンドウが表示されました。</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>プレビューはスイッチャーを開いている間だけ作成されます。保存も送信もされません。</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>画面収録を許可</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Brisquander をオンにし、デスクトップから求められた場合はここから再起動してください。</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>スイッチャーを開いている間だけ、アプリアイコンの代わりにウィンドウのプレビューを表示するためです。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>デスクトップ %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 は使用中です</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>再起動</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Brisquander へようこそ</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>アクセシビリティが必要</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 も実行中です</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>一部のショートカットが機能しません</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>オン · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>ウィンドウのプレビューをオンにする…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Brisquander を終了</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
</context>
</TS>
