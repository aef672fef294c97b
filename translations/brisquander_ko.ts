<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>최소화 또는 복원</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>전체 화면 켜기/끄기</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>앱 숨기기/보기</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>앱 종료</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>유리</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>앱 숨기기</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>앱 종료</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>창 복원</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>앱 보기</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>맨 앞 창 닫기</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>준비가 끝났습니다.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>어디서나 %1 키를 누른 채 %2 키를 탭하십시오. Brisquander는 패널의 트레이에서 대기합니다.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>세 손가락</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>네 손가락</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Brisquander를 목록으로 드래그</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>작동하지 않습니까? macOS에서 대신 묻도록 하기</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander 다시 실행</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>그런 다음 Touch ID 또는 암호로 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>키 %d</translation>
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
        <translation>선반</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>타일</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>한 줄</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Space 키로 검색</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>창, 탭, 앱 검색</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>권한 안내</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 기록</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>다른 디스플레이</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 버전을 사용할 수 있습니다(현재 버전: %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>시스템의 패키지 관리자나 다운로드 페이지에서 설치하십시오.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>최신 상태입니다. Brisquander %1 버전이 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander에서 업데이트를 확인할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>활성 창</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>주 디스플레이</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>일치하는 항목 없음</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>전환기의 모양입니다. 미리 보기에는 실제 창이 사용됩니다.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>전환기를 열고 제어하는 키와 제스처입니다.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>전환기에 표시할 창과 그 순서입니다.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>접근 및 개인 정보</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Brisquander에 필요한 접근 권한과 절대 하지 않는 일입니다.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>시작, 언어, 업데이트 등입니다.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>접근성 권한 필요</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>접근 및 개인 정보 열기</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>사용해 보기</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>또는 누르기</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>확인 필요</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>창이 3D로 넘어갑니다</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>선택한 창은 크게, 나머지는 옆에 표시</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>앱 아이콘을 3D 타일로 표시</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>창을 한 줄로 표시</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>모든 창을 한 번에 표시</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>이름과 미리 보기</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Alt+Tab처럼 앱 아이콘 표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>키 전달</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>둘 다</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>전환기에 표시하지 않음</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>이 앱이 활성 상태인 동안 단축키가 이 앱으로 전달됩니다</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>표시하지 않으며, 활성 상태인 동안 단축키를 이 앱으로 전달합니다</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>예외 제거</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>앱 예외</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>숨기기를 선택하면 앱이 전환기에 표시되지 않습니다. 키 전달을 선택하면 앱이 활성 상태일 때 단축키를 사용할 수 있어 가상 머신, 원격 데스크톱, 게임에 유용합니다.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>아직 예외가 없습니다. %1에서 단축키를 직접 사용해야 할 수도 있습니다.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>아직 예외가 없습니다. 앱을 추가하여 숨기거나 단축키를 전달하십시오.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>키 전달</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>키를 자주 사용하는 앱</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>실행 중인 앱</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>응용 프로그램에서 선택…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>응용 프로그램 (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>데스크톱의 밝은 스타일 또는 어두운 스타일을 따릅니다</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>항상 밝게</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>항상 어둡게</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>창 아래에 유리 패널을 표시하고 화면의 나머지 부분은 그대로 둡니다</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>전환기 뒤의 모든 것이 부드럽게 흐려집니다</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>클래식 Cover Flow와 같은 어두운 배경입니다</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>전환기 뒤에는 아무것도 바뀌지 않습니다</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>앱 이름과 그 아래 창 제목</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>앱 이름만</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>창 제목만</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…긴 제목은 앞부분을 줄입니다</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>긴 제목은 가운…데를 줄입니다</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>긴 제목은 끝부분을 줄입니다…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>이 스타일의 기본값 복원</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>선택한 창의 화면상 위치에 윤곽선을 표시합니다</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>배경이 데스크톱일 때 표시됩니다</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>전환기에 표시되는 창의 크기</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>배경 어둡게</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>전환기 뒤의 화면이 어두워지는 정도</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>측면 기울기</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>양옆 창이 돌아가는 정도</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>창 사이의 거리</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>깊이</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>양옆 창이 뒤로 물러나는 정도</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>반사</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>창 아래에 비치는 거울 이미지</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>애니메이션 속도</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>3D 효과</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>창 아래 이름</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>선택한 창 아래에 표시됩니다</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>이름 텍스트</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>긴 제목</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>앱 아이콘</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>각 창의 모서리에 작은 앱 아이콘 표시</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>읽지 않은 항목 수</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>새 메일이나 메시지처럼 앱이 실행 아이콘에 표시하는 숫자</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>상태 표시</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>최소화된 창과 다른 데스크톱에 있는 창에 작은 표시를 붙입니다</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>마지막 사용</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>“5분 전”처럼 각 창을 마지막으로 사용한 시간</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>창 단추</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>카드를 가리키면 닫기, 최소화, 전체 화면, 종료 단추 표시</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>화면에서 강조 표시</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>창 카드</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>전환기가 부드럽게 나타나고 사라집니다</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>전환기가 즉시 나타나고 사라집니다</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>앱 카드</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>아이콘 아래 이름</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>선택한 앱 아래에 표시됩니다</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>이 빌드는 업데이트를 확인하지 않습니다.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>설치하기 전에 새로운 내용을 먼저 확인합니다</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>현재 %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>로그인하면 시작합니다</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>트레이 아이콘</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>숨겨져 있으면 Brisquander를 다시 열어 이곳으로 돌아올 수 있습니다</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>다시 시작하여 적용</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander가 곧 다시 열립니다</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>둘러보기 보기</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>환영 둘러보기</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>권한을 설정하고, 전환기를 사용해 보고, 스타일을 고릅니다</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>명령줄</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>명령줄 도구</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>터미널이나 스크립트에서 Brisquander를 제어합니다</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>초기화…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>모든 설정 초기화</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>단축키, 모양, 창 옵션을 기본값으로 복원합니다</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Brisquander를 사용해 주셔서 감사합니다</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>모든 설정을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>단축키, 모양, 창 옵션이 기본값으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>앱에서 벗어난 직후에도 업데이트하므로 미리 보기가 즉시 준비됩니다.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>전환기가 열려 있는 동안에만</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>전력을 거의 사용하지 않으며, 방금 벗어난 앱의 미리 보기만 업데이트합니다.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>백그라운드에서 전력을 사용하지 않으며, 앱을 전환할 때만 감지합니다.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>분석도 계정도 없습니다. Brisquander는 업데이트를 확인할 때만 온라인에 연결합니다.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>분석도 계정도 없습니다. 이 빌드는 온라인에 연결하지 않습니다.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필수</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>허용…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Brisquander가 선택한 창으로 정확히 전환하고 브라우저 탭을 볼 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 기록</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Brisquander가 창 미리 보기를 표시할 수 있게 합니다. 허용하지 않으면 앱 아이콘이 표시됩니다. 아무것도 녹화하거나 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>접근 권한</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>허용했는데 변화가 없습니까?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Brisquander 다시 실행</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>미리 보기 업데이트</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>미리</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>열려 있을 때</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>실시간 미리 보기</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>선택한 창이 실시간으로 업데이트되어 동영상과 입력 내용을 볼 수 있습니다</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>창 미리 보기</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>컴퓨터에만 보관</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>미리 보기는 메모리에만 보관</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>창 미리 보기는 디스크에 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>닫혀 있을 때 대기</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>탭 이름만</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>탭의 이름만 읽으며, 페이지 내용은 읽지 않습니다.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>개인 정보 보호</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>열려 있는 모든 창</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>사용 중인 앱의 창</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>사용 중인 앱을 제외한 모든 창</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>이 데스크톱의 창</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>이 디스플레이의 창</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>이미 사용 중</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>이제 키를 누르세요</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>키를 입력하십시오</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>키를 누르는 즉시 나타납니다</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>짧게 누르면 마지막 창으로 바로 돌아갑니다</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>키를 계속 누르고 있을 때만 나타납니다</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>즉시</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>데스크톱이 %1손가락 쓸기를 %2 기능에 사용하므로 Brisquander는 이를 사용하지 않습니다. 다른 손가락 수를 선택하거나 트랙패드 설정에서 끄십시오.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>앱에서 뒤로 및 앞으로 이동</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>세 손가락 드래그가 켜져 있어 세 손가락 쓸기로 창을 이동하고 텍스트를 선택합니다. 대신 네 손가락을 선택하십시오.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>데스크톱이 %1손가락 위아래 쓸기를 개요에 사용하므로 Brisquander는 이를 사용하지 않습니다. 다른 손가락 수를 선택하거나, 옆으로 쓸거나, 트랙패드 설정에서 끄십시오.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>데스크톱 간 이동</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>새 키를 누르거나 Esc 키를 눌러 취소하십시오</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>클릭한 다음 새 키를 누르십시오</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>키: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>표시: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>다른 앱에서 이미 이 키를 사용하고 있습니다. 다른 키를 선택하거나 해당 앱을 종료하십시오.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>다른 앱에서 사용 중</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>이 단축키 제거</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>창과 탭 검색</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Vim처럼 이동</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>클릭한 다음 새 키를 누르십시오</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: 키 %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>키?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>창 동작</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>이제 H J K L 키가 선택 항목을 이동합니다. 다른 키를 선택하십시오</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>단축키 추가</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>키를 놓을 때</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>열어 두기</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>나타날 때</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>포인터를 창으로 이동</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>가리켜서 선택</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>쓸어서 창 전환</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>쓸기 거리</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>창 하나를 이동하기 위해 쓸어야 하는 거리</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>햅틱 피드백</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>창을 하나 지날 때마다 가벼운 진동을 느낄 수 있습니다</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>트랙패드</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>전환기가 열려 있는 동안</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>H J K L로 이동</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Vim처럼 왼쪽, 아래, 위, 오른쪽</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>이 키는 단축키를 누르고 있는 동안 작동합니다. 키를 클릭하여 변경하십시오.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1도 실행 중입니다. 두 앱이 같은 키에 반응하므로 키를 누르면 %1이(가) 열릴 수 있습니다. 해당 앱을 종료하거나 여기에서 다른 키를 선택하십시오.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>종료하는 중…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 종료</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Return 키를 누르거나 창을 클릭할 때까지 열려 있습니다</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>키를 놓으면 선택한 창이 열립니다</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>포인터가 제자리에 그대로 있습니다</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>전환한 창으로 포인터가 이동합니다</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>창이 다른 디스플레이에 있을 때만</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>한 줄, 격자, 목록, 앱 스타일에서는 창을 가리키면 선택됩니다</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>창을 가리키면 선택됩니다</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>%1손가락으로 위아래로 쓸기</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>%1손가락으로 옆으로 쓸기</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>트랙패드 설정 열기…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>Alt+Tab처럼 마지막으로 사용한 창이 먼저</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>가장 최근 창이 먼저</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>앱 이름순, 그다음 창 제목순</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>이 데스크톱 먼저, 그다음 데스크톱 2, 3 순서</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>다른 창과 함께 표시</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>다른 모든 창 뒤에 표시</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>전환기에 표시하지 않음</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>작업 표시줄로 최소화된 창</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>최소화된 창, 맨 뒤에 표시</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>전환기에서 숨긴 앱</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>전환기에서 숨긴 앱, 맨 뒤에 표시</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>포인터가 있는 디스플레이</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>사용 중인 창이 있는 디스플레이</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>주 디스플레이</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>모든 디스플레이의 창</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>전환기가 열리는 디스플레이의 창만</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>표시 안 함</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>전환기에서 검색하면 탭이 나타납니다</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>각 탭이 별도의 카드로 나타납니다</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>검색하면 나타나며, 선택하면 다시 엽니다</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>각각 카드로 나타나며, 선택하면 다시 엽니다</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>다른 창처럼 미리 보기와 함께 표시</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>이름만 표시: 미리 보기 없음, 탭 읽지 않음</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>창 순서</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>다른 데스크톱</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>모든 데스크톱의 창 포함</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>전체 화면 창</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>최소화된 창</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>숨긴 앱</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>열린 창이 없는 앱</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>창을 모두 닫은 채 실행 중인 파일 관리자 같은 앱입니다. 선택하면 새 창이 열립니다</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>전환기를 열 위치</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>창을 표시할 위치</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>이 디스플레이</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>전환기에도 표시</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>브라우저 탭</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>최근에 종료한 앱</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>탭 기능은 Chromium, Firefox, Xfce 터미널처럼 보조 기술에 탭을 노출하는 브라우저와 터미널에서 작동합니다. 최근에 종료함은 지난 2시간 안에 닫은 것을 뜻합니다.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>사생활 보호 브라우징</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>시크릿 창 및 사생활 보호 창</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>이름만</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>선택한 창으로 정확히 전환하려면 Brisquander에 접근성 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>화면 기록을 켜기 전까지 창은 앱 아이콘으로 표시됩니다.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>켜짐 · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Super+Tab처럼 앱마다 카드 한 장</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>단축키를 바꾸려면 해당 키를 클릭하고 새 키를 누르십시오. Ctrl, Alt, Super 중 하나와 아무 키나 함께 누릅니다.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Shift 키를 추가하면 반대 방향으로 이동합니다.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Brisquander가 실행 중일 때는 Super+Tab을 누르면 데스크톱 자체 창 전환기 대신 Brisquander가 열립니다.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Ctrl, Alt, Super 중 하나도 함께 누르십시오</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>이 데스크톱은 권한을 요구하지 않습니다. 모든 앱이 창 미리 보기를 표시하고 창을 앞으로 가져올 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>옆으로</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>위아래</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>매우 길게</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>길게</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>짧게</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>모든 창</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>현재 앱</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>다른 앱</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>이 데스크톱</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>이 화면</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>앱만</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 숨기기</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 종료</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>%1초 전</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 종료됨 · 선택하면 다시 엽니다</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>사생활 보호 창</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>열린 창 없음</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>창, 탭, 앱 검색</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>창과 앱 검색</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>창 미리 보기를 보려면 화면 기록을 허용하십시오</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>창으로 정확히 전환하려면 접근성을 허용하십시오</translation>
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
        <translation>창 전환기</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>앱 및 제목</translation>
    </message>
    <message>
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>앞부분</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>끝부분</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander가 켜졌습니다</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>%1에서 Brisquander를 켜십시오</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Brisquander에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>모든 창을 단축키 하나로.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>%1 키를 누른 채 %2 키를 탭하여 창을 넘겨 보십시오. 손을 떼면 바로 그 창으로 이동합니다.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>타일</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>창이 3D로 넘어갑니다</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>앱 아이콘을 3D 타일로 표시</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Alt+Tab처럼 앱 아이콘 표시</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, 선택됨</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>나의 모양</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>모양을 고르십시오.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>언제든지 바꿀 수 있습니다. 더 많은 스타일은 설정에 있습니다.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>사용해 보기</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>%1 키를 누른 채 %2 키를 탭하십시오.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>다시 탭하면 다음으로 이동하고, 손을 떼면 전환합니다. 연습하는 동안에는 실제로 전환되지 않습니다.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>이게 전부입니다.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>이제 손을 떼서 전환하십시오.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>계속 누른 채 다시 탭하여 다음으로 이동하십시오.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>이제 해 보십시오.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필수</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>접근성이 켜졌습니다.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander가 선택한 창을 정확히 앞으로 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>접근성 허용</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>목록에서 Brisquander를 켜십시오. 이 페이지는 자동으로 다음으로 넘어갑니다.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>선택한 창이 정확히 맨 앞으로 오도록 하기 위해서입니다. 입력한 내용은 기록하지 않습니다.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>창이 표시됩니다.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>미리 보기는 전환기가 열려 있는 동안에만 만들어집니다. 저장하지도, 전송하지도 않습니다.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>화면 기록 허용</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Brisquander에 대해 켠 다음, 데스크톱에서 요청하면 여기에서 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>전환기가 열려 있는 동안에만 앱 아이콘 대신 창 미리 보기를 표시하기 위해서입니다.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 기록</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>데스크톱 %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>최소화됨</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>최근 사용</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>최신순</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>맨 뒤</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 키는 이미 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>다시 실행</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Brisquander에 오신 것을 환영합니다</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>접근성 권한 필요</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1도 실행 중</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>일부 단축키가 작동하지 않음</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>켜짐 · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>창 미리 보기 켜기…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Brisquander 종료</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
</context>
</TS>
