<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Левый щелчок:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Изменить горячую клавишу левого щелчка</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Включить горячую клавишу левого щелчка</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Залипание левого щелчка</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Правый щелчок:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>И&amp;зменить...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Изменить горячую клавишу правого щелчка</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Включить горячую клавишу правого щелчка</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Залипание правого щелчка</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Средний щелчок:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Из&amp;менить...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Изменить горячую клавишу среднего щелчка</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Включить горячую клавишу среднего щелчка</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Залипание среднего щелчка</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Изменить горячую клавишу паузы</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Включить горячую клавишу паузы</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Залипание паузы</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>И&amp;зменить...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>В центр</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Изменить горячую клавишу центрирования</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Включить горячую клавишу центрирования</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Из&amp;менить...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Изменить горячую клавишу прокрутки</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Включить горячую клавишу прокрутки</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Залипание прокрутки</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Изм&amp;енить...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Изменить горячую клавишу точности</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Включить горячую клавишу точности</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Залипание точности</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Системе не хватает
памяти или ресурсов.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Указанный файл не найден.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Указанный путь не найден.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Система запретила
доступ к указанному файлу.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Не хватает памяти для выполнения операции.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Файл .EXE повреждён
(не Win32 .EXE или ошибка в образе .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Нарушение общего доступа к файлу.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Связь с типом файла
неполная или неверная.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Операция DDE не завершена:
истекло время ожидания.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Операция DDE не удалась.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Нет программы, связанной
с этим расширением файла.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Указанная библиотека DLL не найдена.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Неизвестная ошибка (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Не удалось открыть ссылку:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Операция DDE не завершена:
выполнялись другие
операции DDE.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Щелчки</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Притяжение</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Слежение</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Меню в трее</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>&amp;Тест указания...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Любая веб-камера (первая найденная)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Демо-камера (имитация головы)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Записанный сеанс...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Лицо (без метки)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Видеофайл...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Лицо в видеофайле...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>левый щелчок</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>правый щелчок</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>средний щелчок</translation>
    </message>
    <message>
        <source>center</source>
        <translation>в центр</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>прокрутка</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>точность</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Неизвестная горячая клавиша</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Дрожание в покое %1 (СКЗ) · задержка %2 (медиана), %3 (99 %) · %4 кадров/с</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;О программе Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Настройки Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>В центр</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Вы изменили профиль %s.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Не удалось создать файл %s для настроек профиля.
Введите имя профиля из букв и цифр.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Вернуть профилю %s значения по умолчанию?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Ни одна камера не работает, поэтому указатель пока стоит. Подойдёт любая веб-камера: подключите её, и Tessaly сразу её включит. Или выберите камеру (или демо-камеру, чтобы попробовать) в списке «Камера» на странице «Слежение» панели управления.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Если выключить инфракрасную подсветку, Tessaly может перестать следить за светоотражающей точкой.

Вы действительно хотите выключить подсветку?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Эта модель камеры Tessaly не подходит к этой версии программы. Подключите подходящую камеру.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly и Veltrane нельзя запускать одновременно. Закройте Veltrane, прежде чем запускать Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Не удалось запустить распознавание речи. Голосовые команды выключены.

Для голосовых команд нужен речевой движок pocketsphinx, который идёт с Tessaly, с английской моделью (пакет pocketsphinx-en-us) и рабочий микрофон: проверьте, что микрофон подключён и не выключен в настройках звука, затем снова отметьте «Распознавание речи для щелчков и клавиш» на странице «Щелчки».</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Есть свежие новости. Посмотреть их сейчас?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Если выключить регулярную проверку новостей, вы не будете получать сообщения о важных обновлениях и других предложениях.

Вы действительно хотите выключить проверку новостей?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>Новый язык будет включён после перезапуска программы.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Нажмите нужную горячую клавишу для команды</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Не удалось перехватить клавиатуру.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>Клавиша %s уже занята: %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Не удалось открыть файл профиля %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Удалить профиль %s? Вы уверены?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Не удалось удалить файл профиля %s.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Не удалось прочитать профиль %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>С клавишами щелчка лучше не использовать клавиши-модификаторы. Они могут помешать обычной работе таких действий, как щелчок с Shift или Ctrl.

Всё равно использовать это сочетание клавиш?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Ошибка ключа реестра</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Не удалось включить камеру «%s». Tessaly включит её, как только она будет подключена. Или выберите другую камеру в списке «Камера» на странице «Слежение» панели управления.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Не удалось сохранить настройки профиля в файл %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Не удалось создать папку %s для ваших профилей. Профили нельзя сохранить, пока папки нет.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Не удалось сохранить файл %s, в котором записан профиль для следующего запуска Tessaly.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>На этом рабочем столе нет области уведомлений (трея), куда можно спрятать Tessaly, поэтому окно остаётся открытым. Esc закрывает Tessaly; чтобы кнопка закрытия тоже закрывала программу, снимите «Закрывать в трей» на странице «Общие» панели управления.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Не удалось прочитать файл %s, в котором записан начальный профиль, поэтому Tessaly начинает с первого профиля в списке.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Не удалось скопировать файл %s, который идёт с Tessaly, в вашу папку профилей, поэтому его нет в списке профилей.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Речевой движок не загружен: %s принадлежит другому пользователю, который мог бы запустить свой код от вашего имени. Голосовые команды выключены.

Tessaly загружает речевой движок только из файлов и папок, которые принадлежат вам или системе и которые не может изменить никто другой.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Речевой движок не загружен: другие пользователи могут изменить %s и так запустить свой код от вашего имени. Голосовые команды выключены.

Tessaly загружает речевой движок только из файлов и папок, которые принадлежат вам или системе и которые не может изменить никто другой.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly не использует папку %s, потому что %s Поэтому программа не может узнать, запущена ли она уже, и не может работать с Ostrevo, панелью щелчка наведением. Удалите эту папку или сделайте её своей папкой, которую можете открыть только вы, и снова запустите Tessaly.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Вашей учётной записи нельзя изменять этот файл или его папку (доступ запрещён).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Диск заполнен, или ваша квота на нём исчерпана.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Диск или папка доступны только для чтения.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Файл или его папка не существует.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Сообщение системы: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Это не обычный файл, а папка, канал или устройство.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Он больше, чем может быть любой профиль (больше 1 МБ).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>это символическая ссылка, которая может вести куда угодно.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>она принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>её могут открыть другие пользователи.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>это не папка.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>её не удалось создать: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly двигает указатель и вводит текст через %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>X-сервер (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>виртуальный указатель и клавиатуру композитора (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>собственные виртуальные устройства ввода (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>удалённое управление рабочего стола (портал)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Притяжение не работает в Wayland: там программы сообщают, где их кнопки и меню, только внутри своих окон, а не на экране, поэтому Tessaly не может притянуть к ним курсор. Притяжение работает в сеансе X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Горячие клавиши и пауза при наборе не работают: вашей учётной записи нельзя читать клавиатуры на этом рабочем столе. Щёлкайте кнопками-переключателями камеры, голосовыми командами или наведением в Ostrevo: им клавиатура не нужна. Чтобы использовать горячие клавиши, вступите в группу «input» (sudo usermod -aG input $USER, затем выйдите из системы и войдите снова); тогда каждая запущенная вами программа сможет читать все нажатые клавиши, в том числе пароли (подробнее в справке, раздел «В Wayland»).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Рабочий стол не разрешил Tessaly управлять указателем и клавиатурой, поэтому Tessaly не двигает указатель. Чтобы разрешить, снова запустите Tessaly и согласитесь, когда рабочий стол спросит; или дайте Tessaly использовать /dev/uinput (как — в справке, раздел «В Wayland»).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly не может двигать указатель на этом рабочем столе: %s. Tessaly продолжает работать; что нужно каждому рабочему столу, сказано в справке, в разделе «В Wayland».</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Не удалось сохранить результаты теста указания в файл %s, поэтому этой попытки нет в истории.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>О программе Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Открывает справку, которая идёт с Tessaly</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>Щелчки</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Залипание</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Одно нажатие клавиши удерживает кнопку, следующее отпускает её</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Кнопка-переключатель</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левая</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Левая кнопка-переключатель</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Залипание левой кнопки-переключателя</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правая</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Правая кнопка-переключатель</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Залипание правой кнопки-переключателя</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>&amp;Панель щелчка наведением</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Запускает Ostrevo, панель, которая щёлкает там, где остановился курсор</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Помощь при &amp;двойном щелчке</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Курсор не движется, пока вы щёлкаете, чтобы два щелчка дали двойной щелчок</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>&amp;Распознавание речи для щелчков и клавиш</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Выключено&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Голосовые команды остаются на английском: речевой модели для этого языка нет.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Залипание</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Одно нажатие клавиши включает, следующее выключает</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Задержка при движении мыши:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Задержка при движении мыши</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Уменьшить задержку при движении мыши</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Увеличить задержку при движении мыши</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Пауза при наборе текста:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Пауза при наборе текста</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Уменьшить паузу при наборе текста</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Увеличить паузу при наборе текста</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Движение по &amp;клавише</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>Курсор движется, только пока нажата клавиша движения, а иначе стоит на паузе</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>Начинать с &amp;центра</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Щелчок при &amp;отпускании</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Притяжение</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Включить &amp;притяжение курсора</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>Курсор притягивается к элементам, отмеченным ниже</translation>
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
        <translation>&amp;Элементы списков</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Время до притяжения:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Время до притяжения</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Уменьшить время до притяжения</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Увеличить время до притяжения</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Время удержания:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Время удержания</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Уменьшить время удержания</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Увеличить время удержания</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Скорость по горизонтали</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Уменьшить скорость по горизонтали</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Увеличить скорость по горизонтали</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Скорость по вертикали</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Уменьшить скорость по вертикали</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Увеличить скорость по вертикали</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>По &amp;горизонтали:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>По &amp;вертикали:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Связать</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>Скорость по вертикали следует за скоростью по горизонтали</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Плавность</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Уменьшить сглаживание</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Увеличить сглаживание</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Быстрый отклик</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Плавнее</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Позиционирование</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Абсолютное</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Относительное</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Обратное движение</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>По гори&amp;зонтали</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Движение головы вправо двигает курсор влево</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>По вер&amp;тикали</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Движение головы вверх двигает курсор вниз</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Поворот камеры</translation>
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
        <translation>Камера повёрнута на %1 градусов</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Ввод горячей клавиши</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Введите имя профиля.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Не удалось загрузить страницу новостей.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>&amp;Запускать при входе</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Запускать &amp;свёрнутым</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Закрывать в тр&amp;ей</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>&amp;Мини-панель</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>Про&amp;верять новости</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>&amp;Крупные элементы</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Делает каждый элемент не меньше 44 пикселей в ширину и высоту</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Текущий профиль: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Текущий профиль</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Новый...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>З&amp;агрузить</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Загружает профиль, выбранный в списке</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Сохраняет настройки в профиль, выбранный в списке</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Удаляет профиль, выбранный в списке</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>&amp;По умолчанию</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Возвращает всем настройкам текущего профиля значения по умолчанию</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О про&amp;грамме...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Нов&amp;ости...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Для этой копии Tessaly не задан сервер новостей, поэтому она не проверяет новости.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>В этом запуске нет окна новостей.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>&amp;Тест указания...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Измеряет, как точно вы наводите указатель, и предлагает настройки</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Скорость...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Открывает настройки на странице «Движение»</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Щелчки...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Открывает настройки на странице «Щелчки»</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Панель управления...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Открывает настройки на странице «Общие»</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Спрашивает, выйти ли из Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Положение курсора</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Относительное</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Движение головы двигает курсор, как мышь</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Абсолютное</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>Курсор идёт туда, куда смотрит голова</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>Про&amp;филь:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>Щелчок &amp;наведением</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Запускает Ostrevo, панель, которая щёлкает там, где остановился курсор</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Вид с камеры:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Вид с камеры</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Л. щелчок: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Пауза: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>В центр: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Вид с камеры</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Панель управления...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Открывает настройки на странице «Общие»</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Что видит камера</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>&amp;Подсветка камеры</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Инфракрасная подсветка камеры, от которой светится светоотражающая точка</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Режим оттенков серого</translation>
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
        <translation>&amp;Фильтр света</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Задаёт, насколько ярким должно быть пятно, чтобы его учитывать</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Уменьшить порог</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Увеличить порог</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Тип объекта:</translation>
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
        <translation>&amp;Размер объекта (пикселей):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Размер объекта</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Уменьшить размер объекта</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Увеличить размер объекта</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Записанный сеанс</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Записанные сеансы (*.session);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>История попыток теста указания</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Попыток пока нет</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n попытка; последняя: %1 бит/с, промахов %2 %</numerusform>
            <numerusform>%n попытки; последняя: %1 бит/с, промахов %2 %</numerusform>
            <numerusform>%n попыток; последняя: %1 бит/с, промахов %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Пропускная способность (бит/с, линия) и промахи (столбцы) по попыткам</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Цели теста указания</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Тест указания Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Как точно вы наводите указатель?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Выберите каждый подсвеченный круг как можно быстрее любым своим способом щелчка: наведением в Ostrevo, горячей клавишей, кнопкой-переключателем или голосовой командой. Следующий круг всегда на другой стороне кольца. Всего 9 кругов по 13 целей: 3 размера на 3 расстояниях. Esc или клавиша паузы в любой момент останавливает попытку; от неё ничего не сохраняется.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Начать попытку теста указания</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Применить предложенные скорость и сглаживание</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Закрыть тест указания</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Пропускная способность %1 бит/с&lt;/b&gt;, промахи %2 %, время движения %3 с, повторные входы %4 на цель.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Размер&lt;/th&gt;&lt;th&gt;Расстояние&lt;/th&gt;&lt;th&gt;бит/с&lt;/th&gt;&lt;th&gt;Промахи&lt;/th&gt;&lt;th&gt;Время (с)&lt;/th&gt;&lt;th&gt;Повторные входы&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Нет предложения: дрожание в покое измеряется, когда голова неподвижна 2 секунды, а такого момента не было.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Ваши скорость и сглаживание вам подходят: менять нечего.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: скорость %2 и сглаживание %3 (сейчас %4 и %5) должны снизить дрожание в покое до %6 пикс.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Устойчивее</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Скорость %1 и сглаживание %2 заданы в профиле %3; они сохранятся вместе с другими изменениями профиля.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Попытка отменена; от неё ничего не сохранено.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Дрожание в покое — %1 пикс., и никакие скорость или сглаживание не снизят его ниже 1 пикс.: дрожит само изображение камеры. Помогут больше света на точке, камера в фокусе или точка побольше.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Круг %1 из %2: выберите подсвеченную цель, чтобы начать. Esc — стоп.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Круг %1 из %2, цель %3 из %4. Esc — стоп.</translation>
    </message>
</context>
</TS>
