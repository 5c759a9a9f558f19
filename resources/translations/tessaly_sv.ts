<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Vänsterklick:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Ändra...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Ändra snabbtangenten för vänsterklick</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Använd snabbtangenten för vänsterklick</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Låst vänsterklick</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Högerklick:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Än&amp;dra...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Ändra snabbtangenten för högerklick</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Använd snabbtangenten för högerklick</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Låst högerklick</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Mittenklick:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Ändr&amp;a...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Ändra snabbtangenten för mittenklick</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Använd snabbtangenten för mittenklick</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Låst mittenklick</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Ändra...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Ändra snabbtangenten för paus</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Använd snabbtangenten för paus</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Låst paus</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Än&amp;dra...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Ändra snabbtangenten för mitten</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Använd snabbtangenten för mitten</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Ändr&amp;a...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rulla</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Ändra snabbtangenten för rullning</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Använd snabbtangenten för rullning</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Låst rullning</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Ä&amp;ndra...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Ändra snabbtangenten för precision</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Använd snabbtangenten för precision</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Låst precision</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operativsystemet har slut
på minne eller resurser.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Den angivna filen hittades inte.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Den angivna sökvägen hittades inte.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operativsystemet nekade
åtkomst till den angivna filen.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Det fanns inte tillräckligt med minne för att slutföra åtgärden.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>EXE-filen är ogiltig
(inte en Win32-EXE eller fel i EXE-avbildningen).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Ett delningsfel inträffade. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Filnamnskopplingen är
ofullständig eller ogiltig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE-transaktionen kunde inte
slutföras eftersom begäran tog för lång tid.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE-transaktionen misslyckades.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Det finns inget program kopplat
till det angivna filnamnstillägget.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Det angivna DLL-biblioteket hittades inte.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ett okänt fel (%1) inträffade.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Det gick inte att öppna länken:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE-transaktionen kunde inte
slutföras eftersom andra DDE-transaktioner
behandlades.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Rörelse</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Klicka</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Beteende</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravitation</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Spårning</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Meny i aktivitetsfältet</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Återställ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>&amp;Pektest...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Valfri webbkamera (den första som hittas)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Demokamera (ett simulerat huvud)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Inspelad session...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Ansikte (ingen markör)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Videofil...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Ansikte i en videofil...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>vänsterklick</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>högerklick</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>mittenklick</translation>
    </message>
    <message>
        <source>center</source>
        <translation>mitten</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>rulla</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>precision</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>precision</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Okänd snabbtangent</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Svenska</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Vilodarr %1 rms · fördröjning %2 (median), %3 (99 %) · %4 bilder/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;Om Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Tessaly-inställningar</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Spårar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Inga data</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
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
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Bygge</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Du har ändrat profilen %s.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Det gick inte att skapa filen %s för profilens inställningar.
Ange ett profilnamn med bokstäver och siffror.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Återställa profilen %s till standardvärden?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Ingen kamera kunde startas, så pekaren flyttas inte förrän en startar. Vilken webbkamera som helst fungerar: anslut en så startar Tessaly den direkt, eller välj en kamera (eller demokameran, för att prova Tessaly) i listan &quot;Kamera&quot; på sidan Spårning i Kontrollpanelen.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Om du släcker de infraröda lysdioderna kan Tessaly sluta spåra om du använder reflekterande punkter.

Vill du verkligen släcka lysdioderna?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Din Tessaly-kameramodell fungerar inte med den här versionen av programmet.  Anslut en kamera som fungerar.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly och Veltrane kan inte användas samtidigt.  Stäng Veltrane innan du startar Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Taligenkänningen kunde inte startas.  Röstkommandon har stängts av.

Röstkommandon behöver talmotorn pocketsphinx som följer med Tessaly, med dess engelska modell (paketet pocketsphinx-en-us), och en mikrofon som fungerar: kontrollera att en är ansluten och inte avstängd i ljudinställningarna, och markera sedan &quot;Använd taligenkänning för klick och snabbtangenter&quot; igen på sidan Klicka.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Det finns nyheter.  Vill du läsa dem nu?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Om du stänger av sökning efter nyheter får du inga meddelanden om viktig produktinformation eller andra erbjudanden.

