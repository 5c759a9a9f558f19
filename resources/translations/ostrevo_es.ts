<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a left click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a right click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
