<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Aperçu du délai de clic</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Aperçu du seuil de mouvement</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Clic par pointage</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>un clic gauche</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>un double-clic</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>un glisser</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>un clic droit</translation>
    </message>
    <message>
        <source>Options</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Quitter Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Prêt&#xa0;: le prochain pointage fait %1&#xa0;; choisissez-le encore pour en faire le clic par défaut</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Par défaut&#xa0;: chaque pointage fait %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Prépare %1 pour le prochain pointage</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Voulez-vous vraiment quitter Ostrevo&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>OUI/NON</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>DOUBLE</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>GLISSER</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DROIT</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DÉPLACER</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Options d’Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Délai de clic</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Seuil de mouvement</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Délai de clic (secondes)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Seuil de mouvement (pixels)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Au-dessus des fenêtres</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>La barre reste au-dessus des autres fenêtres</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Les autres fenêtres peuvent couvrir la barre</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>La barre revient au-dessus des autres fenêtres toutes les 2 secondes</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Son du clic</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Clic Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Clique par une saisie simulée, avec une pause au milieu de chaque clic</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Grandes cibles</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Rend chaque bouton large et haut d’au moins 44&#xa0;pixels</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Anneau de pointage</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Un anneau près du pointeur se remplit pendant que le pointage décompte jusqu’au clic</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Poignée de déplacement</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Glissez ici, ou pointez avec un glisser, pour déplacer la barre</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Ouvre les options d’Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Demande s’il faut quitter Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Oui&#xa0;: un pointeur immobile clique</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Non&#xa0;: seul ce bouton réagit au pointage</translation>
    </message>
</context>
</TS>
