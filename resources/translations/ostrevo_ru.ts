<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Предпросмотр времени щелчка</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Предпросмотр порога движения</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Щелчок наведением</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Левый щелчок</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>левый щелчок</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>двойной щелчок</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>перетаскивание</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Правый щелчок</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>правый щелчок</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Выйти из Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Выбрано: следующее наведение даст %1; выберите снова, чтобы сделать по умолчанию</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>По умолчанию: каждое наведение даёт %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Следующее наведение даст %1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Вы действительно хотите выйти из Ostrevo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ВКЛ./ВЫКЛ.</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ЛЕВЫЙ</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ДВОЙНОЙ</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ПЕРЕНОС</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ПРАВЫЙ</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>СДВИГ</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Параметры Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Время щелчка</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Порог движения</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Время щелчка (секунды)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Порог движения (пиксели)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Поверх окон</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>Панель остаётся поверх других окон</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Другие окна могут закрывать панель</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>Панель возвращается поверх других окон каждые 2 секунды</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Звук щелчка</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Щелчки как в Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Щелчки через искусственный ввод, с паузой внутри каждого щелчка</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Крупные элементы</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Делает каждую кнопку не меньше 44 пикселей в ширину и высоту</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Кольцо наведения</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Кольцо у указателя заполняется, пока идёт отсчёт до щелчка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Ручка перемещения</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Потяните здесь или наведите с перетаскиванием, чтобы переместить панель</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Открывает параметры Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Спрашивает, выйти ли из Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Вкл.: остановленный указатель щёлкает</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Выкл.: на наведение реагирует только эта кнопка</translation>
    </message>
</context>
</TS>
