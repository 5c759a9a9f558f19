<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Tıklama süresinin önizlemesi</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Hareket eşiğinin önizlemesi</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Bekleme tıklaması</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Sol tıklama</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>sol tıklama</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Çift tıklama</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>çift tıklama</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Sürükleme</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>sürükleme</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Sağ tıklama</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>sağ tıklama</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Ostrevo&apos;dan çık</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Hazır: sonraki bekleme %1 yapar; varsayılan yapmak için yeniden seçin</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Varsayılan: her bekleme %1 yapar</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Sonraki bekleme için %1 hazırlar</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Ostrevo&apos;dan çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>AÇ/KAPA</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SOL</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ÇİFT</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SÜRÜKLE</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SAĞ</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>AYAR</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ÇIKIŞ</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>TAŞI</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Ostrevo Seçenekleri</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Tıklama süresi</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Hareket eşiği</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Tıklama süresi (saniye)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Hareket eşiği (piksel)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Pencerelerin üstünde</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>Araç çubuğu diğer pencerelerin üstünde durur</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Diğer pencereler araç çubuğunu örtebilir</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>Araç çubuğu her 2 saniyede diğer pencerelerin üstüne geri gelir</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Tıklama sesi</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Win2k/XP tıklaması</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Her tıklamanın içinde bir duraklamayla, yapay girişle tıklar</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Büyük hedefler</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Her düğmeyi en az 44 piksel genişlik ve yükseklikte yapar</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Bekleme halkası</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Bekleme tıklamaya doğru sayarken imlecin yanındaki halka dolar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Taşıma tutamacı</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Araç çubuğunu taşımak için buradan sürükleyin ya da sürüklemeyle bekleyin</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Ostrevo seçeneklerini açar</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Ostrevo&apos;dan çıkılsın mı diye sorar</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Açık: duran imleç tıklar</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Kapalı: yalnızca bu düğme beklemeye tepki verir</translation>
    </message>
</context>
</TS>
