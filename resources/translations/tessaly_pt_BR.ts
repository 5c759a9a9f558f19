<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CClickingPropertyPage</name>
    <message>
        <source>Left Click:</source>
        <translation>Clique esquerdo:</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Alterar...</translation>
    </message>
    <message>
        <source>Change the left click hot key</source>
        <translation>Alterar a tecla de atalho do clique esquerdo</translation>
    </message>
    <message>
        <source>Enable the left click hot key</source>
        <translation>Ativar a tecla de atalho do clique esquerdo</translation>
    </message>
    <message>
        <source>Sticky left click</source>
        <translation>Clique esquerdo fixo</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Clique direito:</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>A&amp;lterar...</translation>
    </message>
    <message>
        <source>Change the right click hot key</source>
        <translation>Alterar a tecla de atalho do clique direito</translation>
    </message>
    <message>
        <source>Enable the right click hot key</source>
        <translation>Ativar a tecla de atalho do clique direito</translation>
    </message>
    <message>
        <source>Sticky right click</source>
        <translation>Clique direito fixo</translation>
    </message>
    <message>
        <source>Middle Click:</source>
        <translation>Clique do meio:</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Al&amp;terar...</translation>
    </message>
    <message>
        <source>Change the middle click hot key</source>
        <translation>Alterar a tecla de atalho do clique do meio</translation>
    </message>
    <message>
        <source>Enable the middle click hot key</source>
        <translation>Ativar a tecla de atalho do clique do meio</translation>
    </message>
    <message>
        <source>Sticky middle click</source>
        <translation>Clique do meio fixo</translation>
    </message>
</context>
<context>
    <name>CCursorBehaviorPropPage</name>
    <message>
        <source>C&amp;hange...</source>
        <translation>&amp;Alterar...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Change the pause hot key</source>
        <translation>Alterar a tecla de atalho da pausa</translation>
    </message>
    <message>
        <source>Enable the pause hot key</source>
        <translation>Ativar a tecla de atalho da pausa</translation>
    </message>
    <message>
        <source>Sticky pause</source>
        <translation>Pausa fixa</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>A&amp;lterar...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Change the center hot key</source>
        <translation>Alterar a tecla de atalho de centralizar</translation>
    </message>
    <message>
        <source>Enable the center hot key</source>
        <translation>Ativar a tecla de atalho de centralizar</translation>
    </message>
    <message>
        <source>Cha&amp;nge...</source>
        <translation>Al&amp;terar...</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>Change the scroll hot key</source>
        <translation>Alterar a tecla de atalho da rolagem</translation>
    </message>
    <message>
        <source>Enable the scroll hot key</source>
        <translation>Ativar a tecla de atalho da rolagem</translation>
    </message>
    <message>
        <source>Sticky scroll</source>
        <translation>Rolagem fixa</translation>
    </message>
    <message>
        <source>Chang&amp;e...</source>
        <translation>Alt&amp;erar...</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Change the precision hot key</source>
        <translation>Alterar a tecla de atalho da precisão</translation>
    </message>
    <message>
        <source>Enable the precision hot key</source>
        <translation>Ativar a tecla de atalho da precisão</translation>
    </message>
    <message>
        <source>Sticky precision</source>
        <translation>Precisão fixa</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>O sistema operacional está sem
