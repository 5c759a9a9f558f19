<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Voorbeeld van de kliktijd</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Voorbeeld van de bewegingsdrempel</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Zweefklikken</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklik</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>een linksklik</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Dubbelklik</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>een dubbelklik</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Slepen</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>slepen</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklik</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>een rechtsklik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Ostrevo afsluiten</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Klaar: de volgende zweefklik doet %1; kies hem opnieuw om er de standaard van te maken</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Standaard: elke zweefklik doet %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Zet %1 klaar voor de volgende zweefklik</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Weet u zeker dat u Ostrevo wilt afsluiten?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>AAN/UIT</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>LINKS</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DUBBEL</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SLEPEN</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>RECHTS</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>OPTIES</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>STOPPEN</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>VERPLAATS</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Ostrevo-opties</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Kliktijd</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Bewegingsdrempel</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Kliktijd (seconden)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Bewegingsdrempel (pixels)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Boven vensters</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Altijd aan</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>De werkbalk blijft boven andere vensters</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Andere vensters kunnen de werkbalk bedekken</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>De werkbalk komt elke 2 seconden terug boven andere vensters</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Klikgeluid</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Win2k/XP-klikken</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Klikt met nagebootste invoer, met een pauze binnen elke klik</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Grote doelen</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Maakt elke knop minstens 44 pixels breed en hoog</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Zweefring</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Een ring naast de aanwijzer loopt vol terwijl een zweefklik aftelt naar de klik</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Verplaatsgreep</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Sleep hier, of zweefklik met slepen, om de werkbalk te verplaatsen</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Opent de opties van Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Vraagt of Ostrevo moet afsluiten</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Aan: een stilstaande aanwijzer klikt</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Uit: alleen deze knop reageert op een zweefklik</translation>
    </message>
</context>
</TS>
