<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Lewe kliknięcie:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Zmień...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Zmień klawisz skrótu lewego kliknięcia</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Włącz klawisz skrótu lewego kliknięcia</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Trwałe lewe kliknięcie</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Prawe kliknięcie:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Z&amp;mień...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Zmień klawisz skrótu prawego kliknięcia</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Włącz klawisz skrótu prawego kliknięcia</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Trwałe prawe kliknięcie</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Środkowe kliknięcie:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Zm&amp;ień...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Zmień klawisz skrótu środkowego kliknięcia</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Włącz klawisz skrótu środkowego kliknięcia</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Trwałe środkowe kliknięcie</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Zmień...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Zmień klawisz skrótu pauzy</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Włącz klawisz skrótu pauzy</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Trwała pauza</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Z&amp;mień...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Zmień klawisz skrótu środkowania</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Włącz klawisz skrótu środkowania</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Zm&amp;ień...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Przewijanie</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Zmień klawisz skrótu przewijania</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Włącz klawisz skrótu przewijania</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Trwałe przewijanie</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Zmi&amp;eń...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Zmień klawisz skrótu precyzji</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Włącz klawisz skrótu precyzji</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Trwała precyzja</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Systemowi brakuje
pamięci lub zasobów.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Nie znaleziono podanego pliku.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Nie znaleziono podanej ścieżki.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>System odmówił
dostępu do podanego pliku.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Za mało pamięci, by wykonać działanie.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Plik .EXE jest nieprawidłowy
(nie Win32 .EXE lub błąd w obrazie .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Naruszenie udostępniania pliku.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Skojarzenie typu pliku
jest niepełne lub błędne.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Nie ukończono operacji DDE:
upłynął czas oczekiwania.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Operacja DDE nie powiodła się.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Żaden program nie jest skojarzony
z tym rozszerzeniem pliku.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Nie znaleziono podanej biblioteki DLL.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Nieznany błąd (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Nie można otworzyć odnośnika:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Nie ukończono operacji DDE:
trwały inne
operacje DDE.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Klikanie</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Przyciąganie</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Śledzenie</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Menu zasobnika</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O pro&amp;gramie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>&amp;Test wskazywania...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Dowolna kamera internetowa (pierwsza znaleziona)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Kamera demo (symulowana głowa)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Nagrana sesja...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Twarz (bez znacznika)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Plik wideo...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Twarz w pliku wideo...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>lewe kliknięcie</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>prawe kliknięcie</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>środkowe kliknięcie</translation>
    </message>
    <message>
        <source>center</source>
        <translation>środek</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>przewijanie</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>precyzja</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Nieznany klawisz skrótu</translation>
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
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Drżenie w spoczynku %1 (RMS) · opóźnienie %2 (mediana), %3 (99 %) · %4 klatek/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;O programie Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Ustawienia Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Śledzenie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Kompilacja</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Profil %s został zmieniony.
Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Nie można utworzyć pliku %s na ustawienia profilu.
Wpisz nazwę profilu złożoną z liter i cyfr.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Przywrócić wartości domyślne profilu %s?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Żadna kamera nie działa, więc wskaźnik stoi. Wystarczy dowolna kamera internetowa: podłącz ją, a Tessaly od razu ją włączy. Możesz też wybrać kamerę (lub kamerę demo, aby wypróbować program) z listy „Kamera” na stronie „Śledzenie” w panelu sterowania.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Wyłączenie diod podczerwieni może sprawić, że Tessaly przestanie śledzić kropkę odblaskową.

Czy na pewno wyłączyć diody?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Ten model kamery Tessaly nie pasuje do tej wersji programu. Podłącz zgodną kamerę.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Nie można używać Tessaly i Veltrane jednocześnie. Zamknij Veltrane przed uruchomieniem Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Nie można uruchomić rozpoznawania mowy. Polecenia głosowe zostały wyłączone.

Polecenia głosowe wymagają silnika mowy pocketsphinx dostarczanego z Tessaly, z modelem angielskim (pakiet pocketsphinx-en-us), oraz działającego mikrofonu: sprawdź, czy mikrofon jest podłączony i nie jest wyciszony w ustawieniach dźwięku, a potem znów zaznacz „Rozpoznawanie mowy do klikania i klawiszy” na stronie „Klikanie”.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Są nowe wiadomości. Wyświetlić je teraz?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Po wyłączeniu okresowego sprawdzania wiadomości nie będziesz otrzymywać informacji o ważnych aktualizacjach ani ofertach.

Czy na pewno wyłączyć sprawdzanie wiadomości?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>Nowy język zacznie działać po ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Naciśnij wybrany klawisz skrótu dla polecenia</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Nie można przechwycić klawiatury.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>Klawisz %s jest już zajęty: %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Nie można otworzyć pliku profilu %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Usunąć profil %s? Czy na pewno?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Nie można usunąć pliku profilu %s.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Nie można odczytać profilu %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>Do klawiszy klikania lepiej nie używać klawiszy modyfikujących. Mogą one zakłócić działania takie jak kliknięcie z Shift lub Ctrl.

Czy mimo to użyć tego skrótu?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Błąd klucza rejestru</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Nie można uruchomić kamery „%s”. Tessaly włączy ją, gdy tylko zostanie podłączona. Możesz też wybrać inną kamerę z listy „Kamera” na stronie „Śledzenie” w panelu sterowania.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Nie można zapisać ustawień profilu w pliku %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Nie można utworzyć katalogu %s na profile. Nie da się zapisać profili, dopóki katalogu nie ma.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Nie można zapisać pliku %s, w którym Tessaly zapamiętuje profil na następne uruchomienie.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Ten pulpit nie ma obszaru powiadomień (zasobnika), w którym można ukryć Tessaly, więc okno zostaje otwarte. Esc kończy Tessaly; aby przycisk zamykania też kończył program, odznacz „Zamykaj do zasobnika” na stronie „Ogólne” w panelu sterowania.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Nie można odczytać pliku %s, w którym zapisano profil startowy, więc Tessaly zaczyna od pierwszego profilu z listy.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Nie można skopiować pliku %s dostarczonego z Tessaly do twojego katalogu profili, więc nie ma go na liście profili.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Silnik mowy nie został wczytany, ponieważ %s należy do innego użytkownika, który mógłby uruchomić swój kod jako ty. Polecenia głosowe zostały wyłączone.

Tessaly wczytuje silnik mowy tylko z plików i katalogów, które należą do ciebie lub do systemu i których nikt inny nie może zmienić.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Silnik mowy nie został wczytany, ponieważ inni użytkownicy mogą zmienić %s i w ten sposób uruchomić swój kod jako ty. Polecenia głosowe zostały wyłączone.

Tessaly wczytuje silnik mowy tylko z plików i katalogów, które należą do ciebie lub do systemu i których nikt inny nie może zmienić.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly nie używa katalogu %s, ponieważ %s Dlatego nie może sprawdzić, czy już działa, i nie może współpracować z Ostrevo, paskiem klikania zatrzymaniem. Usuń ten katalog albo zrób z niego własny katalog, który tylko ty możesz otworzyć, i uruchom Tessaly ponownie.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Twoje konto nie może zmieniać tego pliku ani jego katalogu (brak uprawnień).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Dysk jest pełny albo twój przydział miejsca się wyczerpał.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Dysk lub katalog jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Plik lub jego katalog nie istnieje.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Komunikat systemu: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>To nie jest zwykły plik, tylko katalog, potok lub urządzenie.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Jest większy, niż może być jakikolwiek profil (ponad 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>jest dowiązaniem symbolicznym, które może prowadzić dokądkolwiek.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>inni użytkownicy mogą go otworzyć.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>nie jest katalogiem.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>nie można go utworzyć: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly porusza wskaźnikiem i pisze przez %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>serwer X (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>wirtualny wskaźnik i klawiaturę kompozytora (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>własne wirtualne urządzenia wejścia (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>zdalne sterowanie pulpitu (portal)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Przyciąganie nie działa w Wayland: tam programy podają położenie swoich przycisków i menu tylko w obrębie własnych okien, a nie na ekranie, więc Tessaly nie może do nich przyciągnąć kursora. Przyciąganie działa w sesji X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Klawisze skrótu i pauza podczas pisania nie działają: twoje konto nie może odczytywać klawiatur na tym pulpicie. Klikaj przełącznikami kamery, poleceniami głosowymi lub zatrzymaniem w Ostrevo, które nie potrzebują klawiatury. Aby używać klawiszy skrótu, dołącz do grupy „input” (sudo usermod -aG input $USER, potem wyloguj się i zaloguj ponownie); wtedy każdy uruchomiony przez ciebie program może odczytać każdy naciśnięty klawisz, także hasła (więcej w pomocy, w części „W Wayland”).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Pulpit nie pozwolił Tessaly sterować wskaźnikiem i klawiaturą, więc Tessaly nie porusza wskaźnikiem. Aby na to pozwolić, uruchom Tessaly ponownie i zgódź się, gdy pulpit zapyta; albo pozwól Tessaly używać /dev/uinput (jak, mówi pomoc w części „W Wayland”).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly nie może poruszać wskaźnikiem na tym pulpicie: %s. Tessaly działa dalej; czego potrzebuje każdy pulpit, mówi pomoc w części „W Wayland”.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Nie można zapisać wyników testu wskazywania w pliku %s, więc tej próby nie ma w historii.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>O programie Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Otwiera pomoc dostarczaną z Tessaly</translation>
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
        <translation>Klikanie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Trwałe</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Jedno naciśnięcie klawisza przytrzymuje przycisk, następne go puszcza</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Lewy przełącznik</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Trwały lewy przełącznik</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Prawy przełącznik</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Trwały prawy przełącznik</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>&amp;Pasek klikania zatrzymaniem</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Uruchamia Ostrevo, pasek, który klika tam, gdzie zatrzyma się kursor</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Pomoc przy &amp;dwukrotnym kliknięciu</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Kursor stoi w miejscu, gdy klikasz, aby dwa kliknięcia dały dwukrotne kliknięcie</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>&amp;Rozpoznawanie mowy do klikania i klawiszy</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Wyłączone&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Polecenia głosowe pozostają po angielsku: nie ma modelu mowy dla tego języka.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Klawisze skrótu</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Trwałe</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Jedno naciśnięcie klawisza włącza, następne wyłącza</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Opóźnienie przy ruchu myszy:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Opóźnienie przy ruchu myszy</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Zmniejsz opóźnienie przy ruchu myszy</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Zwiększ opóźnienie przy ruchu myszy</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Pauza podczas pisania:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Pauza podczas pisania</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Zmniejsz pauzę podczas pisania</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Zwiększ pauzę podczas pisania</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Ruch tylko z &amp;klawiszem</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>Kursor porusza się tylko, gdy klawisz ruchu jest wciśnięty, a poza tym stoi</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>Zaczynaj od ś&amp;rodka</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Kliknięcie po &amp;puszczeniu</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Przyciąganie</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Włącz &amp;przyciąganie kursora</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>Kursor jest przyciągany do elementów zaznaczonych niżej</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>Przy&amp;ciski</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Ikony</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>&amp;Elementy list</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Czas do przyciągnięcia:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Czas do przyciągnięcia</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Skróć czas do przyciągnięcia</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Wydłuż czas do przyciągnięcia</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Czas trzymania:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Czas trzymania</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Skróć czas trzymania</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Wydłuż czas trzymania</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Szybkość w poziomie</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Zmniejsz szybkość w poziomie</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Zwiększ szybkość w poziomie</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Szybkość w pionie</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Zmniejsz szybkość w pionie</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Zwiększ szybkość w pionie</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>W &amp;poziomie:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>W p&amp;ionie:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>Po&amp;łącz</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>Szybkość w pionie podąża za szybkością w poziomie</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Płynność</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Wygładzanie</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Zmniejsz wygładzanie</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Zwiększ wygładzanie</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Szybka reakcja</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Płynniej</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Bezwzględne</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Względne</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Odwrócony ruch</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>W po&amp;ziomie</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Ruch głowy w prawo przesuwa kursor w lewo</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>W pi&amp;onie</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Ruch głowy w górę przesuwa kursor w dół</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Obrót kamery</translation>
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
        <translation>Kamera jest obrócona o %1 stopni</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Wpisywanie klawisza skrótu</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Wpisz nazwę profilu.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nazwa profilu</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Nie można wczytać strony z wiadomościami.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>Uruc&amp;hamiaj przy logowaniu</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Uruchamiaj z&amp;minimalizowany</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Zamykaj do &amp;zasobnika</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>M&amp;inipanel</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>Sp&amp;rawdzaj wiadomości</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>&amp;Duże elementy</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Każdy element ma co najmniej 44 piksele szerokości i wysokości</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Bieżący profil: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Bieżący profil</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nowy...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Wczytaj</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Wczytuje profil wybrany na liście</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Zapi&amp;sz</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Zapisuje ustawienia jako profil wybrany na liście</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Usuwa profil wybrany na liście</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Domy&amp;ślne</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Przywraca wszystkie ustawienia bieżącego profilu do domyślnych</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O pro&amp;gramie...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Wiad&amp;omości...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Ta kopia Tessaly nie ma ustawionego serwera wiadomości, więc nie sprawdza wiadomości.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>W tym uruchomieniu nie ma okna wiadomości.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>&amp;Test wskazywania...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Mierzy, jak dobrze wskazujesz, i proponuje ustawienia</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Szybkość...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Otwiera ustawienia na stronie „Ruch”</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Klikanie...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Otwiera ustawienia na stronie „Klikanie”</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Panel sterowania...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Otwiera ustawienia na stronie „Ogólne”</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Pyta, czy zakończyć Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Położenie kursora</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Względne</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Ruch głowy przesuwa kursor, tak jak mysz</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Bezwzględne</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>Kursor idzie tam, gdzie wskazuje głowa</translation>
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
        <translation>Klikanie &amp;zatrzymaniem</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Uruchamia Ostrevo, pasek, który klika tam, gdzie zatrzyma się kursor</translation>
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
        <translation>Lewe kl.: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pauza: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Środek: %1</translation>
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
        <translation>&amp;Panel sterowania...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Otwiera ustawienia na stronie „Ogólne”</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Śledzenie</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Co widzi kamera</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>&amp;Podświetlenie kamery</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Podczerwone światło kamery, w którym świeci kropka odblaskowa</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Tryb odcieni szarości</translation>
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
        <translation>&amp;Filtr światła</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Określa, jak jasna musi być plamka, żeby się liczyła</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Obniż próg</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Podnieś próg</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Typ obiektu:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Kropka</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Rozmiar obiektu (piksele):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Rozmiar obiektu</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Zmniejsz rozmiar obiektu</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Zwiększ rozmiar obiektu</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Nagrana sesja</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Nagrane sesje (*.session);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Historia prób testu wskazywania</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Jeszcze nie ma prób</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n próba; ostatnia: %1 bitów/s, %2 % chybień</numerusform>
            <numerusform>%n próby; ostatnia: %1 bitów/s, %2 % chybień</numerusform>
            <numerusform>%n prób; ostatnia: %1 bitów/s, %2 % chybień</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Przepustowość (bity/s, linia) i chybienia (słupki), dla każdej próby</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Cele testu wskazywania</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Test wskazywania Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Jak dobrze wskazujesz?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Wybierz każde podświetlone koło jak najszybciej, dowolnym swoim sposobem klikania: zatrzymaniem w Ostrevo, klawiszem skrótu, przełącznikiem lub poleceniem głosowym. Następne koło jest zawsze po drugiej stronie pierścienia. Jest 9 rund po 13 kół, w 3 rozmiarach na 3 odległościach. Esc lub klawisz pauzy zawsze przerywa próbę; nic z niej nie zostaje zapisane.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Rozpocznij próbę testu wskazywania</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Zastosuj proponowaną szybkość i wygładzanie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Zamknij test wskazywania</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Przepustowość %1 bitów/s&lt;/b&gt;, chybienia %2 %, czas ruchu %3 s, ponowne wejścia %4 na cel.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Rozmiar&lt;/th&gt;&lt;th&gt;Odległość&lt;/th&gt;&lt;th&gt;bity/s&lt;/th&gt;&lt;th&gt;Chybienia&lt;/th&gt;&lt;th&gt;Czas (s)&lt;/th&gt;&lt;th&gt;Ponowne wejścia&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Brak propozycji: drżenie w spoczynku mierzy się, gdy głowa jest nieruchoma przez 2 sekundy, a takiej chwili nie było.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Szybkość i wygładzanie są dla ciebie dobre: nic nie trzeba zmieniać.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: szybkość %2 i wygładzanie %3 (teraz %4 i %5) powinny zmniejszyć drżenie w spoczynku do %6 px.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Stabilniej</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Szybkość %1 i wygładzanie %2 są ustawione w profilu %3; zostaną zapisane razem z innymi zmianami profilu.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Próba przerwana; nic z niej nie zostało zapisane.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Drżenie w spoczynku wynosi %1 px i żadna szybkość ani wygładzanie nie zmniejszy go poniżej 1 px: drży sam obraz z kamery. Pomoże więcej światła na kropce, ostra kamera lub większa kropka.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Runda %1 z %2: wybierz podświetlone koło, aby zacząć. Esc przerywa.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Runda %1 z %2, koło %3 z %4. Esc przerywa.</translation>
    </message>
</context>
</TS>
