<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Vorschau der Klickzeit</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Vorschau der Bewegungsschwelle</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Verweilklick</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>einen Linksklick</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>einen Doppelklick</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>ein Ziehen</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>einen Rechtsklick</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Ostrevo beenden</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Bereit: Das nächste Verweilen macht %1; noch einmal wählen, um es zum Standard zu machen</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Standard: Jedes Verweilen macht %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Wählt %1 für das nächste Verweilen</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Möchten Sie Ostrevo wirklich beenden?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>AN/AUS</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>LINKS</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DOPPELT</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ZIEHEN</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>RECHTS</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>BEWEGEN</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Ostrevo-Optionen</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Klickzeit</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Bewegungsschwelle</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Klickzeit (Sekunden)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Bewegungsschwelle (Pixel)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Über Fenstern schweben</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>Die Leiste schwebt über anderen Fenstern</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Andere Fenster dürfen die Leiste verdecken</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>Die Leiste kommt alle 2 Sekunden wieder über andere Fenster</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Klickgeräusch</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Win2k/XP-Klicken</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Klickt als erzeugte Eingabe, mit einer Pause in jedem Klick</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Große Bedienelemente</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Macht jede Schaltfläche mindestens 44 Pixel breit und hoch</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Verweilring</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Ein Ring neben dem Zeiger füllt sich, während das Verweilen bis zum Klick herunterzählt</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Griff zum Verschieben</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Hier ziehen oder mit Ziehen verweilen, um die Leiste zu verschieben</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Öffnet die Optionen von Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Fragt, ob Ostrevo beendet werden soll</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>An: Ein ruhender Zeiger klickt</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Aus: Nur diese Schaltfläche reagiert auf Verweilen</translation>
    </message>
</context>
</TS>
