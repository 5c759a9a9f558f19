<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera is turned by %1 degrees</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
