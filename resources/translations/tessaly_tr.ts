<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Sol tıklama:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Değiştir...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Sol tıklama kısayol tuşunu değiştir</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Sol tıklama kısayol tuşunu etkinleştir</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Kalıcı sol tıklama</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Sağ tıklama:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>D&amp;eğiştir...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Sağ tıklama kısayol tuşunu değiştir</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Sağ tıklama kısayol tuşunu etkinleştir</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Kalıcı sağ tıklama</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Orta tıklama:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Değ&amp;iştir...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Orta tıklama kısayol tuşunu değiştir</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Orta tıklama kısayol tuşunu etkinleştir</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Kalıcı orta tıklama</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Değiştir...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Duraklatma kısayol tuşunu değiştir</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Duraklatma kısayol tuşunu etkinleştir</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Kalıcı duraklatma</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>D&amp;eğiştir...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Ortalama kısayol tuşunu değiştir</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Ortalama kısayol tuşunu etkinleştir</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Değ&amp;iştir...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Kaydırma kısayol tuşunu değiştir</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Kaydırma kısayol tuşunu etkinleştir</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Kalıcı kaydırma</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Değiş&amp;tir...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Hassasiyet</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Hassasiyet kısayol tuşunu değiştir</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Hassasiyet kısayol tuşunu etkinleştir</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Kalıcı hassasiyet</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>İşletim sisteminin belleği
veya kaynakları tükendi.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Belirtilen dosya bulunamadı.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Belirtilen yol bulunamadı.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>İşletim sistemi belirtilen dosyaya
erişimi reddetti.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>İşlemi tamamlamak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE dosyası geçersiz
(Win32 olmayan .EXE veya .EXE görüntüsünde hata).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Paylaşım ihlali oluştu. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Dosya adı ilişkilendirmesi
eksik veya geçersiz.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>İstek zaman aşımına uğradığı için
DDE işlemi tamamlanamadı.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE işlemi başarısız oldu.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Bu dosya adı uzantısıyla
ilişkili bir uygulama yok.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Belirtilen dinamik bağlantı kitaplığı bulunamadı.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Bilinmeyen hata (%1) oluştu.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Bağlantı açılamadı:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Başka DDE işlemleri yürütüldüğü için
DDE işlemi
tamamlanamadı.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Davranış</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Yerçekimi</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>İzleme</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Sistem tepsisi menüsü</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri yükle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>İşaretleme &amp;testi...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Herhangi bir web kamerası (ilk bulunan)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Deneme kamerası (taklit bir baş)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Kayıtlı oturum...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Yüz (işaretsiz)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Video dosyası...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Video dosyasında yüz...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>sol tıklama</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>sağ tıklama</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>orta tıklama</translation>
    </message>
    <message>
        <source>center</source>
        <translation>ortala</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>kaydır</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>duraklat</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>hassasiyet</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Bilinmeyen kısayol tuşu</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Durma titremesi %1 rms · gecikme %2 (ortanca), %3 (99 %) · %4 kare/sn</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>Tessaly &amp;hakkında...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Tessaly Ayarları</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>İzliyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Derleme</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>%s profilinde değişiklik yaptınız.
Bu değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Profil ayarlarını saklamak için %s dosyası oluşturulamadı.
Harf ve rakamlardan oluşan bir profil adı girin.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>%s profili varsayılan değerlere döndürülsün mü?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Hiçbir kamera başlatılamadı, bu yüzden biri çalışana kadar imleç hareket etmez. Herhangi bir web kamerası olur: takın, Tessaly onu hemen başlatır; ya da Denetim Masası'nın İzleme sayfasındaki &quot;Kamera&quot; listesinden bir kamera (veya Tessaly'yi denemek için deneme kamerasını) seçin.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Kızılötesi aydınlatma LED'lerini kapatmak, yansıtıcı nokta kullanıyorsanız Tessaly'nin izlemeyi bırakmasına yol açabilir.

LED'leri kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Tessaly kamera modeliniz yazılımın bu sürümüyle uyumlu değil. Lütfen uyumlu bir kamera bağlayın.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly ve Veltrane aynı anda kullanılamaz. Tessaly'yi çalıştırmadan önce Veltrane'i kapatın.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Konuşma tanıma motoru başlatılamadı. Sesli komutlar kapatıldı.

Konuşma komutları için Tessaly ile gelen pocketsphinx konuşma motoru, İngilizce modeliyle (pocketsphinx-en-us paketi) ve çalışan bir mikrofon gerekir: mikrofonun takılı olduğunu ve ses ayarlarında sessize alınmadığını denetleyin, sonra Tıklama sayfasında &quot;Tıklama ve kısayol tuşları için konuşma tanımayı kullan&quot; seçeneğini yeniden işaretleyin.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Yeni haberler var. Haberler şimdi gösterilsin mi?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Düzenli haber denetimini kapatırsanız önemli ürün bilgisi güncellemeleri veya diğer fırsatlar hakkında bildirim almazsınız.

