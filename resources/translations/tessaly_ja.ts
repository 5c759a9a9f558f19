<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>左クリック:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>変更(&amp;H)...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>左クリックのホットキーを変更</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>左クリックのホットキーを有効にする</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>左クリックを固定</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>右クリック:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>変更(&amp;A)...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>右クリックのホットキーを変更</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>右クリックのホットキーを有効にする</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>右クリックを固定</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>中クリック:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>変更(&amp;N)...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>中クリックのホットキーを変更</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>中クリックのホットキーを有効にする</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>中クリックを固定</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>変更(&amp;H)...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>一時停止のホットキーを変更</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>一時停止のホットキーを有効にする</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>一時停止を固定</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>変更(&amp;A)...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>中央のホットキーを変更</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>中央のホットキーを有効にする</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>変更(&amp;N)...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>スクロールのホットキーを変更</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>スクロールのホットキーを有効にする</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>スクロールを固定</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>変更(&amp;E)...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精密</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>精密のホットキーを変更</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>精密のホットキーを有効にする</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>精密を固定</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>オペレーティングシステムの
メモリまたはリソースが足りません。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>指定されたファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>指定されたパスが見つかりません。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>オペレーティングシステムが
指定されたファイルへのアクセスを拒否しました。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>メモリが足りないため、操作を完了できませんでした。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE ファイルが無効です
(Win32 .EXE ではないか、.EXE イメージにエラーがあります)。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>共有違反が起きました。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>ファイル名の関連付けが
不完全か無効です。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>要求がタイムアウトしたため、
DDE トランザクションを完了できませんでした。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE トランザクションに失敗しました。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>この拡張子に関連付けられた
アプリケーションがありません。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>指定されたダイナミックリンクライブラリが見つかりません。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>不明なエラー (%1) が起きました。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>リンクを開けません:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>ほかの DDE トランザクションを
処理中のため、DDE トランザクションを
完了できませんでした。</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>動き</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>吸着</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>追跡</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>トレイメニュー</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>ポインティングテスト(&amp;T)...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>任意の Web カメラ (最初に見つかったもの)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>デモカメラ (模擬の頭)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>録画したセッション...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>顔 (マーカーなし)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>動画ファイル...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>動画ファイルの顔...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>精密</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>不明なホットキー</translation>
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
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>静止時の揺れ %1 rms · 遅延 %2 (中央値)、%3 (99 %) · %4 フレーム/秒</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>Tessaly について(&amp;A)...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Tessaly の設定</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>追跡</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データなし</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>終了しますか?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>プロファイル %s が変更されています。
変更を保存しますか?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>プロファイルの設定を保存するファイル %s を作成できませんでした。
英字と数字からなるプロファイル名を入力し直してください。</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>プロファイル %s を既定値に戻しますか?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>カメラを起動できなかったため、カメラが起動するまでマウスは動きません。どの Web カメラでも使えます。つなぐと Tessaly がすぐに起動します。コントロールパネルの「追跡」ページの「カメラ」一覧でカメラ (Tessaly を試すならデモカメラ) を選ぶこともできます。</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>反射ドットを使っている場合、赤外線照明 LED を消すと Tessaly が追跡を止めることがあります。

LED を消しますか?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>お使いの Tessaly カメラの機種は、このバージョンのソフトウェアに対応していません。対応するカメラをつないでください。</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly と Veltrane は同時に使えません。Tessaly を起動する前に Veltrane を閉じてください。</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>音声認識エンジンを起動できませんでした。音声コマンドはオフになりました。

音声コマンドには、Tessaly に付属の pocketsphinx 音声エンジンとその英語モデル (パッケージ pocketsphinx-en-us)、そして使えるマイクが必要です。マイクがつながっていて、サウンド設定でミュートになっていないことを確かめてから、「クリック」ページの「クリックとホットキーに音声認識を使う」をもう一度オンにしてください。</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>新しいお知らせがあります。今すぐ見ますか?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>お知らせの定期確認をオフにすると、製品の重要な情報の更新やキャンペーンの通知が届かなくなります。

