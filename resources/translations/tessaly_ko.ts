<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>왼쪽 클릭:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>바꾸기(&amp;H)...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>왼쪽 클릭 단축키 바꾸기</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>왼쪽 클릭 단축키 사용</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>왼쪽 클릭 고정</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>오른쪽 클릭:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>바꾸기(&amp;A)...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>오른쪽 클릭 단축키 바꾸기</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>오른쪽 클릭 단축키 사용</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>오른쪽 클릭 고정</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>가운데 클릭:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>바꾸기(&amp;N)...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>가운데 클릭 단축키 바꾸기</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>가운데 클릭 단축키 사용</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>가운데 클릭 고정</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>바꾸기(&amp;H)...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>일시 중지 단축키 바꾸기</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>일시 중지 단축키 사용</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>일시 중지 고정</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>바꾸기(&amp;A)...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데로</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>가운데로 단축키 바꾸기</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>가운데로 단축키 사용</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>바꾸기(&amp;N)...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>스크롤 단축키 바꾸기</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>스크롤 단축키 사용</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>스크롤 고정</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>바꾸기(&amp;E)...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>정밀</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>정밀 단축키 바꾸기</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>정밀 단축키 사용</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>정밀 고정</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>운영 체제의 메모리나
리소스가 부족합니다.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>지정한 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>지정한 경로를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>운영 체제가 지정한 파일에
대한 접근을 거부했습니다.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>메모리가 부족해서 작업을 끝낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 파일이 잘못되었습니다
(Win32 .EXE가 아니거나 .EXE 이미지에 오류가 있음).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>공유 위반이 일어났습니다.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>파일 이름 연결이
불완전하거나 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>요청 시간이 지나서
DDE 트랜잭션을 끝낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 트랜잭션이 실패했습니다.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>이 파일 확장자에 연결된
응용 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>지정한 동적 연결 라이브러리를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>알 수 없는 오류(%1)가 일어났습니다.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>링크를 열 수 없습니다:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>다른 DDE 트랜잭션을
처리하는 중이라서 DDE 트랜잭션을
끝낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>움직임</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>끌어당김</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>추적</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>트레이 메뉴</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>끝내기(&amp;E)</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>포인팅 테스트(&amp;T)...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>아무 웹캠 (처음 찾은 것)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>데모 카메라 (가상의 머리)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>녹화한 세션...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>얼굴 (표식 없음)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>동영상 파일...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>동영상 파일의 얼굴...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>center</source>
        <translation>가운데로</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>정밀</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>알 수 없는 단축키</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>정지 떨림 %1 rms · 지연 %2 (중앙값), %3 (99 %) · %4 프레임/초</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>Tessaly 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Tessaly 설정</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>추적</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데로</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>빌드</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>끝내시겠습니까?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>프로필 %s을(를) 바꾸었습니다.
바뀐 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>프로필 설정을 저장할 파일 %s을(를) 만들 수 없습니다.
글자와 숫자로 된 프로필 이름을 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>프로필 %s을(를) 기본값으로 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>카메라를 시작할 수 없어서, 카메라가 시작될 때까지 마우스가 움직이지 않습니다. 아무 웹캠이나 됩니다. 연결하면 Tessaly가 바로 시작합니다. 제어판의 &quot;추적&quot; 페이지에 있는 &quot;카메라&quot; 목록에서 카메라(Tessaly를 시험하려면 데모 카메라)를 고를 수도 있습니다.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>반사 점을 쓰는 경우 적외선 조명 LED를 끄면 Tessaly가 추적을 멈출 수 있습니다.

LED를 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>사용하시는 Tessaly 카메라 모델은 이 버전의 소프트웨어와 맞지 않습니다. 맞는 카메라를 연결하십시오.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly와 Veltrane은 동시에 쓸 수 없습니다. Tessaly를 실행하기 전에 Veltrane을 닫으십시오.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>음성 인식 엔진을 시작할 수 없습니다. 음성 명령을 껐습니다.

음성 명령에는 Tessaly와 함께 오는 pocketsphinx 음성 엔진과 그 영어 모델(패키지 pocketsphinx-en-us), 그리고 작동하는 마이크가 필요합니다. 마이크가 연결되어 있고 소리 설정에서 음소거되지 않았는지 확인한 다음, &quot;클릭&quot; 페이지에서 &quot;클릭과 단축키에 음성 인식 사용&quot;을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>새 소식이 있습니다. 지금 보시겠습니까?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>소식 정기 확인을 끄면 중요한 제품 정보 업데이트나 특별 행사 알림을 받지 못합니다.