memória ou sem recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>O arquivo indicado não foi encontrado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>O caminho indicado não foi encontrado.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>O sistema operacional negou
o acesso ao arquivo indicado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>O arquivo .EXE é inválido
(não é um .EXE Win32 ou há um erro na imagem .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Ocorreu uma violação de compartilhamento. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A associação do nome de arquivo
está incompleta ou é inválida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Não foi possível concluir a transação DDE
porque o tempo da solicitação esgotou.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Não há nenhum aplicativo associado
a essa extensão de arquivo.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de vínculo dinâmico indicada não foi encontrada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ocorreu um erro desconhecido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Não foi possível abrir o link:

</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Não foi possível concluir a transação DDE
porque outras transações DDE
estavam sendo processadas.</translation>
    </message>
</context>
<context>
    <name>CTessalyPropertySheet</name>
    <message>
        <source>Setup</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Clicking</source>
        <translation>Cliques</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Rastreamento</translation>
    </message>
</context>
<context>
    <name>CTrayDialog</name>
    <message>
        <source>Tray Menu</source>
        <translation>Menu da área de notificação</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Pointing &amp;Test...</source>
        <translation>&amp;Teste de apontamento...</translation>
    </message>
</context>
<context>
    <name>CameraSources</name>
    <message>
        <source>Any webcam (the first one found)</source>
        <translation>Qualquer webcam (a primeira)</translation>
    </message>
    <message>
        <source>Demo camera (a simulated head)</source>
        <translation>Câmera demo (uma cabeça simulada)</translation>
    </message>
    <message>
        <source>Recorded session...</source>
        <translation>Sessão gravada...</translation>
    </message>
    <message>
        <source>Face (no marker)</source>
        <translation>Rosto (sem marcador)</translation>
    </message>
    <message>
        <source>Video file...</source>
        <translation>Arquivo de vídeo...</translation>
    </message>
    <message>
        <source>Face in a video file...</source>
        <translation>Rosto num arquivo de vídeo...</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>left click</source>
        <translation>clique esquerdo</translation>
    </message>
    <message>
        <source>right click</source>
        <translation>clique direito</translation>
    </message>
    <message>
        <source>center click</source>
        <translation>clique do meio</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centralizar</translation>
    </message>
    <message>
        <source>scroll</source>
        <translation>rolagem</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>precision</source>
        <translation>precisão</translation>
    </message>
    <message>
        <source>Unknown hot key</source>
        <translation>Tecla de atalho desconhecida</translation>
    </message>
</context>
<context>
    <name>DelaySliderRow</name>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it (&quot;Deutsch&quot;, &quot;Français&quot;): the Setup page lists the language by it. Fill it in last: a language is offered once this entry is finished.</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>PointingTest</name>
    <message>
        <source>Rest jitter %1 rms · latency %2 (median), %3 (99 %) · %4 frames/s</source>
        <translation>Tremor em repouso %1 rms · latência %2 (mediana), %3 (99 %) · %4 quadros/s</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Tessaly...</source>
        <translation>&amp;Sobre o Tessaly...</translation>
    </message>
    <message>
        <source>Tessaly Settings</source>
        <translation>Configurações do Tessaly</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Rastreando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>You have made changes to the profile %s.
Do you wish to save these changes?</source>
        <translation>Você alterou o perfil %s.
Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Could not create file %s to store profile settings.
Re-enter a profile name that contains letters and numbers.</source>
        <translation>Não foi possível criar o arquivo %s para guardar o perfil.
Digite de novo um nome de perfil com letras e números.</translation>
    </message>
    <message>
        <source>Restore profile %s to default values?</source>
        <translation>Restaurar os valores padrão do perfil %s?</translation>
    </message>
    <message>
        <source>No camera could be started, so the mouse is not moved until one is. Any webcam will do: plug one in and Tessaly starts it at once, or choose a camera (or the demo camera, to try Tessaly out) in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Nenhuma câmera pôde ser iniciada, então o mouse não se move até que uma seja. Qualquer webcam serve: conecte uma e o Tessaly a inicia na hora, ou escolha uma câmera (ou a câmera demo, para experimentar o Tessaly) na lista “Câmera” da página Rastreamento do Painel de controle.</translation>
    </message>
    <message>
        <source>Turning off the Infrared Illumination LEDs may cause your Tessaly to stop tracking if you are using reflective dots.

Are you sure that you want to turn the LEDs off?</source>
        <translation>Se você usa pontos refletivos, desligar os LEDs infravermelhos pode fazer o Tessaly parar de rastrear.

Tem certeza de que deseja desligar os LEDs?</translation>
    </message>
    <message>
        <source>Your Tessaly camera model is not compatible with this version of software.  Please connect a compatible camera.</source>
        <translation>O seu modelo de câmera Tessaly não é compatível com esta versão do programa. Conecte uma câmera compatível.</translation>
    </message>
    <message>
        <source>Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before running Tessaly.</source>
        <translation>O Tessaly e o Veltrane não podem ser usados ao mesmo tempo. Feche o Veltrane antes de iniciar o Tessaly.</translation>
    </message>
    <message>
        <source>The speech recognition engine could not be started.  Voice activated commands have been turned off.

Speech commands need the pocketsphinx speech engine that comes with Tessaly, with its English model (the package pocketsphinx-en-us), and a working microphone: check that one is plugged in and not muted in the sound settings, then tick &quot;Use speech recognition for clicking and hotkeys&quot; again on the Clicking page.</source>
        <translation>Não foi possível iniciar o reconhecimento de fala. Os comandos de voz foram desativados.

Os comandos de voz precisam do mecanismo de fala pocketsphinx que vem com o Tessaly, com o seu modelo em inglês (o pacote pocketsphinx-en-us), e de um microfone funcionando: verifique se há um conectado e sem mudo nas configurações de som e marque de novo “Usar reconhecimento de fala para cliques e teclas de atalho” na página Cliques.</translation>
    </message>
    <message>
        <source>Updated news is available.  View news now?</source>
        <translation>Há notícias novas. Ver agora?</translation>
    </message>
    <message>
        <source>If you disable periodic news checks you will not receive notifications for important product information updates or other specials.

Are you sure you want to disable periodic news checking?</source>
        <translation>Se você desativar a verificação periódica de notícias, não receberá avisos de informações importantes sobre o produto nem de outras ofertas.

Tem certeza de que deseja desativar a verificação periódica de notícias?</translation>
    </message>
    <message>
        <source>Changing the language will take effect when the application is restarted.</source>
        <translation>O novo idioma será usado quando o programa for reiniciado.</translation>
    </message>
    <message>
        <source>Press desired hotkey for</source>
        <translation>Pressione a tecla de atalho para</translation>
    </message>
    <message>
        <source>Failed to set Keyboard Hook.</source>
        <translation>Não foi possível monitorar o teclado.</translation>
    </message>
    <message>
        <source>The key %s is already assigned to %s.</source>
        <translation>A tecla %s já é usada para %s.</translation>
    </message>
    <message>
        <source>Could not open profile file %s.</source>
        <translation>Não foi possível abrir o arquivo de perfil %s.</translation>
    </message>
    <message>
        <source>Delete profile %s. Are you sure?</source>
        <translation>Excluir o perfil %s. Tem certeza?</translation>
    </message>
    <message>
        <source>Profile file %s cannot be removed.</source>
        <translation>Não é possível excluir o arquivo de perfil %s.</translation>
    </message>
    <message>
        <source>Could not read profile %s. %s</source>
        <translation>Não foi possível ler o perfil %s. %s</translation>
    </message>
    <message>
        <source>Modifier keys should not be used with clicking hotkeys.  Modifiers may prevent operations such as shift-click and ctrl-click from working normally. 

Do you wish to use this hotkey combination anyway?</source>
        <translation>É melhor não usar teclas modificadoras nas teclas de atalho de clique: elas podem impedir que Shift+clique e Ctrl+clique funcionem normalmente.

Deseja usar esta combinação mesmo assim?</translation>
    </message>
    <message>
        <source>Registry Key Error</source>
        <translation>Erro na chave do registro</translation>
    </message>
    <message>
        <source>The camera &quot;%s&quot; could not be started. Tessaly starts it as soon as it is plugged in, or choose another camera in the list &quot;Camera&quot; on the Tracking page of the Control Panel.</source>
        <translation>Não foi possível iniciar a câmera “%s”. O Tessaly a inicia assim que ela for conectada; ou escolha outra câmera na lista “Câmera” da página Rastreamento do Painel de controle.</translation>
    </message>
    <message>
        <source>Could not save the profile settings in the file %s.</source>
        <translation>Não foi possível salvar o perfil no arquivo %s.</translation>
    </message>
    <message>
        <source>Could not make the folder %s for your profiles. Profiles cannot be saved until it can be made.</source>
        <translation>Não foi possível criar a pasta %s para os seus perfis. Os perfis não podem ser salvos até que ela possa ser criada.</translation>
    </message>
    <message>
        <source>Could not save the file %s, which tells Tessaly the profile to start with next time.</source>
        <translation>Não foi possível salvar o arquivo %s, que diz ao Tessaly com qual perfil começar da próxima vez.</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to hide Tessaly in, so its window stays open. Esc quits Tessaly; to make the close box quit too, untick &quot;Close to Tray&quot; on the Setup page of the Control Panel.</source>
        <translation>Esta área de trabalho não tem área de notificação (bandeja do sistema) onde esconder o Tessaly, então a janela dele fica aberta. Esc fecha o Tessaly; para que o botão de fechar também o feche, desmarque “Fechar para a área de notificação” na página Geral do Painel de controle.</translation>
    </message>
    <message>
        <source>Could not read the file %s, which tells Tessaly the profile to start with, so it starts with the first profile of the list.</source>
        <translation>Não foi possível ler o arquivo %s, que diz ao Tessaly com qual perfil começar, então ele começa com o primeiro perfil da lista.</translation>
    </message>
    <message>
        <source>Could not copy the file %s, which came with Tessaly, into your own folder for profiles, so it is not in your profile list.</source>
        <translation>Não foi possível copiar o arquivo %s, que veio com o Tessaly, para a sua pasta de perfis, então ele não está na sua lista de perfis.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because %s belongs to another user, who could make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>O mecanismo de fala não foi carregado, porque %s pertence a outro usuário, que poderia fazer o código dele rodar como você. Os comandos de voz foram desativados.

O Tessaly só carrega um mecanismo de fala de arquivos e pastas seus ou do sistema que nenhum outro usuário possa alterar.</translation>
    </message>
    <message>
        <source>The speech engine was not loaded, because other users may change %s and so make its code run as you. Voice activated commands have been turned off.

Tessaly loads a speech engine only from files and folders that are yours or the system&apos;s and that no other user may change.</source>
        <translation>O mecanismo de fala não foi carregado, porque outros usuários podem alterar %s e assim fazer o código dele rodar como você. Os comandos de voz foram desativados.

O Tessaly só carrega um mecanismo de fala de arquivos e pastas seus ou do sistema que nenhum outro usuário possa alterar.</translation>
    </message>
    <message>
        <source>Tessaly does not use the folder %s, because %s So it cannot tell whether it is running already, and it cannot work with Ostrevo, the dwell clicking toolbar. Remove that folder, or make it a folder of your own that only you may open, and start Tessaly again.</source>
        <translation>O Tessaly não usa a pasta %s, porque %s Assim ele não consegue saber se já está em execução e não pode trabalhar com o Ostrevo, a barra de clique de permanência. Remova essa pasta, ou faça dela uma pasta sua que só você possa abrir, e inicie o Tessaly de novo.</translation>
    </message>
    <message>
        <source>Your user account may not change this file or its folder (permission denied).</source>
        <translation>A sua conta de usuário não pode alterar este arquivo nem a pasta dele (permissão negada).</translation>
    </message>
    <message>
        <source>The disk is full, or your share of it is used up.</source>
        <translation>O disco está cheio, ou a sua cota de espaço acabou.</translation>
    </message>
    <message>
        <source>The disk or folder is read-only.</source>
        <translation>O disco ou a pasta é somente leitura.</translation>
    </message>
    <message>
        <source>The file or its folder does not exist.</source>
        <translation>O arquivo ou a pasta dele não existe.</translation>
    </message>
    <message>
        <source>The system reported: %s.</source>
        <translation>O sistema informou: %s.</translation>
    </message>
    <message>
        <source>It is not an ordinary file but a folder, a pipe or a device.</source>
        <translation>Não é um arquivo comum, mas uma pasta, um pipe ou um dispositivo.</translation>
    </message>
    <message>
        <source>It is larger than any profile can be (over 1 MB).</source>
        <translation>É maior do que um perfil pode ser (mais de 1 MB).</translation>
    </message>
    <message>
        <source>it is a symbolic link, which could lead anywhere.</source>
        <translation>ela é um link simbólico, que pode levar a qualquer lugar.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>ela pertence a outro usuário.</translation>
    </message>
    <message>
        <source>other users may open it.</source>
        <translation>outros usuários podem abri-la.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>ela não é uma pasta.</translation>
    </message>
    <message>
        <source>it could not be made: %s</source>
        <translation>não foi possível criá-la: %s</translation>
    </message>
    <message>
        <source>Tessaly moves the pointer and types through %s.</source>
        <translation>O Tessaly move o ponteiro e digita usando %s.</translation>
    </message>
    <message>
        <source>the X server (XTest)</source>
        <translation>o servidor X (XTest)</translation>
    </message>
    <message>
        <source>the compositor&apos;s virtual pointer and keyboard (Wayland)</source>
        <translation>o ponteiro e o teclado virtuais do compositor (Wayland)</translation>
    </message>
    <message>
        <source>virtual input devices of its own (/dev/uinput)</source>
        <translation>dispositivos de entrada virtuais próprios (/dev/uinput)</translation>
    </message>
    <message>
        <source>the desktop&apos;s remote control (desktop portal)</source>
        <translation>o controle remoto da área de trabalho (portal do desktop)</translation>
    </message>
    <message>
        <source>Gravity is off on Wayland: there programs tell where their buttons and menus are only within their own windows, not on the screen, so Tessaly cannot snap onto them. Gravity works in an X11 session.</source>
        <translation>A gravidade fica desligada no Wayland: lá os programas só dizem onde estão os seus botões e menus dentro das próprias janelas, não na tela, então o Tessaly não consegue se prender a eles. A gravidade funciona numa sessão X11.</translation>
    </message>
    <message>
        <source>Hot keys and the typing pause do not work: your user account may not read the keyboards on this desktop. Click with the camera&apos;s switches, spoken commands or Ostrevo&apos;s dwell clicks instead, which need no keyboard. To use hot keys, join the group &quot;input&quot; (sudo usermod -aG input $USER, then log out and in again); every program you run may then read every key you type, passwords too (&quot;On Wayland&quot; in the help says more).</source>
        <translation>As teclas de atalho e a pausa ao digitar não funcionam: a sua conta de usuário não pode ler os teclados nesta área de trabalho. Clique com os acionadores da câmera, comandos de voz ou os cliques de permanência do Ostrevo, que não precisam de teclado. Para usar teclas de atalho, entre no grupo “input” (sudo usermod -aG input $USER, depois saia da sessão e entre de novo); aí qualquer programa que você rodar poderá ler todas as teclas que você digitar, até senhas (“No Wayland”, na ajuda, explica mais).</translation>
    </message>
    <message>
        <source>The desktop did not allow Tessaly to control the pointer and the keyboard, so Tessaly does not move the pointer. To allow it, start Tessaly again and agree when the desktop asks; or let Tessaly use /dev/uinput (&quot;On Wayland&quot; in the help says how).</source>
        <translation>A área de trabalho não permitiu que o Tessaly controlasse o ponteiro e o teclado, então o Tessaly não move o ponteiro. Para permitir, inicie o Tessaly de novo e aceite quando a área de trabalho perguntar; ou deixe o Tessaly usar /dev/uinput (“No Wayland”, na ajuda, explica como).</translation>
    </message>
    <message>
        <source>Tessaly cannot move the pointer on this desktop: %s. Tessaly goes on running; &quot;On Wayland&quot; in the help says what each desktop needs.</source>
        <translation>O Tessaly não consegue mover o ponteiro nesta área de trabalho: %s. O Tessaly continua em execução; “No Wayland”, na ajuda, explica do que cada área de trabalho precisa.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Could not save the pointing test&apos;s results in the file %s, so this run is not in the history.</source>
        <translation>Não foi possível salvar os resultados do teste de apontamento no arquivo %s, então este teste não está no histórico.</translation>
    </message>
</context>
<context>
    <name>platform::qt::PageWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>tessaly::CAboutDlg</name>
    <message>
        <source>About Tessaly</source>
        <translation>Sobre o Tessaly</translation>
    </message>
    <message>
        <source>Opens the help that comes with Tessaly</source>
        <translation>Abre a ajuda que vem com o Tessaly</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tessaly::CClickingPropertyPage</name>
    <message>
        <source>Clicking</source>
        <translation>Cliques</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>One press of the key holds the button down, the next press lets it go</source>
        <translation>Um toque na tecla mantém o botão pressionado, o toque seguinte o solta</translation>
    </message>
    <message>
        <source>Ability Switch</source>
        <translation>Acionador</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Left switch</source>
        <translation>Acionador esquerdo</translation>
    </message>
    <message>
        <source>Sticky left switch</source>
        <translation>Acionador esquerdo fixo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Right switch</source>
        <translation>Acionador direito</translation>
    </message>
    <message>
        <source>Sticky right switch</source>
        <translation>Acionador direito fixo</translation>
    </message>
    <message>
        <source>&amp;Show Dwell Clicking Toolbar</source>
        <translation>&amp;Mostrar a barra de clique de permanência</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Inicia o Ostrevo, a barra que clica onde o cursor para</translation>
    </message>
    <message>
        <source>&amp;Double Click Assist</source>
        <translation>Ajuda para clique &amp;duplo</translation>
    </message>
    <message>
        <source>The cursor is held still while you click, so that two clicks make a double click</source>
        <translation>O cursor fica parado enquanto você clica, para que dois cliques formem um clique duplo</translation>
    </message>
    <message>
        <source>&amp;Use speech recognition for clicking and hotkeys</source>
        <translation>&amp;Usar reconhecimento de fala para cliques e teclas de atalho</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;Desativada&gt;</translation>
    </message>
    <message>
        <source>Spoken commands stay in English: no speech model for this language is installed.</source>
        <translation>Os comandos de voz continuam em inglês: não há modelo de fala instalado para este idioma.</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorBehaviorPropPage</name>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Teclas de atalho</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>One press of the key turns it on, the next press turns it off</source>
        <translation>Um toque na tecla liga, o toque seguinte desliga</translation>
    </message>
    <message>
        <source>Mouse Override Delay:</source>
        <translation>Espera após usar o mouse:</translation>
    </message>
    <message>
        <source>Mouse override delay</source>
        <translation>Espera após usar o mouse</translation>
    </message>
    <message>
        <source>Decrease the mouse override delay</source>
        <translation>Diminuir a espera após usar o mouse</translation>
    </message>
    <message>
        <source>Increase the mouse override delay</source>
        <translation>Aumentar a espera após usar o mouse</translation>
    </message>
    <message>
        <source>Pause While Typing Delay:</source>
        <translation>Pausa ao digitar:</translation>
    </message>
    <message>
        <source>Pause while typing delay</source>
        <translation>Pausa ao digitar</translation>
    </message>
    <message>
        <source>Decrease the pause while typing delay</source>
        <translation>Diminuir a pausa ao digitar</translation>
    </message>
    <message>
        <source>Increase the pause while typing delay</source>
        <translation>Aumentar a pausa ao digitar</translation>
    </message>
    <message>
        <source>&amp;Key Activated</source>
        <translation>Ativado por te&amp;cla</translation>
    </message>
    <message>
        <source>The cursor moves only while the Move key is held, and stays paused otherwise</source>
        <translation>O cursor só se move enquanto a tecla Mover estiver pressionada; senão, fica em pausa</translation>
    </message>
    <message>
        <source>&amp;Start At Center</source>
        <translation>&amp;Iniciar no centro</translation>
    </message>
    <message>
        <source>Click On &amp;Release</source>
        <translation>Clicar ao &amp;soltar</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorGravityPropPage</name>
    <message>
        <source>Gravity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>Use Cursor &amp;Gravity</source>
        <translation>Usar a &amp;gravidade do cursor</translation>
    </message>
    <message>
        <source>The cursor snaps onto the kinds of element ticked below</source>
        <translation>O cursor se prende aos tipos de elemento marcados abaixo</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Botões</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Menus</translation>
    </message>
    <message>
        <source>&amp;Icons</source>
        <translation>Í&amp;cones</translation>
    </message>
    <message>
        <source>&amp;List items</source>
        <translation>Itens de &amp;lista</translation>
    </message>
    <message>
        <source>Time Until Snap :</source>
        <translation>Tempo até prender:</translation>
    </message>
    <message>
        <source>Time until snap</source>
        <translation>Tempo até prender</translation>
    </message>
    <message>
        <source>Decrease the time until snap</source>
        <translation>Diminuir o tempo até prender</translation>
    </message>
    <message>
        <source>Increase the time until snap</source>
        <translation>Aumentar o tempo até prender</translation>
    </message>
    <message>
        <source>Stick Duration Time:</source>
        <translation>Tempo preso:</translation>
    </message>
    <message>
        <source>Stick duration time</source>
        <translation>Tempo preso</translation>
    </message>
    <message>
        <source>Decrease the stick duration time</source>
        <translation>Diminuir o tempo preso</translation>
    </message>
    <message>
        <source>Increase the stick duration time</source>
        <translation>Aumentar o tempo preso</translation>
    </message>
</context>
<context>
    <name>tessaly::CCursorPropertyPage</name>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Horizontal speed</source>
        <translation>Velocidade horizontal</translation>
    </message>
    <message>
        <source>Decrease horizontal speed</source>
        <translation>Diminuir a velocidade horizontal</translation>
    </message>
    <message>
        <source>Increase horizontal speed</source>
        <translation>Aumentar a velocidade horizontal</translation>
    </message>
    <message>
        <source>Vertical speed</source>
        <translation>Velocidade vertical</translation>
    </message>
    <message>
        <source>Decrease vertical speed</source>
        <translation>Diminuir a velocidade vertical</translation>
    </message>
    <message>
        <source>Increase vertical speed</source>
        <translation>Aumentar a velocidade vertical</translation>
    </message>
    <message>
        <source>&amp;Horizontal:</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Horizontal:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Vertical:</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>V&amp;incular</translation>
    </message>
    <message>
        <source>The vertical speed follows the horizontal speed</source>
        <translation>A velocidade vertical acompanha a horizontal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Decrease smoothing</source>
        <translation>Diminuir a suavização</translation>
    </message>
    <message>
        <source>Increase smoothing</source>
        <translation>Aumentar a suavização</translation>
    </message>
    <message>
        <source>Responsive</source>
        <translation>Mais ágil</translation>
    </message>
    <message>
        <source>Smoother</source>
        <translation>Mais suave</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posicionamento</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absoluto</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativo</translation>
    </message>
    <message>
        <source>Invert Movement</source>
        <translation>Inverter movimento</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>H&amp;orizontal</translation>
    </message>
    <message>
        <source>Head movement to the right moves the cursor to the left</source>
        <translation>Mover a cabeça para a direita move o cursor para a esquerda</translation>
    </message>
    <message>
        <source>V&amp;ertical</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>V&amp;ertical</translation>
    </message>
    <message>
        <source>Head movement up moves the cursor down</source>
        <translation>Mover a cabeça para cima move o cursor para baixo</translation>
    </message>
    <message>
        <source>Camera Rotation</source>
        <translation>Rotação da câmera</translation>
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
        <translation>A câmera está girada %1 graus</translation>
    </message>
</context>
<context>
    <name>tessaly::CHotKeyEntryDlg</name>
    <message>
        <source>Hotkey Entry</source>
        <translation>Escolher tecla de atalho</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewProfileDlg</name>
    <message>
        <source>New Profile</source>
        <translation>Novo perfil</translation>
    </message>
    <message>
        <source>Enter a name for the profile.</source>
        <translation>Digite um nome para o perfil.</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
</context>
<context>
    <name>tessaly::CNewsDlg</name>
    <message>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The news page could not be loaded.</source>
        <translation>Não foi possível carregar a página de notícias.</translation>
    </message>
</context>
<context>
    <name>tessaly::CSetupPropertyPage</name>
    <message>
        <source>Setup</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Run At Startup</source>
        <translation>&amp;Iniciar com o sistema</translation>
    </message>
    <message>
        <source>Run &amp;Minimized</source>
        <translation>Iniciar &amp;minimizado</translation>
    </message>
    <message>
        <source>Close to &amp;Tray</source>
        <translation>Fechar para a área de no&amp;tificação</translation>
    </message>
    <message>
        <source>&amp;Use Mini Panel</source>
        <translation>&amp;Usar o minipainel</translation>
    </message>
    <message>
        <source>&amp;Periodic check for news</source>
        <translation>&amp;Verificar notícias periodicamente</translation>
    </message>
    <message>
        <source>Lar&amp;ge targets</source>
        <translation>Controles &amp;grandes</translation>
    </message>
    <message>
        <source>Makes every control at least 44 pixels wide and high</source>
        <translation>Deixa cada controle com pelo menos 44 pixels de largura e de altura</translation>
    </message>
    <message>
        <source>Languag&amp;e:</source>
        <translation>Idiom&amp;a:</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Current profile: </source>
        <translation>Perfil atual: </translation>
    </message>
    <message>
        <source>Current profile</source>
        <translation>Perfil atual</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novo...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>Loads the profile selected in the list</source>
        <translation>Carrega o perfil escolhido na lista</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Saves the settings as the profile selected in the list</source>
        <translation>Salva as configurações no perfil escolhido na lista</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Deletes the profile selected in the list</source>
        <translation>Exclui o perfil escolhido na lista</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>&amp;Padrões</translation>
    </message>
    <message>
        <source>Puts every setting of the current profile back to its default</source>
        <translation>Volta cada configuração do perfil atual ao seu valor padrão</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>So&amp;bre...</translation>
    </message>
    <message>
        <source>Ne&amp;ws...</source>
        <translation>N&amp;otícias...</translation>
    </message>
    <message>
        <source>No news server is set up for this copy of Tessaly, so it does not check for news.</source>
        <translation>Esta cópia do Tessaly não tem servidor de notícias configurado, então ela não verifica notícias.</translation>
    </message>
    <message>
        <source>There is no news window in this run.</source>
        <translation>Nesta execução não há janela de notícias.</translation>
    </message>
    <message>
        <source>Po&amp;inting Test...</source>
        <translation>Teste &amp;de apontamento...</translation>
    </message>
    <message>
        <source>Measures how well you point and suggests settings</source>
        <translation>Mede como você aponta e sugere configurações</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyDlg</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;Speed...</source>
        <translation>&amp;Velocidade...</translation>
    </message>
    <message>
        <source>Opens the settings at the Movement page</source>
        <translation>Abre as configurações na página Movimento</translation>
    </message>
    <message>
        <source>&amp;Clicking...</source>
        <translation>&amp;Cliques...</translation>
    </message>
    <message>
        <source>Opens the settings at the Clicking page</source>
        <translation>Abre as configurações na página Cliques</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Painel de controle...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Abre as configurações na página Geral</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Asks whether to quit Tessaly</source>
        <translation>Pergunta se você quer sair do Tessaly</translation>
    </message>
    <message>
        <source>Cursor Positioning</source>
        <translation>Posicionamento do cursor</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativo</translation>
    </message>
    <message>
        <source>Head movement moves the cursor, as a mouse does</source>
        <translation>O movimento da cabeça move o cursor, como um mouse</translation>
    </message>
    <message>
        <source>&amp;Absolute</source>
        <translation>&amp;Absoluto</translation>
    </message>
    <message>
        <source>The cursor goes where the head points</source>
        <translation>O cursor vai aonde a cabeça aponta</translation>
    </message>
    <message>
        <source>Pr&amp;ofile:</source>
        <translation>Per&amp;fil:</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>&amp;Dwell Clicking</source>
        <translation>Clique de perma&amp;nência</translation>
    </message>
    <message>
        <source>Starts Ostrevo, the toolbar that clicks where the cursor rests</source>
        <translation>Inicia o Ostrevo, a barra que clica onde o cursor para</translation>
    </message>
    <message>
        <source>Camera View:</source>
        <translation>Imagem da câmera:</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Imagem da câmera</translation>
    </message>
    <message>
        <source>L Click: %1</source>
        <translation>Clique esq.: %1</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pausa: %1</translation>
    </message>
    <message>
        <source>Center: %1</source>
        <translation>Centralizar: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::CTessalyMiniDlg</name>
    <message>
        <source>Camera view</source>
        <translation>Imagem da câmera</translation>
    </message>
    <message>
        <source>Control &amp;Panel...</source>
        <translation>&amp;Painel de controle...</translation>
    </message>
    <message>
        <source>Opens the settings at the Setup page</source>
        <translation>Abre as configurações na página Geral</translation>
    </message>
</context>
<context>
    <name>tessaly::CTrackingPropertyPage</name>
    <message>
        <source>Tracking</source>
        <translation>Rastreamento</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>O que a câmera vê</translation>
    </message>
    <message>
        <source>&amp;Camera LEDs On</source>
        <translation>&amp;LEDs da câmera ligados</translation>
    </message>
    <message>
        <source>The camera&apos;s infrared lights, which make a reflective dot shine</source>
        <translation>As luzes infravermelhas da câmera, que fazem um ponto refletivo brilhar</translation>
    </message>
    <message>
        <source>Greyscale Tracking Mode</source>
        <translation>Rastreamento em tons de cinza</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>Câ&amp;mera:</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>&amp;Light Filtering</source>
        <translation>&amp;Filtro de luz</translation>
    </message>
    <message>
        <source>Sets how bright a spot must be to count</source>
        <translation>Define o quanto um ponto precisa brilhar para contar</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Decrease the threshold</source>
        <translation>Diminuir o limiar</translation>
    </message>
    <message>
        <source>Increase the threshold</source>
        <translation>Aumentar o limiar</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>Tipo de objeto:</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Ponto</translation>
    </message>
    <message>
        <source>&amp;Crestlet</source>
        <translation>&amp;Crestlet</translation>
    </message>
    <message>
        <source>&amp;Preferred Object Size (pixels):</source>
        <translation>&amp;Tamanho preferido do objeto (pixels):</translation>
    </message>
    <message>
        <source>Preferred object size</source>
        <translation>Tamanho preferido do objeto</translation>
    </message>
    <message>
        <source>Decrease the object size</source>
        <translation>Diminuir o tamanho do objeto</translation>
    </message>
    <message>
        <source>Increase the object size</source>
        <translation>Aumentar o tamanho do objeto</translation>
    </message>
</context>
<context>
    <name>tessaly::CameraSourceBox</name>
    <message>
        <source>Recorded session</source>
        <translation>Sessão gravada</translation>
    </message>
    <message>
        <source>Recorded sessions (*.session);;All files (*)</source>
        <translation>Sessões gravadas (*.session);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::HistoryPlot</name>
    <message>
        <source>History of pointing test runs</source>
        <translation>Histórico dos testes de apontamento</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Nenhum teste ainda</translation>
    </message>
    <message numerus="yes">
        <source>%n runs; the last: %1 bits/s, %2 % misses</source>
        <translation>
            <numerusform>%n teste; o último: %1 bits/s, %2 % de erros</numerusform>
            <numerusform>%n testes; o último: %1 bits/s, %2 % de erros</numerusform>
        </translation>
    </message>
    <message>
        <source>Throughput (bits/s, line) and misses (bars), one per run</source>
        <translation>Taxa de transferência (bits/s, linha) e erros (barras), um por teste</translation>
    </message>
</context>
<context>
    <name>tessaly::pointing::PointingTestWindow</name>
    <message>
        <source>Pointing test targets</source>
        <translation>Alvos do teste de apontamento</translation>
    </message>
    <message>
        <source>Tessaly Pointing Test</source>
        <translation>Teste de apontamento do Tessaly</translation>
    </message>
    <message>
        <source>How well do you point?</source>
        <translation>Como você aponta?</translation>
    </message>
    <message>
        <source>Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. There are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any moment; nothing of it is kept.</source>
        <translation>Selecione cada círculo destacado assim que puder, com qualquer uma das suas formas de clicar: a permanência do Ostrevo, uma tecla de atalho, um acionador ou um comando de voz. O próximo círculo está sempre do outro lado do anel. São 9 rodadas de 13 círculos, de 3 tamanhos a 3 distâncias. Esc ou a tecla de pausa param o teste a qualquer momento; nada dele é guardado.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start a pointing test run</source>
        <translation>Iniciar um teste de apontamento</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Apply the suggested speed and smoothing</source>
        <translation>Aplicar a velocidade e a suavização sugeridas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close the pointing test</source>
        <translation>Fechar o teste de apontamento</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Throughput %1 bits/s&lt;/b&gt;, misses %2 %, movement time %3 s, re-entries %4 per target.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Size&lt;/th&gt;&lt;th&gt;Distance&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Misses&lt;/th&gt;&lt;th&gt;Time (s)&lt;/th&gt;&lt;th&gt;Re-entries&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Taxa de transferência %1 bits/s&lt;/b&gt;&lt;br&gt;Erros %2 %, tempo de movimento %3 s, reentradas %4 por alvo.&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Tamanho&lt;/th&gt;&lt;th&gt;Distância&lt;/th&gt;&lt;th&gt;bits/s&lt;/th&gt;&lt;th&gt;Erros&lt;/th&gt;&lt;th&gt;Tempo (s)&lt;/th&gt;&lt;th&gt;Reentradas&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>No suggestion: rest jitter is measured while your head is still for 2 seconds, and there was no such moment.</source>
        <translation>Sem sugestão: o tremor em repouso é medido enquanto a cabeça fica parada por 2 segundos, e não houve nenhum momento assim.</translation>
    </message>
    <message>
        <source>Your speed and smoothing suit you: nothing to change.</source>
        <translation>A sua velocidade e a sua suavização estão boas: nada a mudar.</translation>
    </message>
    <message>
        <source>%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.</source>
        <translation>%1: com velocidade %2 e suavização %3 (agora %4 e %5) o tremor em repouso deve cair para %6 px.</translation>
    </message>
    <message>
        <source>Steadier</source>
        <translation>Mais estável</translation>
    </message>
    <message>
        <source>Quicker</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Speed %1 and smoothing %2 are set in the profile %3; it is saved as the profile&apos;s other changes are.</source>
        <translation>A velocidade %1 e a suavização %2 foram definidas no perfil %3; elas são salvas como as outras alterações do perfil.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The run was cancelled; nothing of it was kept.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;O teste foi cancelado; nada dele foi guardado.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rest jitter is %1 px, and no speed or smoothing would bring it under 1 px: the camera&apos;s picture trembles. More light on the dot, a camera in focus or a larger dot helps.</source>
        <translation>O tremor em repouso é de %1 px, e nenhuma velocidade ou suavização o levaria para menos de 1 px: é a imagem da câmera que treme. Ajuda pôr mais luz no ponto, focar a câmera ou usar um ponto maior.</translation>
    </message>
    <message>
        <source>Round %1 of %2: select the highlighted circle to begin. Esc stops.</source>
        <translation>Rodada %1 de %2: selecione o círculo destacado para começar. Esc interrompe.</translation>
    </message>
    <message>
        <source>Round %1 of %2, circle %3 of %4. Esc stops.</source>
        <translation>Rodada %1 de %2, círculo %3 de %4. Esc interrompe.</translation>
    </message>
</context>
</TS>
