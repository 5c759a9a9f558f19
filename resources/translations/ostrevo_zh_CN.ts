<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>点击时间预览</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>移动阈值预览</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>悬停点击</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>退出 Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>已就绪：下一次悬停将执行%1；再选一次可设为默认</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>默认：每次悬停都执行%1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>下一次悬停执行%1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>确定要退出 Ostrevo 吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>开/关</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>左键</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>双击</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>拖动</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>右键</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Ostrevo 选项</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>点击时间</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>移动阈值</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>点击时间（秒）</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>移动阈值（像素）</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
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
        <translation>浮在窗口上方</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>工具栏浮在其他窗口上方</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>其他窗口可以遮住工具栏</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>工具栏每 2 秒回到其他窗口上方</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>点击声音</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Win2k/XP 点击方式</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>以合成输入点击，每次点击中间稍作停顿</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>大目标</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>使每个按钮的宽和高都至少为 44 像素</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>悬停圆环</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>悬停倒计时到点击时，指针旁的圆环会逐渐填满</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>移动手柄</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>在这里拖动，或用拖动悬停，来移动工具栏</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>打开 Ostrevo 的选项</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>询问是否退出 Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>开：指针停下就点击</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>关：只有此按钮响应悬停</translation>
    </message>
</context>
</TS>
