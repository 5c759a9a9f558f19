<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Förhandsvisning av klicktiden</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Förhandsvisning av rörelsetröskeln</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Vilklick</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Vänsterklick</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>ett vänsterklick</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Dubbelklick</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>ett dubbelklick</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Dra</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>en dragning</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Högerklick</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>ett högerklick</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Avsluta Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Vald: nästa vila ger %1; välj den igen för att göra den till standard</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Standard: varje vila ger %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Väljer %1 för nästa vila</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Vill du verkligen avsluta Ostrevo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>PÅ/AV</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>VÄNSTER</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DUBBEL</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DRA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>HÖGER</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>VAL</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>AVSLUTA</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>FLYTTA</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Ostrevo-alternativ</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Klicktid</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Rörelsetröskel</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Klicktid (sekunder)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Rörelsetröskel (bildpunkter)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mellan</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Flyt över fönster</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Alltid på</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>Verktygsfältet ligger över andra fönster</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Andra fönster kan täcka verktygsfältet</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>Verktygsfältet kommer tillbaka över andra fönster varannan sekund</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Klickljud</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Klick som i Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Klickar som syntetisk inmatning, med en paus i varje klick</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Stora mål</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Gör varje knapp minst 44 bildpunkter bred och hög</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Vilring</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>En ring vid pekaren fylls medan en vila räknar ned till sitt klick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Flytthandtag</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Dra här, eller vila med en dragning, för att flytta verktygsfältet</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Öppnar Ostrevos alternativ</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Frågar om Ostrevo ska avslutas</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>På: en pekare som vilar klickar</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Av: bara den här knappen reagerar på en vila</translation>
    </message>
</context>
</TS>
