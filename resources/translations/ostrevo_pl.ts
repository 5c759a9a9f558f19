<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Podgląd czasu kliknięcia</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Podgląd progu ruchu</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Klikanie zatrzymaniem</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Lewe kliknięcie</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>lewe kliknięcie</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Dwukrotne kliknięcie</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>dwukrotne kliknięcie</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Przeciąganie</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>przeciąganie</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Prawe kliknięcie</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>prawe kliknięcie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Zakończ Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Wybrane: następne zatrzymanie da %1; wybierz ponownie, aby ustawić jako domyślne</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Domyślnie: każde zatrzymanie daje %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Następne zatrzymanie da %1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Czy na pewno zakończyć Ostrevo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>WŁ./WYŁ.</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>LEWE</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DWUKROTNE</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>CIĄGNIJ</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>PRAWE</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>OPCJE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>PRZESUŃ</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Opcje Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Czas kliknięcia</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Próg ruchu</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Czas kliknięcia (sekundy)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Próg ruchu (piksele)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Nad oknami</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>Pasek jest zawsze nad innymi oknami</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Inne okna mogą zasłaniać pasek</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>Pasek wraca nad inne okna co 2 sekundy</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Dźwięk kliknięcia</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Klikanie jak w Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Kliknięcia jako sztuczne wejście, z pauzą w środku każdego kliknięcia</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Duże elementy</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Każdy przycisk ma co najmniej 44 piksele szerokości i wysokości</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Pierścień zatrzymania</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Pierścień przy wskaźniku wypełnia się, gdy trwa odliczanie do kliknięcia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Uchwyt przesuwania</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Przeciągnij tutaj albo zatrzymaj się z przeciąganiem, aby przesunąć pasek</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Otwiera opcje Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Pyta, czy zakończyć Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Wł.: zatrzymany wskaźnik klika</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Wył.: na zatrzymanie reaguje tylko ten przycisk</translation>
    </message>
</context>
</TS>
