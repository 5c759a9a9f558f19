<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Попередній перегляд часу клацання</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Попередній перегляд порогу руху</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Клацання наведенням</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Ліве клацання</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>ліве клацання</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Подвійне клацання</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>подвійне клацання</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетягування</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>перетягування</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Праве клацання</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>праве клацання</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Вийти з Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Вибрано: наступне наведення дасть %1; виберіть ще раз, щоб зробити типовим</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Типово: кожне наведення дає %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Наступне наведення дасть %1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Ви справді хочете вийти з Ostrevo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ТАК/НІ</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ЛІВЕ</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ПОДВІЙНЕ</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ТЯГНУТИ</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ПРАВЕ</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ПАРАМЕТРИ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ВИХІД</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ЗСУВ</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Параметри Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Час клацання</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Поріг руху</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Час клацання (секунди)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Поріг руху (пікселі)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Поверх вікон</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Завжди</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>Панель лишається поверх інших вікон</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Інші вікна можуть закривати панель</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>Панель повертається поверх інших вікон кожні 2 секунди</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Звук клацання</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Клацання як у Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Клацання через штучне введення, з паузою всередині кожного клацання</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Великі елементи</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Робить кожну кнопку не меншою за 44 пікселі завширшки й заввишки</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Кільце наведення</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Кільце біля вказівника заповнюється, поки триває відлік до клацання</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Ручка переміщення</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Потягніть тут або наведіть із перетягуванням, щоб перемістити панель</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Відкриває параметри Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Запитує, чи вийти з Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Увімк.: зупинений вказівник клацає</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Вимк.: на наведення реагує лише ця кнопка</translation>
    </message>
</context>
</TS>
