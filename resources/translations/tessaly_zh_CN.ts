<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>左键单击：</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>更改(&amp;H)...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>更改左键单击的热键</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>启用左键单击的热键</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>左键单击保持</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>右键单击：</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>更改(&amp;A)...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>更改右键单击的热键</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>启用右键单击的热键</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>右键单击保持</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>中键单击：</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>更改(&amp;N)...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>更改中键单击的热键</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>启用中键单击的热键</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>中键单击保持</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>更改(&amp;H)...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>更改暂停的热键</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>启用暂停的热键</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>暂停保持</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>更改(&amp;A)...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>更改居中的热键</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>启用居中的热键</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>更改(&amp;N)...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>更改滚动的热键</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>启用滚动的热键</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>滚动保持</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>更改(&amp;E)...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精确</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>更改精确的热键</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>启用精确的热键</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>精确保持</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>操作系统的内存
或资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>操作系统拒绝
访问指定的文件。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>内存不足，无法完成操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 文件无效
（不是 Win32 .EXE，或 .EXE 映像有错误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>发生共享冲突。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>文件名关联
不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE 事务无法完成，
因为请求超时。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>没有与此文件扩展名
关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>发生未知错误（%1）。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>无法打开链接：

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE 事务无法完成，
因为正在处理
其他 DDE 事务。</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>吸附</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>跟踪</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>托盘菜单</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>指向测试(&amp;T)...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>任意摄像头（找到的第一个）</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>演示摄像头（模拟的头部）</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>录制的会话...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>脸部（无标记）</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>视频文件...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>视频文件中的脸部...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>精确</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>未知热键</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>静止抖动 %1 rms · 延迟 %2（中位数），%3（99 %）· %4 帧/秒</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>关于 Tessaly(&amp;A)...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Tessaly 设置</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>您更改了配置文件 %s。
要保存这些更改吗？</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>无法创建用于保存配置文件设置的文件 %s。
请重新输入一个由字母和数字组成的配置文件名。</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>将配置文件 %s 恢复为默认值吗？</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>无法启动任何摄像头，所以在摄像头启动前鼠标不会移动。任意摄像头都可以：插上后 Tessaly 会立即启动它；也可以在控制面板“跟踪”页的“摄像头”列表中选择一个摄像头（或选择演示摄像头来试用 Tessaly）。</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>如果您使用反光点，关闭红外照明 LED 可能使 Tessaly 停止跟踪。

确定要关闭 LED 吗？</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>您的 Tessaly 摄像头型号与此版本的软件不兼容。请连接兼容的摄像头。</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly 和 Veltrane 不能同时使用。请先关闭 Veltrane，再运行 Tessaly。</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>无法启动语音识别引擎。语音命令已关闭。

语音命令需要 Tessaly 自带的 pocketsphinx 语音引擎及其英语模型（软件包 pocketsphinx-en-us），以及一个可用的麦克风：请检查麦克风已插好、在声音设置中没有静音，然后在“点击”页上再次勾选“使用语音识别进行点击和热键”。</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>有新的消息。现在查看吗？</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>如果关闭定期检查消息，您将收不到重要产品信息更新或其他优惠的通知。

确定要关闭定期检查消息吗？</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>更改的语言将在重新启动程序后生效。</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>请按下要使用的热键：</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>无法设置键盘钩子。</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>按键 %s 已分配给 %s。</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>无法打开配置文件 %s。</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>删除配置文件 %s。确定吗？</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>无法删除配置文件 %s。</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>无法读取配置文件 %s。%s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>点击热键不应使用修饰键。修饰键可能使 Shift+单击、Ctrl+单击等操作无法正常工作。

仍要使用此热键组合吗？</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>注册表项错误</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>无法启动摄像头“%s”。插上后 Tessaly 会立即启动它；也可以在控制面板“跟踪”页的“摄像头”列表中选择其他摄像头。</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>无法将配置文件设置保存到文件 %s。</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>无法为您的配置文件创建文件夹 %s。在创建成功之前，无法保存配置文件。</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>无法保存文件 %s，它告诉 Tessaly 下次启动时使用哪个配置文件。</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>此桌面没有可隐藏 Tessaly 的通知区域（系统托盘），所以它的窗口保持打开。按 Esc 可退出 Tessaly；如果想让关闭按钮也退出，请在控制面板“常规”页取消勾选“关闭到托盘”。</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>无法读取文件 %s，它告诉 Tessaly 启动时使用哪个配置文件，所以 Tessaly 使用列表中的第一个配置文件启动。</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>无法将 Tessaly 自带的文件 %s 复制到您自己的配置文件文件夹，所以它不在您的配置文件列表中。</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>没有加载语音引擎，因为 %s 属于另一个用户，该用户可能让其中的代码以您的身份运行。语音命令已关闭。