Düzenli haber denetimini kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>Dil değişikliği uygulama yeniden başlatılınca geçerli olur.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Şunun için istediğiniz kısayol tuşuna basın:</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Klavye kancası kurulamadı.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>%s tuşu zaten %s için atanmış.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>%s profil dosyası açılamadı.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>%s profili silinsin. Emin misiniz?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>%s profil dosyası silinemiyor.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>%s profili okunamadı. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>Tıklama kısayol tuşlarıyla değiştirici tuşlar kullanılmamalı. Değiştiriciler Shift+tıklama ve Ctrl+tıklama gibi işlemlerin normal çalışmasını engelleyebilir. 

Bu tuş birleşimini yine de kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Kayıt defteri anahtarı hatası</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>&quot;%s&quot; kamerası başlatılamadı. Tessaly onu takılır takılmaz başlatır; ya da Denetim Masası'nın İzleme sayfasındaki &quot;Kamera&quot; listesinden başka bir kamera seçin.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Profil ayarları %s dosyasına kaydedilemedi.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Profilleriniz için %s klasörü oluşturulamadı. Klasör oluşturulana kadar profiller kaydedilemez.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Tessaly'ye bir sonraki açılışta hangi profille başlayacağını söyleyen %s dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Bu masaüstünde Tessaly'nin gizlenebileceği bir bildirim alanı (sistem tepsisi) yok, bu yüzden penceresi açık kalır. Esc Tessaly'den çıkar; kapatma düğmesinin de çıkması için Denetim Masası'nın Kurulum sayfasında &quot;Tepsiye kapat&quot; işaretini kaldırın.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Tessaly'ye hangi profille başlayacağını söyleyen %s dosyası okunamadı, bu yüzden listedeki ilk profille başlar.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Tessaly ile gelen %s dosyası profil klasörünüze kopyalanamadı, bu yüzden profil listenizde yok.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Konuşma motoru yüklenmedi, çünkü %s başka bir kullanıcıya ait ve o kullanıcı kodunu sizin adınıza çalıştırabilir. Sesli komutlar kapatıldı.

Tessaly bir konuşma motorunu yalnızca sizin ya da sistemin olan ve başka hiçbir kullanıcının değiştiremeyeceği dosya ve klasörlerden yükler.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Konuşma motoru yüklenmedi, çünkü başka kullanıcılar %s öğesini değiştirip kodunu sizin adınıza çalıştırabilir. Sesli komutlar kapatıldı.

