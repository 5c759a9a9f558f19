<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Linksklik:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Wijzigen...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Sneltoets voor linksklik wijzigen</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Sneltoets voor linksklik inschakelen</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Blijvende linksklik</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Rechtsklik:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>W&amp;ijzigen...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Sneltoets voor rechtsklik wijzigen</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Sneltoets voor rechtsklik inschakelen</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Blijvende rechtsklik</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Middenklik:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Wi&amp;jzigen...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Sneltoets voor middenklik wijzigen</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Sneltoets voor middenklik inschakelen</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Blijvende middenklik</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Wijzigen...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Sneltoets voor pauze wijzigen</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Sneltoets voor pauze inschakelen</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Blijvende pauze</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>W&amp;ijzigen...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Sneltoets voor centreren wijzigen</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Sneltoets voor centreren inschakelen</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Wi&amp;jzigen...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Sneltoets voor scrollen wijzigen</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Sneltoets voor scrollen inschakelen</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Blijvend scrollen</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Wijzi&amp;gen...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisie</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Sneltoets voor precisie wijzigen</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Sneltoets voor precisie inschakelen</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Blijvende precisie</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Het besturingssysteem heeft geen
geheugen of bronnen meer.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Het opgegeven bestand is niet gevonden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Het opgegeven pad is niet gevonden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Het besturingssysteem weigerde
toegang tot het opgegeven bestand.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Er was niet genoeg geheugen om de bewerking te voltooien.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Het .EXE-bestand is ongeldig
(geen Win32-.EXE of fout in .EXE-image).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Er is een fout bij het delen opgetreden. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>De bestandskoppeling is
onvolledig of ongeldig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>De DDE-transactie kon niet
worden voltooid omdat het verzoek verliep.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>De DDE-transactie is mislukt.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Er is geen programma gekoppeld
aan deze bestandsextensie.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>De opgegeven DLL is niet gevonden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Onbekende fout (%1) opgetreden.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Kan de koppeling niet openen:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>De DDE-transactie kon niet
worden voltooid omdat andere DDE-transacties
bezig waren.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Klikken</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Gedrag</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Zwaartekracht</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Volgen</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Systeemvakmenu</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>Aan&amp;wijstest...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Elke webcam (de eerste die gevonden wordt)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Democamera (een nagebootst hoofd)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Opgenomen sessie...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Gezicht (zonder markering)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Videobestand...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Gezicht in een videobestand...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>linksklik</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>rechtsklik</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>middenklik</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centreren</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>scrollen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauze</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>precisie</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Onbekende sneltoets</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Rusttrilling %1 rms · vertraging %2 (mediaan), %3 (99 %) · %4 beelden/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;Over Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Tessaly-instellingen</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Build</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Build</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>U hebt het profiel %s gewijzigd.
Wilt u deze wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Kan het bestand %s voor de profielinstellingen niet maken.
Voer een profielnaam in met alleen letters en cijfers.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Profiel %s terugzetten naar de standaardwaarden?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Er kon geen camera worden gestart, dus de aanwijzer beweegt niet tot er een werkt. Elke webcam is goed: sluit er een aan en Tessaly start hem meteen, of kies een camera (of de democamera, om Tessaly uit te proberen) in de lijst &quot;Camera&quot; op de pagina Volgen van het Configuratiescherm.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Als u de infrarood-LED&apos;s uitzet, kan Tessaly stoppen met volgen als u reflecterende stippen gebruikt.

Weet u zeker dat u de LED&apos;s wilt uitzetten?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Uw Tessaly-cameramodel werkt niet met deze versie van de software. Sluit een geschikte camera aan.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly en Veltrane kunnen niet tegelijk worden gebruikt. Sluit Veltrane voordat u Tessaly start.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>De spraakherkenning kon niet worden gestart. Spraakopdrachten zijn uitgeschakeld.

Spraakopdrachten hebben de spraakengine pocketsphinx nodig die bij Tessaly hoort, met het Engelse model (het pakket pocketsphinx-en-us), en een werkende microfoon: controleer of er een is aangesloten en niet gedempt is in de geluidsinstellingen, en vink daarna &quot;Spraakherkenning gebruiken voor klikken en sneltoetsen&quot; opnieuw aan op de pagina Klikken.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Er is nieuws. Nu bekijken?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Als u het regelmatig controleren op nieuws uitzet, krijgt u geen meldingen meer over belangrijke productinformatie of andere aanbiedingen.

