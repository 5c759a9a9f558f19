<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Clic sinistro:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Modifica il tasto rapido del clic sinistro</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Attiva il tasto rapido del clic sinistro</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Clic sinistro bloccato</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Clic destro:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>M&amp;odifica...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Modifica il tasto rapido del clic destro</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Attiva il tasto rapido del clic destro</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Clic destro bloccato</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Clic centrale:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Mo&amp;difica...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Modifica il tasto rapido del clic centrale</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Attiva il tasto rapido del clic centrale</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Clic centrale bloccato</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Modifica il tasto rapido della pausa</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Attiva il tasto rapido della pausa</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Pausa bloccata</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>M&amp;odifica...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Modifica il tasto rapido per centrare</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Attiva il tasto rapido per centrare</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Mo&amp;difica...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Modifica il tasto rapido dello scorrimento</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Attiva il tasto rapido dello scorrimento</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Scorrimento bloccato</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Mod&amp;ifica...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Modifica il tasto rapido della precisione</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Attiva il tasto rapido della precisione</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Precisione bloccata</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Il sistema operativo ha esaurito
la memoria o le risorse.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Il file indicato non è stato trovato.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Il percorso indicato non è stato trovato.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Il sistema operativo ha negato
l&apos;accesso al file indicato.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Memoria insufficiente per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Il file .EXE non è valido
(non è un .EXE Win32 o l&apos;immagine .EXE contiene un errore).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Si è verificata una violazione di condivisione. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;associazione del nome file
è incompleta o non valida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Impossibile completare la transazione DDE
perché la richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nessuna applicazione è associata
a questa estensione di file.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La libreria a collegamento dinamico indicata non è stata trovata.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Si è verificato un errore sconosciuto (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossibile aprire il collegamento:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Impossibile completare la transazione DDE
perché erano in corso
altre transazioni DDE.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracciamento</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Menu dell&apos;area di notifica</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>&amp;Test di puntamento...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Qualsiasi webcam (la prima)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Videocamera demo (testa simulata)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Sessione registrata...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Viso (senza marcatore)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>File video...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Viso in un file video...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>clic sinistro</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>clic destro</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>clic centrale</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centrare</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>scorrimento</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>precisione</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Tasto rapido sconosciuto</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Tremolio a riposo %1 rms · latenza %2 (mediana), %3 (99 %) · %4 fotogrammi/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;Informazioni su Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Impostazioni di Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracciamento attivo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Muovi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Build</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Build</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Hai modificato il profilo %s.
Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Impossibile creare il file %s per salvare il profilo.
Inserisci di nuovo un nome di profilo fatto di lettere e numeri.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Riportare il profilo %s ai valori predefiniti?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Nessuna videocamera si è avviata, quindi il mouse resta fermo finché non se ne avvia una. Va bene qualsiasi webcam: collegala e Tessaly la avvia subito, o scegli una videocamera (o quella demo, per provare Tessaly) nell&apos;elenco «Videocamera» della pagina Tracciamento del pannello di controllo.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Se usi punti riflettenti, spegnendo i LED a infrarossi Tessaly può smettere di seguire il punto.

Vuoi davvero spegnere i LED?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Il tuo modello di videocamera Tessaly non è compatibile con questa versione del programma. Collega una videocamera compatibile.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly e Veltrane non si possono usare insieme. Chiudi Veltrane prima di avviare Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Impossibile avviare il riconoscimento vocale. I comandi vocali sono stati disattivati.

I comandi vocali richiedono il motore vocale pocketsphinx fornito con Tessaly, con il suo modello inglese (il pacchetto pocketsphinx-en-us), e un microfono funzionante: controlla che sia collegato e non silenziato nelle impostazioni audio, poi spunta di nuovo «Usa il riconoscimento vocale per clic e tasti rapidi» nella pagina Clic.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Ci sono notizie nuove. Vuoi vederle ora?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Se disattivi il controllo periodico delle notizie non riceverai avvisi su informazioni importanti sul prodotto o su altre offerte.

Vuoi davvero disattivare il controllo periodico delle notizie?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>La nuova lingua sarà usata al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Premi il tasto rapido per</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Impossibile sorvegliare la tastiera.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>Il tasto %s è già assegnato a: %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Impossibile aprire il file di profilo %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Eliminare il profilo %s. Sei sicuro?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Impossibile eliminare il file di profilo %s.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Impossibile leggere il profilo %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>Meglio non usare tasti modificatori nei tasti rapidi dei clic: possono impedire il normale funzionamento di Maiusc+clic e Ctrl+clic.

Vuoi usare comunque questa combinazione?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Errore nella chiave di registro</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Impossibile avviare la videocamera «%s». Tessaly la avvia appena viene collegata; oppure scegli un&apos;altra videocamera nell&apos;elenco «Videocamera» della pagina Tracciamento del pannello di controllo.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Impossibile salvare il profilo nel file %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Impossibile creare la cartella %s per i tuoi profili. I profili non si possono salvare finché non si riesce a crearla.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Impossibile salvare il file %s, che dice a Tessaly con quale profilo partire la prossima volta.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Questo desktop non ha un&apos;area di notifica (vassoio di sistema) in cui nascondere Tessaly, quindi la sua finestra resta aperta. Esc chiude Tessaly; perché lo chiuda anche il pulsante di chiusura, togli la spunta da «Chiudi nell&apos;area di notifica» nella pagina Generale del pannello di controllo.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Impossibile leggere il file %s, che dice a Tessaly con quale profilo partire, quindi parte con il primo profilo dell&apos;elenco.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Impossibile copiare il file %s, fornito con Tessaly, nella tua cartella dei profili, quindi non compare nel tuo elenco di profili.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Il motore vocale non è stato caricato, perché %s appartiene a un altro utente, che potrebbe farne eseguire il codice a tuo nome. I comandi vocali sono stati disattivati.

Tessaly carica un motore vocale solo da file e cartelle tuoi o del sistema che nessun altro utente può modificare.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Il motore vocale non è stato caricato, perché altri utenti possono modificare %s e così farne eseguire il codice a tuo nome. I comandi vocali sono stati disattivati.

Tessaly carica un motore vocale solo da file e cartelle tuoi o del sistema che nessun altro utente può modificare.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly non usa la cartella %s, perché %s Così non può sapere se è già in esecuzione e non può lavorare con Ostrevo, la barra del clic automatico. Elimina quella cartella, o rendila una cartella tua che solo tu puoi aprire, e avvia di nuovo Tessaly.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Il tuo account non può modificare questo file o la sua cartella (permesso negato).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Il disco è pieno, o hai esaurito lo spazio a tua disposizione.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Il disco o la cartella sono di sola lettura.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Il file o la sua cartella non esistono.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Il sistema ha riportato: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Non è un file normale, ma una cartella, una pipe o un dispositivo.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>È più grande di quanto possa essere un profilo (oltre 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>è un collegamento simbolico, che potrebbe portare ovunque.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>altri utenti possono aprirla.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>non è una cartella.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>non è stato possibile crearla: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly muove il puntatore e scrive tramite %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>il server X (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>il puntatore e la tastiera virtuali del compositor (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>suoi dispositivi di input virtuali (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>il controllo remoto del desktop (portale del desktop)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Su Wayland la gravità è disattivata: lì i programmi dicono dove sono i loro pulsanti e menu solo all&apos;interno delle proprie finestre, non sullo schermo, quindi Tessaly non può agganciarsi a essi. La gravità funziona in una sessione X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>I tasti rapidi e la pausa durante la scrittura non funzionano: il tuo account non può leggere le tastiere su questo desktop. Fai clic invece con i sensori della videocamera, i comandi vocali o i clic automatici di Ostrevo, che non richiedono la tastiera. Per usare i tasti rapidi, entra nel gruppo «input» (sudo usermod -aG input $USER, poi esci e rientra nella sessione); da quel momento ogni programma che avvii può leggere ogni tasto che premi, anche le password («Su Wayland» nell&apos;aiuto spiega di più).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Il desktop non ha permesso a Tessaly di controllare il puntatore e la tastiera, quindi Tessaly non muove il puntatore. Per permetterlo, avvia di nuovo Tessaly e accetta quando il desktop lo chiede; oppure lascia che Tessaly usi /dev/uinput («Su Wayland» nell&apos;aiuto spiega come).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly non può muovere il puntatore su questo desktop: %s. Tessaly resta in esecuzione; «Su Wayland» nell&apos;aiuto spiega di cosa ha bisogno ogni desktop.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Impossibile salvare i risultati del test di puntamento nel file %s, quindi questo test non è nella cronologia.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Informazioni su Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Apre l&apos;aiuto fornito con Tessaly</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Una pressione del tasto tiene premuto il pulsante, la successiva lo rilascia</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Sensore esterno</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Sensore sinistro</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Sensore sinistro bloccato</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Sensore destro</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Sensore destro bloccato</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>Mostra la &amp;barra del clic automatico</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Avvia Ostrevo, la barra che fa clic dove il cursore si ferma</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Aiuto per il doppio &amp;clic</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Il cursore resta fermo mentre fai clic, così due clic diventano un doppio clic</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>&amp;Usa il riconoscimento vocale per clic e tasti rapidi</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Disattivato&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>I comandi vocali restano in inglese: per questa lingua non è installato alcun modello vocale.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Tasti rapidi</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Una pressione del tasto lo attiva, la successiva lo disattiva</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Attesa dopo l&apos;uso del mouse:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Attesa dopo l&apos;uso del mouse</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Riduci l&apos;attesa dopo l&apos;uso del mouse</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Aumenta l&apos;attesa dopo l&apos;uso del mouse</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Pausa durante la scrittura:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Pausa durante la scrittura</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Riduci la pausa durante la scrittura</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Aumenta la pausa durante la scrittura</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Attivato da &amp;tasto</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>Il cursore si muove solo mentre tieni premuto il tasto Muovi, altrimenti resta in pausa</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>&amp;Parti dal centro</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Clic al &amp;rilascio</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Usa la &amp;gravità del cursore</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>Il cursore si aggancia ai tipi di elemento spuntati qui sotto</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Pulsanti</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Icone</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>&amp;Voci di elenco</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Tempo prima dell&apos;aggancio:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Tempo prima dell&apos;aggancio</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Riduci il tempo prima dell&apos;aggancio</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Aumenta il tempo prima dell&apos;aggancio</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Durata dell&apos;aggancio:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Durata dell&apos;aggancio</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Riduci la durata dell&apos;aggancio</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Aumenta la durata dell&apos;aggancio</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Velocità orizzontale</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Riduci la velocità orizzontale</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Aumenta la velocità orizzontale</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Velocità verticale</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Riduci la velocità verticale</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Aumenta la velocità verticale</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>&amp;Orizzontale:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>&amp;Verticale:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Collega</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>La velocità verticale segue quella orizzontale</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Fluidità</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Fluidità del cursore</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Riduci la fluidità</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Aumenta la fluidità</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Più reattivo</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Più fluido</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posizionamento</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Assoluto</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativo</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Inverti il movimento</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>Orizzon&amp;tale</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Muovendo la testa a destra il cursore va a sinistra</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>V&amp;erticale</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Muovendo la testa in su il cursore va in giù</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Rotazione della videocamera</translation>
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
        <translation>La videocamera è ruotata di %1 gradi</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Scelta del tasto rapido</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Inserisci un nome per il profilo.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome del profilo</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Impossibile caricare la pagina delle notizie.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>&amp;Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Avvia &amp;ridotto a icona</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>C&amp;hiudi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>&amp;Usa il mini pannello</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>Controlla &amp;notizie periodicamente</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>Controlli &amp;grandi</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Rende ogni controllo largo e alto almeno 44 pixel</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Profilo attuale: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Profilo attuale</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>Nu&amp;ovo...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Carica il profilo scelto nell&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Salva le impostazioni nel profilo scelto nell&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Elimina il profilo scelto nell&apos;elenco</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Pre&amp;definiti</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Riporta ogni impostazione del profilo attuale al valore predefinito</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>No&amp;tizie...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Per questa copia di Tessaly non è impostato alcun server di notizie, quindi non controlla le notizie.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>In questa esecuzione non c&apos;è la finestra delle notizie.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>Test di &amp;puntamento...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Misura quanto punti bene e suggerisce le impostazioni</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Velocità...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Apre le impostazioni alla pagina Movimento</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Clic...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Apre le impostazioni alla pagina Clic</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Pannello di controllo...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Apre le impostazioni alla pagina Generale</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Chiede se uscire da Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Posizionamento del cursore</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativo</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Il movimento della testa sposta il cursore, come un mouse</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Assoluto</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>Il cursore va dove punta la testa</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>Pr&amp;ofilo:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>Clic a&amp;utomatico</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Avvia Ostrevo, la barra che fa clic dove il cursore si ferma</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Vista della videocamera:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Vista della videocamera</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Clic sin.: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pausa: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Centra: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Vista della videocamera</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Pannello di controllo...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Apre le impostazioni alla pagina Generale</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Tracciamento</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Cosa vede la videocamera</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>&amp;LED della videocamera accesi</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Le luci a infrarossi della videocamera, che fanno brillare un punto riflettente</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Tracciamento in scala di grigi</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>Video&amp;camera:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Videocamera</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>&amp;Filtro della luce</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Stabilisce quanto deve essere luminoso un punto per contare</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Riduci la soglia</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Aumenta la soglia</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Tipo di oggetto:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punto</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>Cr&amp;estlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Dimensione preferita dell&apos;oggetto (pixel):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Dimensione preferita dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Riduci la dimensione dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Aumenta la dimensione dell&apos;oggetto</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Sessione registrata</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Sessioni registrate (*.session);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Cronologia dei test di puntamento</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Ancora nessun test</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n test; l&apos;ultimo: %1 bit/s, %2 % di errori</numerusform>
            <numerusform>%n test; l&apos;ultimo: %1 bit/s, %2 % di errori</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Rendimento (bit/s, linea) ed errori (barre), uno per test</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Bersagli del test di puntamento</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Test di puntamento di Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Quanto punti bene?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Seleziona ogni cerchio evidenziato appena puoi, con uno qualsiasi dei tuoi modi di fare clic: una sosta di Ostrevo, un tasto rapido, un sensore o un comando vocale. Il cerchio successivo è sempre dall&apos;altra parte dell&apos;anello. Ci sono 9 giri di 13 cerchi, di 3 dimensioni a 3 distanze. Esc o il tasto di pausa fermano il test in qualsiasi momento; non se ne conserva nulla.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Avvia un test di puntamento</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Applica la velocità e la fluidità suggerite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Chiudi il test di puntamento</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Rendimento %1 bit/s&lt;/b&gt;&lt;br&gt;Errori %2 %, tempo di movimento %3 s, rientri %4 per bersaglio.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Dimensione&lt;/th&gt;&lt;th&gt;Distanza&lt;/th&gt;&lt;th&gt;bit/s&lt;/th&gt;&lt;th&gt;Errori&lt;/th&gt;&lt;th&gt;Tempo (s)&lt;/th&gt;&lt;th&gt;Rientri&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Nessun suggerimento: il tremolio a riposo si misura mentre la testa resta ferma per 2 secondi, e non c&apos;è stato un momento così.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Velocità e fluidità vanno bene per te: niente da cambiare.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: con velocità %2 e fluidità %3 (ora %4 e %5) il tremolio a riposo dovrebbe scendere a %6 px.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Più stabile</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Più rapido</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Velocità %1 e fluidità %2 sono impostate nel profilo %3; vengono salvate come le altre modifiche del profilo.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Il test è stato annullato; non se ne conserva nulla.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Il tremolio a riposo è di %1 px, e nessuna velocità o fluidità lo porterebbe sotto 1 px: è l&apos;immagine della videocamera a tremare. Aiutano più luce sul punto, una videocamera a fuoco o un punto più grande.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Giro %1 di %2: seleziona il cerchio evidenziato per cominciare. Esc per fermare.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Giro %1 di %2, cerchio %3 di %4. Esc per fermare.</translation>
    </message>
</context>
</TS>
