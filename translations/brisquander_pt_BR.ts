<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Minimizar ou restaurar</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Ativar ou desativar tela cheia</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Ocultar ou mostrar aplicativo</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Encerrar aplicativo</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Vidro</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ocultar aplicativo</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Encerrar aplicativo</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Restaurar janela</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Mostrar aplicativo</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Fechar janela da frente</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Tudo pronto.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Segure %1 e toque em %2 em qualquer lugar. O Brisquander fica esperando na bandeja do sistema do painel.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Três dedos</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Quatro dedos</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Arraste o Brisquander para a lista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Não funcionou? Deixe o macOS perguntar</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Reabrir o Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Depois confirme com Touch ID ou sua senha.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Tecla %d</translation>
    </message>
</context>
<context>
    <name>LayoutStyle</name>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Estante</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fileira</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicativos</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Espaço para pesquisar</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Pesquisar janelas, abas e aplicativos</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Guia de permissões</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Outra tela</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>O Brisquander %1 está disponível (você tem a %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Instale-o pelo gerenciador de pacotes do seu sistema ou pela página de download.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Você está em dia: o Brisquander %1 é a versão mais recente.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>O Brisquander não conseguiu verificar se há atualizações. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Janela ativa</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Tela principal</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Como o alternador aparece. A prévia usa suas janelas reais.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Teclas e gestos que abrem e controlam o alternador.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Quais janelas o alternador mostra e em que ordem.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Acesso e privacidade</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>O que o Brisquander precisa acessar e o que ele nunca faz.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Inicialização, idioma, atualizações e mais.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Precisa de Acessibilidade</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Abrir Acesso e privacidade</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Experimentar</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>ou pressione</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requer atenção</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>As janelas passam em 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>A janela escolhida em destaque, as outras ao lado</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Ícones de aplicativos como blocos 3D</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Janelas em uma fileira</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Todas as janelas de uma vez</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Nomes e uma prévia</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Ícones de aplicativos, como Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Repassar teclas</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Nunca aparece no alternador</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Enquanto este aplicativo estiver ativo, seus atalhos vão para ele</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Nunca aparece, e seus atalhos vão para ele enquanto estiver ativo</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Remover a exceção</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Adicionar aplicativo</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Exceções de aplicativos</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>“Ocultar” deixa um aplicativo fora do alternador. “Repassar teclas” permite que um aplicativo use seus atalhos enquanto estiver ativo, o que é útil para máquinas virtuais, áreas de trabalho remotas e jogos.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Nenhuma exceção ainda. O %1 pode precisar dos seus atalhos.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Nenhuma exceção ainda. Adicione um aplicativo para ocultá-lo ou repassar seus atalhos a ele.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Repassar teclas</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Costumam precisar das teclas</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Aplicativos em execução</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Escolher em Aplicativos…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicativos (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Segue o estilo claro ou escuro do seu ambiente de trabalho</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Sempre claro</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Sempre escuro</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Um painel de vidro sob as janelas; o resto da tela continua como está</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Tudo atrás do alternador fica suavemente desfocado</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Um fundo escuro, como o clássico Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Nada muda atrás do alternador</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>O nome do aplicativo, com o título da janela abaixo</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Só o nome do aplicativo</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Só o título da janela</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…títulos longos são encurtados no início</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Títulos longos são encurtados no … meio</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Títulos longos são encurtados no final…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Restaurar os padrões deste estilo</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Contorna a janela selecionada onde ela está na tela</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Aparece quando o fundo é Área de trabalho</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>O tamanho das janelas no alternador</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Escurecer fundo</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Quanto a tela atrás do alternador escurece</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animações</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Inclinação lateral</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Quanto as janelas laterais giram</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>A distância entre as janelas</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Quanto as janelas laterais ficam para trás</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflexo</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>A imagem espelhada sob as janelas</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocidade da animação</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Efeito 3D</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Nome sob a janela</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Aparece abaixo da janela que você seleciona</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Texto do nome</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Títulos longos</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Ícone do aplicativo</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Um pequeno ícone do aplicativo no canto de cada janela</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Contadores de não lidos</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Os números que os aplicativos mostram nos ícones do lançador, como novos e-mails ou mensagens</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Marcas de status</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Uma pequena marca em janelas minimizadas e em janelas de outras áreas de trabalho</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Quando você usou cada janela pela última vez, como “há 5 min”</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Botões da janela</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Fechar, minimizar, tela cheia e encerrar, ao apontar para um cartão</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Destacar na tela</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Cartões de janela</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>O alternador aparece e desaparece suavemente</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>O alternador aparece e desaparece instantaneamente</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Cartões de aplicativo</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Nome sob o ícone</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Aparece abaixo do aplicativo que você seleciona</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Esta versão não verifica se há atualizações.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Você vê as novidades antes de qualquer instalação</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Atualmente %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Inicia quando você entra na sessão</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Ícone na bandeja do sistema</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Se estiver oculto, abra o Brisquander de novo para voltar aqui</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Reiniciar para aplicar</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>O Brisquander será reaberto em instantes</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Mostrar tour</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Tour de boas-vindas</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Configure permissões, experimente o alternador e escolha um estilo</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Linha de comando</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Ferramenta de linha de comando</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Controle o Brisquander por um terminal ou pelos seus scripts</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Redefinir…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Redefinir todas as configurações</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Restaurar atalhos, aparência e opções de janelas para os padrões</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Obrigado por usar o Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Redefinir todas as configurações?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Seus atalhos, a aparência e as opções de janelas voltam aos padrões.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Também logo depois que você sai de um aplicativo, para que as prévias fiquem prontas na hora.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Só enquanto o alternador está aberto</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Quase não consome energia; só atualiza a prévia do aplicativo que você acabou de deixar.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Não consome energia em segundo plano; só percebe quando você troca de aplicativo.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Sem análises e sem conta; o Brisquander só se conecta à internet para verificar atualizações.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Sem análises e sem conta; esta versão nunca se conecta à internet.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Permite que o Brisquander alterne para exatamente a janela que você escolher e veja as abas do navegador.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Permite que o Brisquander mostre prévias das suas janelas. Sem isso, você vê ícones de aplicativos. Nada é gravado ou salvo.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Permitido, mas nada mudou?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Reabrir o Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Atualizar prévias</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Com antecedência</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Ao abrir</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Prévia ao vivo</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>A janela selecionada é atualizada ao vivo, então você vê vídeos e digitação</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Prévias das janelas</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Fica no seu computador</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>As prévias ficam na memória</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>As prévias das janelas nunca são salvas no disco.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Inativo quando fechado</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Só nomes das abas</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Só os nomes das abas são lidos, nunca o conteúdo da página.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Sua privacidade</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Todas as janelas abertas</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Janelas do aplicativo atual</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Todas as janelas, exceto as do aplicativo atual</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Janelas nesta área de trabalho</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Janelas nesta tela</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Já está em uso</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Agora uma tecla</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Digite as teclas</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Aparece assim que você pressiona as teclas</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Um toque rápido volta direto para sua última janela</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Aparece só se você continuar segurando as teclas</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Imediatamente</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>O ambiente de trabalho usa um deslize com %1 dedos para %2, então o Brisquander não interfere. Escolha o outro número de dedos ou desative-o nas configurações do trackpad.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>avançar e voltar nos aplicativos</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Arrastar com três dedos está ativado, então deslizes com três dedos movem janelas e selecionam texto. Escolha quatro dedos.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>O ambiente de trabalho usa um deslize com %1 dedos para cima e para baixo para a visão geral, então o Brisquander não interfere. Escolha o outro número de dedos, deslize para os lados ou desative-o nas configurações do trackpad.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>mover entre áreas de trabalho</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Pressione as novas teclas ou Esc para cancelar</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Clique e pressione as novas teclas</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Teclas: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Mostra: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Outro aplicativo já usa essas teclas. Escolha outras teclas ou encerre esse aplicativo.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Usado por outro aplicativo</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Remover este atalho</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Pesquisar janelas e abas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Mover como no Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Clique e pressione a nova tecla</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: tecla %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Tecla?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Ações de janela</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L agora movem a seleção: escolha outra tecla</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Adicionar atalho</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Ao soltar</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Manter aberto</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Quando aparece</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Mover ponteiro para a janela</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Selecionar ao apontar</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Deslizar pelas janelas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Distância do deslize</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Quanto deslizar para avançar uma janela</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Resposta tátil</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Um leve toque que você sente a cada janela que passa</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Enquanto o alternador está aberto</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Mover com H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Esquerda, baixo, cima e direita, como no Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Estas teclas funcionam enquanto você segura o atalho. Clique em uma tecla para mudá-la.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>O %1 também está em execução. Os dois aplicativos reagem às mesmas teclas, então alguns toques podem abrir o %1. Encerre-o ou escolha outras teclas aqui.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Encerrando…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Encerrar %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Fica aberto até você pressionar Enter ou clicar em uma janela</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Soltar as teclas abre a janela selecionada</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>O ponteiro fica onde está</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>O ponteiro vai para a janela para a qual você alterna</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Só quando a janela está em outra tela</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>Em Fileira, Grade, Lista e Aplicativos, aponte para uma janela para selecioná-la</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Aponte para uma janela para selecioná-la</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Deslize para cima ou para baixo com %1 dedos</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Deslize para os lados com %1 dedos</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Abrir configurações do trackpad…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>A última janela usada primeiro, como Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>A janela mais nova primeiro</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Por nome do aplicativo e depois por título da janela</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Esta área de trabalho primeiro, depois a 2, a 3 e assim por diante</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Listadas com as outras janelas</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Listadas depois de todas as outras janelas</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Não listadas no alternador</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Janelas minimizadas na barra de tarefas</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Janelas minimizadas, listadas por último</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Aplicativos que você ocultou do alternador</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Aplicativos que você ocultou do alternador, listados por último</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>A tela com o ponteiro</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>A tela com a janela atual</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>A tela principal</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Janelas de todas as telas</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Só janelas da tela onde o alternador abre</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Não mostradas</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>As abas aparecem quando você pesquisa no alternador</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Cada aba aparece como um cartão próprio</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Aparecem quando você pesquisa; selecione um para reabri-lo</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Cada um aparece como um cartão; selecione um para reabri-lo</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Mostradas com prévia, como qualquer janela</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Listadas só pelo nome: sem prévia, abas não são lidas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Ordem das janelas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Outras áreas de trabalho</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Incluir janelas de todas as suas áreas de trabalho</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Janelas em tela cheia</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Janelas minimizadas</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Aplicativos ocultos</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Aplicativos sem janelas abertas</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Aplicativos em execução com as janelas fechadas, como um gerenciador de arquivos; selecionar um abre uma nova janela</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>O alternador abre em</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Mostrar janelas de</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Esta</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Também no alternador</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Abas do navegador</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Aplicativos encerrados recentemente</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>As abas funcionam com navegadores e terminais que expõem suas abas a tecnologias assistivas, como Chromium, Firefox e Xfce Terminal. “Encerrados recentemente” significa fechados nas últimas duas horas.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Navegação privada</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Janelas anônimas e privadas</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Só o nome</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>O Brisquander precisa de Acessibilidade para alternar para exatamente a janela que você escolher.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>As janelas aparecem como ícones de aplicativos até que a Gravação de tela esteja ativada.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Ativado · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Um cartão por aplicativo, como Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Para mudar um atalho, clique nas teclas dele e pressione novas: Ctrl, Alt ou Super com qualquer tecla.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Adicione Shift para voltar.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Enquanto o Brisquander estiver em execução, Super+Tab abre o Brisquander em vez do alternador de janelas do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Segure também Ctrl, Alt ou Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Este ambiente não pede permissões: qualquer aplicativo pode mostrar prévias de janelas e trazer janelas para a frente.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Para os lados</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Para cima e para baixo</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Muito longa</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longa</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curta</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Todas as janelas</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aplicativo atual</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Outros aplicativos</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Esta área de trabalho</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Esta tela</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Só aplicativos</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Encerrar %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>há %1 s</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>há %1 h</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 encerrado · selecione para reabrir</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Janela privada</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Aba</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>usada %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Nenhuma janela aberta</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Pesquisar janelas, abas e aplicativos</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Pesquisar janelas e aplicativos</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Permita a Gravação de tela para ver prévias das janelas</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Permita a Acessibilidade para alternar para a janela exata</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A card as a screen reader reads it: the window&apos;s title, then its app.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>SwitcherPanel</name>
    <message>
        <source>Window switcher</source>
        <translation>Alternador de janelas</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Aplicativo e título</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>No início</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>No meio</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>No final</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>O Brisquander está ativado</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Ative o Brisquander em %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Boas-vindas ao Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Todas as janelas, a um atalho de distância.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Segure %1 e toque em %2 para passar pelas suas janelas. Solte e pronto, você está lá.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>As janelas passam em 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Ícones de aplicativos como blocos 3D</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Ícones de aplicativos, como Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, selecionado</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Seu visual</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Escolha seu visual.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Você pode mudar quando quiser. Há mais estilos nas Configurações.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Experimente</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Segure %1, toque em %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Toque de novo para avançar, solte para alternar. Nada é alternado de verdade enquanto você pratica.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>É só isso.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Agora solte para alternar.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Continue segurando e toque de novo para avançar.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>A Acessibilidade está ativada.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>O Brisquander pode trazer para a frente exatamente a janela que você escolher.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir Acessibilidade</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Ative o Brisquander na lista. Esta página continua sozinha.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Para que a janela exata que você escolher venha para a frente. Nada do que você digita é gravado.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Suas janelas estão aqui.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>As prévias só são feitas enquanto o alternador está aberto. Nunca salvas, nunca enviadas.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Permitir Gravação de tela</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Ative-a para o Brisquander e reabra-o daqui se o seu ambiente de trabalho pedir.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Para mostrar prévias das suas janelas em vez de ícones de aplicativos, só enquanto o alternador está aberto.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Área de trabalho %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimizada</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mais novas</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Por último</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 já está em uso</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes do Sistema</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Reabrir</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Boas-vindas ao Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Precisa de Acessibilidade</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>O %1 também está em execução</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Alguns atalhos não funcionam</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Ativado · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Ativar prévias das janelas…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Encerrar o Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
</context>
</TS>
