<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Ліве клацання:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Змінити...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Змінити гарячу клавішу лівого клацання</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Увімкнути гарячу клавішу лівого клацання</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Залипання лівого клацання</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Праве клацання:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>З&amp;мінити...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Змінити гарячу клавішу правого клацання</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Увімкнути гарячу клавішу правого клацання</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Залипання правого клацання</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Середнє клацання:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Зм&amp;інити...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Змінити гарячу клавішу середнього клацання</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Увімкнути гарячу клавішу середнього клацання</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Залипання середнього клацання</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Змінити...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Змінити гарячу клавішу паузи</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Увімкнути гарячу клавішу паузи</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Залипання паузи</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>З&amp;мінити...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>У центр</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Змінити гарячу клавішу центрування</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Увімкнути гарячу клавішу центрування</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Зм&amp;інити...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Прокручування</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Змінити гарячу клавішу прокручування</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Увімкнути гарячу клавішу прокручування</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Залипання прокручування</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Змі&amp;нити...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точність</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Змінити гарячу клавішу точності</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Увімкнути гарячу клавішу точності</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Залипання точності</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Системі бракує
пам&apos;яті або ресурсів.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Вказаний файл не знайдено.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Вказаний шлях не знайдено.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Система заборонила
доступ до вказаного файлу.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Бракує пам&apos;яті для виконання дії.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Файл .EXE пошкоджено
(не Win32 .EXE або помилка в образі .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Порушення спільного доступу до файлу.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Прив&apos;язка до типу файлу
неповна або хибна.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Дію DDE не завершено:
минув час очікування.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Дія DDE не вдалася.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Немає програми, пов&apos;язаної
з цим розширенням файлу.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Вказану бібліотеку DLL не знайдено.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Невідома помилка (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Не вдалося відкрити посилання:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Дію DDE не завершено:
виконувалися інші
дії DDE.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Рух</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Клацання</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведінка</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Притягування</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Стеження</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Меню в треї</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>&amp;Тест вказування...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Будь-яка вебкамера (перша знайдена)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Демокамера (імітація голови)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Записаний сеанс...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Обличчя (без мітки)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Відеофайл...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Обличчя у відеофайлі...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>ліве клацання</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>праве клацання</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>середнє клацання</translation>
    </message>
    <message>
        <source>center</source>
        <translation>у центр</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>прокручування</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>точність</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Невідома гаряча клавіша</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Тремтіння у спокої %1 (СКЗ) · затримка %2 (медіана), %3 (99 %) · %4 кадрів/с</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;Про Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Налаштування Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Стеження</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Немає даних</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>У центр</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Рух</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Збірка</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Ви змінили профіль %s.
Зберегти зміни?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Не вдалося створити файл %s для налаштувань профілю.
Введіть назву профілю з літер і цифр.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Повернути профілю %s типові значення?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Жодна камера не працює, тому вказівник поки стоїть. Підійде будь-яка вебкамера: під&apos;єднайте її, і Tessaly одразу її ввімкне. Або виберіть камеру (чи демокамеру, щоб спробувати) у списку «Камера» на сторінці «Стеження» панелі керування.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Якщо вимкнути інфрачервоне підсвічування, Tessaly може перестати стежити за світловідбивною точкою.

Ви справді хочете вимкнути підсвічування?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Ця модель камери Tessaly не підходить до цієї версії програми. Під&apos;єднайте відповідну камеру.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly і Veltrane не можна запускати одночасно. Закрийте Veltrane, перш ніж запускати Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Не вдалося запустити розпізнавання мовлення. Голосові команди вимкнено.

Для голосових команд потрібен рушій мовлення pocketsphinx, що постачається з Tessaly, з англійською моделлю (пакунок pocketsphinx-en-us), і робочий мікрофон: перевірте, що мікрофон під&apos;єднано і не вимкнено в налаштуваннях звуку, потім знову позначте «Розпізнавання мовлення для клацань і клавіш» на сторінці «Клацання».</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Є свіжі новини. Переглянути їх зараз?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Якщо вимкнути регулярну перевірку новин, ви не отримуватимете повідомлень про важливі оновлення та інші пропозиції.

Ви справді хочете вимкнути перевірку новин?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>Нова мова запрацює після перезапуску програми.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Натисніть потрібну гарячу клавішу для команди</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Не вдалося перехопити клавіатуру.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>Клавішу %s уже зайнято: %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Не вдалося відкрити файл профілю %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Вилучити профіль %s? Ви впевнені?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Не вдалося вилучити файл профілю %s.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Не вдалося прочитати профіль %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>З клавішами клацання краще не використовувати клавіші-модифікатори. Вони можуть завадити звичайній роботі таких дій, як клацання з Shift або Ctrl.

Усе одно використати це поєднання клавіш?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Помилка ключа реєстру</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Не вдалося ввімкнути камеру «%s». Tessaly ввімкне її, щойно її буде під&apos;єднано. Або виберіть іншу камеру у списку «Камера» на сторінці «Стеження» панелі керування.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Не вдалося зберегти налаштування профілю у файл %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Не вдалося створити теку %s для ваших профілів. Профілі не можна зберегти, доки теки немає.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Не вдалося зберегти файл %s, у якому записано профіль для наступного запуску Tessaly.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>На цій стільниці немає області сповіщень (трею), куди можна сховати Tessaly, тому вікно лишається відкритим. Esc закриває Tessaly; щоб кнопка закриття теж закривала програму, зніміть позначку «Закривати в трей» на сторінці «Загальні» панелі керування.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Не вдалося прочитати файл %s, у якому записано початковий профіль, тому Tessaly починає з першого профілю у списку.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Не вдалося скопіювати файл %s, що постачається з Tessaly, до вашої теки профілів, тому його немає у списку профілів.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Рушій мовлення не завантажено: %s належить іншому користувачеві, який міг би запустити свій код від вашого імені. Голосові команди вимкнено.

Tessaly завантажує рушій мовлення лише з файлів і тек, які належать вам або системі і які ніхто інший не може змінити.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Рушій мовлення не завантажено: інші користувачі можуть змінити %s і так запустити свій код від вашого імені. Голосові команди вимкнено.

Tessaly завантажує рушій мовлення лише з файлів і тек, які належать вам або системі і які ніхто інший не може змінити.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly не використовує теку %s, бо %s Тому програма не може дізнатися, чи вона вже запущена, і не може працювати з Ostrevo, панеллю клацання наведенням. Вилучіть цю теку або зробіть її своєю текою, яку можете відкрити лише ви, і знову запустіть Tessaly.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Вашому обліковому запису не можна змінювати цей файл або його теку (доступ заборонено).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Диск заповнено, або вашу квоту на ньому вичерпано.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Диск або тека доступні лише для читання.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Файл або його тека не існує.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Повідомлення системи: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Це не звичайний файл, а тека, канал або пристрій.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Він більший, ніж може бути будь-який профіль (понад 1 МБ).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>це символічне посилання, яке може вести будь-куди.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>вона належить іншому користувачеві.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>її можуть відкрити інші користувачі.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>це не тека.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>її не вдалося створити: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly рухає вказівник і вводить текст через %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>X-сервер (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>віртуальний вказівник і клавіатуру композитора (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>власні віртуальні пристрої введення (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>віддалене керування стільниці (портал)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Притягування не працює у Wayland: там програми повідомляють, де їхні кнопки й меню, лише всередині своїх вікон, а не на екрані, тому Tessaly не може притягнути до них курсор. Притягування працює в сеансі X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Гарячі клавіші та пауза під час набору не працюють: вашому обліковому запису не можна читати клавіатури на цій стільниці. Клацайте кнопками-перемикачами камери, голосовими командами або наведенням в Ostrevo: їм клавіатура не потрібна. Щоб користуватися гарячими клавішами, вступіть до групи «input» (sudo usermod -aG input $USER, потім вийдіть із системи й увійдіть знову); тоді кожна запущена вами програма зможе читати всі натиснуті клавіші, зокрема паролі (докладніше в довідці, розділ «У Wayland»).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Стільниця не дозволила Tessaly керувати вказівником і клавіатурою, тому Tessaly не рухає вказівник. Щоб дозволити, знову запустіть Tessaly і погодьтеся, коли стільниця запитає; або дайте Tessaly використовувати /dev/uinput (як — у довідці, розділ «У Wayland»).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly не може рухати вказівник на цій стільниці: %s. Tessaly працює далі; що потрібно кожній стільниці, сказано в довідці, у розділі «У Wayland».</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Не вдалося зберегти результати тесту вказування у файл %s, тому цієї спроби немає в історії.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Про Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Відкриває довідку, що постачається з Tessaly</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>Клацання</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Залипання</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Одне натискання клавіші утримує кнопку, наступне відпускає її</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Кнопка-перемикач</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліва</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Ліва кнопка-перемикач</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Залипання лівої кнопки-перемикача</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Права кнопка-перемикач</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Залипання правої кнопки-перемикача</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>&amp;Панель клацання наведенням</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Запускає Ostrevo, панель, яка клацає там, де зупинився курсор</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Допомога з по&amp;двійним клацанням</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Курсор не рухається, поки ви клацаєте, щоб два клацання дали подвійне клацання</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>&amp;Розпізнавання мовлення для клацань і клавіш</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Вимкнено&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Голосові команди лишаються англійською: моделі мовлення для цієї мови немає.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Поведінка</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Залипання</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Одне натискання клавіші вмикає, наступне вимикає</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Затримка під час руху миші:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Затримка під час руху миші</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Зменшити затримку під час руху миші</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Збільшити затримку під час руху миші</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Пауза під час набору:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Пауза під час набору</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Зменшити паузу під час набору</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Збільшити паузу під час набору</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Рух за &amp;клавішею</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>Курсор рухається, лише поки натиснуто клавішу руху, а інакше стоїть на паузі</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>Починати з &amp;центру</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Клацання при &amp;відпусканні</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Притягування</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Увімкнути &amp;притягування курсора</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>Курсор притягується до елементів, позначених нижче</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Кнопки</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Значки</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>&amp;Елементи списків</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Час до притягування:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Час до притягування</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Зменшити час до притягування</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Збільшити час до притягування</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Час утримання:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Час утримання</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Зменшити час утримання</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Збільшити час утримання</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Рух</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Швидкість по горизонталі</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Зменшити швидкість по горизонталі</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Збільшити швидкість по горизонталі</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Швидкість по вертикалі</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Зменшити швидкість по вертикалі</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Збільшити швидкість по вертикалі</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>По &amp;горизонталі:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>По &amp;вертикалі:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Повільніше</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Швидше</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Пов&apos;язати</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>Швидкість по вертикалі слідує за швидкістю по горизонталі</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Плавність</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Згладжування</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Зменшити згладжування</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Збільшити згладжування</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Швидкий відгук</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Плавніше</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Позиціювання</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Абсолютне</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>В&amp;ідносне</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Зворотний рух</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>По гори&amp;зонталі</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Рух голови праворуч рухає курсор ліворуч</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>По вер&amp;тикалі</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Рух голови вгору рухає курсор униз</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Поворот камери</translation>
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
        <translation>Камеру повернуто на %1 градусів</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Введення гарячої клавіші</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Новий профіль</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Введіть назву профілю.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Назва профілю</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Новини</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Не вдалося завантажити сторінку новин.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>&amp;Запускати під час входу</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Запускати з&amp;горнутим</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Закривати в &amp;трей</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>&amp;Міні-панель</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>Перевір&amp;яти новини</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>&amp;Великі елементи</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Робить кожен елемент не меншим за 44 пікселі завширшки й заввишки</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>Мов&amp;а:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профілі</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Поточний профіль: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Поточний профіль</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Новий...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>Заванта&amp;жити</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Завантажує профіль, вибраний у списку</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>З&amp;берегти</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Зберігає налаштування в профіль, вибраний у списку</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Вилучає профіль, вибраний у списку</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Типов&amp;і</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Повертає всім налаштуванням поточного профілю типові значення</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про програму...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Н&amp;овини...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Для цієї копії Tessaly не задано сервер новин, тому вона не перевіряє новини.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>У цьому запуску немає вікна новин.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>Тест в&amp;казування...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Вимірює, наскільки точно ви наводите вказівник, і пропонує налаштування</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Швидкість...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Відкриває налаштування на сторінці «Рух»</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Клацання...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Відкриває налаштування на сторінці «Клацання»</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Панель керування...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Відкриває налаштування на сторінці «Загальні»</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Запитує, чи вийти з Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Положення курсора</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>В&amp;ідносне</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Рух голови рухає курсор, як миша</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Абсолютне</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>Курсор іде туди, куди дивиться голова</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>Про&amp;філь:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>Клацання &amp;наведенням</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Запускає Ostrevo, панель, яка клацає там, де зупинився курсор</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Вигляд з камери:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Вигляд з камери</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Ліве клацання: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Пауза: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>У центр: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Вигляд з камери</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Панель керування...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Відкриває налаштування на сторінці «Загальні»</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Стеження</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Що бачить камера</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>&amp;Підсвічування камери</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Інфрачервоне підсвічування камери, від якого світиться світловідбивна точка</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Режим відтінків сірого</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>&amp;Камера:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>&amp;Фільтр світла</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Задає, наскільки яскравою має бути пляма, щоб її враховувати</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Зменшити поріг</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Збільшити поріг</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Тип об&apos;єкта:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Точка</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Розмір об&apos;єкта (пікселів):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Розмір об&apos;єкта</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Зменшити розмір об&apos;єкта</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Збільшити розмір об&apos;єкта</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Записаний сеанс</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Записані сеанси (*.session);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Історія спроб тесту вказування</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Спроб поки немає</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n спроба; остання: %1 біт/с, промахів %2 %</numerusform>
            <numerusform>%n спроби; остання: %1 біт/с, промахів %2 %</numerusform>
            <numerusform>%n спроб; остання: %1 біт/с, промахів %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Пропускна здатність (біт/с, лінія) і промахи (стовпці) за спробами</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Цілі тесту вказування</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Тест вказування Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Наскільки точно ви наводите вказівник?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Виберіть кожне підсвічене коло якомога швидше будь-яким своїм способом клацання: наведенням в Ostrevo, гарячою клавішею, кнопкою-перемикачем або голосовою командою. Наступне коло завжди на іншому боці кільця. Усього 9 раундів по 13 кіл: 3 розміри на 3 відстанях. Esc або клавіша паузи будь-коли зупиняє спробу; з неї нічого не зберігається.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Почати спробу тесту вказування</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Застосувати</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Застосувати запропоновані швидкість і згладжування</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Закр&amp;ити</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Закрити тест вказування</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Пропускна здатність %1 біт/с&lt;/b&gt;, промахи %2 %, час руху %3 с, повторні входи %4 на ціль.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Розмір&lt;/th&gt;&lt;th&gt;Відстань&lt;/th&gt;&lt;th&gt;біт/с&lt;/th&gt;&lt;th&gt;Промахи&lt;/th&gt;&lt;th&gt;Час (с)&lt;/th&gt;&lt;th&gt;Повторні входи&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Немає пропозиції: тремтіння у спокої вимірюється, коли голова нерухома 2 секунди, а такої миті не було.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Ваші швидкість і згладжування вам пасують: змінювати нічого.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: швидкість %2 і згладжування %3 (зараз %4 і %5) мають знизити тремтіння у спокої до %6 пікс.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Стабільніше</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Швидше</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Швидкість %1 і згладжування %2 задано в профілі %3; їх буде збережено разом з іншими змінами профілю.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Спробу скасовано; з неї нічого не збережено.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Тремтіння у спокої — %1 пікс., і жодні швидкість чи згладжування не знизять його нижче 1 пікс.: тремтить саме зображення камери. Допоможуть більше світла на точці, камера у фокусі або більша точка.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Раунд %1 з %2: виберіть підсвічене коло, щоб почати. Esc — стоп.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Раунд %1 з %2, коло %3 з %4. Esc — стоп.</translation>
    </message>
</context>
</TS>