Tessaly 只从属于您或系统、且其他用户无法更改的文件和文件夹加载语音引擎。</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>没有加载语音引擎，因为其他用户可以更改 %s，从而让其中的代码以您的身份运行。语音命令已关闭。

Tessaly 只从属于您或系统、且其他用户无法更改的文件和文件夹加载语音引擎。</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly 不使用文件夹 %s，因为%s 所以它无法判断自己是否已在运行，也无法与悬停点击工具栏 Ostrevo 配合使用。请删除该文件夹，或把它改成只有您能打开的自己的文件夹，然后重新启动 Tessaly。</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>您的用户账户无权更改此文件或其文件夹（权限被拒绝）。</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>磁盘已满，或您的可用空间已用完。</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>磁盘或文件夹是只读的。</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>文件或其文件夹不存在。</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>系统报告：%s。</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>它不是普通文件，而是文件夹、管道或设备。</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>它比任何配置文件都大（超过 1 MB）。</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>它是符号链接，可能指向任何地方。</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>它属于另一个用户。</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>其他用户可以打开它。</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>它不是文件夹。</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>无法创建它：%s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly 通过%s移动指针和输入文字。</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>X 服务器（XTest）</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>合成器的虚拟指针和键盘（Wayland）</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>自己的虚拟输入设备（/dev/uinput）</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>桌面的远程控制（桌面门户）</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>在 Wayland 下吸附已关闭：程序只告诉按钮和菜单在自己窗口中的位置，而不是在屏幕上的位置，所以 Tessaly 无法吸附到它们上面。吸附在 X11 会话中可用。</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>热键和打字时暂停不起作用：您的用户账户无权读取此桌面上的键盘。请改用摄像头的开关、语音命令或 Ostrevo 的悬停点击来点击，这些都不需要键盘。要使用热键，请加入“input”组（sudo usermod -aG input $USER，然后注销并重新登录）；之后您运行的每个程序都可以读取您按下的每个键，包括密码（详见帮助中的“在 Wayland 上”）。</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>桌面不允许 Tessaly 控制指针和键盘，所以 Tessaly 不会移动指针。要允许，请重新启动 Tessaly，并在桌面询问时同意；或者让 Tessaly 使用 /dev/uinput（方法见帮助中的“在 Wayland 上”）。</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly 无法在此桌面上移动指针：%s。Tessaly 会继续运行；每种桌面需要什么，见帮助中的“在 Wayland 上”。</translation>
    </message>
    <message>
        <source>English</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>无法将指向测试的结果保存到文件 %s，所以本次测试不在历史记录中。</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>关于 Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>打开 Tessaly 自带的帮助</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>按一次键按住按钮，再按一次松开</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>辅助开关</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>左开关</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>左开关保持</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>右开关</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>右开关保持</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>显示悬停点击工具栏(&amp;S)</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>启动 Ostrevo：光标停在哪里就在哪里点击的工具栏</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>双击辅助(&amp;D)</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>点击时光标保持不动，这样两次单击就成为双击</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>使用语音识别进行点击和热键(&amp;U)</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;已禁用&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>语音命令仍为英语：没有安装此语言的语音模型。</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>热键</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>按一次键打开，再按一次关闭</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>鼠标接管延迟：</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>鼠标接管延迟</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>缩短鼠标接管延迟</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>延长鼠标接管延迟</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>打字时暂停延迟：</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>打字时暂停延迟</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>缩短打字时暂停延迟</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>延长打字时暂停延迟</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>按键激活(&amp;K)</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>只有按住“移动”键时光标才移动，否则保持暂停</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>从中心开始(&amp;S)</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>松开时点击(&amp;R)</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>吸附</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>使用光标吸附(&amp;G)</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>光标会吸附到下面勾选的元素上</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>按钮(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>菜单(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>图标(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>列表项(&amp;L)</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>吸附前时间：</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>吸附前时间</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>缩短吸附前时间</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>延长吸附前时间</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>吸附持续时间：</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>吸附持续时间</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>缩短吸附持续时间</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>延长吸附持续时间</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>水平速度</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>降低水平速度</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>提高水平速度</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>垂直速度</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>降低垂直速度</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>提高垂直速度</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>水平(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>垂直(&amp;V)：</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>较慢</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>较快</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>联动(&amp;L)</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>垂直速度跟随水平速度</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>减少平滑</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>增加平滑</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>更灵敏</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>更平滑</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>绝对(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>相对(&amp;R)</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>反转移动</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>水平(&amp;O)</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>头向右移动时光标向左移动</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>垂直(&amp;E)</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>头向上移动时光标向下移动</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>摄像头旋转</translation>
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
        <translation>摄像头旋转了 %1 度</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>输入热键</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>新建配置文件</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>请输入配置文件的名称。</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>配置文件名称</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>无法加载消息页面。</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>登录时运行(&amp;R)</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>最小化运行(&amp;M)</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>关闭到托盘(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>使用迷你面板(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>定期检查消息(&amp;P)</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>大目标(&amp;G)</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>使每个控件的宽和高都至少为 44 像素</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>语言(&amp;E)：</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>当前配置文件：</translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>当前配置文件</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>载入(&amp;L)</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>载入列表中选中的配置文件</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>将设置保存为列表中选中的配置文件</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>删除列表中选中的配置文件</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>默认值(&amp;F)</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>将当前配置文件的每项设置恢复为默认值</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>消息(&amp;W)...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>此 Tessaly 没有设置消息服务器，所以不检查消息。</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>本次运行没有消息窗口。</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>指向测试(&amp;I)...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>测量您的指向效果并建议设置</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>速度(&amp;S)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>打开设置中的“移动”页</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>点击(&amp;C)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>打开设置中的“点击”页</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>控制面板(&amp;P)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>打开设置中的“常规”页</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>询问是否退出 Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>光标定位</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>相对(&amp;R)</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>头部移动带动光标，就像鼠标一样</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>绝对(&amp;A)</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>头指向哪里，光标就到哪里</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>配置文件(&amp;O)：</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>悬停点击(&amp;D)</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>启动 Ostrevo：光标停在哪里就在哪里点击的工具栏</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>摄像头画面：</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>摄像头画面</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>左键：%1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>暂停：%1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>居中：%1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>摄像头画面</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>控制面板(&amp;P)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>打开设置中的“常规”页</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>摄像头看到的画面</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>打开摄像头 LED(&amp;C)</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>摄像头的红外灯，使反光点发亮</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>灰度跟踪模式</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>摄像头(&amp;M)：</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>光线过滤(&amp;L)</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>设置光点要多亮才算数</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>降低阈值</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>提高阈值</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>对象类型：</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>圆点(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>Crestlet(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>首选对象大小（像素）(&amp;P)：</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>首选对象大小</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>减小对象大小</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>增大对象大小</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>录制的会话</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>录制的会话 (*.session);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>指向测试的历史记录</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>还没有测试</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n 次测试；最近一次：%1 比特/秒，未中 %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>吞吐量（比特/秒，折线）和未中（柱形），每次测试一个</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>指向测试目标</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Tessaly 指向测试</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>您指得准吗？</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>请尽快选中每个高亮的圆圈，可用任何一种点击方式：Ostrevo 的悬停、热键、开关或语音命令。下一个圆圈总在圆环的对面。共 9 轮，每轮 13 个圆圈，有 3 种大小、3 种距离。随时按 Esc 或暂停键都可停止测试，不会保留任何结果。</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>开始一次指向测试</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>应用建议的速度和平滑</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>关闭指向测试</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;吞吐量 %1 比特/秒&lt;/b&gt;，未中 %2 %，移动时间 %3 秒，&lt;br&gt;每个目标重新进入 %4 次。&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;大小&lt;/th&gt;&lt;th&gt;距离&lt;/th&gt;&lt;th&gt;比特/秒&lt;/th&gt;&lt;th&gt;未中&lt;/th&gt;&lt;th&gt;时间（秒）&lt;/th&gt;&lt;th&gt;重新进入&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>没有建议：静止抖动要在头部静止 2 秒时测量，但没有这样的时刻。</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>您的速度和平滑很合适，无需更改。</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1：速度 %2、平滑 %3（现在是 %4 和 %5）应能使静止抖动降到 %6 像素。</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>更稳</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>更快</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>已在配置文件 %3 中设置速度 %1 和平滑 %2；它会和配置文件的其他更改一起保存。</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;测试已取消，没有保留任何结果。&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>静止抖动为 %1 像素，任何速度或平滑都无法使它低于 1 像素：摄像头的画面在抖动。让圆点更亮、对好摄像头焦距或使用更大的圆点会有帮助。</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>第 %1 轮，共 %2 轮：选中高亮的圆圈开始。按 Esc 停止。</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>第 %1 轮，共 %2 轮，第 %3 个圆圈，共 %4 个。按 Esc 停止。</translation>
    </message>
</context>
</TS>
