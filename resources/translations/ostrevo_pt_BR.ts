<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CConfig</name>
    <message>
        <source>Preview of the click time</source>
        <translation>Prévia do tempo de clique</translation>
    </message>
    <message>
        <source>Preview of the movement threshold</source>
        <translation>Prévia do limiar de movimento</translation>
    </message>
</context>
<context>
    <name>COstrevoDlg</name>
    <message>
        <source>Dwell clicking</source>
        <translation>Clique de permanência</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>a left click</source>
        <translation>um clique esquerdo</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Clique duplo</translation>
    </message>
    <message>
        <source>a double click</source>
        <translation>um clique duplo</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>a drag</source>
        <translation>um arraste</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>a right click</source>
        <translation>um clique direito</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Quit Ostrevo</source>
        <translation>Sair do Ostrevo</translation>
    </message>
    <message>
        <source>Armed: the next dwell makes %1; choose it again to make it the default</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Preparado: a próxima permanência fará %1; escolha de novo para torná-lo padrão</translation>
    </message>
    <message>
        <source>Default: every dwell makes %1</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Padrão: toda permanência faz %1</translation>
    </message>
    <message>
        <source>Arms %1 for the next dwell</source>
        <extracomment>%1 is a click such as &quot;a left click&quot;.</extracomment>
        <translation>Prepara %1 para a próxima permanência</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Are you sure you want to quit Ostrevo?</source>
        <translation>Tem certeza de que deseja sair do Ostrevo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>ON/OFF</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SIM/NÃO</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ESQUERDO</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DUPLO</translation>
    </message>
    <message>
        <source>DRAG</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>ARRASTAR</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>DIREITO</translation>
    </message>
    <message>
        <source>SETUP</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>OPÇÕES</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>A caption under a picture of the toolbar: capitals, as short as the English.</extracomment>
        <translation>MOVER</translation>
    </message>
</context>
<context>
    <name>ostrevo::CConfig</name>
    <message>
        <source>Ostrevo Options</source>
        <translation>Opções do Ostrevo</translation>
    </message>
    <message>
        <source>Click time</source>
        <translation>Tempo de clique</translation>
    </message>
    <message>
        <source>Movement threshold</source>
        <translation>Limiar de movimento</translation>
    </message>
    <message>
        <source>Click Time (Seconds)</source>
        <translation>Tempo de clique (segundos)</translation>
    </message>
    <message>
        <source>Movement Threshold (Pixels)</source>
        <translation>Limiar de movimento (pixels)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Float Over Windows</source>
        <translation>Sobre as janelas</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>The toolbar floats over other windows</source>
        <translation>A barra fica sobre as outras janelas</translation>
    </message>
    <message>
        <source>Other windows may cover the toolbar</source>
        <translation>Outras janelas podem cobrir a barra</translation>
    </message>
    <message>
        <source>The toolbar comes back over other windows every 2 seconds</source>
        <translation>A barra volta para cima das outras janelas a cada 2 segundos</translation>
    </message>
    <message>
        <source>Click Sound</source>
        <translation>Som do clique</translation>
    </message>
    <message>
        <source>Win2k/XP Clicking</source>
        <translation>Clique estilo Win2k/XP</translation>
    </message>
    <message>
        <source>Clicks as synthesized input, with a pause inside each click</source>
        <translation>Clica com entrada simulada, com uma pausa dentro de cada clique</translation>
    </message>
    <message>
        <source>Large targets</source>
        <translation>Botões grandes</translation>
    </message>
    <message>
        <source>Makes every button at least 44 pixels wide and high</source>
        <translation>Deixa cada botão com pelo menos 44 pixels de largura e de altura</translation>
    </message>
    <message>
        <source>Dwell ring</source>
        <translation>Anel de permanência</translation>
    </message>
    <message>
        <source>A ring beside the pointer fills while a dwell counts down to its click</source>
        <translation>Um anel ao lado do ponteiro se enche enquanto a permanência conta até o clique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ostrevo::COstrevoDlg</name>
    <message>
        <source>Move handle</source>
        <translation>Alça para mover</translation>
    </message>
    <message>
        <source>Drag here, or dwell with a drag, to move the toolbar</source>
        <translation>Arraste aqui, ou pare aqui com Arrastar, para mover a barra</translation>
    </message>
    <message>
        <source>Opens Ostrevo&apos;s options</source>
        <translation>Abre as opções do Ostrevo</translation>
    </message>
    <message>
        <source>Asks whether to quit Ostrevo</source>
        <translation>Pergunta se você quer sair do Ostrevo</translation>
    </message>
    <message>
        <source>On: a resting pointer clicks</source>
        <translation>Ligado: o ponteiro parado clica</translation>
    </message>
    <message>
        <source>Off: only this button reacts to a dwell</source>
        <translation>Desligado: só este botão reage à permanência</translation>
    </message>
</context>
</TS>
