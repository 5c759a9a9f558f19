<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Clic gauche&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Modifier le raccourci du clic gauche</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Activer le raccourci du clic gauche</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Clic gauche maintenu</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Clic droit&#xa0;:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>M&amp;odifier...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Modifier le raccourci du clic droit</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Activer le raccourci du clic droit</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Clic droit maintenu</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Clic du milieu&#xa0;:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Mo&amp;difier...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Modifier le raccourci du clic du milieu</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Activer le raccourci du clic du milieu</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Clic du milieu maintenu</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Modifier le raccourci de la pause</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Activer le raccourci de la pause</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Pause maintenue</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>M&amp;odifier...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Modifier le raccourci pour centrer</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Activer le raccourci pour centrer</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Mo&amp;difier...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Modifier le raccourci du défilement</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Activer le raccourci du défilement</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Défilement maintenu</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Mod&amp;ifier...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Modifier le raccourci de la précision</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Activer le raccourci de la précision</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Précision maintenue</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d’exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d’exploitation a refusé
l’accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire ne suffisait pas pour terminer l’opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n’est pas valide
(.EXE non Win32 ou erreur dans l’image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s’est produite. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L’association du nom de fichier est
incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n’a pas pu
être terminée, car la demande a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n’est associée
à cette extension de fichier.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques (DLL) indiquée est introuvable.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Une erreur inconnue (%1) s’est produite.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossible d’ouvrir le lien&#xa0;:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n’a pas pu
être terminée, car d’autres transactions DDE
étaient en cours.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Aimantation</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Menu de la zone de notification</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>Test de &amp;visée...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>N’importe quelle webcam (la première trouvée)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Caméra de démonstration (une tête simulée)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Session enregistrée...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Visage (sans repère)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Fichier vidéo...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Visage dans un fichier vidéo...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>clic gauche</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>clic droit</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>clic du milieu</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centrer</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>défilement</translation>
    </message>
    <message>
        <source>pause</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>pause</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>précision</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Raccourci inconnu</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Tremblement au repos %1 rms · latence %2 (médiane), %3 (99&#xa0;%) · %4 images/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>À &amp;propos de Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Paramètres de Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Build</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Build</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Vous avez modifié le profil %s.
Voulez-vous enregistrer ces modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Impossible de créer le fichier %s pour les réglages du profil.
Saisissez un nom de profil fait de lettres et de chiffres.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Remettre le profil %s aux valeurs par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Aucune caméra n’a pu être démarrée, la souris ne bouge donc pas tant qu’il n’y en a pas une. N’importe quelle webcam convient&#xa0;: branchez-en une et Tessaly la démarre aussitôt, ou choisissez une caméra (ou la caméra de démonstration, pour essayer Tessaly) dans la liste «&#xa0;Caméra&#xa0;» de la page Suivi des paramètres.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Si vous éteignez les LED infrarouges, Tessaly risque de ne plus suivre les points réfléchissants.

Voulez-vous vraiment éteindre les LED&#xa0;?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>Votre modèle de caméra Tessaly n’est pas compatible avec cette version du logiciel.  Veuillez brancher une caméra compatible.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>Tessaly et Veltrane ne peuvent pas fonctionner en même temps.  Fermez Veltrane avant de lancer Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>La reconnaissance vocale n’a pas pu démarrer.  Les commandes vocales ont été désactivées.

Les commandes vocales ont besoin du moteur de reconnaissance pocketsphinx fourni avec Tessaly, avec son modèle anglais (le paquet pocketsphinx-en-us), et d’un micro qui fonctionne&#xa0;: vérifiez qu’un micro est branché et non coupé dans les réglages du son, puis cochez de nouveau «&#xa0;Utiliser la reconnaissance vocale pour les clics et les raccourcis&#xa0;» sur la page Clics.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>De nouvelles informations sont disponibles.  Les afficher maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Si vous désactivez la recherche régulière des nouvelles, vous ne serez plus averti des informations importantes sur le produit ni des offres spéciales.

Voulez-vous vraiment désactiver la recherche régulière des nouvelles&#xa0;?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>La nouvelle langue s’appliquera au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Appuyez sur le raccourci voulu pour</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Impossible de surveiller le clavier.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>La touche %s est déjà attribuée&#xa0;: %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Impossible d’ouvrir le fichier de profil %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Supprimer le profil %s. En êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Le fichier de profil %s ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Impossible de lire le profil %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>Évitez les touches de modification (Maj, Ctrl, Alt) dans les raccourcis de clic.  Elles peuvent empêcher Maj+clic et Ctrl+clic de fonctionner normalement. 

Voulez-vous quand même utiliser cette combinaison&#xa0;?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Erreur de clé de réglage</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>La caméra «&#xa0;%s&#xa0;» n’a pas pu démarrer. Tessaly la démarre dès qu’elle est branchée&#xa0;; ou choisissez une autre caméra dans la liste «&#xa0;Caméra&#xa0;» de la page Suivi des paramètres.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Impossible d’enregistrer les réglages du profil dans le fichier %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Impossible de créer le dossier %s pour vos profils. Les profils ne peuvent pas être enregistrés tant qu’il n’existe pas.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Impossible d’enregistrer le fichier %s, qui indique à Tessaly le profil du prochain démarrage.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Ce bureau n’a pas de zone de notification où cacher Tessaly, sa fenêtre reste donc ouverte. Échap quitte Tessaly&#xa0;; pour que la case de fermeture quitte aussi, décochez «&#xa0;Fermer dans la zone de notification&#xa0;» sur la page Configuration des paramètres.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Impossible de lire le fichier %s, qui indique à Tessaly le profil de démarrage&#xa0;; il démarre donc avec le premier profil de la liste.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Impossible de copier le fichier %s, fourni avec Tessaly, dans votre dossier de profils&#xa0;; il manque donc dans votre liste de profils.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Le moteur vocal n’a pas été chargé, car %s appartient à un autre utilisateur, qui pourrait ainsi faire exécuter son code en votre nom. Les commandes vocales ont été désactivées.

Tessaly ne charge un moteur vocal que depuis des fichiers et dossiers qui sont à vous ou au système et qu’aucun autre utilisateur ne peut modifier.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>Le moteur vocal n’a pas été chargé, car d’autres utilisateurs peuvent modifier %s et ainsi faire exécuter leur code en votre nom. Les commandes vocales ont été désactivées.

Tessaly ne charge un moteur vocal que depuis des fichiers et dossiers qui sont à vous ou au système et qu’aucun autre utilisateur ne peut modifier.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>Tessaly n’utilise pas le dossier %s, car %s Il ne peut donc pas savoir s’il tourne déjà, ni travailler avec Ostrevo, la barre de clic par pointage. Supprimez ce dossier, ou faites-en un dossier à vous que vous seul pouvez ouvrir, puis relancez Tessaly.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>Votre compte n’a pas le droit de modifier ce fichier ou son dossier (permission refusée).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>Le disque est plein, ou votre part est épuisée.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>Le disque ou le dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>Le fichier ou son dossier n’existe pas.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>Le système a signalé&#xa0;: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Ce n’est pas un fichier ordinaire mais un dossier, un tube ou un périphérique.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>Il est plus gros qu’un profil ne peut l’être (plus de 1&#xa0;Mo).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>c’est un lien symbolique, qui pourrait mener n’importe où.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>d’autres utilisateurs peuvent l’ouvrir.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>ce n’est pas un dossier.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>il n’a pas pu être créé&#xa0;: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>Tessaly déplace le pointeur et tape au clavier par %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>le serveur X (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>le pointeur et le clavier virtuels du compositeur (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>ses propres périphériques d’entrée virtuels (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>le contrôle à distance du bureau (portail du bureau)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>L’aimantation est désactivée sous Wayland&#xa0;: les programmes n’y indiquent la place de leurs boutons et menus que dans leurs propres fenêtres, pas sur l’écran, Tessaly ne peut donc pas s’y accrocher. L’aimantation fonctionne dans une session X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>Les raccourcis et la pause pendant la frappe ne fonctionnent pas&#xa0;: votre compte n’a pas le droit de lire les claviers de ce bureau. Cliquez plutôt avec les contacteurs de la caméra, les commandes vocales ou les clics par pointage d’Ostrevo, qui n’ont pas besoin de clavier. Pour utiliser les raccourcis, rejoignez le groupe «&#xa0;input&#xa0;» (sudo usermod -aG input $USER, puis déconnectez-vous et reconnectez-vous)&#xa0;; chaque programme que vous lancez pourra alors lire chaque touche que vous tapez, mots de passe compris (voir «&#xa0;Sous Wayland&#xa0;» dans l’aide).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>Le bureau n’a pas permis à Tessaly de contrôler le pointeur et le clavier, Tessaly ne déplace donc pas le pointeur. Pour le permettre, relancez Tessaly et acceptez quand le bureau le demande&#xa0;; ou laissez Tessaly utiliser /dev/uinput («&#xa0;Sous Wayland&#xa0;» dans l’aide explique comment).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>Tessaly ne peut pas déplacer le pointeur sur ce bureau&#xa0;: %s. Tessaly continue de tourner&#xa0;; «&#xa0;Sous Wayland&#xa0;» dans l’aide dit ce dont chaque bureau a besoin.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Impossible d’enregistrer les résultats du test de visée dans le fichier %s&#xa0;; cet essai manque donc dans l’historique.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>À propos de Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Ouvre l’aide fournie avec Tessaly</translation>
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
        <translation>Clics</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Maintenu</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Un appui sur la touche maintient le bouton enfoncé, l’appui suivant le relâche</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Contacteur</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Contacteur gauche</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Contacteur gauche maintenu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Contacteur droit</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Contacteur droit maintenu</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>Afficher la &amp;barre de clic par pointage</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Lance Ostrevo, la barre qui clique là où le pointeur s’arrête</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>&amp;Aide au double-clic</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>Le pointeur reste immobile pendant que vous cliquez, pour que deux clics fassent un double-clic</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>Utiliser la &amp;reconnaissance vocale pour les clics et les raccourcis</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Désactivé&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Les commandes vocales restent en anglais&#xa0;: aucun modèle vocal n’est installé pour le français.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Maintenu</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Un appui sur la touche l’active, l’appui suivant le désactive</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Délai après usage de la souris&#xa0;:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Délai après usage de la souris</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Raccourcir le délai après usage de la souris</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Allonger le délai après usage de la souris</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Pause pendant la frappe&#xa0;:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Pause pendant la frappe</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Raccourcir la pause pendant la frappe</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Allonger la pause pendant la frappe</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Activé par &amp;touche</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>Le pointeur ne bouge que tant que la touche Déplacer est enfoncée, sinon il reste en pause</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>Commencer au &amp;centre</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Cliquer au &amp;relâchement</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Aimantation</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Utiliser l’&amp;aimantation du pointeur</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>Le pointeur s’accroche aux types d’éléments cochés ci-dessous</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Boutons</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Menus</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>&amp;Icônes</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>Éléments de &amp;liste</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Délai avant accrochage&#xa0;:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Délai avant accrochage</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Raccourcir le délai avant accrochage</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Allonger le délai avant accrochage</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Durée d’accrochage&#xa0;:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Durée d’accrochage</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Raccourcir la durée d’accrochage</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Allonger la durée d’accrochage</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Vitesse horizontale</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Réduire la vitesse horizontale</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Augmenter la vitesse horizontale</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Vitesse verticale</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Réduire la vitesse verticale</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Augmenter la vitesse verticale</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translation>&amp;Horizontale&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>&amp;Verticale&#xa0;:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Lier</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>La vitesse verticale suit la vitesse horizontale</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Fluidité</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Réduire le lissage</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Augmenter le lissage</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Plus doux</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionnement</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absolu</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relatif</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Inverser le mouvement</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>H&amp;orizontalement</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Tourner la tête à droite déplace le pointeur à gauche</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translation>V&amp;erticalement</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Lever la tête déplace le pointeur vers le bas</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Rotation de la caméra</translation>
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
        <translation>La caméra est tournée de %1 degrés</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Saisie du raccourci</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Saisissez un nom pour le profil.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>La page des nouvelles n’a pas pu être chargée.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Options</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>Lancer à l’&amp;ouverture de session</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Lancer réd&amp;uit</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Fermer dans la &amp;zone de notification</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>Utiliser le &amp;mini-panneau</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>Rec&amp;hercher régulièrement les nouvelles</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>&amp;Grandes cibles</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Rend chaque contrôle large et haut d’au moins 44&#xa0;pixels</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Profil actuel&#xa0;: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Profil actuel</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Charge le profil choisi dans la liste</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Enregistre les réglages sous le profil choisi dans la liste</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Supprime le profil choisi dans la liste</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Remet chaque réglage du profil actuel à sa valeur par défaut</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>Nou&amp;velles...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Aucun serveur de nouvelles n’est configuré pour cette copie de Tessaly, elle ne cherche donc pas de nouvelles.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>Il n’y a pas de fenêtre de nouvelles dans cette session.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>Test de v&amp;isée...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Mesure la qualité de votre pointage et propose des réglages</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Vitesse...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Ouvre les paramètres à la page Mouvement</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Clics...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Ouvre les paramètres à la page Clics</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Ouvre les paramètres à la page Configuration</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Demande s’il faut quitter Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Placement du pointeur</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relatif</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>Les mouvements de la tête déplacent le pointeur, comme une souris</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absolu</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>Le pointeur va là où la tête pointe</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>Pr&amp;ofil&#xa0;:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>Clic par poin&amp;tage</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Lance Ostrevo, la barre qui clique là où le pointeur s’arrête</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Image de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Image de la caméra</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Clic G&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pause&#xa0;: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Centrer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Image de la caméra</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Ouvre les paramètres à la page Configuration</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Ce que voit la caméra</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>LED de la caméra &amp;allumées</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>Les lumières infrarouges de la caméra, qui font briller un point réfléchissant</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Suivi en niveaux de gris</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>Ca&amp;méra&#xa0;:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>Filtrage de la &amp;lumière</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Règle la luminosité qu’une tache doit avoir pour compter</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Baisser le seuil</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Relever le seuil</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Type d’objet&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Point</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Taille d’objet préférée (pixels)&#xa0;:</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Taille d’objet préférée</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Réduire la taille d’objet</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Augmenter la taille d’objet</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Session enregistrée</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Sessions enregistrées (*.session);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Historique des tests de visée</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Aucun essai pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n essai&#xa0;; le dernier&#xa0;: %1 bits/s, %2&#xa0;% de ratés</numerusform>
            <numerusform>%n essais&#xa0;; le dernier&#xa0;: %1 bits/s, %2&#xa0;% de ratés</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Débit (bits/s, ligne) et ratés (barres), un par essai</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Cibles du test de visée</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Test de visée de Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Visez-vous bien&#xa0;?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Sélectionnez chaque cercle en surbrillance le plus vite possible, avec n’importe laquelle de vos façons de cliquer&#xa0;: un pointage avec Ostrevo, un raccourci, un contacteur ou une commande vocale. Le cercle suivant est toujours de l’autre côté de l’anneau. Il y a 9 manches de 13 cercles, de 3 tailles à 3 distances. Échap ou la touche de pause arrête un essai à tout moment&#xa0;; rien n’en est gardé.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Démarrer un test de visée</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Appliquer la vitesse et le lissage proposés</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Fermer le test de visée</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Débit %1 bits/s&lt;/b&gt;, ratés %2&#xa0;%, temps de mouvement %3 s, retours %4 par cible.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Taille&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Ratés&lt;/th&gt;&lt;th&gt;Temps (s)&lt;/th&gt;&lt;th&gt;Retours&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Aucune proposition&#xa0;: le tremblement au repos se mesure quand votre tête reste immobile 2 secondes, et ce moment n’est pas venu.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>Votre vitesse et votre lissage vous conviennent&#xa0;: rien à changer.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1&#xa0;: une vitesse de %2 et un lissage de %3 (actuellement %4 et %5) devraient ramener le tremblement au repos à %6 px.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Plus stable</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>La vitesse %1 et le lissage %2 sont réglés dans le profil %3&#xa0;; il est enregistré comme les autres modifications du profil.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;L’essai a été annulé&#xa0;; rien n’en a été gardé.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>Le tremblement au repos est de %1 px, et aucune vitesse ni aucun lissage ne le ferait passer sous 1 px&#xa0;: c’est l’image de la caméra qui tremble. Plus de lumière sur le point, une caméra bien réglée ou un point plus grand aident.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Manche %1 sur %2&#xa0;: sélectionnez le cercle en surbrillance pour commencer. Échap arrête.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Manche %1 sur %2, cercle %3 sur %4. Échap arrête.</translation>
    </message>
</context>
</TS>