Weet u zeker dat u het regelmatig controleren op nieuws wilt uitzetten?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>De nieuwe taal werkt nadat het programma opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Druk op de gewenste sneltoets voor</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Kan het toetsenbord niet volgen.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>De toets %s is al toegewezen aan %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Kan het profielbestand %s niet openen.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Profiel %s verwijderen. Weet u het zeker?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Het profielbestand %s kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Kan het profiel %s niet lezen. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>Gebruik liever geen aanpassingstoetsen bij sneltoetsen voor klikken. Ze kunnen verhinderen dat bijvoorbeeld Shift+klik en Ctrl+klik normaal werken. 

Wilt u deze toetscombinatie toch gebruiken?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Fout in registersleutel</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>De camera &quot;%s&quot; kon niet worden gestart. Tessaly start hem zodra hij is aangesloten, of kies een andere camera in de lijst &quot;Camera&quot; op de pagina Volgen van het Configuratiescherm.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Kan de profielinstellingen niet opslaan in het bestand %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Kan de map %s voor uw profielen niet maken. Profielen kunnen pas worden opgeslagen als die map er is.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Kan het bestand %s niet opslaan, dat Tessaly vertelt met welk profiel het de volgende keer start.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Dit bureaublad heeft geen systeemvak om Tessaly in te verbergen, dus het venster blijft open. Esc sluit Tessaly af; wilt u dat ook de sluitknop afsluit, vink dan &quot;Sluiten naar systeemvak&quot; uit op de pagina Instellingen van het Configuratiescherm.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Kan het bestand %s niet lezen, dat Tessaly vertelt met welk profiel het start, dus het start met het eerste profiel van de lijst.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Kan het bestand %s, dat bij Tessaly hoort, niet kopiëren naar uw eigen profielmap, dus het staat niet in uw profiellijst.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>De spraakengine is niet geladen, omdat %s van een andere gebruiker is, die zijn code als u zou kunnen laten draaien. Spraakopdrachten zijn uitgeschakeld.

Tessaly laadt een spraakengine alleen uit bestanden en mappen die van u of van het systeem zijn en die geen andere gebruiker mag wijzigen.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>De spraakengine is niet geladen, omdat andere gebruikers %s mogen wijzigen en zo zijn code als u kunnen laten draaien. Spraakopdrachten zijn uitgeschakeld.

