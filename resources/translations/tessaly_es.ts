<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Clic izquierdo:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Cambiar la tecla rápida del clic izquierdo</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Activar la tecla rápida del clic izquierdo</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Clic izquierdo fijo</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Clic derecho:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>C&amp;ambiar...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Cambiar la tecla rápida del clic derecho</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Activar la tecla rápida del clic derecho</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Clic derecho fijo</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Clic central:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Cam&amp;biar...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Cambiar la tecla rápida del clic central</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Activar la tecla rápida del clic central</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Clic central fijo</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Cambiar la tecla rápida de pausa</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Activar la tecla rápida de pausa</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Pausa fija</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>C&amp;ambiar...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Cambiar la tecla rápida de centrar</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Activar la tecla rápida de centrar</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Cam&amp;biar...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Cambiar la tecla rápida de desplazar</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Activar la tecla rápida de desplazar</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Desplazar fijo</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Camb&amp;iar...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Cambiar la tecla rápida de precisión</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Activar la tecla rápida de precisión</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Precisión fija</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operativo se ha quedado
sin memoria o sin recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo indicado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta indicada.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operativo denegó
el acceso al archivo indicado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para terminar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido
(no es un .EXE de Win32 o la imagen .EXE tiene un error).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Se produjo una infracción de uso compartido. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>La asociación del nombre de archivo
está incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transacción DDE no se pudo
completar porque la solicitud caducó.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Falló la transacción DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
a esa extensión de archivo.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca de vínculos dinámicos indicada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Se produjo un error desconocido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>No se pudo abrir el enlace:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transacción DDE no se pudo
completar porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Menú de la bandeja</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>Prueba de pun&amp;tería...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Cualquier cámara web (la primera)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Cámara demo (una cabeza simulada)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Sesión grabada...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Cara (sin marcador)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Archivo de vídeo...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Cara en un archivo de vídeo...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>clic izquierdo</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>clic derecho</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>clic central</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centrar</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>desplazar</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>precisión</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Tecla rápida desconocida</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Temblor en reposo %1 rms · latencia %2 (mediana), %3 (99 %) · %4 imágenes/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;Acerca de Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Configuración de Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Siguiendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Has cambiado el perfil %s.
¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>No se pudo crear el archivo %s para guardar el perfil.
Escribe otra vez un nombre de perfil con letras y números.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>¿Devolver el perfil %s a los valores predeterminados?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>No se pudo iniciar ninguna cámara, así que el ratón no se mueve hasta que se inicie una. Sirve cualquier cámara web: conecta una y Tessaly la inicia enseguida, o elige una cámara (o la cámara demo, para probar Tessaly) en la lista «Cámara» de la página Seguimiento del panel de control.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Si usas puntos reflectantes y apagas los LED de luz infrarroja, Tessaly puede dejar de seguir el punto.

¿Seguro que quieres apagar los LED?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Tu modelo de cámara Tessaly no es compatible con esta versión del programa. Conecta una cámara compatible.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly y Veltrane no se pueden usar a la vez. Cierra Veltrane antes de iniciar Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>No se pudo iniciar el reconocimiento de voz. Las órdenes por voz se han desactivado.

Las órdenes por voz necesitan el motor de voz pocketsphinx que viene con Tessaly, con su modelo en inglés (el paquete pocketsphinx-en-us), y un micrófono que funcione: comprueba que hay uno conectado y sin silenciar en la configuración de sonido y vuelve a marcar «Usar el reconocimiento de voz para clics y teclas rápidas» en la página Clics.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Hay noticias nuevas. ¿Quieres verlas ahora?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Si desactivas la búsqueda periódica de noticias, no recibirás avisos de información importante sobre el producto ni de otras ofertas.