お知らせの定期確認をオフにしますか?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>言語の変更は、アプリケーションを再起動すると有効になります。</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>使いたいホットキーを押してください:</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>キーボードフックを設定できませんでした。</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>キー %s はすでに %s に割り当てられています。</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>プロファイルファイル %s を開けませんでした。</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>プロファイル %s を削除します。よろしいですか?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>プロファイルファイル %s を削除できません。</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>プロファイル %s を読み込めませんでした。%s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>クリックのホットキーには修飾キーを使わないでください。修飾キーを使うと、Shift+クリックや Ctrl+クリックなどの操作が正しく動かないことがあります。

それでもこのホットキーの組み合わせを使いますか?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>レジストリキーのエラー</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>カメラ「%s」を起動できませんでした。つなぐと Tessaly がすぐに起動します。コントロールパネルの「追跡」ページの「カメラ」一覧でほかのカメラを選ぶこともできます。</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>プロファイルの設定をファイル %s に保存できませんでした。</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>プロファイル用のフォルダー %s を作成できませんでした。作成できるまでプロファイルは保存できません。</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>ファイル %s を保存できませんでした。このファイルは、次回の起動時に使うプロファイルを Tessaly に伝えるものです。</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>このデスクトップには Tessaly をしまう通知領域 (システムトレイ) がないため、ウィンドウは開いたままです。Esc で Tessaly を終了します。閉じるボタンでも終了するには、コントロールパネルの「基本」ページで「閉じるとトレイへ」をオフにしてください。</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>起動時のプロファイルを Tessaly に伝えるファイル %s を読み込めなかったため、一覧の最初のプロファイルで起動します。</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Tessaly に付属のファイル %s をあなたのプロファイル用フォルダーにコピーできなかったため、プロファイルの一覧にありません。</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>%s はほかのユーザーのもので、そのユーザーがコードをあなたとして実行させるおそれがあるため、音声エンジンを読み込みませんでした。音声コマンドはオフになりました。

Tessaly が音声エンジンを読み込むのは、あなたかシステムのもので、ほかのユーザーが変更できないファイルとフォルダーからだけです。</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>ほかのユーザーが %s を変更して、そのコードをあなたとして実行させるおそれがあるため、音声エンジンを読み込みませんでした。音声コマンドはオフになりました。