Vill du verkligen stänga av sökning efter nyheter?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>Det nya språket används när programmet startas om.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Tryck på önskad snabbtangent för</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Det gick inte att fånga tangentbordet.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>Tangenten %s används redan för %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Det gick inte att öppna profilfilen %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Ta bort profilen %s. Är du säker?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Profilfilen %s kan inte tas bort.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Det gick inte att läsa profilen %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>Använd inte kombinationstangenter med snabbtangenter för klick.  De kan hindra till exempel skift-klick och ctrl-klick från att fungera som vanligt. 

Vill du ändå använda den här tangentkombinationen?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Fel i registernyckel</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Kameran &quot;%s&quot; kunde inte startas. Tessaly startar den så snart den ansluts, eller välj en annan kamera i listan &quot;Kamera&quot; på sidan Spårning i Kontrollpanelen.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Det gick inte att spara profilens inställningar i filen %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Det gick inte att skapa mappen %s för dina profiler. Profiler kan inte sparas förrän den kan skapas.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Det gick inte att spara filen %s, som talar om för Tessaly vilken profil som ska användas nästa gång.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Skrivbordet har inget meddelandefält (systemfält) att dölja Tessaly i, så fönstret förblir öppet. Esc avslutar Tessaly; för att stängningsrutan också ska avsluta, avmarkera &quot;Stäng till systemfältet&quot; på sidan Start i Kontrollpanelen.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Det gick inte att läsa filen %s, som talar om för Tessaly vilken profil som ska användas, så den första profilen i listan används.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Det gick inte att kopiera filen %s, som följde med Tessaly, till din egen profilmapp, så den finns inte i din profillista.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Talmotorn lästes inte in, eftersom %s tillhör en annan användare, som kan få dess kod att köras som du. Röstkommandon har stängts av.

Tessaly läser bara in en talmotor från filer och mappar som är dina eller systemets och som ingen annan användare får ändra.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Talmotorn lästes inte in, eftersom andra användare får ändra %s och så få dess kod att köras som du. Röstkommandon har stängts av.