¿Seguro que quieres desactivar la búsqueda periódica de noticias?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>El cambio de idioma se aplicará cuando vuelvas a iniciar el programa.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Pulsa la tecla rápida para</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>No se pudo vigilar el teclado.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>La tecla %s ya se usa para %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>No se pudo abrir el archivo de perfil %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Se borrará el perfil %s. ¿Seguro?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>No se puede borrar el archivo de perfil %s.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>No se pudo leer el perfil %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>Es mejor no usar teclas modificadoras en las teclas rápidas de clic: pueden impedir que Mayús+clic o Ctrl+clic funcionen con normalidad.

¿Quieres usar esta combinación de todos modos?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Error en una clave del registro</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>No se pudo iniciar la cámara «%s». Tessaly la inicia en cuanto se conecte; también puedes elegir otra cámara en la lista «Cámara» de la página Seguimiento del panel de control.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>No se pudo guardar el perfil en el archivo %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>No se pudo crear la carpeta %s para tus perfiles. Los perfiles no se pueden guardar hasta que se pueda crear.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>No se pudo guardar el archivo %s, que indica a Tessaly con qué perfil empezar la próxima vez.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Este escritorio no tiene área de notificación (bandeja del sistema) donde ocultar Tessaly, así que su ventana sigue abierta. Esc cierra Tessaly; para que el botón de cerrar también lo cierre, desmarca «Cerrar a la bandeja» en la página General del panel de control.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>No se pudo leer el archivo %s, que indica a Tessaly con qué perfil empezar, así que empieza con el primer perfil de la lista.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>No se pudo copiar el archivo %s, que venía con Tessaly, a tu carpeta de perfiles, así que no aparece en tu lista de perfiles.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>No se cargó el motor de voz, porque %s pertenece a otro usuario, que podría hacer que su código se ejecute en tu nombre. Las órdenes por voz se han desactivado.

Tessaly solo carga un motor de voz desde archivos y carpetas tuyos o del sistema que ningún otro usuario pueda cambiar.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>No se cargó el motor de voz, porque otros usuarios pueden cambiar %s y así hacer que su código se ejecute en tu nombre. Las órdenes por voz se han desactivado.