Tessaly が音声エンジンを読み込むのは、あなたかシステムのもので、ほかのユーザーが変更できないファイルとフォルダーからだけです。</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly はフォルダー %s を使いません。理由: %s そのため、すでに起動しているかどうかがわからず、ホバークリックのツールバー Ostrevo とも連携できません。そのフォルダーを削除するか、あなただけが開ける自分のフォルダーにしてから、Tessaly をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>あなたのユーザーアカウントには、このファイルまたはそのフォルダーを変更する権限がありません (アクセス拒否)。</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>ディスクがいっぱいか、あなたの割り当てを使い切りました。</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>ディスクまたはフォルダーが読み取り専用です。</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>ファイルまたはそのフォルダーがありません。</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>システムからの報告: %s。</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>通常のファイルではなく、フォルダー、パイプ、またはデバイスです。</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>プロファイルとしては大きすぎます (1 MB 超)。</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>シンボリックリンクで、どこを指しているかわかりません。</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>ほかのユーザーのものです。</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>ほかのユーザーが開けます。</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>フォルダーではありません。</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>作成できませんでした: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly は %s を通してポインターを動かし、文字を入力します。</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>X サーバー (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>コンポジターの仮想ポインターとキーボード (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>独自の仮想入力デバイス (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>デスクトップのリモート操作 (デスクトップポータル)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Wayland では吸着はオフです。Wayland のプログラムはボタンやメニューの位置を自分のウィンドウの中でしか伝えず、画面上の位置は伝えないため、Tessaly はそこに吸着できません。吸着は X11 セッションで使えます。</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>ホットキーと入力中の一時停止は使えません。あなたのユーザーアカウントには、このデスクトップのキーボードを読む権限がありません。代わりに、キーボードの要らないカメラのスイッチ、音声コマンド、Ostrevo のホバークリックでクリックしてください。ホットキーを使うには、グループ「input」に入ってください (sudo usermod -aG input $USER のあと、ログアウトしてログインし直す)。そうすると、あなたが実行するすべてのプログラムが、パスワードも含め、入力したすべてのキーを読めるようになります (詳しくはヘルプの「Wayland では」)。</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>デスクトップが Tessaly にポインターとキーボードの操作を許可しなかったため、Tessaly はポインターを動かしません。許可するには、Tessaly をもう一度起動し、デスクトップに聞かれたら同意してください。または Tessaly に /dev/uinput を使わせてください (方法はヘルプの「Wayland では」)。</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>このデスクトップでは Tessaly はポインターを動かせません: %s。Tessaly は動き続けます。デスクトップごとに必要なものは、ヘルプの「Wayland では」にあります。</translation>
    </message>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>ポインティングテストの結果をファイル %s に保存できなかったため、今回の回は履歴にありません。</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Tessaly について</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Tessaly に付属のヘルプを開きます</translation>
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
        <translation>クリック</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>キーを 1 回押すとボタンを押したままにし、もう 1 回押すと離します</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>アビリティスイッチ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>左スイッチ</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>左スイッチを固定</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>右スイッチ</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>右スイッチを固定</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>ホバークリックのツールバーを表示(&amp;S)</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>カーソルが止まった所でクリックするツールバー Ostrevo を起動します</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>ダブルクリック補助(&amp;D)</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>クリックの間カーソルを止めておき、2 回のクリックでダブルクリックになるようにします</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>クリックとホットキーに音声認識を使う(&amp;U)</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;無効&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>音声コマンドは英語のままです: この言語の音声モデルがインストールされていません。</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>ホットキー</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>キーを 1 回押すとオン、もう 1 回押すとオフになります</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>マウス優先の待ち時間:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>マウス優先の待ち時間</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>マウス優先の待ち時間を短く</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>マウス優先の待ち時間を長く</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>入力中の一時停止時間:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>入力中の一時停止時間</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>入力中の一時停止時間を短く</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>入力中の一時停止時間を長く</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>キーで動かす(&amp;K)</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>「移動」キーを押している間だけカーソルが動き、それ以外は止まったままです</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>中央から始める(&amp;S)</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>離したときにクリック(&amp;R)</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>吸着</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>カーソルの吸着を使う(&amp;G)</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>下でチェックした種類の要素にカーソルが吸着します</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>ボタン(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>メニュー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>アイコン(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>リストの項目(&amp;L)</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>吸着までの時間:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>吸着までの時間</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>吸着までの時間を短く</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>吸着までの時間を長く</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>吸着の持続時間:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>吸着の持続時間</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>吸着の持続時間を短く</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>吸着の持続時間を長く</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>動き</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>横の速度</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>横の速度を遅く</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>横の速度を速く</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>縦の速度</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>縦の速度を遅く</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>縦の速度を速く</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>横(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>縦(&amp;V):</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>遅く</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>速く</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>連動(&amp;L)</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>縦の速度を横の速度に合わせます</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動き方</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>なめらかさ</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>なめらかさを下げる</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>なめらかさを上げる</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>機敏</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>なめらか</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>位置指定</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>絶対(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>相対(&amp;R)</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>動きを反転</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>横(&amp;O)</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>頭を右に動かすとカーソルが左に動きます</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>縦(&amp;E)</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>頭を上に動かすとカーソルが下に動きます</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>カメラの回転</translation>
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
        <translation>カメラは %1 度回転しています</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>ホットキーの入力</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>新しいプロファイル</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>プロファイルの名前を入力してください。</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>お知らせのページを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>ログイン時に起動(&amp;R)</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>最小化して起動(&amp;M)</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>閉じるとトレイへ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>ミニパネルを使う(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>お知らせを定期的に確認(&amp;P)</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>大きなターゲット(&amp;G)</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>すべてのコントロールを幅と高さ 44 ピクセル以上にします</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>言語(&amp;E):</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>現在のプロファイル: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>現在のプロファイル</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>一覧で選んだプロファイルを読み込みます</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>設定を一覧で選んだプロファイルとして保存します</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>一覧で選んだプロファイルを削除します</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>既定値(&amp;F)</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>現在のプロファイルのすべての設定を既定値に戻します</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>お知らせ(&amp;W)...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>この Tessaly にはお知らせのサーバーが設定されていないため、お知らせを確認しません。</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>今回の起動ではお知らせのウィンドウはありません。</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>ポインティングテスト(&amp;I)...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>ポインティングの精度を測り、設定を提案します</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>速度(&amp;S)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>設定の「動き」ページを開きます</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>クリック(&amp;C)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>設定の「クリック」ページを開きます</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>コントロールパネル(&amp;P)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>設定の「基本」ページを開きます</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Tessaly を終了するか確認します</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>カーソルの位置指定</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>相対(&amp;R)</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>マウスのように、頭の動きでカーソルを動かします</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>絶対(&amp;A)</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>頭が向いた所にカーソルが行きます</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>プロファイル(&amp;O):</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>ホバークリック(&amp;D)</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>カーソルが止まった所でクリックするツールバー Ostrevo を起動します</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>カメラの映像:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>カメラの映像</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>左クリック: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>一時停止: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>中央: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>カメラの映像</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>コントロールパネル(&amp;P)...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>設定の「基本」ページを開きます</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>追跡</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>カメラに映っているもの</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>カメラの LED をオン(&amp;C)</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>反射ドットを光らせるカメラの赤外線ライト</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>グレースケール追跡モード</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>カメラ(&amp;M):</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>光のフィルター(&amp;L)</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>点として数える明るさを設定します</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>しきい値を下げる</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>しきい値を上げる</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>対象の種類:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>ドット(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>Crestlet(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>希望の対象サイズ (ピクセル)(&amp;P):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>希望の対象サイズ</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>対象サイズを小さく</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>対象サイズを大きく</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>録画したセッション</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>録画したセッション (*.session);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>ポインティングテストの履歴</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>まだ記録がありません</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n 回; 最後: %1 ビット/秒、ミス %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>スループット (ビット/秒、線) とミス (棒)、1 回ごと</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>ポインティングテストのターゲット</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Tessaly ポインティングテスト</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>どれだけ正確に指せますか?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>強調表示された円を、できるだけ早く選んでください。クリックの方法は何でもかまいません: Ostrevo のホバー、ホットキー、スイッチ、音声コマンド。次の円はいつも輪の反対側にあります。13 個の円を 9 ラウンド、3 つの大きさと 3 つの距離で行います。Esc か一時停止キーでいつでも中止でき、その記録は残りません。</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>ポインティングテストを開始</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>提案された速度となめらかさを適用</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>ポインティングテストを閉じる</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;スループット %1 ビット/秒&lt;/b&gt;、ミス %2 %、移動時間 %3 秒、&lt;br&gt;ターゲットあたりの再進入 %4 回。&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;大きさ&lt;/th&gt;&lt;th&gt;距離&lt;/th&gt;&lt;th&gt;ビット/秒&lt;/th&gt;&lt;th&gt;ミス&lt;/th&gt;&lt;th&gt;時間 (秒)&lt;/th&gt;&lt;th&gt;再進入&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>提案はありません: 静止時の揺れは頭を 2 秒間止めている間に測りますが、そのような時間がありませんでした。</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>速度となめらかさは合っています。変更は不要です。</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: 速度 %2、なめらかさ %3 (現在 %4 と %5) で、静止時の揺れは %6 ピクセルになるはずです。</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>より安定</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>より速く</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>速度 %1 となめらかさ %2 をプロファイル %3 に設定しました。プロファイルのほかの変更と一緒に保存されます。</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;テストは中止されました。記録は残っていません。&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>静止時の揺れは %1 ピクセルで、どの速度となめらかさでも 1 ピクセル未満になりません: カメラの映像が揺れています。ドットを明るく照らす、カメラのピントを合わせる、大きなドットを使う、などが効果的です。</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>ラウンド %1/%2: 強調表示された円を選ぶと始まります。Esc で中止。</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>ラウンド %1/%2、円 %3/%4。Esc で中止。</translation>
    </message>
</context>
</TS>
