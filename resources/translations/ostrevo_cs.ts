<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Náhled doby kliknutí</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Náhled prahu pohybu</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Klikání setrváním</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Levé kliknutí</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>levé kliknutí</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Dvojklik</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>dvojklik</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Tažení</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>tažení</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Pravé kliknutí</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>pravé kliknutí</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Ukončit Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Připraveno: další setrvání udělá %1; vyberte znovu, aby se stalo výchozím</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Výchozí: každé setrvání udělá %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Další setrvání udělá %1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Opravdu chcete ukončit Ostrevo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ZAP./VYP.</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>LEVÉ</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DVOJKLIK</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>TAŽENÍ</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>PRAVÉ</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>VOLBY</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>KONEC</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>PŘESUN</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Volby Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Doba kliknutí</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Práh pohybu</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Doba kliknutí (sekundy)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Práh pohybu (pixely)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malá</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velká</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Nad okny</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Vždy</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>Panel zůstává nad ostatními okny</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Jiná okna mohou panel zakrýt</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>Panel se každé 2 sekundy vrátí nad ostatní okna</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Zvuk kliknutí</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Klikání jako ve Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Kliknutí jako umělý vstup, s pauzou uvnitř každého kliknutí</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Velké prvky</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Každé tlačítko bude aspoň 44 pixelů široké i vysoké</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Prstenec setrvání</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Prstenec u ukazatele se plní, dokud běží odpočet do kliknutí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Úchyt pro přesun</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Táhněte zde nebo setrvejte s tažením, abyste panel přesunuli</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Otevře volby Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Zeptá se, zda ukončit Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Zap.: ukazatel, který se zastaví, klikne</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Vyp.: na setrvání reaguje jen toto tlačítko</translation>
    </message>
</context>
</TS>