Tessaly solo carga un motor de voz desde archivos y carpetas tuyos o del sistema que ningún otro usuario pueda cambiar.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly no usa la carpeta %s, porque %s Así no puede saber si ya está en marcha ni puede trabajar con Ostrevo, la barra de clic al posarse. Borra esa carpeta, o haz que sea una carpeta tuya que solo tú puedas abrir, y vuelve a iniciar Tessaly.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Tu cuenta de usuario no puede cambiar este archivo ni su carpeta (permiso denegado).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>El disco está lleno o has agotado tu cuota de espacio.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>El disco o la carpeta son de solo lectura.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>El archivo o su carpeta no existen.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>El sistema informó: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>No es un archivo normal, sino una carpeta, una tubería o un dispositivo.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Es más grande de lo que puede ser un perfil (más de 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>es un enlace simbólico, que podría llevar a cualquier sitio.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>otros usuarios pueden abrirla.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>no es una carpeta.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>no se pudo crear: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly mueve el puntero y escribe mediante %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>el servidor X (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>el puntero y el teclado virtuales del compositor (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>sus propios dispositivos de entrada virtuales (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>el control remoto del escritorio (portal del escritorio)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>La gravedad no funciona en Wayland: allí los programas solo dicen dónde están sus botones y menús dentro de sus propias ventanas, no en la pantalla, así que Tessaly no puede pegarse a ellos. La gravedad funciona en una sesión X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Las teclas rápidas y la pausa al escribir no funcionan: tu cuenta de usuario no puede leer los teclados en este escritorio. Haz clic con los pulsadores de la cámara, las órdenes por voz o los clics al posarse de Ostrevo, que no necesitan teclado. Para usar teclas rápidas, únete al grupo «input» (sudo usermod -aG input $USER y luego cierra la sesión y vuelve a entrar); entonces cualquier programa que ejecutes podrá leer todas las teclas que pulses, también las contraseñas («En Wayland», en la ayuda, lo explica mejor).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>El escritorio no permitió que Tessaly controle el puntero y el teclado, así que Tessaly no mueve el puntero. Para permitirlo, vuelve a iniciar Tessaly y acepta cuando el escritorio te pregunte, o deja que Tessaly use /dev/uinput («En Wayland», en la ayuda, explica cómo).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly no puede mover el puntero en este escritorio: %s. Tessaly sigue en marcha; «En Wayland», en la ayuda, explica lo que necesita cada escritorio.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>No se pudieron guardar los resultados de la prueba de puntería en el archivo %s, así que esta prueba no aparece en el historial.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Acerca de Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Abre la ayuda que viene con Tessaly</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Una pulsación de la tecla mantiene el botón pulsado; la siguiente lo suelta</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Pulsador adaptado</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Pulsador izquierdo</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Pulsador izquierdo fijo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Pulsador derecho</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Pulsador derecho fijo</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>&amp;Mostrar la barra de clic al posarse</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Inicia Ostrevo, la barra que hace clic donde se posa el cursor</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Ayuda para el &amp;doble clic</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>El cursor se queda quieto mientras haces clic, para que dos clics formen un doble clic</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>&amp;Usar el reconocimiento de voz para clics y teclas rápidas</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Desactivada&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Las órdenes por voz siguen en inglés: no hay ningún modelo de voz instalado para este idioma.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Teclas rápidas</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Una pulsación de la tecla lo activa; la siguiente lo desactiva</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Espera tras usar el ratón:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Espera tras usar el ratón</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Acortar la espera tras usar el ratón</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Alargar la espera tras usar el ratón</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Pausa al escribir:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Pausa al escribir</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Acortar la pausa al escribir</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Alargar la pausa al escribir</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Activado por &amp;tecla</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>El cursor solo se mueve mientras mantienes pulsada la tecla Mover; si no, queda en pausa</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>&amp;Empezar en el centro</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Clic al &amp;soltar</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Usar la &amp;gravedad del cursor</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>El cursor se pega a los tipos de elemento marcados abajo</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Botones</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menús</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Iconos</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>&amp;Elementos de lista</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Tiempo hasta pegarse:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Tiempo hasta pegarse</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Acortar el tiempo hasta pegarse</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Alargar el tiempo hasta pegarse</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Tiempo pegado:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Tiempo pegado</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Acortar el tiempo pegado</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Alargar el tiempo pegado</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Velocidad horizontal</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Bajar la velocidad horizontal</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Subir la velocidad horizontal</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Velocidad vertical</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Bajar la velocidad vertical</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Subir la velocidad vertical</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Horizontal:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Vertical:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Unir</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>La velocidad vertical sigue a la horizontal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Fluidez</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Bajar el suavizado</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Subir el suavizado</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Más ágil</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Más suave</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absoluta</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativa</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Invertir el movimiento</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>H&amp;orizontal</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Mover la cabeza a la derecha mueve el cursor a la izquierda</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>V&amp;ertical</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Mover la cabeza hacia arriba mueve el cursor hacia abajo</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Giro de la cámara</translation>
    </message>
    <message>
        <source>&amp;0</source>
        <translation>&amp;0</translation>
    </message>
    <message>
        <source>&amp;90</source>
        <translation>&amp;90</translation>
    </message>
    <message>
        <source>&amp;180</source>
        <translation>&amp;180</translation>
    </message>
    <message>
        <source>&amp;270</source>
        <translation>&amp;270</translation>
    </message>
    <message>
        <source>The camera is turned by %1 degrees</source>
        <translation>La cámara está girada %1 grados</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Elegir tecla rápida</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Escribe un nombre para el perfil.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>No se pudo cargar la página de noticias.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>&amp;Ejecutar al inicio</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Iniciar &amp;minimizado</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Cerrar a la &amp;bandeja</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>&amp;Usar el minipanel</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>Buscar n&amp;oticias cada cierto tiempo</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>Controles &amp;grandes</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Hace cada control de al menos 44 píxeles de ancho y de alto</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Perfil actual: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Perfil actual</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Carga el perfil elegido en la lista</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Guar&amp;dar</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Guarda la configuración en el perfil elegido en la lista</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Borra&amp;r</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Borra el perfil elegido en la lista</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Res&amp;tablecer</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Devuelve cada ajuste del perfil actual a su valor predeterminado</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Noticia&amp;s...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Esta copia de Tessaly no tiene un servidor de noticias configurado, así que no busca noticias.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>En esta ejecución no hay ventana de noticias.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>&amp;Prueba de puntería...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Mide qué tal apuntas y propone ajustes</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Velocidad...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Abre la configuración en la página Movimiento</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Clics...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Abre la configuración en la página Clics</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Panel de control...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Abre la configuración en la página General</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Pregunta si quieres salir de Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Posición del cursor</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativa</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Al mover la cabeza se mueve el cursor, como con un ratón</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absoluta</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>El cursor va adonde apunta la cabeza</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>Per&amp;fil:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>Clic al p&amp;osarse</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Inicia Ostrevo, la barra que hace clic donde se posa el cursor</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Vista de la cámara:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Vista de la cámara</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Clic izq.: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pausa: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Centrar: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Vista de la cámara</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Panel de control...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Abre la configuración en la página General</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Lo que ve la cámara</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>&amp;LED de la cámara encendidos</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Las luces infrarrojas de la cámara, que hacen brillar un punto reflectante</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Seguimiento en escala de grises</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>Cá&amp;mara:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>&amp;Filtro de luz</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Indica cuánto debe brillar un punto para que cuente</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Bajar el umbral</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Subir el umbral</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Tipo de objeto:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punto</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Tamaño preferido del objeto (píxeles):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Tamaño preferido del objeto</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Reducir el tamaño del objeto</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Aumentar el tamaño del objeto</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Sesión grabada</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Sesiones grabadas (*.session);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Historial de las pruebas de puntería</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Todavía no hay pruebas</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n prueba; la última: %1 bits/s, %2 % de fallos</numerusform>
            <numerusform>%n pruebas; la última: %1 bits/s, %2 % de fallos</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Rendimiento (bits/s, línea) y fallos (barras), uno por prueba</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Dianas de la prueba de puntería</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Prueba de puntería de Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>¿Qué tal apuntas?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Selecciona cada círculo resaltado lo antes que puedas, con cualquiera de tus formas de hacer clic: posarse con Ostrevo, una tecla rápida, un pulsador o una orden por voz. El siguiente círculo está siempre al otro lado del anillo. Hay 9 rondas de 13 círculos, de 3 tamaños a 3 distancias. Esc o la tecla de pausa paran la prueba en cualquier momento; no se guarda nada de ella.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Empezar una prueba de puntería</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Aplicar la velocidad y el suavizado propuestos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Cerrar la prueba de puntería</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Rendimiento %1 bits/s&lt;/b&gt;&lt;br&gt;Fallos %2 %, tiempo de movimiento %3 s, reentradas %4 por diana.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Tamaño&lt;/th&gt;&lt;th&gt;Distancia&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Fallos&lt;/th&gt;&lt;th&gt;Tiempo (s)&lt;/th&gt;&lt;th&gt;Reentradas&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Sin propuesta: el temblor en reposo se mide mientras la cabeza está quieta 2 segundos, y no hubo ningún momento así.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Tu velocidad y tu suavizado te van bien: no hay nada que cambiar.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: con velocidad %2 y suavizado %3 (ahora %4 y %5) el temblor en reposo debería bajar a %6 px.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Más estable</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>La velocidad %1 y el suavizado %2 están puestos en el perfil %3; se guardan igual que los demás cambios del perfil.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;La prueba se canceló; no se guardó nada de ella.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>El temblor en reposo es de %1 px y ninguna velocidad ni suavizado lo bajaría de 1 px: lo que tiembla es la imagen de la cámara. Ayuda poner más luz sobre el punto, enfocar la cámara o usar un punto más grande.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Ronda %1 de %2: selecciona el círculo resaltado para empezar. Esc la detiene.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Ronda %1 de %2, círculo %3 de %4. Esc la detiene.</translation>
    </message>
</context>
</TS>
