<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>クリック時間のプレビュー</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>移動しきい値のプレビュー</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>ホバークリック</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Ostrevo を終了</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>準備完了: 次のホバーで%1します。もう一度選ぶと既定になります</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>既定: ホバーのたびに%1します</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>次のホバーで%1します</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Ostrevo を終了しますか?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>オン/オフ</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>左</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ダブル</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>右</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Ostrevo のオプション</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>クリック時間</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>移動しきい値</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>クリック時間 (秒)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>移動しきい値 (ピクセル)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大きさ</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>ウィンドウの上に表示</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常にオン</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>ツールバーをほかのウィンドウの上に表示します</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>ほかのウィンドウがツールバーを隠すことがあります</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>ツールバーは 2 秒ごとにほかのウィンドウの上に戻ります</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>クリック音</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Win2k/XP 方式のクリック</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>合成入力でクリックし、クリックごとに少し間を置きます</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>大きなターゲット</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>すべてのボタンを幅と高さ 44 ピクセル以上にします</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>ホバーの輪</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>ホバーがクリックまで数える間、ポインターの横の輪が満ちていきます</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>移動ハンドル</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>ここをドラッグするか、ドラッグでホバーすると、ツールバーを動かせます</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Ostrevo のオプションを開きます</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Ostrevo を終了するか確認します</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>オン: ポインターが止まるとクリック</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>オフ: このボタンだけがホバーに反応</translation>
    </message>
</context>
</TS>