Tessaly laadt een spraakengine alleen uit bestanden en mappen die van u of van het systeem zijn en die geen andere gebruiker mag wijzigen.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly gebruikt de map %s niet, omdat %s Daardoor weet het niet of het al draait, en kan het niet samenwerken met Ostrevo, de werkbalk voor zweefklikken. Verwijder die map, of maak er een eigen map van die alleen u mag openen, en start Tessaly opnieuw.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Uw gebruikersaccount mag dit bestand of de map ervan niet wijzigen (toegang geweigerd).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>De schijf is vol, of uw deel ervan is op.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>De schijf of map is alleen-lezen.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Het bestand of de map ervan bestaat niet.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Het systeem meldde: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Het is geen gewoon bestand maar een map, een pipe of een apparaat.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Het is groter dan een profiel kan zijn (meer dan 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>het is een symbolische koppeling, die overal heen kan leiden.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>het is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>andere gebruikers mogen het openen.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>het is geen map.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>het kon niet worden gemaakt: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly beweegt de aanwijzer en typt via %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>de X-server (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>de virtuele aanwijzer en het toetsenbord van de compositor (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>eigen virtuele invoerapparaten (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>de bediening op afstand van het bureaublad (desktop portal)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Zwaartekracht staat uit onder Wayland: daar vertellen programma&apos;s alleen binnen hun eigen vensters waar hun knoppen en menu&apos;s zijn, niet op het scherm, dus Tessaly kan er niet naartoe springen. Zwaartekracht werkt in een X11-sessie.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Sneltoetsen en de typpauze werken niet: uw gebruikersaccount mag de toetsenborden op dit bureaublad niet lezen. Klik in plaats daarvan met de schakelaars van de camera, spraakopdrachten of de zweefklikken van Ostrevo; die hebben geen toetsenbord nodig. Voor sneltoetsen wordt u lid van de groep &quot;input&quot; (sudo usermod -aG input $USER, daarna af- en weer aanmelden); elk programma dat u start kan dan elke toets lezen die u typt, ook wachtwoorden (&quot;On Wayland&quot; in de help vertelt meer).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Het bureaublad stond Tessaly niet toe de aanwijzer en het toetsenbord te bedienen, dus Tessaly beweegt de aanwijzer niet. Start Tessaly opnieuw en stem in als het bureaublad het vraagt; of laat Tessaly /dev/uinput gebruiken (&quot;On Wayland&quot; in de help vertelt hoe).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly kan de aanwijzer op dit bureaublad niet bewegen: %s. Tessaly blijft draaien; &quot;On Wayland&quot; in de help vertelt wat elk bureaublad nodig heeft.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Kan de uitslag van de aanwijstest niet opslaan in het bestand %s, dus deze ronde staat niet in de geschiedenis.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Over Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Opent de help die bij Tessaly hoort</translation>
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
        <translation>Klikken</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Blijvend</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Eén druk op de toets houdt de knop ingedrukt, de volgende laat hem los</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Schakelaar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Linkerschakelaar</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Blijvende linkerschakelaar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Rechterschakelaar</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Blijvende rechterschakelaar</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>Werkbalk voor &amp;zweefklikken tonen</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Start Ostrevo, de werkbalk die klikt waar de aanwijzer stil blijft</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Hulp bij &amp;dubbelklikken</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>De aanwijzer staat stil terwijl u klikt, zodat twee klikken een dubbelklik worden</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>Spraakherkenning &amp;gebruiken voor klikken en sneltoetsen</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Uit&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Spraakopdrachten blijven Engels: er is geen spraakmodel voor deze taal geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Gedrag</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Blijvend</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Eén druk op de toets zet het aan, de volgende zet het uit</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Vertraging muisvoorrang:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Vertraging muisvoorrang</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Vertraging muisvoorrang verkleinen</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Vertraging muisvoorrang vergroten</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Vertraging pauze bij typen:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Vertraging pauze bij typen</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Vertraging pauze bij typen verkleinen</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Vertraging pauze bij typen vergroten</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Met &amp;toets</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>De aanwijzer beweegt alleen zolang de toets Bewegen is ingedrukt, en staat anders stil</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>In het &amp;midden beginnen</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Klikken bij &amp;loslaten</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Zwaartekracht</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>&amp;Zwaartekracht gebruiken</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>De aanwijzer springt naar de soorten elementen die hieronder zijn aangevinkt</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Knoppen</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menu&apos;s</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Pictogrammen</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>&amp;Lijstitems</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Tijd tot springen:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Tijd tot springen</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Tijd tot springen verkorten</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Tijd tot springen verlengen</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Vasthoudtijd:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Vasthoudtijd</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Vasthoudtijd verkorten</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Vasthoudtijd verlengen</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Horizontale snelheid</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Horizontale snelheid verlagen</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Horizontale snelheid verhogen</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Verticale snelheid</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Verticale snelheid verlagen</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Verticale snelheid verhogen</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>&amp;Horizontaal:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>&amp;Verticaal:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Koppelen</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>De verticale snelheid volgt de horizontale snelheid</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Afvlakking</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Afvlakking verminderen</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Afvlakking vermeerderen</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Vloeiender</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Plaatsing</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absoluut</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relatief</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Beweging omkeren</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>H&amp;orizontaal</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Hoofd naar rechts bewegen beweegt de aanwijzer naar links</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>V&amp;erticaal</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Hoofd omhoog bewegen beweegt de aanwijzer omlaag</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Camerarotatie</translation>
    </message>
    <message>
        <source>&amp;0</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;0</translation>
    </message>
    <message>
        <source>&amp;90</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;90</translation>
    </message>
    <message>
        <source>&amp;180</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;180</translation>
    </message>
    <message>
        <source>&amp;270</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;270</translation>
    </message>
    <message>
        <source>The camera is turned by %1 degrees</source>
        <translation>De camera is %1 graden gedraaid</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Sneltoets invoeren</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Voer een naam voor het profiel in.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profielnaam</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>De nieuwspagina kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>Starten bij &amp;opstarten</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>&amp;Geminimaliseerd starten</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Sluiten naar &amp;systeemvak</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>&amp;Minipaneel gebruiken</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>&amp;Regelmatig op nieuws controleren</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>Grote doel&amp;en</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Maakt elk bedieningselement minstens 44 pixels breed en hoog</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Huidig profiel: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Huidig profiel</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nieuw...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Laadt het profiel dat in de lijst is gekozen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>O&amp;pslaan</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Slaat de instellingen op als het profiel dat in de lijst is gekozen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verw&amp;ijderen</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Verwijdert het profiel dat in de lijst is gekozen</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Stan&amp;daard</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Zet elke instelling van het huidige profiel terug naar de standaard</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O&amp;ver...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Nieu&amp;ws...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Voor deze kopie van Tessaly is geen nieuwsserver ingesteld, dus het controleert niet op nieuws.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>Er is geen nieuwsvenster in deze sessie.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>A&amp;anwijstest...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Meet hoe goed u aanwijst en stelt instellingen voor</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Snelheid...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Opent de instellingen op de pagina Beweging</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Klikken...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Opent de instellingen op de pagina Klikken</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Configuratiescherm...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Opent de instellingen op de pagina Instellingen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Vraagt of Tessaly moet afsluiten</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Aanwijzerplaatsing</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relatief</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Hoofdbeweging beweegt de aanwijzer, zoals een muis doet</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>Absol&amp;uut</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>De aanwijzer gaat waar het hoofd naartoe wijst</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>&amp;Profiel:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>&amp;Zweefklikken</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Start Ostrevo, de werkbalk die klikt waar de aanwijzer stil blijft</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Camerabeeld:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Camerabeeld</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Linksklik: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pauze: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Centreren: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Camerabeeld</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Configuratiescherm...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Opent de instellingen op de pagina Instellingen</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Wat de camera ziet</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>Camera-&amp;LED&apos;s aan</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>De infraroodlampjes van de camera, die een reflecterende stip laten oplichten</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Volgmodus in grijstinten</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Ca&amp;mera:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Camera</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>Licht&amp;filter</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Bepaalt hoe helder een plek moet zijn om mee te tellen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Drempel verlagen</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Drempel verhogen</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Soort object:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Stip</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Gewenste objectgrootte (pixels):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Gewenste objectgrootte</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Object kleiner</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Object groter</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Opgenomen sessie</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Opgenomen sessies (*.session);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Geschiedenis van de aanwijstests</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Nog geen rondes</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n ronde; de laatste: %1 bits/s, %2 % missers</numerusform>
            <numerusform>%n rondes; de laatste: %1 bits/s, %2 % missers</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Doorvoer (bits/s, lijn) en missers (staven), één per ronde</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Doelen van de aanwijstest</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Tessaly-aanwijstest</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Hoe goed wijst u aan?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Kies elke opgelichte cirkel zo snel als u kunt, op elke manier waarop u klikt: een zweefklik van Ostrevo, een sneltoets, een schakelaar of een spraakopdracht. De volgende cirkel ligt altijd aan de overkant van de ring. Er zijn 9 rondes van 13 cirkels, in 3 maten op 3 afstanden. Esc of de pauzetoets stopt een ronde op elk moment; er wordt niets van bewaard.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Een ronde van de aanwijstest starten</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>De voorgestelde snelheid en afvlakking toepassen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>De aanwijstest sluiten</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Doorvoer %1 bits/s&lt;/b&gt;, missers %2 %, bewegingstijd %3 s, opnieuw binnen %4 per doel.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Maat&lt;/th&gt;&lt;th&gt;Afstand&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Missers&lt;/th&gt;&lt;th&gt;Tijd (s)&lt;/th&gt;&lt;th&gt;Opnieuw binnen&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Geen voorstel: de rusttrilling wordt gemeten als uw hoofd 2 seconden stil is, en zo&apos;n moment was er niet.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Uw snelheid en afvlakking passen bij u: er hoeft niets te veranderen.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: snelheid %2 en afvlakking %3 (nu %4 en %5) zouden de rusttrilling naar %6 px moeten brengen.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Rustiger</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Snelheid %1 en afvlakking %2 staan in het profiel %3; het wordt opgeslagen met de andere wijzigingen van het profiel.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;De ronde is afgebroken; er is niets van bewaard.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>De rusttrilling is %1 px, en geen snelheid of afvlakking brengt die onder 1 px: het camerabeeld trilt. Meer licht op de stip, een scherpgestelde camera of een grotere stip helpt.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Ronde %1 van %2: kies de opgelichte cirkel om te beginnen. Esc stopt.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Ronde %1 van %2, cirkel %3 van %4. Esc stopt.</translation>
    </message>
</context>
</TS>