소식 정기 확인을 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>바꾼 언어는 프로그램을 다시 시작하면 적용됩니다.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>원하는 단축키를 누르십시오:</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>키보드 후크를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>키 %s은(는) 이미 %s에 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>프로필 파일 %s을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>프로필 %s을(를) 지웁니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>프로필 파일 %s을(를) 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>프로필 %s을(를) 읽을 수 없습니다. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>클릭 단축키에는 보조 키를 쓰지 않는 것이 좋습니다. 보조 키 때문에 Shift+클릭, Ctrl+클릭 같은 작업이 제대로 되지 않을 수 있습니다.

그래도 이 단축키 조합을 쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>레지스트리 키 오류</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>카메라 &quot;%s&quot;을(를) 시작할 수 없습니다. 연결하면 Tessaly가 바로 시작합니다. 제어판의 &quot;추적&quot; 페이지에 있는 &quot;카메라&quot; 목록에서 다른 카메라를 고를 수도 있습니다.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>프로필 설정을 파일 %s에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>프로필 폴더 %s을(를) 만들 수 없습니다. 이 폴더를 만들 수 있을 때까지 프로필을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>파일 %s을(를) 저장할 수 없습니다. 이 파일은 다음에 시작할 때 쓸 프로필을 Tessaly에 알려 줍니다.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>이 데스크톱에는 Tessaly를 숨길 알림 영역(시스템 트레이)이 없어서 창이 열린 채로 있습니다. Esc를 누르면 Tessaly가 끝납니다. 닫기 단추로도 끝내려면 제어판의 &quot;일반&quot; 페이지에서 &quot;닫으면 트레이로&quot;를 해제하십시오.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>시작할 프로필을 Tessaly에 알려 주는 파일 %s을(를) 읽을 수 없어서, 목록의 첫 번째 프로필로 시작합니다.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Tessaly와 함께 온 파일 %s을(를) 내 프로필 폴더에 복사할 수 없어서, 프로필 목록에 없습니다.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>%s은(는) 다른 사용자의 것이고, 그 사용자가 그 코드를 내 권한으로 실행되게 할 수 있어서 음성 엔진을 불러오지 않았습니다. 음성 명령을 껐습니다.

Tessaly는 나나 시스템의 것이며 다른 사용자가 바꿀 수 없는 파일과 폴더에서만 음성 엔진을 불러옵니다.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>다른 사용자가 %s을(를) 바꾸어 그 코드를 내 권한으로 실행되게 할 수 있어서 음성 엔진을 불러오지 않았습니다. 음성 명령을 껐습니다.

