<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Muestra del tiempo de clic</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Muestra del umbral de movimiento</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Clic al posarse</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>un clic izquierdo</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>un doble clic</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>un arrastre</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>un clic derecho</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Salir de Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Preparado: la próxima vez que el puntero se pose hará %1; elígelo otra vez para que sea el predeterminado</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Predeterminado: cada vez que el puntero se posa hace %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Prepara %1 para la próxima vez que el puntero se pose</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>¿Seguro que quieres salir de Ostrevo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SÍ/NO</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>IZQUIERDO</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DOBLE</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ARRASTRAR</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DERECHO</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>MOVER</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Opciones de Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Tiempo de clic</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Umbral de movimiento</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Tiempo de clic (segundos)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Umbral de movimiento (píxeles)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Sobre las ventanas</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>La barra queda por encima de las demás ventanas</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Otras ventanas pueden tapar la barra</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>La barra vuelve a ponerse encima de las demás ventanas cada 2 segundos</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Sonido al hacer clic</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Clic estilo Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Hace clic con entrada simulada, con una pausa dentro de cada clic</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Botones grandes</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Hace cada botón de al menos 44 píxeles de ancho y de alto</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Anillo de espera</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Un anillo junto al puntero se llena mientras cuenta el tiempo hasta el clic</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Asa para mover</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Arrastra aquí, o deja el puntero posado aquí con Arrastrar, para mover la barra</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Abre las opciones de Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Pregunta si quieres salir de Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Activado: el puntero hace clic al posarse</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Desactivado: solo este botón responde al posarse</translation>
    </message>
</context>
</TS>
