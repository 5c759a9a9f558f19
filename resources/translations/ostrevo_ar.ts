<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>معاينة زمن النقر</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>معاينة عتبة الحركة</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>النقر بالتوقف</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>نقر أيسر</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>نقرًا أيسر</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>نقر مزدوج</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>نقرًا مزدوجًا</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>سحب</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>سحبًا</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>نقر أيمن</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>نقرًا أيمن</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>إنهاء Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>مُهيّأ: التوقف التالي يصنع %1؛ اختره مرة أخرى ليصبح الافتراضي</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>الافتراضي: كل توقف يصنع %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>يهيّئ %1 للتوقف التالي</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>هل تريد إنهاء Ostrevo حقًا؟</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>يسار</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>مزدوج</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>سحب</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>يمين</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>إعداد</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>تحريك</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>خيارات Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>زمن النقر</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>عتبة الحركة</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>زمن النقر (ثوانٍ)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>عتبة الحركة (بكسل)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>فوق النوافذ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>دائمًا</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>يبقى الشريط فوق النوافذ الأخرى</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>قد تغطي نوافذ أخرى الشريط</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>يعود الشريط فوق النوافذ الأخرى كل ثانيتين</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>صوت النقر</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>نقر Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>ينقر بإدخال مُصطنع، مع توقف قصير داخل كل نقرة</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>أهداف كبيرة</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>يجعل كل زر بعرض وارتفاع 44 بكسل على الأقل</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>حلقة التوقف</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>حلقة بجانب المؤشر تمتلئ أثناء عدّ التوقف حتى النقر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>مقبض التحريك</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>اسحب هنا، أو توقف مع السحب، لتحريك الشريط</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>يفتح خيارات Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>يسأل هل تريد إنهاء Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>تشغيل: المؤشر المستقر ينقر</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>إيقاف: هذا الزر وحده يستجيب للتوقف</translation>
    </message>
</context>
</TS>
