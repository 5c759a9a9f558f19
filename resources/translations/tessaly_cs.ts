<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Levé kliknutí:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Změnit...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Změnit klávesovou zkratku levého kliknutí</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Zapnout klávesovou zkratku levého kliknutí</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Přidržené levé kliknutí</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Pravé kliknutí:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Z&amp;měnit...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Změnit klávesovou zkratku pravého kliknutí</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Zapnout klávesovou zkratku pravého kliknutí</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Přidržené pravé kliknutí</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Prostřední kliknutí:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Změ&amp;nit...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Změnit klávesovou zkratku prostředního kliknutí</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Zapnout klávesovou zkratku prostředního kliknutí</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Přidržené prostřední kliknutí</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Změnit...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Změnit klávesovou zkratku pauzy</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Zapnout klávesovou zkratku pauzy</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Přidržená pauza</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Z&amp;měnit...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Změnit klávesovou zkratku vystředění</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Zapnout klávesovou zkratku vystředění</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Změ&amp;nit...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Posouvání</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Změnit klávesovou zkratku posouvání</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Zapnout klávesovou zkratku posouvání</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Přidržené posouvání</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Změn&amp;it...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Změnit klávesovou zkratku přesnosti</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Zapnout klávesovou zkratku přesnosti</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Přidržená přesnost</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Systému chybí
paměť nebo prostředky.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Zadaný soubor nebyl nalezen.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Zadaná cesta nebyla nalezena.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Systém odepřel
přístup k zadanému souboru.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Na dokončení operace není dost paměti.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Soubor .EXE je neplatný
(není Win32 .EXE nebo chyba v obrazu .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Došlo k porušení sdílení souboru.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Přiřazení typu souboru
je neúplné nebo neplatné.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Operace DDE nebyla dokončena:
vypršel čas.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Operace DDE selhala.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>K této příponě souboru
není přiřazen žádný program.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Zadaná knihovna DLL nebyla nalezena.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Neznámá chyba (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Odkaz nelze otevřít:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Operace DDE nebyla dokončena:
probíhaly jiné
operace DDE.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Klikání</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Chování</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Přitahování</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Sledování</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Nabídka v liště</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O p&amp;rogramu</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>&amp;Test ukazování...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Libovolná webkamera (první nalezená)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Ukázková kamera (simulovaná hlava)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Nahraná relace...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Obličej (bez značky)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Videosoubor...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Obličej ve videosouboru...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>levé kliknutí</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>pravé kliknutí</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>prostřední kliknutí</translation>
    </message>
    <message>
        <source>center</source>
        <translation>na střed</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>posouvání</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>přesnost</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Neznámá klávesová zkratka</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Čeština</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Chvění v klidu %1 (RMS) · zpoždění %2 (medián), %3 (99 %) · %4 snímků/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;O programu Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Nastavení Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Sestavení</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Opravdu chcete skončit?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Profil %s byl změněn.
Chcete změny uložit?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Soubor %s pro nastavení profilu nelze vytvořit.
Zadejte název profilu z písmen a číslic.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Vrátit profil %s na výchozí hodnoty?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Žádná kamera nefunguje, a tak ukazatel stojí. Stačí libovolná webkamera: připojte ji a Tessaly ji hned zapne. Nebo vyberte kameru (či ukázkovou kameru, abyste Tessaly vyzkoušeli) v seznamu „Kamera“ na stránce „Sledování“ v ovládacím panelu.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Když vypnete infračervené přisvícení, Tessaly může přestat sledovat reflexní tečku.

Opravdu chcete přisvícení vypnout?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Tento model kamery Tessaly nepatří k této verzi programu. Připojte vhodnou kameru.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly a Veltrane nelze používat současně. Před spuštěním Tessaly zavřete Veltrane.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Rozpoznávání řeči nelze spustit. Hlasové příkazy byly vypnuty.

Hlasové příkazy potřebují řečový modul pocketsphinx dodávaný s Tessaly, s anglickým modelem (balíček pocketsphinx-en-us), a funkční mikrofon: zkontrolujte, že je mikrofon připojený a není ztlumený v nastavení zvuku, a pak znovu zaškrtněte „Rozpoznávání řeči pro klikání a klávesy“ na stránce „Klikání“.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Jsou k dispozici novinky. Zobrazit je teď?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Když vypnete pravidelnou kontrolu novinek, nebudete dostávat zprávy o důležitých aktualizacích ani o nabídkách.

Opravdu chcete kontrolu novinek vypnout?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>Nový jazyk se projeví po novém spuštění programu.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Stiskněte požadovanou klávesovou zkratku pro příkaz</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Klávesnici nelze zachytit.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>Klávesa %s je už obsazená: %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Soubor profilu %s nelze otevřít.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Smazat profil %s? Jste si jisti?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Soubor profilu %s nelze odstranit.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Profil %s nelze přečíst. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>S klávesami pro kliknutí raději nepoužívejte modifikační klávesy. Mohou narušit běžné akce, jako je kliknutí se Shiftem nebo Ctrl.

Chcete tuto kombinaci kláves přesto použít?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Chyba klíče registru</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Kameru „%s“ nelze spustit. Tessaly ji spustí, jakmile bude připojena. Nebo vyberte jinou kameru v seznamu „Kamera“ na stránce „Sledování“ v ovládacím panelu.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Nastavení profilu nelze uložit do souboru %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Složku %s pro vaše profily nelze vytvořit. Profily nelze uložit, dokud složka neexistuje.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Soubor %s, ve kterém si Tessaly pamatuje profil pro příští spuštění, nelze uložit.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Tato pracovní plocha nemá oznamovací oblast (lištu), do které by se Tessaly schovala, a tak okno zůstává otevřené. Esc ukončí Tessaly; aby program ukončovalo i zavírací tlačítko, zrušte zaškrtnutí „Zavírat do lišty“ na stránce „Obecné“ v ovládacím panelu.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Soubor %s, ve kterém je zapsán počáteční profil, nelze přečíst, a tak Tessaly začíná prvním profilem v seznamu.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Soubor %s dodaný s Tessaly nelze zkopírovat do vaší složky profilů, a tak v seznamu profilů chybí.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Řečový modul nebyl načten, protože %s patří jinému uživateli, který by mohl spustit svůj kód vaším jménem. Hlasové příkazy byly vypnuty.

Tessaly načítá řečový modul jen ze souborů a složek, které patří vám nebo systému a které nikdo jiný nemůže změnit.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Řečový modul nebyl načten, protože jiní uživatelé mohou změnit %s a tak spustit svůj kód vaším jménem. Hlasové příkazy byly vypnuty.

Tessaly načítá řečový modul jen ze souborů a složek, které patří vám nebo systému a které nikdo jiný nemůže změnit.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly nepoužívá složku %s, protože %s Proto nepozná, zda už běží, a nemůže spolupracovat s Ostrevo, panelem klikání setrváním. Odstraňte tu složku, nebo z ní udělejte vlastní složku, kterou smíte otevřít jen vy, a spusťte Tessaly znovu.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Váš uživatelský účet nesmí měnit tento soubor ani jeho složku (přístup odepřen).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Disk je plný, nebo je vaše kvóta vyčerpána.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Disk nebo složka je jen pro čtení.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Soubor nebo jeho složka neexistuje.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Hlášení systému: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Není to obyčejný soubor, ale složka, roura nebo zařízení.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Je větší, než může být jakýkoli profil (přes 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>je to symbolický odkaz, který může vést kamkoli.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>patří jinému uživateli.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>mohou ji otevřít jiní uživatelé.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>není to složka.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>nelze ji vytvořit: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly pohybuje ukazatelem a píše přes %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>X server (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>virtuální ukazatel a klávesnici kompozitoru (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>vlastní virtuální vstupní zařízení (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>vzdálené ovládání pracovní plochy (portál)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Přitahování ve Waylandu nefunguje: programy tam sdělují, kde jsou jejich tlačítka a nabídky, jen uvnitř svých oken, ne na obrazovce, a tak k nim Tessaly nemůže kurzor přitáhnout. Přitahování funguje v relaci X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Klávesové zkratky a pauza při psaní nefungují: váš účet nesmí číst klávesnice na této pracovní ploše. Klikejte spínači kamery, hlasovými příkazy nebo setrváním v Ostrevo, které klávesnici nepotřebují. Chcete-li klávesové zkratky používat, vstupte do skupiny „input“ (sudo usermod -aG input $USER, pak se odhlaste a znovu přihlaste); každý program, který spustíte, pak může číst každou stisknutou klávesu, i hesla (více v nápovědě, v části „Ve Waylandu“).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Pracovní plocha nedovolila Tessaly ovládat ukazatel a klávesnici, a tak Tessaly ukazatelem nepohybuje. Chcete-li to povolit, spusťte Tessaly znovu a souhlaste, až se plocha zeptá; nebo dovolte Tessaly používat /dev/uinput (jak, říká nápověda v části „Ve Waylandu“).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly nemůže na této pracovní ploše pohybovat ukazatelem: %s. Tessaly běží dál; co která plocha potřebuje, říká nápověda v části „Ve Waylandu“.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Výsledky testu ukazování nelze uložit do souboru %s, a tak tento pokus v historii chybí.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>O programu Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Otevře nápovědu dodanou s Tessaly</translation>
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
        <translation>Klikání</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Přidržení</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Jeden stisk klávesy drží tlačítko, další stisk ho pustí</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Spínač</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levý</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Levý spínač</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Přidržený levý spínač</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pravý</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Pravý spínač</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Přidržený pravý spínač</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>&amp;Panel klikání setrváním</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Spustí Ostrevo, panel, který klikne tam, kde se kurzor zastaví</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Pomoc s &amp;dvojklikem</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Kurzor se při klikání nehýbe, aby dvě kliknutí daly dvojklik</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>&amp;Rozpoznávání řeči pro klikání a klávesy</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Vypnuto&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Hlasové příkazy zůstávají anglicky: pro tento jazyk není nainstalován řečový model.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Chování</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Přidržení</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Jeden stisk klávesy zapne, další vypne</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Prodleva při pohybu myši:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Prodleva při pohybu myši</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Zkrátit prodlevu při pohybu myši</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Prodloužit prodlevu při pohybu myši</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Pauza při psaní:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Pauza při psaní</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Zkrátit pauzu při psaní</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Prodloužit pauzu při psaní</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Pohyb jen s &amp;klávesou</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>Kurzor se pohybuje, jen když je stisknutá klávesa pohybu, jinak stojí</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>Začínat ve &amp;středu</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Kliknutí při &amp;uvolnění</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Přitahování</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Zapnout &amp;přitahování kurzoru</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>Kurzor se přitahuje k prvkům zaškrtnutým níže</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Tlačítka</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Nabídky</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Ikony</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>Položky &amp;seznamů</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Čas do přitažení:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Čas do přitažení</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Zkrátit čas do přitažení</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Prodloužit čas do přitažení</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Doba držení:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Doba držení</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Zkrátit dobu držení</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Prodloužit dobu držení</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Vodorovná rychlost</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Snížit vodorovnou rychlost</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Zvýšit vodorovnou rychlost</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Svislá rychlost</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Snížit svislou rychlost</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Zvýšit svislou rychlost</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>&amp;Vodorovně:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>Sv&amp;isle:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Pomaleji</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Propojit</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>Svislá rychlost se řídí vodorovnou</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Plynulost</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Vyhlazení</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Snížit vyhlazení</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Zvýšit vyhlazení</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Rychlá odezva</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Plynuleji</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absolutní</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativní</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Obrácený pohyb</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>Vodor&amp;ovně</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Pohyb hlavy doprava posune kurzor doleva</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>Svi&amp;sle</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Pohyb hlavy nahoru posune kurzor dolů</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Otočení kamery</translation>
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
        <translation>Kamera je otočená o %1 stupňů</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Zadání klávesové zkratky</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Nový profil</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Zadejte název profilu.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Název profilu</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Novinky</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Stránku novinek nelze načíst.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>&amp;Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Spouštět &amp;minimalizovaně</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Zavírat do &amp;lišty</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>Mini&amp;panel</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>&amp;Kontrolovat novinky</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>&amp;Velké prvky</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Každý ovládací prvek bude aspoň 44 pixelů široký i vysoký</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>&amp;Jazyk:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Aktuální profil: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Aktuální profil</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nový...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>Nač&amp;íst</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Načte profil vybraný v seznamu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Uloží nastavení jako profil vybraný v seznamu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Smaz&amp;at</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Smaže profil vybraný v seznamu</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Vý&amp;chozí</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Vrátí všechna nastavení aktuálního profilu na výchozí</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O p&amp;rogramu...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>N&amp;ovinky...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Tato kopie Tessaly nemá nastavený server novinek, a tak novinky nekontroluje.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>V tomto běhu není okno novinek.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>&amp;Test ukazování...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Změří, jak dobře ukazujete, a navrhne nastavení</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Rychlost...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Otevře nastavení na stránce „Pohyb“</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Klikání...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Otevře nastavení na stránce „Klikání“</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Ovládací panel...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Otevře nastavení na stránce „Obecné“</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Zeptá se, zda ukončit Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Umístění kurzoru</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>R&amp;elativní</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Pohyb hlavy posouvá kurzor jako myš</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absolutní</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>Kurzor jde tam, kam míří hlava</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>Pro&amp;fil:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>Klikání &amp;setrváním</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Spustí Ostrevo, panel, který klikne tam, kde se kurzor zastaví</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Obraz z kamery:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Obraz z kamery</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Levé kl.: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pauza: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Na střed: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Obraz z kamery</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Ovládací panel...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Otevře nastavení na stránce „Obecné“</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Co vidí kamera</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>&amp;Přisvícení kamery</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Infračervené světlo kamery, ve kterém svítí reflexní tečka</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Režim odstínů šedi</translation>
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
        <translation>&amp;Filtrování světla</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Určuje, jak jasná musí skvrna být, aby se počítala</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Práh</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Snížit práh</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Zvýšit práh</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Typ objektu:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Tečka</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Velikost objektu (pixely):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Velikost objektu</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Zmenšit objekt</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Zvětšit objekt</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Nahraná relace</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Nahrané relace (*.session);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Historie pokusů testu ukazování</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Zatím žádné pokusy</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n pokus; poslední: %1 bitů/s, %2 % minutí</numerusform>
            <numerusform>%n pokusy; poslední: %1 bitů/s, %2 % minutí</numerusform>
            <numerusform>%n pokusů; poslední: %1 bitů/s, %2 % minutí</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Propustnost (bity/s, čára) a minutí (sloupce), pro každý pokus</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Cíle testu ukazování</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Test ukazování Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Jak dobře ukazujete?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Co nejrychleji vyberte každý zvýrazněný kruh, jakýmkoli svým způsobem klikání: setrváním v Ostrevo, klávesovou zkratkou, spínačem nebo hlasovým příkazem. Další kruh je vždy na druhé straně prstence. Je 9 kol po 13 kruzích, ve 3 velikostech na 3 vzdálenostech. Esc nebo klávesa pauzy pokus kdykoli zastaví; nic z něj se neuloží.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Spustit</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Spustit pokus testu ukazování</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použít</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Použít navrženou rychlost a vyhlazení</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Zavřít test ukazování</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Propustnost %1 bitů/s&lt;/b&gt;, minutí %2 %, doba pohybu %3 s, opětovné vstupy %4 na cíl.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Velikost&lt;/th&gt;&lt;th&gt;Vzdálenost&lt;/th&gt;&lt;th&gt;bity/s&lt;/th&gt;&lt;th&gt;Minutí&lt;/th&gt;&lt;th&gt;Čas (s)&lt;/th&gt;&lt;th&gt;Opětovné vstupy&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Žádný návrh: chvění v klidu se měří, když je hlava 2 sekundy nehybná, a taková chvíle nenastala.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Vaše rychlost a vyhlazení vám sedí: není co měnit.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: rychlost %2 a vyhlazení %3 (teď %4 a %5) by měly snížit chvění v klidu na %6 px.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Stabilněji</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Rychleji</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Rychlost %1 a vyhlazení %2 jsou nastaveny v profilu %3; uloží se spolu s ostatními změnami profilu.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Pokus zrušen; nic z něj se neuložilo.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Chvění v klidu je %1 px a žádná rychlost ani vyhlazení ho nesníží pod 1 px: chvěje se sám obraz kamery. Pomůže víc světla na tečce, zaostřená kamera nebo větší tečka.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Kolo %1 z %2: začněte výběrem zvýrazněného kruhu. Esc zastaví.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Kolo %1 z %2, kruh %3 z %4. Esc zastaví.</translation>
    </message>
</context>
</TS>