Tessaly bir konuşma motorunu yalnızca sizin ya da sistemin olan ve başka hiçbir kullanıcının değiştiremeyeceği dosya ve klasörlerden yükler.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly %s klasörünü kullanmıyor, çünkü %s Bu yüzden zaten çalışıp çalışmadığını bilemez ve bekleme tıklaması araç çubuğu Ostrevo ile çalışamaz. O klasörü kaldırın ya da yalnızca sizin açabileceğiniz kendi klasörünüz yapın ve Tessaly'yi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Kullanıcı hesabınız bu dosyayı veya klasörünü değiştiremez (izin reddedildi).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Disk dolu ya da size ayrılan alan bitti.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Disk veya klasör salt okunur.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Dosya veya klasörü yok.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Sistemin bildirdiği: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Sıradan bir dosya değil; bir klasör, boru veya aygıt.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Bir profilin olabileceğinden büyük (1 MB üzeri).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>sembolik bir bağlantı, her yere çıkabilir.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>başka bir kullanıcıya ait.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>başka kullanıcılar açabilir.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>bir klasör değil.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>oluşturulamadı: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly imleci %s üzerinden hareket ettirir ve yazar.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>X sunucusu (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>birleştiricinin sanal imleci ve klavyesi (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>kendi sanal giriş aygıtları (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>masaüstünün uzaktan denetimi (desktop portal)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>Yerçekimi Wayland'de kapalı: orada programlar düğmelerinin ve menülerinin yerini ekranda değil, yalnızca kendi pencerelerinde bildirir, bu yüzden Tessaly onlara yapışamaz. Yerçekimi X11 oturumunda çalışır.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Kısayol tuşları ve yazarken duraklatma çalışmıyor: kullanıcı hesabınız bu masaüstündeki klavyeleri okuyamaz. Bunun yerine kameranın anahtarlarıyla, sesli komutlarla veya Ostrevo'nun bekleme tıklamalarıyla tıklayın; bunlar klavye gerektirmez. Kısayol tuşlarını kullanmak için &quot;input&quot; grubuna katılın (sudo usermod -aG input $USER, sonra oturumu kapatıp yeniden açın); o zaman çalıştırdığınız her program yazdığınız her tuşu, parolaları da okuyabilir (yardımdaki &quot;On Wayland&quot; daha fazlasını anlatır).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Masaüstü Tessaly'nin imleci ve klavyeyi denetlemesine izin vermedi, bu yüzden Tessaly imleci hareket ettirmiyor. İzin vermek için Tessaly'yi yeniden başlatın ve masaüstü sorduğunda kabul edin; ya da Tessaly'nin /dev/uinput kullanmasına izin verin (yardımdaki &quot;On Wayland&quot; nasıl yapılacağını anlatır).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly bu masaüstünde imleci hareket ettiremiyor: %s. Tessaly çalışmaya devam ediyor; yardımdaki &quot;On Wayland&quot; her masaüstünün neye ihtiyacı olduğunu anlatır.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>İşaretleme testinin sonuçları %s dosyasına kaydedilemedi, bu yüzden bu tur geçmişte yok.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Tessaly hakkında</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Tessaly ile gelen yardımı açar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Kalıcı</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Tuşa bir basış düğmeyi basılı tutar, sonraki basış bırakır</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Sol anahtar</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Kalıcı sol anahtar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Sağ anahtar</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Kalıcı sağ anahtar</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>Bekleme tıklaması araç çubuğunu &amp;göster</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>İmlecin durduğu yere tıklayan araç çubuğu Ostrevo'yu başlatır</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Çift tıklama &amp;yardımı</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Tıklarken imleç sabit tutulur, böylece iki tıklama bir çift tıklama olur</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>Tıklama ve kısayol tuşları için konuşma tanımayı &amp;kullan</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Kapalı&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Sesli komutlar İngilizce kalır: bu dil için konuşma modeli kurulu değil.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Davranış</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Kısayol tuşları</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Kalıcı</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Tuşa bir basış açar, sonraki basış kapatır</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Fare öncelik gecikmesi:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Fare öncelik gecikmesi</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Fare öncelik gecikmesini azalt</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Fare öncelik gecikmesini artır</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Yazarken duraklatma gecikmesi:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Yazarken duraklatma gecikmesi</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Yazarken duraklatma gecikmesini azalt</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Yazarken duraklatma gecikmesini artır</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Tuşla et&amp;kin</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>İmleç yalnızca Hareket tuşu basılıyken hareket eder, yoksa duraklatılmış kalır</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>&amp;Ortada başla</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>&amp;Bırakınca tıkla</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Yerçekimi</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>İmleç &amp;yerçekimini kullan</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>İmleç aşağıda işaretli öğe türlerine yapışır</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Düğmeler</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menüler</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Simgeler</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>&amp;Liste öğeleri</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Yapışmaya kadar süre:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Yapışmaya kadar süre</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Yapışmaya kadar süreyi azalt</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Yapışmaya kadar süreyi artır</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Yapışık kalma süresi:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Yapışık kalma süresi</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Yapışık kalma süresini azalt</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Yapışık kalma süresini artır</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Yatay hız</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Yatay hızı azalt</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Yatay hızı artır</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Dikey hız</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Dikey hızı azalt</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Dikey hızı artır</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>&amp;Yatay:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>&amp;Dikey:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Daha yavaş</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Daha hızlı</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Bağla</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>Dikey hız yatay hızı izler</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Yumuşatma</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Yumuşatmayı azalt</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Yumuşatmayı artır</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Tepkili</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Daha yumuşak</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Konumlandırma</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Mutlak</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Göreli</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Hareketi ters çevir</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>Y&amp;atay</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Baş sağa hareket edince imleç sola gider</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>D&amp;ikey</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Baş yukarı hareket edince imleç aşağı gider</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Kamera döndürme</translation>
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
        <translation>Kamera %1 derece döndürülmüş</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Kısayol tuşu girişi</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Profil için bir ad girin.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profil adı</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Haberler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Haber sayfası yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>Başlan&amp;gıçta çalıştır</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>&amp;Simge durumunda çalıştır</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>&amp;Tepsiye kapat</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>&amp;Mini paneli kullan</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>Düzenli &amp;haber denetimi</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>Büyük h&amp;edefler</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Her denetimi en az 44 piksel genişlik ve yükseklikte yapar</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>D&amp;il:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Geçerli profil: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Geçerli profil</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Yeni...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>Yü&amp;kle</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Listede seçili profili yükler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Kay&amp;det</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Ayarları listede seçili profil olarak kaydeder</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Si&amp;l</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Listede seçili profili siler</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>&amp;Varsayılanlar</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Geçerli profilin her ayarını varsayılanına döndürür</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>H&amp;akkında...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Ha&amp;berler...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Tessaly'nin bu kopyası için haber sunucusu ayarlanmadı, bu yüzden haberleri denetlemez.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>Bu çalıştırmada haber penceresi yok.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>İşa&amp;retleme testi...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Ne kadar iyi işaret ettiğinizi ölçer ve ayar önerir</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Hız...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Ayarları Hareket sayfasında açar</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Tıklama...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Ayarları Tıklama sayfasında açar</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Denetim Masası...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Ayarları Kurulum sayfasında açar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Tessaly'den çıkılsın mı diye sorar</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>İmleç konumlandırma</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Göreli</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Baş hareketi imleci bir fare gibi hareket ettirir</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Mutlak</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>İmleç başın işaret ettiği yere gider</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>&amp;Profil:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>&amp;Bekleme tıklaması</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>İmlecin durduğu yere tıklayan araç çubuğu Ostrevo'yu başlatır</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Kamera görüntüsü:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Kamera görüntüsü</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Sol tık: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Duraklat: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Ortala: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Kamera görüntüsü</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Denetim Masası...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Ayarları Kurulum sayfasında açar</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>İzleme</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Kameranın gördüğü</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>Kamera &amp;LED'leri açık</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Kameranın yansıtıcı noktayı parlatan kızılötesi ışıkları</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Gri tonlamalı izleme kipi</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>Ka&amp;mera:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>Işık &amp;süzme</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Bir noktanın sayılması için ne kadar parlak olması gerektiğini ayarlar</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Eşiği azalt</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Eşiği artır</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Nesne türü:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Nokta</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Tercih edilen nesne boyutu (piksel):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Tercih edilen nesne boyutu</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Nesne boyutunu küçült</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Nesne boyutunu büyüt</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Kayıtlı oturum</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Kayıtlı oturumlar (*.session);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>İşaretleme testi turlarının geçmişi</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Henüz tur yok</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n tur; sonuncusu: %1 bit/sn, %%2 ıska</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Verim (bit/sn, çizgi) ve ıskalar (çubuklar), tur başına bir</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>İşaretleme testi hedefleri</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Tessaly İşaretleme Testi</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Ne kadar iyi işaret ediyorsunuz?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Vurgulanan her daireyi olabildiğince çabuk, tıklama yollarınızdan herhangi biriyle seçin: Ostrevo ile bekleme, bir kısayol tuşu, bir anahtar veya bir sesli komut. Sonraki daire her zaman halkanın karşı tarafındadır. 3 mesafede 3 boyutta, 13 daireden oluşan 9 tur vardır. Esc veya duraklatma tuşu bir turu her an durdurur; ondan hiçbir şey saklanmaz.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Başlat</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Bir işaretleme testi turu başlat</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Önerilen hız ve yumuşatmayı uygula</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>İşaretleme testini kapat</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Verim %1 bit/sn&lt;/b&gt;, ıska %%2, hareket süresi %3 sn, hedef başına %4 yeniden giriş.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Boyut&lt;/th&gt;&lt;th&gt;Mesafe&lt;/th&gt;&lt;th&gt;bit/sn&lt;/th&gt;&lt;th&gt;Iska&lt;/th&gt;&lt;th&gt;Süre (sn)&lt;/th&gt;&lt;th&gt;Yeniden giriş&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Öneri yok: durma titremesi başınız 2 saniye hareketsizken ölçülür ve böyle bir an olmadı.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Hızınız ve yumuşatmanız size uygun: değiştirilecek bir şey yok.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: hız %2 ve yumuşatma %3 (şimdi %4 ve %5) durma titremesini %6 piksele indirmeli.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Daha sakin</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Daha çabuk</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>Hız %1 ve yumuşatma %2, %3 profilinde ayarlandı; profilin diğer değişiklikleri gibi kaydedilir.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tur iptal edildi; ondan hiçbir şey saklanmadı.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Durma titremesi %1 piksel ve hiçbir hız veya yumuşatma onu 1 pikselin altına indiremez: kameranın görüntüsü titriyor. Noktaya daha çok ışık, odaklanmış bir kamera veya daha büyük bir nokta yardımcı olur.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Tur %1 / %2: başlamak için vurgulanan daireyi seçin. Esc durdurur.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Tur %1 / %2, daire %3 / %4. Esc durdurur.</translation>
    </message>
</context>
</TS>
