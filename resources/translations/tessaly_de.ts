<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Linksklick:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Ändern...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Tastenkürzel für den Linksklick ändern</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Tastenkürzel für den Linksklick einschalten</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Linksklick einrasten</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Rechtsklick:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Tastenkürzel für den Rechtsklick ändern</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Tastenkürzel für den Rechtsklick einschalten</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Rechtsklick einrasten</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Mittelklick:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Än&amp;dern...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Tastenkürzel für den Mittelklick ändern</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Tastenkürzel für den Mittelklick einschalten</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Mittelklick einrasten</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Ändern...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Tastenkürzel für die Pause ändern</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Tastenkürzel für die Pause einschalten</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Pause einrasten</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Tastenkürzel fürs Zentrieren ändern</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Tastenkürzel fürs Zentrieren einschalten</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Än&amp;dern...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Tastenkürzel fürs Scrollen ändern</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Tastenkürzel fürs Scrollen einschalten</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Scrollen einrasten</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Änd&amp;ern...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Tastenkürzel für die Präzision ändern</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Tastenkürzel für die Präzision einschalten</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Präzision einrasten</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Dem Betriebssystem fehlen
Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff
auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Der Speicher reichte nicht, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Eine Freigabeverletzung ist aufgetreten. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Dateizuordnung ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Der DDE-Vorgang konnte nicht
abgeschlossen werden, weil die Anfrage zu lange dauerte.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Der DDE-Vorgang ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Mit dieser Dateiendung ist
kein Programm verknüpft.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene Programmbibliothek (DLL) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Unbekannter Fehler (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Der Link konnte nicht geöffnet werden:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Der DDE-Vorgang konnte nicht
abgeschlossen werden, weil andere DDE-Vorgänge
bearbeitet wurden.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Verfolgung</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Menü im Infobereich</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>&amp;Zeigetest...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Beliebige Webcam (die erste gefundene)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Demo-Kamera (ein simulierter Kopf)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Aufgezeichnete Sitzung...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Gesicht (ohne Markierung)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Videodatei...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Gesicht in einer Videodatei...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>pause</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>pause</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Unbekanntes Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Zittern in Ruhe %1 rms · Verzögerung %2 (Median), %3 (99 %) · %4 Bilder/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;Über Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Tessaly-Einstellungen</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Verfolgung</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Build</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Build</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Sie haben das Profil %s geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Die Datei %s für die Profileinstellungen konnte nicht angelegt werden.
Geben Sie einen Profilnamen aus Buchstaben und Ziffern ein.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Profil %s auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Es konnte keine Kamera gestartet werden, daher bewegt sich der Mauszeiger erst, wenn eine läuft. Jede Webcam genügt: Schließen Sie eine an, dann startet Tessaly sie sofort, oder wählen Sie in der Liste „Kamera“ auf der Seite „Verfolgung“ der Einstellungen eine Kamera (oder die Demo-Kamera, um Tessaly auszuprobieren).</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Wenn Sie die Infrarot-LEDs ausschalten, kann Tessaly reflektierende Punkte womöglich nicht mehr verfolgen.

Möchten Sie die LEDs wirklich ausschalten?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Ihr Tessaly-Kameramodell passt nicht zu dieser Softwareversion.  Bitte schließen Sie eine passende Kamera an.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly und Veltrane können nicht gleichzeitig laufen.  Beenden Sie Veltrane, bevor Sie Tessaly starten.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Die Spracherkennung konnte nicht gestartet werden.  Sprachbefehle wurden ausgeschaltet.

Sprachbefehle brauchen die Spracherkennung pocketsphinx, die mit Tessaly kommt, mit ihrem englischen Modell (Paket pocketsphinx-en-us), und ein funktionierendes Mikrofon: Prüfen Sie, ob eines angeschlossen und in den Toneinstellungen nicht stummgeschaltet ist, und haken Sie dann „Spracherkennung für Klicks und Tastenkürzel“ auf der Seite „Klicken“ wieder an.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Es gibt aktuelle Neuigkeiten.  Jetzt ansehen?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Wenn Sie die regelmäßige Suche nach Neuigkeiten ausschalten, erfahren Sie nichts mehr von wichtigen Produktinformationen und anderen Angeboten.

Möchten Sie die regelmäßige Suche nach Neuigkeiten wirklich ausschalten?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Drücken Sie das gewünschte Tastenkürzel für</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Die Tastatur konnte nicht überwacht werden.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>Die Taste %s ist bereits belegt: %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Die Profildatei %s konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Profil %s löschen. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Die Profildatei %s kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Das Profil %s konnte nicht gelesen werden. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>Zusatztasten (Umschalt, Strg, Alt) sollten nicht in Tastenkürzeln für Klicks vorkommen.  Sie können verhindern, dass Umschalt-Klick und Strg-Klick normal funktionieren. 

Möchten Sie diese Tastenkombination trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Fehler im Einstellungsschlüssel</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Die Kamera „%s“ konnte nicht gestartet werden. Tessaly startet sie, sobald sie angeschlossen ist; oder wählen Sie in der Liste „Kamera“ auf der Seite „Verfolgung“ der Einstellungen eine andere Kamera.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Die Profileinstellungen konnten nicht in der Datei %s gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Der Ordner %s für Ihre Profile konnte nicht angelegt werden. Profile lassen sich erst speichern, wenn er angelegt werden kann.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Die Datei %s, in der sich Tessaly das Profil für den nächsten Start merkt, konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Diese Arbeitsfläche hat keinen Infobereich (System-Tray), in dem sich Tessaly verstecken kann, daher bleibt sein Fenster offen. Esc beendet Tessaly; damit auch das Schließfeld Tessaly beendet, entfernen Sie den Haken bei „In den Infobereich schließen“ auf der Seite „Einrichtung“ der Einstellungen.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Die Datei %s, aus der Tessaly sein Startprofil liest, konnte nicht gelesen werden; daher startet es mit dem ersten Profil der Liste.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Die Datei %s, die mit Tessaly kam, konnte nicht in Ihren eigenen Profilordner kopiert werden; daher fehlt sie in Ihrer Profilliste.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Die Spracherkennung wurde nicht geladen, weil %s einem anderen Benutzer gehört, der so seinen Code unter Ihrem Konto ausführen könnte. Sprachbefehle wurden ausgeschaltet.

Tessaly lädt eine Spracherkennung nur aus Dateien und Ordnern, die Ihnen oder dem System gehören und die kein anderer Benutzer ändern darf.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Die Spracherkennung wurde nicht geladen, weil andere Benutzer %s ändern und so ihren Code unter Ihrem Konto ausführen könnten. Sprachbefehle wurden ausgeschaltet.

Tessaly lädt eine Spracherkennung nur aus Dateien und Ordnern, die Ihnen oder dem System gehören und die kein anderer Benutzer ändern darf.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly verwendet den Ordner %s nicht, denn %s Deshalb kann es nicht erkennen, ob es schon läuft, und nicht mit Ostrevo, der Verweilklick-Leiste, zusammenarbeiten. Entfernen Sie diesen Ordner oder machen Sie ihn zu Ihrem eigenen, den nur Sie öffnen dürfen, und starten Sie Tessaly neu.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Ihr Benutzerkonto darf diese Datei oder ihren Ordner nicht ändern (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Der Datenträger ist voll, oder Ihr Anteil daran ist aufgebraucht.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Der Datenträger oder Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Die Datei oder ihr Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Das System meldet: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Es ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Sie ist größer, als ein Profil sein kann (über 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>er ist ein symbolischer Link, der überallhin führen könnte.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>andere Benutzer dürfen ihn öffnen.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>er ist kein Ordner.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>er konnte nicht angelegt werden: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly bewegt den Zeiger und tippt über %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>den X-Server (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>den virtuellen Zeiger und die virtuelle Tastatur des Compositors (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>eigene virtuelle Eingabegeräte (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>die Fernsteuerung der Arbeitsfläche (Desktop-Portal)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Der Magnet ist unter Wayland aus: Dort sagen Programme, wo ihre Schaltflächen und Menüs liegen, nur innerhalb ihrer eigenen Fenster, nicht auf dem Bildschirm, daher kann Tessaly nicht auf sie springen. In einer X11-Sitzung funktioniert der Magnet.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Tastenkürzel und die Pause beim Tippen funktionieren nicht: Ihr Benutzerkonto darf die Tastaturen dieser Arbeitsfläche nicht lesen. Klicken Sie stattdessen mit den Tastern der Kamera, mit Sprachbefehlen oder mit den Verweilklicks von Ostrevo, die keine Tastatur brauchen. Für Tastenkürzel treten Sie der Gruppe „input“ bei (sudo usermod -aG input $USER, dann ab- und wieder anmelden); dann kann aber jedes Programm, das Sie starten, jede Taste lesen, die Sie tippen, auch Passwörter (mehr dazu unter „Unter Wayland“ in der Hilfe).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Die Arbeitsfläche hat Tessaly nicht erlaubt, Zeiger und Tastatur zu steuern, daher bewegt Tessaly den Zeiger nicht. Um es zu erlauben, starten Sie Tessaly neu und stimmen Sie zu, wenn die Arbeitsfläche fragt; oder lassen Sie Tessaly /dev/uinput verwenden (wie, steht unter „Unter Wayland“ in der Hilfe).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly kann den Zeiger auf dieser Arbeitsfläche nicht bewegen: %s. Tessaly läuft weiter; was jede Arbeitsfläche braucht, steht unter „Unter Wayland“ in der Hilfe.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Die Ergebnisse des Zeigetests konnten nicht in der Datei %s gespeichert werden, daher fehlt dieser Lauf im Verlauf.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Über Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Öffnet die Hilfe, die mit Tessaly kommt</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Ein Tastendruck hält die Maustaste gedrückt, der nächste lässt sie los</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Linker Taster</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Linken Taster einrasten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Rechter Taster</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Rechten Taster einrasten</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>Verweilklick-&amp;Leiste zeigen</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Startet Ostrevo, die Leiste, die dort klickt, wo der Zeiger verweilt</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Doppelklick-&amp;Hilfe</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Der Zeiger hält beim Klicken still, damit zwei Klicks einen Doppelklick ergeben</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>&amp;Spracherkennung für Klicks und Tastenkürzel</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Aus&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Gesprochene Befehle bleiben englisch: Für Deutsch ist kein Sprachmodell installiert.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Ein Tastendruck schaltet es ein, der nächste wieder aus</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Wartezeit nach Mausbenutzung:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Wartezeit nach Mausbenutzung</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Wartezeit nach Mausbenutzung verkürzen</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Wartezeit nach Mausbenutzung verlängern</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Pause beim Tippen:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Pause beim Tippen</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Pause beim Tippen verkürzen</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Pause beim Tippen verlängern</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>&amp;Tastengesteuert</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>Der Zeiger bewegt sich nur, solange die Bewegen-Taste gedrückt ist, sonst ruht er</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>In der &amp;Mitte beginnen</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Beim &amp;Loslassen klicken</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Zeiger-&amp;Magnet verwenden</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>Der Zeiger springt auf die unten angehakten Arten von Elementen</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Schaltflächen</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>M&amp;enüs</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>S&amp;ymbole</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>&amp;Listeneinträge</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Zeit bis zum Sprung:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Zeit bis zum Sprung</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Zeit bis zum Sprung verkürzen</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Zeit bis zum Sprung verlängern</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Haltedauer:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Haltedauer</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Haltedauer verkürzen</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Haltedauer verlängern</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Horizontales Tempo</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Horizontales Tempo verringern</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Horizontales Tempo erhöhen</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Vertikales Tempo</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Vertikales Tempo verringern</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Vertikales Tempo erhöhen</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Horizontal:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>&amp;Vertikal:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Koppeln</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>Das vertikale Tempo folgt dem horizontalen</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Laufruhe</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Glättung verringern</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Glättung erhöhen</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Ruhiger</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionierung</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absolut</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativ</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Bewegung umkehren</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>H&amp;orizontal</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Eine Kopfbewegung nach rechts bewegt den Zeiger nach links</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>V&amp;ertikal</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Eine Kopfbewegung nach oben bewegt den Zeiger nach unten</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Kameradrehung</translation>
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
        <translation>Die Kamera ist um %1 Grad gedreht</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Tastenkürzel eingeben</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Geben Sie einen Namen für das Profil ein.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Die Seite mit den Neuigkeiten konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>&amp;Minimiert starten</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>In den &amp;Infobereich schließen</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>Kleines &amp;Fenster verwenden</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>&amp;Regelmäßig nach Neuigkeiten suchen</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>&amp;Große Bedienelemente</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Macht jedes Bedienelement mindestens 44 Pixel breit und hoch</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Aktuelles Profil: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Aktuelles Profil</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Lädt das in der Liste gewählte Profil</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Speichert die Einstellungen als das in der Liste gewählte Profil</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>L&amp;öschen</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Löscht das in der Liste gewählte Profil</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>S&amp;tandardwerte</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Setzt jede Einstellung des aktuellen Profils auf ihren Standardwert zurück</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Neuig&amp;keiten...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Für diese Kopie von Tessaly ist kein Nachrichtenserver eingerichtet, daher sucht sie nicht nach Neuigkeiten.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>In diesem Lauf gibt es kein Fenster für Neuigkeiten.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>&amp;Zeigetest...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Misst, wie gut Sie zeigen, und schlägt Einstellungen vor</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Tempo...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Öffnet die Einstellungen auf der Seite „Bewegung“</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Klicken...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Öffnet die Einstellungen auf der Seite „Klicken“</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>Alle &amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Öffnet die Einstellungen auf der Seite „Einrichtung“</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Fragt, ob Tessaly beendet werden soll</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Zeigerführung</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativ</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Kopfbewegungen verschieben den Zeiger wie eine Maus</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absolut</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>Der Zeiger geht dorthin, wohin der Kopf zeigt</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>Pr&amp;ofil:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>&amp;Verweilklick</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Startet Ostrevo, die Leiste, die dort klickt, wo der Zeiger verweilt</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Kamerabild:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Kamerabild</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>L-Klick: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Pause: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Zentrieren: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Kamerabild</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>Alle &amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Öffnet die Einstellungen auf der Seite „Einrichtung“</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Verfolgung</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Was die Kamera sieht</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>Kamera-&amp;LEDs an</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Die Infrarotlichter der Kamera, die einen reflektierenden Punkt leuchten lassen</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Verfolgung in Graustufen</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>&amp;Kamera:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>Licht&amp;filter</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Legt fest, wie hell ein Fleck sein muss, um zu zählen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Schwelle senken</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Schwelle anheben</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Objektart:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Bevorzugte Objektgröße (Pixel):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Bevorzugte Objektgröße</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Objektgröße verringern</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Objektgröße erhöhen</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Aufgezeichnete Sitzung</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Aufgezeichnete Sitzungen (*.session);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Verlauf der Zeigetests</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Noch keine Läufe</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n Lauf; zuletzt: %1 Bit/s, %2 % Fehlklicks</numerusform>
            <numerusform>%n Läufe; zuletzt: %1 Bit/s, %2 % Fehlklicks</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Durchsatz (Bit/s, Linie) und Fehlklicks (Balken), je Lauf</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Ziele des Zeigetests</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Tessaly-Zeigetest</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Wie gut zeigen Sie?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Wählen Sie jeden hervorgehobenen Kreis so schnell Sie können, auf jede Art zu klicken: Verweilen mit Ostrevo, ein Tastenkürzel, ein Taster oder ein Sprachbefehl. Der nächste Kreis liegt immer gegenüber im Ring. Es gibt 9 Runden mit je 13 Kreisen, in 3 Größen und 3 Abständen. Esc oder die Pause-Taste beendet einen Lauf jederzeit; davon wird nichts behalten.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Einen Zeigetest starten</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Vorgeschlagenes Tempo und vorgeschlagene Glättung übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Den Zeigetest schließen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Durchsatz %1 Bit/s&lt;/b&gt;, Fehlklicks %2 %, Bewegungszeit %3 s, Wiedereintritte %4 je Ziel.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Größe&lt;/th&gt;&lt;th&gt;Abstand&lt;/th&gt;&lt;th&gt;Bit/s&lt;/th&gt;&lt;th&gt;Fehlklicks&lt;/th&gt;&lt;th&gt;Zeit (s)&lt;/th&gt;&lt;th&gt;Wiedereintritte&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Kein Vorschlag: Das Zittern in Ruhe wird gemessen, während Ihr Kopf 2 Sekunden stillhält, und einen solchen Moment gab es nicht.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Tempo und Glättung passen zu Ihnen: Es gibt nichts zu ändern.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: Tempo %2 und Glättung %3 (jetzt %4 und %5) sollten das Zittern in Ruhe auf %6 px bringen.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Ruhiger</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Tempo %1 und Glättung %2 sind im Profil %3 eingestellt; es wird gespeichert wie die übrigen Änderungen des Profils.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Der Lauf wurde abgebrochen; davon wurde nichts behalten.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Das Zittern in Ruhe beträgt %1 px, und kein Tempo und keine Glättung brächte es unter 1 px: Das Kamerabild selbst zittert. Mehr Licht auf dem Punkt, eine scharf gestellte Kamera oder ein größerer Punkt helfen.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Runde %1 von %2: Wählen Sie den hervorgehobenen Kreis, um zu beginnen. Esc beendet.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Runde %1 von %2, Kreis %3 von %4. Esc beendet.</translation>
    </message>
</context>
</TS>
