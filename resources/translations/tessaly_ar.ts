<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>النقر الأيسر:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;تغيير...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>تغيير مفتاح اختصار النقر الأيسر</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>تفعيل مفتاح اختصار النقر الأيسر</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>نقر أيسر ثابت</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>النقر الأيمن:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>ت&amp;غيير...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>تغيير مفتاح اختصار النقر الأيمن</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>تفعيل مفتاح اختصار النقر الأيمن</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>نقر أيمن ثابت</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>النقر الأوسط:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>تغ&amp;يير...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>تغيير مفتاح اختصار النقر الأوسط</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>تفعيل مفتاح اختصار النقر الأوسط</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>نقر أوسط ثابت</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;تغيير...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>تغيير مفتاح اختصار الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>تفعيل مفتاح اختصار الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>إيقاف مؤقت ثابت</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>ت&amp;غيير...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>تغيير مفتاح اختصار التوسيط</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>تفعيل مفتاح اختصار التوسيط</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>تغ&amp;يير...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>تغيير مفتاح اختصار التمرير</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>تفعيل مفتاح اختصار التمرير</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>تمرير ثابت</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>تغيي&amp;ر...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>دقة</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>تغيير مفتاح اختصار الدقة</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>تفعيل مفتاح اختصار الدقة</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>دقة ثابتة</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>نفدت ذاكرة النظام
أو موارده.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>لم يُعثر على الملف المحدد.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>لم يُعثر على المسار المحدد.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>رفض النظام
الوصول إلى الملف المحدد.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>لا توجد ذاكرة كافية لإتمام العملية.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>ملف ‎.EXE‎ غير صالح
(ليس ‎.EXE‎ لـ Win32 أو خطأ في صورته).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>حدث تعارض في المشاركة. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>ارتباط اسم الملف
ناقص أو غير صالح.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>تعذر إتمام عملية DDE
لأن مهلة الطلب انتهت.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>فشلت عملية DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>لا يوجد تطبيق مرتبط
بامتداد اسم الملف هذا.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>لم يُعثر على المكتبة الديناميكية المحددة.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>حدث خطأ غير معروف (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>تعذر فتح الرابط:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>تعذر إتمام عملية DDE
لأن عمليات DDE أخرى
كانت قيد المعالجة.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>النقر</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>الجاذبية</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>التتبع</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>قائمة منطقة الإعلام</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;استعادة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خر&amp;وج</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>اختبا&amp;ر التأشير...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>أي كاميرا ويب (أول كاميرا توجد)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>كاميرا تجريبية (رأس محاكى)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>جلسة مسجلة...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>الوجه (بلا علامة)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>ملف فيديو...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>الوجه في ملف فيديو...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>نقر أيسر</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>نقر أيمن</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>نقر أوسط</translation>
    </message>
    <message>
        <source>center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>دقة</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>مفتاح اختصار غير معروف</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>ثوانٍ</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>اهتزاز السكون %1 rms · التأخير %2 (الوسيط)، %3 (99 %) · %4 إطار/ث</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;حول Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>إعدادات Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>يتتبع</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>لا بيانات</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>البناء</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>هل تريد الإنهاء حقًا؟</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>غيّرت الملف الشخصي %s.
هل تريد حفظ هذه التغييرات؟</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>تعذر إنشاء الملف %s لحفظ إعدادات الملف الشخصي.
أدخل اسمًا للملف الشخصي فيه حروف وأرقام فقط.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>هل تعيد الملف الشخصي %s إلى القيم الافتراضية؟</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>تعذر تشغيل أي كاميرا، فلن يتحرك المؤشر حتى تعمل واحدة. أي كاميرا ويب تكفي: صِلها وسيشغّلها Tessaly فورًا، أو اختر كاميرا (أو الكاميرا التجريبية لتجربة Tessaly) من قائمة &quot;الكاميرا&quot; في صفحة التتبع في لوحة التحكم.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>إطفاء مصابيح الأشعة تحت الحمراء قد يوقف تتبع Tessaly إذا كنت تستخدم نقاطًا عاكسة.

هل تريد إطفاء المصابيح حقًا؟</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>طراز كاميرا Tessaly لديك لا يعمل مع هذا الإصدار من البرنامج. صِل كاميرا متوافقة.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>لا يمكن استخدام Tessaly و Veltrane معًا. أغلق Veltrane قبل تشغيل Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>تعذر تشغيل محرك التعرف على الكلام. أُوقفت الأوامر الصوتية.

تحتاج الأوامر الصوتية إلى محرك الكلام pocketsphinx الذي يأتي مع Tessaly، مع نموذجه الإنجليزي (الحزمة pocketsphinx-en-us)، وإلى ميكروفون يعمل: تأكد أنه موصول وغير مكتوم في إعدادات الصوت، ثم فعّل &quot;استخدام التعرف على الكلام للنقر ومفاتيح الاختصار&quot; من جديد في صفحة النقر.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>توجد أخبار جديدة. هل تعرضها الآن؟</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>إذا أوقفت فحص الأخبار الدوري فلن تصلك إشعارات بتحديثات مهمة عن المنتج أو عروض أخرى.

هل تريد إيقاف فحص الأخبار الدوري حقًا؟</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>يسري تغيير اللغة عند إعادة تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>اضغط مفتاح الاختصار المطلوب لـ</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>تعذر ضبط مراقبة لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>المفتاح %s مخصص من قبل لـ %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>تعذر فتح ملف الملف الشخصي %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>حذف الملف الشخصي %s. هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>تعذر حذف ملف الملف الشخصي %s.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>تعذرت قراءة الملف الشخصي %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>لا يُنصح باستخدام مفاتيح التعديل مع مفاتيح اختصار النقر. قد تمنع مفاتيح التعديل عمليات مثل Shift+نقر و Ctrl+نقر من العمل كالمعتاد. 

هل تريد استخدام هذا المزيج رغم ذلك؟</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>خطأ في مفتاح السجل</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>تعذر تشغيل الكاميرا &quot;%s&quot;. يشغّلها Tessaly حالما توصل، أو اختر كاميرا أخرى من قائمة &quot;الكاميرا&quot; في صفحة التتبع في لوحة التحكم.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>تعذر حفظ إعدادات الملف الشخصي في الملف %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>تعذر إنشاء المجلد %s لملفاتك الشخصية. لا يمكن حفظ الملفات الشخصية حتى يُنشأ.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>تعذر حفظ الملف %s، الذي يخبر Tessaly بالملف الشخصي الذي يبدأ به في المرة القادمة.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>سطح المكتب هذا بلا منطقة إعلام (علبة النظام) يختفي فيها Tessaly، فتبقى نافذته مفتوحة. Esc ينهي Tessaly؛ ولكي ينهيه زر الإغلاق أيضًا، ألغِ تحديد &quot;الإغلاق إلى منطقة الإعلام&quot; في صفحة الإعداد في لوحة التحكم.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>تعذرت قراءة الملف %s، الذي يخبر Tessaly بالملف الشخصي الذي يبدأ به، فيبدأ بأول ملف شخصي في القائمة.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>تعذر نسخ الملف %s، الذي جاء مع Tessaly، إلى مجلد ملفاتك الشخصية، فهو ليس في قائمة ملفاتك الشخصية.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>لم يُحمَّل محرك الكلام، لأن %s يملكه مستخدم آخر قد يجعل شيفرته تعمل باسمك. أُوقفت الأوامر الصوتية.

لا يحمّل Tessaly محرك كلام إلا من ملفات ومجلدات تملكها أنت أو النظام ولا يستطيع مستخدم آخر تغييرها.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>لم يُحمَّل محرك الكلام، لأن مستخدمين آخرين قد يغيّرون %s فيجعلون شيفرته تعمل باسمك. أُوقفت الأوامر الصوتية.

لا يحمّل Tessaly محرك كلام إلا من ملفات ومجلدات تملكها أنت أو النظام ولا يستطيع مستخدم آخر تغييرها.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>لا يستخدم Tessaly المجلد %s، لأن %s لذلك لا يعرف إن كان يعمل من قبل، ولا يمكنه العمل مع Ostrevo، شريط النقر بالتوقف. احذف ذلك المجلد، أو اجعله مجلدًا لك وحدك لا يفتحه غيرك، ثم شغّل Tessaly من جديد.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>لا يسمح حسابك بتغيير هذا الملف أو مجلده (رُفض الإذن).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>القرص ممتلئ، أو نفدت حصتك منه.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>القرص أو المجلد للقراءة فقط.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>الملف أو مجلده غير موجود.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>أفاد النظام: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>ليس ملفًا عاديًا بل مجلد أو أنبوب أو جهاز.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>حجمه أكبر من أي ملف شخصي (أكثر من 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>إنه رابط رمزي قد يقود إلى أي مكان.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>إنه ملك مستخدم آخر.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>يمكن لمستخدمين آخرين فتحه.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>إنه ليس مجلدًا.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>تعذر إنشاؤه: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>يحرك Tessaly المؤشر ويكتب عبر %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>خادم X ‏(XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>المؤشر ولوحة المفاتيح الافتراضيين للمركّب (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>أجهزة إدخال افتراضية خاصة به (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>التحكم عن بعد في سطح المكتب (desktop portal)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>الجاذبية متوقفة في Wayland: فهناك لا تخبر البرامج بمكان أزرارها وقوائمها إلا داخل نوافذها، لا على الشاشة، فلا يستطيع Tessaly الالتصاق بها. تعمل الجاذبية في جلسة X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>مفاتيح الاختصار وإيقاف الكتابة المؤقت لا تعمل: لا يسمح حسابك بقراءة لوحات المفاتيح في سطح المكتب هذا. انقر بمفاتيح التبديل في الكاميرا أو بالأوامر المنطوقة أو بنقرات Ostrevo بالتوقف، فهي لا تحتاج لوحة مفاتيح. لاستخدام مفاتيح الاختصار انضم إلى المجموعة &quot;input&quot; (sudo usermod -aG input $USER، ثم اخرج من الجلسة وادخل من جديد)؛ عندها يمكن لكل برنامج تشغّله قراءة كل مفتاح تكتبه، وكلمات المرور أيضًا (&quot;On Wayland&quot; في التعليمات يشرح أكثر).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>لم يسمح سطح المكتب لـ Tessaly بالتحكم في المؤشر ولوحة المفاتيح، لذلك لا يحرك Tessaly المؤشر. للسماح بذلك، شغّل Tessaly من جديد ووافق حين يسألك سطح المكتب؛ أو دع Tessaly يستخدم ‎/dev/uinput‎ (&quot;On Wayland&quot; في التعليمات يشرح كيف).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>لا يستطيع Tessaly تحريك المؤشر في سطح المكتب هذا: %s. يستمر Tessaly في العمل؛ &quot;On Wayland&quot; في التعليمات يذكر ما يحتاجه كل سطح مكتب.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>تعذر حفظ نتائج اختبار التأشير في الملف %s، فهذه الجولة ليست في السجل.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>حول Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>يفتح التعليمات التي تأتي مع Tessaly</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>النقر</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>ضغطة على المفتاح تُبقي الزر مضغوطًا، والضغطة التالية تحرره</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>مفتاح التبديل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>أيسر</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>مفتاح التبديل الأيسر</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>مفتاح تبديل أيسر ثابت</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>أيمن</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>مفتاح التبديل الأيمن</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>مفتاح تبديل أيمن ثابت</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>&amp;إظهار شريط النقر بالتوقف</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>يشغّل Ostrevo، الشريط الذي ينقر حيث يستقر المؤشر</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>مساعدة &amp;النقر المزدوج</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>يبقى المؤشر ثابتًا أثناء النقر، فتصبح نقرتان نقرًا مزدوجًا</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>استخدام التعرف على الكلام للنقر &amp;ومفاتيح الاختصار</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;معطّل&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>تبقى الأوامر المنطوقة بالإنجليزية: لا يوجد نموذج كلام مثبت لهذه اللغة.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>ضغطة على المفتاح تشغّله، والضغطة التالية توقفه</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>مهلة تجاوز الفأرة:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>مهلة تجاوز الفأرة</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>إنقاص مهلة تجاوز الفأرة</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>زيادة مهلة تجاوز الفأرة</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>مهلة الإيقاف أثناء الكتابة:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>مهلة الإيقاف أثناء الكتابة</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>إنقاص مهلة الإيقاف أثناء الكتابة</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>زيادة مهلة الإيقاف أثناء الكتابة</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>&amp;التفعيل بالمفتاح</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>يتحرك المؤشر فقط ما دام مفتاح التحريك مضغوطًا، ويبقى متوقفًا غير ذلك</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>البدء في ال&amp;وسط</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>النقر عند الإ&amp;فلات</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>الجاذبية</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>&amp;استخدام جاذبية المؤشر</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>يلتصق المؤشر بأنواع العناصر المحددة أدناه</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>الأ&amp;زرار</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>ال&amp;قوائم</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>الأ&amp;يقونات</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>عناصر ال&amp;لوائح</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>المدة حتى الالتصاق:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>المدة حتى الالتصاق</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>إنقاص المدة حتى الالتصاق</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>زيادة المدة حتى الالتصاق</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>مدة البقاء ملتصقًا:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>مدة البقاء ملتصقًا</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>إنقاص مدة البقاء ملتصقًا</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>زيادة مدة البقاء ملتصقًا</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>السرعة الأفقية</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>إنقاص السرعة الأفقية</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>زيادة السرعة الأفقية</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>السرعة العمودية</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>إنقاص السرعة العمودية</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>زيادة السرعة العمودية</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>&amp;أفقي:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>عمو&amp;دي:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;ربط</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>تتبع السرعة العمودية السرعة الأفقية</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>التنعيم</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>إنقاص التنعيم</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>زيادة التنعيم</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>سريع الاستجابة</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>أنعم</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>التموضع</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>م&amp;طلق</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;نسبي</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>عكس الحركة</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>أف&amp;قيًا</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>تحريك الرأس يمينًا يحرك المؤشر يسارًا</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>ع&amp;موديًا</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>تحريك الرأس لأعلى يحرك المؤشر لأسفل</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>دوران الكاميرا</translation>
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
        <translation>الكاميرا مُدارة بمقدار %1 درجة</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>إدخال مفتاح الاختصار</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>ملف شخصي جديد</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>أدخل اسمًا للملف الشخصي.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>اسم الملف الشخصي</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>تعذر تحميل صفحة الأخبار.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>&amp;التشغيل عند بدء النظام</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>التشغيل م&amp;صغّرًا</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>الإغلاق &amp;إلى منطقة الإعلام</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>استخدام ال&amp;لوحة المصغرة</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>فحص الأخبا&amp;ر دوريًا</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>&amp;أهداف كبيرة</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>يجعل كل عنصر تحكم بعرض وارتفاع 44 بكسل على الأقل</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>الل&amp;غة:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>الملفات الشخصية</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>الملف الشخصي الحالي: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>الملف الشخصي الحالي</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;جديد...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;تحميل</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>يحمّل الملف الشخصي المحدد في القائمة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>يحفظ الإعدادات في الملف الشخصي المحدد في القائمة</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ح&amp;ذف</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>يحذف الملف الشخصي المحدد في القائمة</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>الا&amp;فتراضي</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>يعيد كل إعداد في الملف الشخصي الحالي إلى قيمته الافتراضية</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>ح&amp;ول...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>الأخ&amp;بار...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>لم يُضبط خادم أخبار لهذه النسخة من Tessaly، فلا يفحص الأخبار.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>لا توجد نافذة أخبار في هذا التشغيل.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>اختبار التأ&amp;شير...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>يقيس مدى جودة تأشيرك ويقترح إعدادات</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;السرعة...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>يفتح الإعدادات في صفحة الحركة</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>ال&amp;نقر...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>يفتح الإعدادات في صفحة النقر</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>لوحة ال&amp;تحكم...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>يفتح الإعدادات في صفحة الإعداد</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;إنهاء</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>يسأل هل تريد إنهاء Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>تموضع المؤشر</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>نس&amp;بي</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>يحرك الرأس المؤشر كما تفعل الفأرة</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>م&amp;طلق</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>يذهب المؤشر حيث يشير الرأس</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>الملف ال&amp;شخصي:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>النقر بالت&amp;وقف</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>يشغّل Ostrevo، الشريط الذي ينقر حيث يستقر المؤشر</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>عرض الكاميرا:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>عرض الكاميرا</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>نقر أيسر: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>إيقاف: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>توسيط: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>عرض الكاميرا</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>لوحة &amp;التحكم...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>يفتح الإعدادات في صفحة الإعداد</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>التتبع</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>ما تراه الكاميرا</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>تشغيل مصابيح &amp;الكاميرا</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>أضواء الكاميرا تحت الحمراء، التي تجعل النقطة العاكسة تلمع</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>وضع التتبع بالتدرج الرمادي</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>ال&amp;كاميرا:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>تصفية ال&amp;ضوء</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>يحدد مدى سطوع البقعة لكي تُحسب</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>العتبة</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>إنقاص العتبة</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>زيادة العتبة</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>نوع الجسم:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>ن&amp;قطة</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>الحجم المفضل لل&amp;جسم (بكسل):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>الحجم المفضل للجسم</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>إنقاص حجم الجسم</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>زيادة حجم الجسم</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>جلسة مسجلة</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>جلسات مسجلة (*.session);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>سجل جولات اختبار التأشير</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>لا جولات بعد</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n جولة؛ الأخيرة: %1 بت/ث، %2 % أخطاء</numerusform>
            <numerusform>جولة واحدة (%n)؛ الأخيرة: %1 بت/ث، %2 % أخطاء</numerusform>
            <numerusform>جولتان (%n)؛ الأخيرة: %1 بت/ث، %2 % أخطاء</numerusform>
            <numerusform>%n جولات؛ الأخيرة: %1 بت/ث، %2 % أخطاء</numerusform>
            <numerusform>%n جولة؛ الأخيرة: %1 بت/ث، %2 % أخطاء</numerusform>
            <numerusform>%n جولة؛ الأخيرة: %1 بت/ث، %2 % أخطاء</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>الإنتاجية (بت/ث، خط) والأخطاء (أعمدة)، واحد لكل جولة</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>أهداف اختبار التأشير</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>اختبار التأشير في Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>ما مدى جودة تأشيرك؟</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>اختر كل دائرة مميزة بأسرع ما تستطيع، بأي طريقة نقر لديك: توقف في Ostrevo، أو مفتاح اختصار، أو مفتاح تبديل، أو أمر منطوق. الدائرة التالية دائمًا في الجهة المقابلة من الحلقة. هناك 9 جولات من 13 دائرة، بـ 3 أحجام على 3 مسافات. Esc أو مفتاح الإيقاف يوقف الجولة في أي لحظة؛ ولا يُحفظ منها شيء.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;ابدأ</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>بدء جولة اختبار تأشير</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;تطبيق</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>تطبيق السرعة والتنعيم المقترحين</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>إغلاق اختبار التأشير</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;الإنتاجية %1 بت/ث&lt;/b&gt;، الأخطاء %2 %، زمن الحركة %3 ث، العودة إلى الهدف %4 لكل هدف.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;الحجم&lt;/th&gt;&lt;th&gt;المسافة&lt;/th&gt;&lt;th&gt;بت/ث&lt;/th&gt;&lt;th&gt;الأخطاء&lt;/th&gt;&lt;th&gt;الزمن (ث)&lt;/th&gt;&lt;th&gt;العودة&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>لا اقتراح: يُقاس اهتزاز السكون حين يبقى رأسك ثابتًا لثانيتين، ولم تحدث لحظة كهذه.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>السرعة والتنعيم مناسبان لك: لا شيء لتغييره.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: السرعة %2 والتنعيم %3 (الآن %4 و %5) يجب أن ينزلا اهتزاز السكون إلى %6 بكسل.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>أثبت</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>السرعة %1 والتنعيم %2 مضبوطان في الملف الشخصي %3؛ ويُحفظ مع تغييرات الملف الشخصي الأخرى.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;أُلغيت الجولة؛ لم يُحفظ منها شيء.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>اهتزاز السكون %1 بكسل، ولا توجد سرعة أو تنعيم ينزله تحت 1 بكسل: صورة الكاميرا ترتجف. يساعد ضوء أكثر على النقطة، أو كاميرا مضبوطة التركيز، أو نقطة أكبر.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>الجولة %1 من %2: اختر الدائرة المميزة للبدء. Esc يوقف.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>الجولة %1 من %2، الدائرة %3 من %4. Esc يوقف.</translation>
    </message>
</context>
</TS>
