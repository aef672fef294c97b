<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Minimizar o restaurar</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Activar o desactivar pantalla completa</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Ocultar o mostrar aplicación</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Salir de la aplicación</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ocultar aplicación</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Restaurar ventana</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Mostrar aplicación</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Cerrar ventana frontal</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Todo listo.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Mantenga pulsada %1 y pulse %2 en cualquier lugar. Brisquander espera en la bandeja del sistema del panel.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Tres dedos</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Cuatro dedos</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Arrastre Brisquander a la lista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>¿No funciona? Deje que macOS lo pregunte</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Reiniciar Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Después confirme con Touch ID o su contraseña.</translation>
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
        <translation>Mosaicos</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Espacio para buscar</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Buscar ventanas, pestañas y aplicaciones</translation>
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
        <translation>Guía de permisos</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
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
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Otra pantalla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 está disponible (tiene la %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Instálelo con el gestor de paquetes de su sistema o desde su página de descarga.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Está al día: Brisquander %1 es la versión más reciente.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander no pudo buscar actualizaciones. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Ventana activa</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Pantalla principal</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>Cómo se ve el selector. La vista previa usa sus ventanas reales.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Teclas y gestos que abren y controlan el selector.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Qué ventanas muestra el selector y en qué orden.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Acceso y privacidad</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>A qué necesita acceder Brisquander y qué no hace nunca.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Inicio, idioma, actualizaciones y más.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Necesita accesibilidad</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Abrir Acceso y privacidad</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Probarlo</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>o pulse</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Las ventanas pasan en 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>La ventana elegida en grande, el resto a su lado</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Iconos de aplicaciones como mosaicos 3D</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Ventanas en una fila</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Todas las ventanas a la vez</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Nombres y una vista previa</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Iconos de aplicaciones, como Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Pasar teclas</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Nunca se muestra en el selector</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Mientras esta aplicación esté activa, sus atajos van a ella</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Nunca se muestra, y sus atajos van a ella mientras esté activa</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Quitar la excepción</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Añadir aplicación</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Excepciones de aplicaciones</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>«Ocultar» deja una aplicación fuera del selector. «Pasar teclas» permite que una aplicación use sus atajos mientras está activa, algo útil para máquinas virtuales, escritorios remotos y juegos.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Aún no hay excepciones. Puede que %1 necesite sus atajos.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Aún no hay excepciones. Añada una aplicación para ocultarla o pasarle sus atajos.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Pasar teclas</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Suelen necesitar las teclas</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Aplicaciones en ejecución</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Elegir de Aplicaciones…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicaciones (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Sigue el estilo claro u oscuro de su escritorio</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Siempre claro</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Siempre oscuro</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Un panel de cristal bajo las ventanas; el resto de la pantalla no cambia</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Todo lo que hay detrás del selector se desenfoca suavemente</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Un fondo oscuro, como el clásico Cover Flow</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>No cambia nada detrás del selector</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>El nombre de la aplicación, con el título de la ventana debajo</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Solo el nombre de la aplicación</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Solo el título de la ventana</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…los títulos largos se acortan al principio</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Los títulos largos se acortan en el … medio</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Los títulos largos se acortan al final…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Restaurar los valores predeterminados de este estilo</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Resalta el contorno de la ventana seleccionada en su lugar de la pantalla</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Se muestra cuando el fondo es Escritorio</translation>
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
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>El tamaño de las ventanas en el selector</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Oscurecer fondo</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>Cuánto se oscurece la pantalla detrás del selector</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animaciones</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Inclinación lateral</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>Cuánto giran las ventanas laterales</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>La separación entre las ventanas</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>Cuánto se alejan hacia atrás las ventanas laterales</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflejo</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>La imagen reflejada bajo las ventanas</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocidad de animación</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Efecto 3D</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Nombre bajo la ventana</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Se muestra bajo la ventana que seleccione</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Texto del nombre</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Títulos largos</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Icono de la aplicación</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Un pequeño icono de la aplicación en la esquina de cada ventana</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Contadores de no leídos</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Los números que las aplicaciones muestran en sus iconos del lanzador, como correos o mensajes nuevos</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Marcas de estado</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Una pequeña marca en las ventanas minimizadas y en las de otros escritorios</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Cuándo usó cada ventana por última vez, como «hace 5 min»</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Botones de ventana</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Cerrar, minimizar, pantalla completa y salir, al señalar una tarjeta</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Resaltar en pantalla</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Tarjetas de ventana</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>El selector aparece y desaparece con un fundido suave</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>El selector aparece y desaparece al instante</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Tarjetas de aplicación</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Nombre bajo el icono</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Se muestra bajo la aplicación que seleccione</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Esta versión no busca actualizaciones.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Verá las novedades antes de que se instale nada</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Actualmente %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Se inicia al iniciar sesión</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Si está oculto, vuelva a abrir Brisquander para volver aquí</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Reiniciar para aplicar</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander se volverá a abrir en un momento</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Mostrar recorrido</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Recorrido de bienvenida</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Configure los permisos, pruebe el selector y elija un estilo</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Línea de comandos</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Herramienta de línea de comandos</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Controle Brisquander desde una terminal o sus scripts</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Restablecer…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Restablecer toda la configuración</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Devolver los atajos, la apariencia y las opciones de ventanas a sus valores predeterminados</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Gracias por usar Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>¿Restablecer toda la configuración?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Sus atajos, la apariencia y las opciones de ventanas vuelven a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>También justo después de salir de una aplicación, para que las vistas previas estén listas al instante.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Solo mientras el selector está abierto</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Apenas consume energía; solo actualiza la vista previa de la aplicación que acaba de dejar.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>No consume energía en segundo plano; solo detecta cuándo cambia de aplicación.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Sin analíticas ni cuentas; Brisquander solo se conecta a Internet para buscar actualizaciones.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Sin analíticas ni cuentas; esta versión nunca se conecta a Internet.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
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
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Permite a Brisquander cambiar exactamente a la ventana que elija y ver las pestañas del navegador.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Permite a Brisquander mostrar vistas previas de sus ventanas. Sin este permiso, verá iconos de aplicaciones. No se graba ni se guarda nada.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>¿Permitido, pero no ha cambiado nada?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Reiniciar Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Actualizar vistas previas</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>Por adelantado</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>Al abrirse</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Vista previa en directo</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>La ventana seleccionada se actualiza en directo, así verá vídeos y lo que se escribe</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Vistas previas de ventanas</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Se queda en su equipo</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Las vistas previas se quedan en memoria</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Las vistas previas de ventanas nunca se guardan en el disco.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Inactivo al cerrarse</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Solo nombres de pestañas</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Solo se leen los nombres de las pestañas, nunca el contenido de la página.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Su privacidad</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Todas las ventanas abiertas</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Ventanas de la aplicación actual</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Todas las ventanas excepto las de la aplicación actual</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Ventanas de este escritorio</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Ventanas de esta pantalla</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Ya está en uso</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Ahora una tecla</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Escriba las teclas</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Aparece en cuanto pulsa las teclas</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Una pulsación rápida vuelve directamente a su última ventana</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Aparece solo si mantiene pulsadas las teclas</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Al instante</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>El escritorio usa un deslizamiento con %1 dedos para %2, así que Brisquander no lo toca. Elija el otro número de dedos o desactívelo en la configuración del trackpad.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>avanzar y retroceder en las aplicaciones</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>El arrastre con tres dedos está activado, así que los deslizamientos con tres dedos mueven ventanas y seleccionan texto. Elija cuatro dedos en su lugar.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>El escritorio usa un deslizamiento con %1 dedos hacia arriba y abajo para su vista general, así que Brisquander no lo toca. Elija el otro número de dedos, deslice lateralmente o desactívelo en la configuración del trackpad.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>moverse entre escritorios</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Pulse las nuevas teclas, o Esc para cancelar</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Haga clic y luego pulse las nuevas teclas</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Teclas: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Muestra: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Otra aplicación ya usa estas teclas. Elija otras teclas o salga de esa aplicación.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Ocupado por otra aplicación</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Quitar este atajo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Buscar ventanas y pestañas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Moverse como en Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Haga clic y luego pulse la nueva tecla</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1: tecla %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>¿Tecla?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Acciones de ventana</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L ahora mueven la selección: elija otra tecla</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Añadir atajo</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Al soltar</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Mantener abierto</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>Al aparecer</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Mover el puntero a la ventana</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Seleccionar al señalar</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Deslizar por las ventanas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Distancia de deslizamiento</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>Cuánto deslizar para avanzar una ventana</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Respuesta háptica</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Un toque suave que siente con cada ventana que pasa</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Mientras el selector está abierto</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Moverse con H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Izquierda, abajo, arriba y derecha, como en Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Estas teclas funcionan mientras mantiene pulsado el atajo. Haga clic en una tecla para cambiarla.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 también está en ejecución. Ambas aplicaciones responden a las mismas teclas, así que algunas pulsaciones pueden abrir %1. Salga de ella o elija otras teclas aquí.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Saliendo…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Permanece abierto hasta que pulse Intro o haga clic en una ventana</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Al soltar las teclas se abre la ventana seleccionada</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>El puntero se queda donde está</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>El puntero se mueve a la ventana a la que cambia</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Solo cuando la ventana está en otra pantalla</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>En Fila, Cuadrícula, Lista y Aplicaciones, señale una ventana para seleccionarla</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Señale una ventana para seleccionarla</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Deslizar hacia arriba o abajo con %1 dedos</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Deslizar lateralmente con %1 dedos</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Abrir configuración del trackpad…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>La última ventana usada primero, como Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>La ventana más reciente primero</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Por nombre de aplicación y después por título de ventana</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Primero este escritorio, luego el escritorio 2, 3 y así sucesivamente</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Se listan con las demás ventanas</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Se listan después de todas las demás ventanas</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>No se listan en el selector</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Ventanas minimizadas en la barra de tareas</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Ventanas minimizadas, listadas al final</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Aplicaciones que ocultó del selector</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Aplicaciones que ocultó del selector, listadas al final</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>La pantalla con el puntero</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>La pantalla con la ventana actual</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>La pantalla principal</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Ventanas de todas las pantallas</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Solo las ventanas de la pantalla donde se abre el selector</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>No se muestran</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Las pestañas aparecen al buscar en el selector</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Cada pestaña aparece como su propia tarjeta</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Aparecen al buscar; seleccione una para volver a abrirla</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Cada una aparece como una tarjeta; seleccione una para volver a abrirla</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Se muestran con vista previa, como cualquier ventana</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Se listan solo por nombre: sin vista previa, sin leer las pestañas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Orden de las ventanas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Otros escritorios</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Incluir ventanas de todos sus escritorios</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Ventanas a pantalla completa</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Ventanas minimizadas</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Aplicaciones ocultas</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Aplicaciones sin ventanas abiertas</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Aplicaciones en ejecución con sus ventanas cerradas, como un gestor de archivos; al seleccionar una se abre una ventana nueva</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>El selector se abre en</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Mostrar ventanas de</translation>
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
        <translation>También en el selector</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Pestañas del navegador</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Aplicaciones cerradas recientemente</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Las pestañas funcionan con navegadores y terminales que exponen sus pestañas a las tecnologías de asistencia, como Chromium, Firefox y Xfce Terminal. «Cerradas recientemente» significa cerradas en las últimas dos horas.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Navegación privada</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Ventanas de incógnito y privadas</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Solo el nombre</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander necesita accesibilidad para cambiar exactamente a la ventana que elija.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Las ventanas se muestran como iconos de aplicaciones hasta que se active la grabación de pantalla.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Activado · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Una tarjeta por aplicación, como Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Para cambiar un atajo, haga clic en sus teclas y pulse otras nuevas: Ctrl, Alt o Super con cualquier tecla.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Añada Shift para ir hacia atrás.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Mientras Brisquander esté en ejecución, Super+Tab lo abre en lugar del selector de ventanas del escritorio.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Mantenga también Ctrl, Alt o Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Este escritorio no pide permisos: cualquier aplicación puede mostrar vistas previas de ventanas y traer ventanas al frente.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Arriba y abajo</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Muy larga</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Larga</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corta</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Todas las ventanas</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Aplicación actual</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Otras aplicaciones</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Este escritorio</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Esta pantalla</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Solo aplicaciones</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>hace %1 s</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 cerrada · seleccione para volver a abrir</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Ventana privada</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Pestaña</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>último uso %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>No hay ventanas abiertas</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Buscar ventanas, pestañas y aplicaciones</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Buscar ventanas y aplicaciones</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Permita la grabación de pantalla para ver vistas previas de las ventanas</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Permita la accesibilidad para cambiar exactamente a cada ventana</translation>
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
        <translation>Selector de ventanas</translation>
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
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Aplicación y título</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplicación</translation>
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
        <translation>Al principio</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>En el medio</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>Al final</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander está activado</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Active Brisquander en %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Bienvenido a Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Todas las ventanas, a un atajo de distancia.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Mantenga pulsada %1 y pulse %2 para pasar por sus ventanas. Suelte, y ya está allí.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Mosaicos</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Las ventanas pasan en 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Iconos de aplicaciones como mosaicos 3D</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Iconos de aplicaciones, como Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, seleccionado</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Su estilo</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Elija su estilo.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Puede cambiarlo en cualquier momento. Hay más estilos en Configuración.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Pruébelo</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Mantenga %1, pulse %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Pulse de nuevo para avanzar, suelte para cambiar. Mientras practica no se cambia nada de verdad.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Así de fácil.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Ahora suelte para cambiar.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Siga manteniendo y pulse de nuevo para avanzar.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Su turno.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>La accesibilidad está activada.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander puede traer al frente exactamente la ventana que elija.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir accesibilidad</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Active Brisquander en la lista. Esta página continuará por sí sola.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Para que la ventana exacta que elija pase al frente. No se graba nada de lo que escribe.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Aquí están sus ventanas.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Las vistas previas solo se crean mientras el selector está abierto. Nunca se guardan ni se envían.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Permitir grabación de pantalla</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Actívela para Brisquander y, si su escritorio se lo pide, reinicie desde aquí.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Para mostrar vistas previas de sus ventanas en lugar de iconos de aplicaciones, solo mientras el selector está abierto.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Escritorio %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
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
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Más nuevas</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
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
        <translation>Al final</translation>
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
        <translation>%1 está en uso</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir Ajustes del Sistema</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Bienvenido a Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Necesita accesibilidad</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 también está en ejecución</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Algunos atajos no funcionan</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Activado · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Activar vistas previas de ventanas…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Salir de Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
</context>
</TS>
