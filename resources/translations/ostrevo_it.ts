<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Anteprima del tempo di clic</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Anteprima della soglia di movimento</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Clic automatico</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>un clic sinistro</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppio clic</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>un doppio clic</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>un trascinamento</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>un clic destro</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Esci da Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Pronto: la prossima sosta farà %1; sceglilo di nuovo per renderlo predefinito</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Predefinito: ogni sosta fa %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Prepara %1 per la prossima sosta</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Vuoi davvero uscire da Ostrevo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SÌ/NO</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SINISTRO</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DOPPIO</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>TRASCINA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DESTRO</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>OPZIONI</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SPOSTA</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Opzioni di Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Tempo di clic</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Soglia di movimento</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Tempo di clic (secondi)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Soglia di movimento (pixel)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Sopra le finestre</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>La barra resta sopra le altre finestre</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Le altre finestre possono coprire la barra</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>La barra torna sopra le altre finestre ogni 2 secondi</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Suono del clic</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Clic stile Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Fa clic con input simulato, con una pausa dentro ogni clic</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Pulsanti grandi</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Rende ogni pulsante largo e alto almeno 44 pixel</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Anello di sosta</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Un anello accanto al puntatore si riempie durante il conto alla rovescia verso il clic</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Maniglia di spostamento</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Trascina da qui, o sosta qui con Trascina, per spostare la barra</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Apre le opzioni di Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Chiede se uscire da Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Attivo: il puntatore fermo fa clic</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Disattivo: solo questo pulsante reagisce alla sosta</translation>
    </message>
</context>
</TS>
