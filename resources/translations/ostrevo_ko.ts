<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>클릭 시간 미리 보기</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>이동 기준값 미리 보기</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>머무름 클릭</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>두 번 클릭</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>두 번 클릭</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>끌기</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>끌기</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Ostrevo 끝내기</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>준비됨: 다음 머무름은 %1입니다. 다시 고르면 기본값이 됩니다</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>기본값: 머무를 때마다 %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>다음 머무름을 %1(으)로 합니다</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Ostrevo를 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>두 번</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>끌기</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>설정</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>이동</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Ostrevo 옵션</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>클릭 시간</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>이동 기준값</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>클릭 시간(초)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>이동 기준값(픽셀)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>창 위에 띄우기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>항상 켜기</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>도구 모음이 다른 창 위에 뜹니다</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>다른 창이 도구 모음을 가릴 수 있습니다</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>도구 모음이 2초마다 다른 창 위로 돌아옵니다</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>클릭 소리</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Win2k/XP 방식 클릭</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>합성 입력으로 클릭하며, 클릭마다 잠깐 쉽니다</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>큰 대상</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>모든 단추의 너비와 높이를 44 픽셀 이상으로 합니다</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>머무름 고리</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>머무름이 클릭까지 세는 동안 포인터 옆의 고리가 찹니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>이동 손잡이</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>여기를 끌거나 끌기로 머무르면 도구 모음이 움직입니다</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Ostrevo 옵션을 엽니다</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Ostrevo를 끝낼지 묻습니다</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>켜짐: 포인터가 머물면 클릭</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>꺼짐: 이 단추만 머무름에 반응</translation>
    </message>
</context>
</TS>