Tessaly는 나나 시스템의 것이며 다른 사용자가 바꿀 수 없는 파일과 폴더에서만 음성 엔진을 불러옵니다.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly는 폴더 %s을(를) 쓰지 않습니다. 이유: %s 그래서 이미 실행 중인지 알 수 없고, 머무름 클릭 도구 모음 Ostrevo와 함께 쓸 수 없습니다. 그 폴더를 지우거나 나만 열 수 있는 내 폴더로 만든 다음, Tessaly를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>내 사용자 계정에는 이 파일이나 그 폴더를 바꿀 권한이 없습니다(권한 거부).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>디스크가 가득 찼거나 내 할당량을 다 썼습니다.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>디스크나 폴더가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>파일이나 그 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>시스템 보고: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>보통 파일이 아니라 폴더, 파이프 또는 장치입니다.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>프로필이라기에는 너무 큽니다(1 MB 넘음).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>어디든 가리킬 수 있는 심볼릭 링크입니다.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>다른 사용자의 것입니다.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>다른 사용자가 열 수 있습니다.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>만들 수 없습니다: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly는 %s을(를) 통해 포인터를 움직이고 글자를 입력합니다.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>X 서버(XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>컴포지터의 가상 포인터와 키보드(Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>자체 가상 입력 장치(/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>데스크톱 원격 제어(데스크톱 포털)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Wayland에서는 끌어당김이 꺼져 있습니다. Wayland의 프로그램은 단추와 메뉴의 위치를 화면이 아니라 자기 창 안에서만 알려 주므로, Tessaly가 거기에 붙을 수 없습니다. 끌어당김은 X11 세션에서 작동합니다.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>단축키와 입력 중 일시 중지가 작동하지 않습니다. 내 사용자 계정에는 이 데스크톱의 키보드를 읽을 권한이 없습니다. 대신 키보드가 필요 없는 카메라의 스위치, 음성 명령 또는 Ostrevo의 머무름 클릭으로 클릭하십시오. 단축키를 쓰려면 &quot;input&quot; 그룹에 들어가십시오(sudo usermod -aG input $USER 다음, 로그아웃했다가 다시 로그인). 그러면 내가 실행하는 모든 프로그램이 비밀번호를 포함해 내가 누르는 모든 키를 읽을 수 있습니다(자세한 내용은 도움말의 &quot;Wayland에서&quot;).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>데스크톱이 Tessaly의 포인터와 키보드 제어를 허용하지 않아서 Tessaly가 포인터를 움직이지 않습니다. 허용하려면 Tessaly를 다시 시작하고 데스크톱이 물으면 동의하십시오. 또는 Tessaly가 /dev/uinput을 쓰게 하십시오(방법은 도움말의 &quot;Wayland에서&quot;).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>이 데스크톱에서는 Tessaly가 포인터를 움직일 수 없습니다: %s. Tessaly는 계속 실행됩니다. 데스크톱마다 필요한 것은 도움말의 &quot;Wayland에서&quot;에 있습니다.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>포인팅 테스트 결과를 파일 %s에 저장할 수 없어서, 이번 테스트는 기록에 없습니다.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Tessaly 정보</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Tessaly와 함께 오는 도움말을 엽니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>키를 한 번 누르면 단추를 누른 채로 두고, 다시 누르면 놓습니다</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>보조 스위치</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>왼쪽 스위치</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>왼쪽 스위치 고정</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>오른쪽 스위치</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>오른쪽 스위치 고정</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>머무름 클릭 도구 모음 보이기(&amp;S)</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>커서가 머문 곳을 클릭하는 도구 모음 Ostrevo를 시작합니다</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>두 번 클릭 도우미(&amp;D)</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>클릭하는 동안 커서를 멈춰 두어, 두 번 클릭하면 두 번 클릭이 되게 합니다</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>클릭과 단축키에 음성 인식 사용(&amp;U)</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;사용 안 함&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>음성 명령은 영어로 남습니다. 이 언어의 음성 모델이 설치되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>키를 한 번 누르면 켜지고, 다시 누르면 꺼집니다</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>마우스 우선 지연:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>마우스 우선 지연</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>마우스 우선 지연 줄이기</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>마우스 우선 지연 늘리기</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>입력 중 일시 중지 지연:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>입력 중 일시 중지 지연</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>입력 중 일시 중지 지연 줄이기</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>입력 중 일시 중지 지연 늘리기</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>키로 움직이기(&amp;K)</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>&quot;이동&quot; 키를 누르고 있을 때만 커서가 움직이고, 그 밖에는 멈춰 있습니다</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>가운데에서 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>뗄 때 클릭(&amp;R)</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>끌어당김</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>커서 끌어당김 사용(&amp;G)</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>아래에서 선택한 종류의 요소에 커서가 붙습니다</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>단추(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>메뉴(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>아이콘(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>목록 항목(&amp;L)</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>붙기까지 시간:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>붙기까지 시간</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>붙기까지 시간 줄이기</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>붙기까지 시간 늘리기</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>붙어 있는 시간:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>붙어 있는 시간</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>붙어 있는 시간 줄이기</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>붙어 있는 시간 늘리기</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>움직임</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>가로 속도</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>가로 속도 낮추기</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>가로 속도 높이기</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>세로 속도</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>세로 속도 낮추기</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>세로 속도 높이기</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>가로(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>세로(&amp;V):</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>연동(&amp;L)</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>세로 속도가 가로 속도를 따릅니다</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>움직임 방식</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>부드러움</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>부드러움 줄이기</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>부드러움 늘리기</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>민첩하게</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>위치 지정</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>절대(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>상대(&amp;R)</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>움직임 반전</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>가로(&amp;O)</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>머리를 오른쪽으로 움직이면 커서가 왼쪽으로 움직입니다</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>세로(&amp;E)</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>머리를 위로 움직이면 커서가 아래로 움직입니다</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>카메라 회전</translation>
    </message>
    <message>
        <source>&amp;0</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;0</translation>
    </message>
    <message>
        <source>&amp;90</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;90</translation>
    </message>
    <message>
        <source>&amp;180</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;180</translation>
    </message>
    <message>
        <source>&amp;270</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;270</translation>
    </message>
    <message>
        <source>The camera is turned by %1 degrees</source>
        <translation>카메라가 %1도 돌아가 있습니다</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>단축키 입력</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>프로필 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>소식</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>소식 페이지를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>로그인할 때 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>최소화해서 실행(&amp;M)</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>닫으면 트레이로(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>미니 패널 사용(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>소식 정기 확인(&amp;P)</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>큰 대상(&amp;G)</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>모든 컨트롤의 너비와 높이를 44 픽셀 이상으로 합니다</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>언어(&amp;E):</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>현재 프로필: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>현재 프로필</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>새로 만들기(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>불러오기(&amp;L)</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>목록에서 고른 프로필을 불러옵니다</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>설정을 목록에서 고른 프로필로 저장합니다</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>지우기(&amp;D)</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>목록에서 고른 프로필을 지웁니다</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>기본값(&amp;F)</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>현재 프로필의 모든 설정을 기본값으로 되돌립니다</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>소식(&amp;W)...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>이 Tessaly에는 소식 서버가 설정되어 있지 않아서 소식을 확인하지 않습니다.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>이번 실행에는 소식 창이 없습니다.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>포인팅 테스트(&amp;I)...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>얼마나 잘 가리키는지 재고 설정을 제안합니다</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>속도(&amp;S)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>설정의 &quot;움직임&quot; 페이지를 엽니다</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>클릭(&amp;C)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>설정의 &quot;클릭&quot; 페이지를 엽니다</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>제어판(&amp;P)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>설정의 &quot;일반&quot; 페이지를 엽니다</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Tessaly를 끝낼지 묻습니다</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>커서 위치 지정</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>상대(&amp;R)</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>마우스처럼 머리의 움직임으로 커서를 움직입니다</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>절대(&amp;A)</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>머리가 가리키는 곳으로 커서가 갑니다</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>프로필(&amp;O):</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>머무름 클릭(&amp;D)</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>커서가 머문 곳을 클릭하는 도구 모음 Ostrevo를 시작합니다</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>카메라 화면:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>카메라 화면</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>왼쪽 클릭: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>일시 중지: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>가운데로: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>카메라 화면</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>제어판(&amp;P)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>설정의 &quot;일반&quot; 페이지를 엽니다</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>추적</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>카메라에 보이는 것</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>카메라 LED 켜기(&amp;C)</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>반사 점을 빛나게 하는 카메라의 적외선 조명</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>회색조 추적 모드</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>카메라(&amp;M):</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>빛 거르기(&amp;L)</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>점으로 칠 밝기를 정합니다</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>기준값</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>기준값 낮추기</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>기준값 높이기</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>대상 종류:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>점(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>Crestlet(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>원하는 대상 크기(픽셀)(&amp;P):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>원하는 대상 크기</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>대상 크기 줄이기</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>대상 크기 늘리기</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>녹화한 세션</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>녹화한 세션 (*.session);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>포인팅 테스트 기록</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>아직 기록이 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n회; 마지막: %1 비트/초, 놓침 %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>처리량(비트/초, 선)과 놓침(막대), 테스트마다 하나</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>포인팅 테스트 대상</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Tessaly 포인팅 테스트</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>얼마나 잘 가리키십니까?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>강조된 원을 되도록 빨리 고르십시오. 어떤 클릭 방법이든 됩니다: Ostrevo의 머무름, 단축키, 스위치, 음성 명령. 다음 원은 언제나 고리의 반대편에 있습니다. 원 13개짜리 라운드가 9번이며, 크기 3가지와 거리 3가지입니다. Esc나 일시 중지 키로 언제든 멈출 수 있으며, 그 결과는 남지 않습니다.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>포인팅 테스트 시작</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>적용(&amp;A)</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>제안된 속도와 부드러움 적용</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>포인팅 테스트 닫기</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;처리량 %1 비트/초&lt;/b&gt;, 놓침 %2 %, 이동 시간 %3초,&lt;br&gt;대상마다 다시 들어감 %4회.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;크기&lt;/th&gt;&lt;th&gt;거리&lt;/th&gt;&lt;th&gt;비트/초&lt;/th&gt;&lt;th&gt;놓침&lt;/th&gt;&lt;th&gt;시간(초)&lt;/th&gt;&lt;th&gt;다시 들어감&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>제안 없음: 정지 떨림은 머리가 2초 동안 멈춰 있을 때 재는데, 그런 때가 없었습니다.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>속도와 부드러움이 잘 맞습니다. 바꿀 것이 없습니다.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: 속도 %2, 부드러움 %3(지금은 %4, %5)이면 정지 떨림이 %6 픽셀이 됩니다.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>더 안정적으로</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>더 빠르게</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>속도 %1과 부드러움 %2를 프로필 %3에 설정했습니다. 프로필의 다른 변경 사항과 함께 저장됩니다.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;테스트를 취소했습니다. 아무 결과도 남지 않았습니다.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>정지 떨림이 %1 픽셀이며, 어떤 속도나 부드러움으로도 1 픽셀 아래로 내릴 수 없습니다. 카메라 화면이 떨립니다. 점을 더 밝게 비추거나, 카메라 초점을 맞추거나, 더 큰 점을 쓰면 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>라운드 %1/%2: 강조된 원을 고르면 시작합니다. Esc로 멈춥니다.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>라운드 %1/%2, 원 %3/%4. Esc로 멈춥니다.</translation>
    </message>
</context>
</TS>