Tessaly läser bara in en talmotor från filer och mappar som är dina eller systemets och som ingen annan användare får ändra.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly använder inte mappen %s, eftersom %s Därför kan Tessaly inte se om det redan körs, och det kan inte samarbeta med Ostrevo, verktygsfältet för vilklick. Ta bort mappen, eller gör den till en egen mapp som bara du får öppna, och starta Tessaly igen.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Ditt användarkonto får inte ändra filen eller dess mapp (åtkomst nekad).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Disken är full, eller så är din del av den slut.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Disken eller mappen är skrivskyddad.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Filen eller dess mapp finns inte.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Systemet svarade: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Det är ingen vanlig fil utan en mapp, ett rör eller en enhet.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Den är större än en profil kan vara (över 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>den är en symbolisk länk, som kan leda vart som helst.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>den tillhör en annan användare.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>andra användare får öppna den.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>den är ingen mapp.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>den kunde inte skapas: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly flyttar pekaren och skriver via %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>X-servern (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>kompositorns virtuella pekare och tangentbord (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>egna virtuella inmatningsenheter (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>skrivbordets fjärrstyrning (skrivbordsportal)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Gravitation är av under Wayland: där talar program om var deras knappar och menyer finns bara inom sina egna fönster, inte på skärmen, så Tessaly kan inte fästa på dem. Gravitation fungerar i en X11-session.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Snabbtangenter och skrivpausen fungerar inte: ditt användarkonto får inte läsa tangentborden på det här skrivbordet. Klicka i stället med kamerans kontakter, röstkommandon eller Ostrevos vilklick, som inte behöver något tangentbord. För att använda snabbtangenter, gå med i gruppen &quot;input&quot; (sudo usermod -aG input $USER, logga sedan ut och in igen); varje program du kör kan då läsa varje tangent du trycker, även lösenord (&quot;Under Wayland&quot; i hjälpen berättar mer).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Skrivbordet tillät inte Tessaly att styra pekaren och tangentbordet, så Tessaly flyttar inte pekaren. För att tillåta det, starta Tessaly igen och godkänn när skrivbordet frågar; eller låt Tessaly använda /dev/uinput (&quot;Under Wayland&quot; i hjälpen berättar hur).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly kan inte flytta pekaren på det här skrivbordet: %s. Tessaly fortsätter att köras; &quot;Under Wayland&quot; i hjälpen berättar vad varje skrivbord behöver.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Det gick inte att spara pektestets resultat i filen %s, så den här körningen finns inte i historiken.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Om Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Öppnar hjälpen som följer med Tessaly</translation>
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
        <translation>Klicka</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Ett tryck på tangenten håller ned knappen, nästa tryck släpper den</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Hjälpmedelskontakt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Vänster kontakt</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Låst vänster kontakt</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Höger kontakt</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Låst höger kontakt</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>&amp;Visa verktygsfältet för vilklick</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Startar Ostrevo, verktygsfältet som klickar där pekaren vilar</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>&amp;Hjälp med dubbelklick</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Pekaren hålls still medan du klickar, så att två klick blir ett dubbelklick</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>Använd &amp;taligenkänning för klick och snabbtangenter</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Av&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Röstkommandon är kvar på engelska: ingen talmodell för det här språket är installerad.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Beteende</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Snabbtangenter</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Ett tryck på tangenten slår på, nästa tryck slår av</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Fördröjning vid musanvändning:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Fördröjning vid musanvändning</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Minska fördröjningen vid musanvändning</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Öka fördröjningen vid musanvändning</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Paus vid skrivning:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Paus vid skrivning</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Minska pausen vid skrivning</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Öka pausen vid skrivning</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>&amp;Tangentstyrd</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>Pekaren rör sig bara medan Flytta-tangenten hålls ned, annars står den still</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>&amp;Börja i mitten</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Klicka när du &amp;släpper</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Gravitation</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Använd &amp;gravitation för pekaren</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>Pekaren fastnar på de sorters element som är markerade nedan</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Knappar</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menyer</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Ikoner</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>&amp;Listposter</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Tid till fästning:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Tid till fästning</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Minska tiden till fästning</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Öka tiden till fästning</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Tid att sitta fast:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Tid att sitta fast</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Minska tiden att sitta fast</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Öka tiden att sitta fast</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Rörelse</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Vågrät hastighet</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Minska vågrät hastighet</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Öka vågrät hastighet</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Lodrät hastighet</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Minska lodrät hastighet</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Öka lodrät hastighet</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>&amp;Vågrät:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>&amp;Lodrät:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Långsammare</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Snabbare</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Koppla</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>Den lodräta hastigheten följer den vågräta</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Rörelse</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Utjämning</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Minska utjämningen</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Öka utjämningen</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Snabb</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Jämnare</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionering</translation>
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
        <translation>Omvänd rörelse</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>V&amp;ågrät</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Huvudet åt höger flyttar pekaren åt vänster</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>L&amp;odrät</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Huvudet uppåt flyttar pekaren nedåt</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Kamerans vridning</translation>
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
        <translation>Kameran är vriden %1 grader</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Ange snabbtangent</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Ny profil</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Ange ett namn för profilen.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilnamn</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Nyhetssidan kunde inte läsas in.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>Starta &amp;vid inloggning</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Starta &amp;minimerad</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Stäng till &amp;systemfältet</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>Använd mini&amp;panel</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>Sök efter &amp;nyheter</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>Stor&amp;a mål</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Gör varje kontroll minst 44 bildpunkter bred och hög</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>Spr&amp;åk:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Aktuell profil: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Aktuell profil</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>N&amp;y...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Läs in</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Läser in profilen som är vald i listan</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Spa&amp;ra</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Sparar inställningarna som profilen som är vald i listan</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Tar bort profilen som är vald i listan</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Återställer alla inställningar i den aktuella profilen till standard</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Nyh&amp;eter...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Ingen nyhetsserver är inställd för den här kopian av Tessaly, så den söker inte efter nyheter.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>Det finns inget nyhetsfönster i den här körningen.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>Pe&amp;ktest...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Mäter hur väl du pekar och föreslår inställningar</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Hastighet...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Öppnar inställningarna på sidan Rörelse</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Klicka...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Öppnar inställningarna på sidan Klicka</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>Kontroll&amp;panel...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Öppnar inställningarna på sidan Start</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Frågar om Tessaly ska avslutas</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Pekarens positionering</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativ</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Huvudets rörelse flyttar pekaren, som en mus gör</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>Abso&amp;lut</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>Pekaren går dit huvudet pekar</translation>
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
        <translation>&amp;Vilklick</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Startar Ostrevo, verktygsfältet som klickar där pekaren vilar</translation>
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
        <translation>V-klick: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Paus: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Mitten: %1</translation>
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
        <translation>Kontroll&amp;panel...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Öppnar inställningarna på sidan Start</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Spårning</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Det kameran ser</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>Kamerans &amp;lysdioder på</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Kamerans infraröda ljus, som får en reflekterande punkt att lysa</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Spårning i gråskala</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>Ka&amp;mera:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>Ljus&amp;filter</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Anger hur ljus en fläck måste vara för att räknas</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tröskel</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Minska tröskeln</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Öka tröskeln</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Objekttyp:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>Ö&amp;nskad objektstorlek (bildpunkter):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Önskad objektstorlek</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Minska objektstorleken</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Öka objektstorleken</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Inspelad session</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Inspelade sessioner (*.session);;Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Historik över pektestkörningar</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Inga körningar än</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n körning; den senaste: %1 bitar/s, %2 % missar</numerusform>
            <numerusform>%n körningar; den senaste: %1 bitar/s, %2 % missar</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Genomströmning (bitar/s, linje) och missar (staplar), en per körning</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Pektestets mål</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Tessaly pektest</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Hur väl pekar du?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Välj varje markerad cirkel så fort du kan, på vilket sätt du vill klicka: ett vilklick i Ostrevo, en snabbtangent, en kontakt eller ett röstkommando. Nästa cirkel ligger alltid tvärs över ringen. Det är 9 omgångar med 13 cirklar, i 3 storlekar på 3 avstånd. Esc eller paustangenten stoppar en körning när som helst; inget av den sparas.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starta</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Starta en pektestkörning</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Verkställ</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Verkställ föreslagen hastighet och utjämning</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Stäng pektestet</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Genomströmning %1 bitar/s&lt;/b&gt;, missar %2 %, rörelsetid %3 s,&lt;br&gt;återinträden %4 per mål.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Storlek&lt;/th&gt;&lt;th&gt;Avstånd&lt;/th&gt;&lt;th&gt;bitar/s&lt;/th&gt;&lt;th&gt;Missar&lt;/th&gt;&lt;th&gt;Tid (s)&lt;/th&gt;&lt;th&gt;Återinträden&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Inget förslag: vilodarr mäts medan ditt huvud är stilla i 2 sekunder, och det fanns inget sådant ögonblick.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Din hastighet och utjämning passar dig: inget att ändra.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: hastighet %2 och utjämning %3 (nu %4 och %5) bör ge vilodarr på %6 px.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Stadigare</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Snabbare</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Hastighet %1 och utjämning %2 är inställda i profilen %3; de sparas som profilens andra ändringar.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Körningen avbröts; inget av den sparades.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Vilodarret är %1 px, och ingen hastighet eller utjämning skulle få det under 1 px: kamerans bild darrar. Mer ljus på punkten, en skarp kamera eller en större punkt hjälper.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Omgång %1 av %2: välj den markerade cirkeln för att börja. Esc stoppar.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Omgång %1 av %2, cirkel %3 av %4. Esc stoppar.</translation>
    </message>
</context>
</TS>
