<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ActionKeys::Action</name>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Minimize or bring back</source>
        <translation>Réduire ou restaurer</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Activer ou désactiver le plein écran</translation>
    </message>
    <message>
        <source>Hide or show app</source>
        <translation>Masquer ou afficher l’application</translation>
    </message>
    <message>
        <source>Quit app</source>
        <translation>Quitter l’application</translation>
    </message>
</context>
<context>
    <name>BackgroundStyle</name>
    <message>
        <source>Glass</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Masquer l’application</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Quitter l’application</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Restaurer la fenêtre</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Afficher l’application</translation>
    </message>
    <message>
        <source>Close Front Window</source>
        <translation>Fermer la fenêtre au premier plan</translation>
    </message>
</context>
<context>
    <name>FinalePage</name>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Tout est prêt.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 anywhere. Brisquander waits in the panel&apos;s tray.</source>
        <translation>Maintenez %1 et appuyez sur %2 où que vous soyez. Brisquander vous attend dans la zone de notification du tableau de bord.</translation>
    </message>
</context>
<context>
    <name>GestureFingers</name>
    <message>
        <source>Three fingers</source>
        <translation>Trois doigts</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Quatre doigts</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Drag Brisquander into the list</source>
        <translation>Faites glisser Brisquander dans la liste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Not working? Let macOS ask instead</source>
        <translation>Ça ne fonctionne pas&#xa0;? Laisser macOS demander</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Relancer Brisquander</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Then confirm with Touch ID or your password.</source>
        <translation>Confirmez ensuite avec Touch ID ou votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Key %d</source>
        <translation>Touche %d</translation>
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
        <translation>Étagère</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rangée</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
</context>
<context>
    <name>ListSwitcherView</name>
    <message>
        <source>Space to search</source>
        <translation>Espace pour rechercher</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Rechercher des fenêtres, onglets et applications</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
</context>
<context>
    <name>PermissionGuide</name>
    <message>
        <source>Permission Guide</source>
        <translation>Guide des autorisations</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
</context>
<context>
    <name>PointerFollow</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Other display</source>
        <translation>Autre écran</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>Brisquander %1 is available (you have %2).</source>
        <translation>Brisquander %1 est disponible (vous avez la version %2).</translation>
    </message>
    <message>
        <source>Install it with your system&apos;s package manager, or from its download page.</source>
        <translation>Installez-la avec le gestionnaire de paquets de votre système ou depuis sa page de téléchargement.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>You&apos;re up to date: Brisquander %1 is the newest version.</source>
        <translation>Vous êtes à jour&#xa0;: Brisquander %1 est la version la plus récente.</translation>
    </message>
    <message>
        <source>Brisquander couldn&apos;t check for updates. Try again later.</source>
        <translation>Brisquander n’a pas pu rechercher de mises à jour. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ScreenChoice</name>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Fenêtre active</translation>
    </message>
    <message>
        <source>Primary display</source>
        <translation>Écran principal</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>How the switcher looks. The preview uses your real windows.</source>
        <translation>L’aspect du sélecteur. L’aperçu utilise vos vraies fenêtres.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Keys and gestures that open and control the switcher.</source>
        <translation>Touches et gestes qui ouvrent et contrôlent le sélecteur.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Which windows the switcher shows, and in what order.</source>
        <translation>Les fenêtres affichées par le sélecteur, et dans quel ordre.</translation>
    </message>
    <message>
        <source>Access &amp; Privacy</source>
        <translation>Accès et confidentialité</translation>
    </message>
    <message>
        <source>What Brisquander needs access to, and what it never does.</source>
        <translation>Ce à quoi Brisquander a besoin d’accéder, et ce qu’il ne fait jamais.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Startup, language, updates and more.</source>
        <translation>Démarrage, langue, mises à jour et plus.</translation>
    </message>
    <message>
        <source>Needs Accessibility</source>
        <translation>Accessibilité requise</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Open Access &amp; Privacy</source>
        <translation>Ouvrir Accès et confidentialité</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>or press</source>
        <translation>ou appuyez sur</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Action requise</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Les fenêtres défilent en 3D</translation>
    </message>
    <message>
        <source>The chosen window large, the rest beside it</source>
        <translation>La fenêtre choisie en grand, les autres à côté</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Icônes d’applications en tuiles 3D</translation>
    </message>
    <message>
        <source>Windows in one row</source>
        <translation>Les fenêtres sur une rangée</translation>
    </message>
    <message>
        <source>Every window at once</source>
        <translation>Toutes les fenêtres à la fois</translation>
    </message>
    <message>
        <source>Names and a preview</source>
        <translation>Noms et aperçu</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Icônes d’applications, comme Alt+Tab</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Pass keys</source>
        <translation>Transmettre les touches</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Never shown in the switcher</source>
        <translation>Jamais affichée dans le sélecteur</translation>
    </message>
    <message>
        <source>While this app is active, your shortcuts go to it instead</source>
        <translation>Quand cette application est active, vos raccourcis lui sont transmis</translation>
    </message>
    <message>
        <source>Never shown, and your shortcuts go to it while it&apos;s active</source>
        <translation>Jamais affichée, et vos raccourcis lui sont transmis quand elle est active</translation>
    </message>
    <message>
        <source>Remove the exception</source>
        <translation>Supprimer l’exception</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>App exceptions</source>
        <translation>Exceptions d’applications</translation>
    </message>
    <message>
        <source>Hide keeps an app out of the switcher. Pass keys lets an app use your shortcuts while it&apos;s active, which is handy for virtual machines, remote desktops and games.</source>
        <translation>«&#xa0;Masquer&#xa0;» exclut une application du sélecteur. «&#xa0;Transmettre les touches&#xa0;» permet à une application d’utiliser vos raccourcis quand elle est active, ce qui est pratique pour les machines virtuelles, les bureaux à distance et les jeux.</translation>
    </message>
    <message>
        <source>No exceptions yet. %1 may need your shortcuts for itself.</source>
        <translation>Aucune exception pour l’instant. %1 peut avoir besoin de vos raccourcis.</translation>
    </message>
    <message>
        <source>No exceptions yet. Add an app to hide it or pass it your shortcuts.</source>
        <translation>Aucune exception pour l’instant. Ajoutez une application pour la masquer ou lui transmettre vos raccourcis.</translation>
    </message>
    <message>
        <source>Pass Keys</source>
        <translation>Transmettre les touches</translation>
    </message>
    <message>
        <source>Often need the keys</source>
        <translation>Ont souvent besoin des touches</translation>
    </message>
    <message>
        <source>Running apps</source>
        <translation>Applications en cours d’exécution</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Choisir dans les applications…</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s light or dark style</source>
        <translation>Suit le style clair ou sombre de votre bureau</translation>
    </message>
    <message>
        <source>Always light</source>
        <translation>Toujours clair</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Toujours sombre</translation>
    </message>
    <message>
        <source>A glass panel under the windows; the rest of the screen stays as it is</source>
        <translation>Un panneau de verre sous les fenêtres&#xa0;; le reste de l’écran ne change pas</translation>
    </message>
    <message>
        <source>Everything behind the switcher is softly blurred</source>
        <translation>Tout ce qui se trouve derrière le sélecteur est légèrement flouté</translation>
    </message>
    <message>
        <source>A dark backdrop, like the classic Cover Flow</source>
        <translation>Un fond sombre, comme le Cover Flow classique</translation>
    </message>
    <message>
        <source>Nothing behind the switcher changes</source>
        <translation>Rien ne change derrière le sélecteur</translation>
    </message>
    <message>
        <source>The app&apos;s name, with the window title below it</source>
        <translation>Le nom de l’application, avec le titre de la fenêtre en dessous</translation>
    </message>
    <message>
        <source>Just the app&apos;s name</source>
        <translation>Seulement le nom de l’application</translation>
    </message>
    <message>
        <source>Just the window title</source>
        <translation>Seulement le titre de la fenêtre</translation>
    </message>
    <message>
        <source>…long titles are shortened at the start</source>
        <translation>…les titres longs sont raccourcis au début</translation>
    </message>
    <message>
        <source>Long titles are shortened in the … middle</source>
        <translation>Les titres longs sont raccourcis au … milieu</translation>
    </message>
    <message>
        <source>Long titles are shortened at the end…</source>
        <translation>Les titres longs sont raccourcis à la fin…</translation>
    </message>
    <message>
        <source>Restore this style&apos;s defaults</source>
        <translation>Restaurer les valeurs par défaut de ce style</translation>
    </message>
    <message>
        <source>Outlines the selected window where it is on your screen</source>
        <translation>Entoure la fenêtre sélectionnée à son emplacement sur l’écran</translation>
    </message>
    <message>
        <source>Shows when the background is Desktop</source>
        <translation>Visible lorsque l’arrière-plan est «&#xa0;Bureau&#xa0;»</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>How big the windows are in the switcher</source>
        <translation>La taille des fenêtres dans le sélecteur</translation>
    </message>
    <message>
        <source>Dim background</source>
        <translation>Assombrir l’arrière-plan</translation>
    </message>
    <message>
        <source>How much the screen behind the switcher darkens</source>
        <translation>L’assombrissement de l’écran derrière le sélecteur</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Side tilt</source>
        <translation>Inclinaison latérale</translation>
    </message>
    <message>
        <source>How far the side windows turn away</source>
        <translation>L’angle des fenêtres latérales</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>How far apart the windows are</source>
        <translation>L’écart entre les fenêtres</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>How far back the side windows sit</source>
        <translation>La distance des fenêtres latérales vers l’arrière</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>The mirror image under the windows</source>
        <translation>Le reflet sous les fenêtres</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Vitesse d’animation</translation>
    </message>
    <message>
        <source>3D effect</source>
        <translation>Effet 3D</translation>
    </message>
    <message>
        <source>Name under the window</source>
        <translation>Nom sous la fenêtre</translation>
    </message>
    <message>
        <source>Shown below the window you select</source>
        <translation>Affiché sous la fenêtre sélectionnée</translation>
    </message>
    <message>
        <source>Name text</source>
        <translation>Texte du nom</translation>
    </message>
    <message>
        <source>Long titles</source>
        <translation>Titres longs</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Icône d’application</translation>
    </message>
    <message>
        <source>A small app icon in the corner of each window</source>
        <translation>Une petite icône d’application dans le coin de chaque fenêtre</translation>
    </message>
    <message>
        <source>Unread counts</source>
        <translation>Compteurs de non-lus</translation>
    </message>
    <message>
        <source>The counts apps show on their launcher icons, like new mail or messages</source>
        <translation>Les nombres que les applications affichent sur leurs icônes de lanceur, comme les nouveaux courriels ou messages</translation>
    </message>
    <message>
        <source>Status marks</source>
        <translation>Indicateurs d’état</translation>
    </message>
    <message>
        <source>A small mark on minimized windows and windows on other desktops</source>
        <translation>Un petit indicateur sur les fenêtres réduites et celles situées sur d’autres bureaux</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>When you last used each window, like “5 min ago”</source>
        <translation>Quand vous avez utilisé chaque fenêtre pour la dernière fois, par exemple «&#xa0;il y a 5 min&#xa0;»</translation>
    </message>
    <message>
        <source>Window buttons</source>
        <translation>Boutons de fenêtre</translation>
    </message>
    <message>
        <source>Close, minimize, full screen and quit, when you point at a card</source>
        <translation>Fermer, réduire, plein écran et quitter, au survol d’une carte</translation>
    </message>
    <message>
        <source>Highlight on screen</source>
        <translation>Mettre en évidence à l’écran</translation>
    </message>
    <message>
        <source>Window cards</source>
        <translation>Cartes de fenêtre</translation>
    </message>
    <message>
        <source>The switcher fades in and out smoothly</source>
        <translation>Le sélecteur apparaît et disparaît en fondu</translation>
    </message>
    <message>
        <source>The switcher appears and disappears instantly</source>
        <translation>Le sélecteur apparaît et disparaît instantanément</translation>
    </message>
    <message>
        <source>App cards</source>
        <translation>Cartes d’application</translation>
    </message>
    <message>
        <source>Name under the icon</source>
        <translation>Nom sous l’icône</translation>
    </message>
    <message>
        <source>Shown below the app you select</source>
        <translation>Affiché sous l’application sélectionnée</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This build doesn&apos;t check for updates.</source>
        <translation>Cette version ne recherche pas de mises à jour.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>You see what&apos;s new before anything installs</source>
        <translation>Vous voyez les nouveautés avant toute installation</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Currently %1</source>
        <translation>Actuellement %1</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Starts when you log in</source>
        <translation>Démarre lorsque vous vous connectez</translation>
    </message>
    <message>
        <source>Icon in the tray</source>
        <translation>Icône dans la zone de notification</translation>
    </message>
    <message>
        <source>If it&apos;s hidden, open Brisquander again to get back here</source>
        <translation>Si elle est masquée, rouvrez Brisquander pour revenir ici</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Restart to apply</source>
        <translation>Redémarrer pour appliquer</translation>
    </message>
    <message>
        <source>Brisquander reopens in a moment</source>
        <translation>Brisquander va se rouvrir dans un instant</translation>
    </message>
    <message>
        <source>Show Tour</source>
        <translation>Afficher la visite guidée</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Prise en main</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Visite de bienvenue</translation>
    </message>
    <message>
        <source>Set up permissions, try the switcher and pick a style</source>
        <translation>Configurer les autorisations, essayer le sélecteur et choisir un style</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>Command-line tool</source>
        <translation>Outil en ligne de commande</translation>
    </message>
    <message>
        <source>Control Brisquander from a terminal or your scripts</source>
        <translation>Contrôler Brisquander depuis un terminal ou vos scripts</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Réinitialiser…</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Réinitialiser tous les paramètres</translation>
    </message>
    <message>
        <source>Restore shortcuts, appearance and window options to their defaults</source>
        <translation>Rétablir les valeurs par défaut des raccourcis, de l’apparence et des options de fenêtres</translation>
    </message>
    <message>
        <source>Thank you for using Brisquander</source>
        <translation>Merci d’utiliser Brisquander</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Réinitialiser tous les paramètres&#xa0;?</translation>
    </message>
    <message>
        <source>Your shortcuts, appearance and window options go back to their defaults.</source>
        <translation>Vos raccourcis, l’apparence et les options de fenêtres reviennent à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Also right after you leave an app, so previews are ready instantly.</source>
        <translation>Aussi juste après avoir quitté une application, pour que les aperçus soient prêts instantanément.</translation>
    </message>
    <message>
        <source>Only while the switcher is open</source>
        <translation>Seulement lorsque le sélecteur est ouvert</translation>
    </message>
    <message>
        <source>Uses almost no power; it only updates the preview of the app you just left.</source>
        <translation>Ne consomme presque pas d’énergie&#xa0;; met à jour uniquement l’aperçu de l’application que vous venez de quitter.</translation>
    </message>
    <message>
        <source>Uses no power in the background; it only notices when you switch apps.</source>
        <translation>Ne consomme aucune énergie en arrière-plan&#xa0;; détecte seulement quand vous changez d’application.</translation>
    </message>
    <message>
        <source>No analytics and no account; Brisquander goes online only to check for updates.</source>
        <translation>Pas de statistiques ni de compte&#xa0;; Brisquander se connecte à Internet uniquement pour rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>No analytics and no account; this build never goes online.</source>
        <translation>Pas de statistiques ni de compte&#xa0;; cette version ne se connecte jamais à Internet.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Autoriser…</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Lets Brisquander switch to the exact window you pick and see browser tabs.</source>
        <translation>Permet à Brisquander de basculer vers la fenêtre exacte que vous choisissez et de voir les onglets du navigateur.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Lets Brisquander show previews of your windows. Without it, you see app icons. Nothing is recorded or saved.</source>
        <translation>Permet à Brisquander d’afficher des aperçus de vos fenêtres. Sans cela, vous voyez des icônes d’applications. Rien n’est enregistré ni sauvegardé.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Allowed, but nothing changed?</source>
        <translation>Autorisé, mais rien n’a changé&#xa0;?</translation>
    </message>
    <message>
        <source>Relaunch Brisquander</source>
        <translation>Relancer Brisquander</translation>
    </message>
    <message>
        <source>Update previews</source>
        <translation>Mettre à jour les aperçus</translation>
    </message>
    <message>
        <source>In advance</source>
        <translation>À l’avance</translation>
    </message>
    <message>
        <source>When open</source>
        <translation>À l’ouverture</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>The selected window updates live, so you see video and typing</source>
        <translation>La fenêtre sélectionnée se met à jour en direct&#xa0;: vous voyez les vidéos et la saisie</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Aperçus des fenêtres</translation>
    </message>
    <message>
        <source>Stays on your computer</source>
        <translation>Reste sur votre ordinateur</translation>
    </message>
    <message>
        <source>Previews stay in memory</source>
        <translation>Les aperçus restent en mémoire</translation>
    </message>
    <message>
        <source>Window previews are never saved to disk.</source>
        <translation>Les aperçus des fenêtres ne sont jamais enregistrés sur le disque.</translation>
    </message>
    <message>
        <source>Idle when closed</source>
        <translation>Inactif lorsqu’il est fermé</translation>
    </message>
    <message>
        <source>Tab names only</source>
        <translation>Noms des onglets uniquement</translation>
    </message>
    <message>
        <source>Only the names of tabs are read, never what&apos;s on the page.</source>
        <translation>Seuls les noms des onglets sont lus, jamais le contenu de la page.</translation>
    </message>
    <message>
        <source>Your privacy</source>
        <translation>Votre vie privée</translation>
    </message>
    <message>
        <source>Every open window</source>
        <translation>Toutes les fenêtres ouvertes</translation>
    </message>
    <message>
        <source>Windows of the app you&apos;re in</source>
        <translation>Les fenêtres de l’application active</translation>
    </message>
    <message>
        <source>Every window except the app you&apos;re in</source>
        <translation>Toutes les fenêtres sauf celles de l’application active</translation>
    </message>
    <message>
        <source>Windows on this desktop</source>
        <translation>Les fenêtres de ce bureau</translation>
    </message>
    <message>
        <source>Windows on this display</source>
        <translation>Les fenêtres de cet écran</translation>
    </message>
    <message>
        <source>Already in use</source>
        <translation>Déjà utilisé</translation>
    </message>
    <message>
        <source>Now a key</source>
        <translation>Maintenant une touche</translation>
    </message>
    <message>
        <source>Type the keys</source>
        <translation>Saisissez les touches</translation>
    </message>
    <message>
        <source>Appears as soon as you press the keys</source>
        <translation>Apparaît dès que vous appuyez sur les touches</translation>
    </message>
    <message>
        <source>A quick press switches straight back to your last window</source>
        <translation>Un appui bref revient directement à votre dernière fenêtre</translation>
    </message>
    <message>
        <source>Appears only if you keep holding the keys</source>
        <translation>Apparaît seulement si vous maintenez les touches</translation>
    </message>
    <message>
        <source>Instantly</source>
        <translation>Instantanément</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe to %2, so Brisquander leaves it alone. Pick the other finger count, or turn it off in Trackpad settings.</source>
        <translation>Le bureau utilise un balayage à %1 doigts pour %2&#xa0;; Brisquander n’y touche donc pas. Choisissez l’autre nombre de doigts ou désactivez-le dans les réglages du trackpad.</translation>
    </message>
    <message>
        <source>go back and forward in apps</source>
        <translation>naviguer en avant et en arrière dans les applications</translation>
    </message>
    <message>
        <source>Three-finger drag is on, so three-finger swipes move windows and select text. Pick four fingers instead.</source>
        <translation>Le glissement à trois doigts est activé&#xa0;: les balayages à trois doigts déplacent donc les fenêtres et sélectionnent du texte. Choisissez plutôt quatre doigts.</translation>
    </message>
    <message>
        <source>The desktop uses a %1-finger swipe up and down for its overview, so Brisquander leaves it alone. Pick the other finger count, swipe sideways, or turn it off in Trackpad settings.</source>
        <translation>Le bureau utilise un balayage vertical à %1 doigts pour sa vue d’ensemble&#xa0;; Brisquander n’y touche donc pas. Choisissez l’autre nombre de doigts, balayez latéralement ou désactivez-le dans les réglages du trackpad.</translation>
    </message>
    <message>
        <source>move between desktops</source>
        <translation>passer d’un bureau à l’autre</translation>
    </message>
    <message>
        <source>Press the new keys, or Esc to cancel</source>
        <translation>Appuyez sur les nouvelles touches, ou sur Esc pour annuler</translation>
    </message>
    <message>
        <source>Click, then press the new keys</source>
        <translation>Cliquez, puis appuyez sur les nouvelles touches</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Touches&#xa0;: %1</translation>
    </message>
    <message>
        <source>Shows: %1</source>
        <translation>Affiche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Another app already uses these keys. Pick other keys, or quit that app.</source>
        <translation>Une autre application utilise déjà ces touches. Choisissez d’autres touches ou quittez cette application.</translation>
    </message>
    <message>
        <source>Taken by another app</source>
        <translation>Utilisé par une autre application</translation>
    </message>
    <message>
        <source>Remove this shortcut</source>
        <translation>Supprimer ce raccourci</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Search windows and tabs</source>
        <translation>Rechercher des fenêtres et onglets</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move like in Vim</source>
        <translation>Se déplacer comme dans Vim</translation>
    </message>
    <message>
        <source>Click, then press the new key</source>
        <translation>Cliquez, puis appuyez sur la nouvelle touche</translation>
    </message>
    <message>
        <source>%1: key %2</source>
        <translation>%1&#xa0;: touche %2</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Utilisée</translation>
    </message>
    <message>
        <source>Key?</source>
        <translation>Touche&#xa0;?</translation>
    </message>
    <message>
        <source>Window actions</source>
        <translation>Actions sur les fenêtres</translation>
    </message>
    <message>
        <source>H J K L move the selection now: pick another key</source>
        <translation>H J K L déplacent maintenant la sélection&#xa0;: choisissez une autre touche</translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation>Ajouter un raccourci</translation>
    </message>
    <message>
        <source>When you let go</source>
        <translation>Au relâchement</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Laisser ouvert</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>When it appears</source>
        <translation>À l’apparition</translation>
    </message>
    <message>
        <source>Move pointer to window</source>
        <translation>Déplacer le pointeur vers la fenêtre</translation>
    </message>
    <message>
        <source>Select by pointing</source>
        <translation>Sélectionner en pointant</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Swipe through windows</source>
        <translation>Balayer les fenêtres</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Swipe distance</source>
        <translation>Distance de balayage</translation>
    </message>
    <message>
        <source>How far to swipe to move one window</source>
        <translation>La distance à balayer pour passer d’une fenêtre</translation>
    </message>
    <message>
        <source>Haptic feedback</source>
        <translation>Retour haptique</translation>
    </message>
    <message>
        <source>A light tap you feel for each window you pass</source>
        <translation>Une légère vibration à chaque fenêtre passée</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>While the switcher is open</source>
        <translation>Lorsque le sélecteur est ouvert</translation>
    </message>
    <message>
        <source>Move with H J K L</source>
        <translation>Se déplacer avec H J K L</translation>
    </message>
    <message>
        <source>Left, down, up and right, as in Vim</source>
        <translation>Gauche, bas, haut et droite, comme dans Vim</translation>
    </message>
    <message>
        <source>These keys work while you hold the shortcut. Click a key to change it.</source>
        <translation>Ces touches fonctionnent pendant que vous maintenez le raccourci. Cliquez sur une touche pour la modifier.</translation>
    </message>
    <message>
        <source>%1 is also running. Both apps react to the same keys, so some presses may open %1 instead. Quit it, or choose different keys here.</source>
        <translation>%1 est aussi en cours d’exécution. Les deux applications réagissent aux mêmes touches&#xa0;: certains appuis peuvent donc ouvrir %1. Quittez-la ou choisissez d’autres touches ici.</translation>
    </message>
    <message>
        <source>Quitting…</source>
        <translation>Fermeture…</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>Stays open until you press Return or click a window</source>
        <translation>Reste ouvert jusqu’à ce que vous appuyiez sur Entrée ou cliquiez sur une fenêtre</translation>
    </message>
    <message>
        <source>Releasing the keys opens the selected window</source>
        <translation>Relâcher les touches ouvre la fenêtre sélectionnée</translation>
    </message>
    <message>
        <source>The pointer stays where it is</source>
        <translation>Le pointeur reste où il est</translation>
    </message>
    <message>
        <source>The pointer moves onto the window you switch to</source>
        <translation>Le pointeur se place sur la fenêtre vers laquelle vous basculez</translation>
    </message>
    <message>
        <source>Only when the window is on a different display</source>
        <translation>Seulement si la fenêtre est sur un autre écran</translation>
    </message>
    <message>
        <source>In Row, Grid, List and Apps, point at a window to select it</source>
        <translation>Dans Rangée, Grille, Liste et Applications, pointez une fenêtre pour la sélectionner</translation>
    </message>
    <message>
        <source>Point at a window to select it</source>
        <translation>Pointez une fenêtre pour la sélectionner</translation>
    </message>
    <message>
        <source>Swipe up or down with %1 fingers</source>
        <translation>Balayer vers le haut ou le bas avec %1 doigts</translation>
    </message>
    <message>
        <source>Swipe sideways with %1 fingers</source>
        <translation>Balayer latéralement avec %1 doigts</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Ouvrir les réglages du trackpad…</translation>
    </message>
    <message>
        <source>The window you used last first, like Alt+Tab</source>
        <translation>La dernière fenêtre utilisée en premier, comme Alt+Tab</translation>
    </message>
    <message>
        <source>The newest window first</source>
        <translation>La fenêtre la plus récente en premier</translation>
    </message>
    <message>
        <source>By app name, then by window title</source>
        <translation>Par nom d’application, puis par titre de fenêtre</translation>
    </message>
    <message>
        <source>This desktop first, then desktop 2, 3 and on</source>
        <translation>Ce bureau d’abord, puis le bureau 2, 3, etc.</translation>
    </message>
    <message>
        <source>Listed with the other windows</source>
        <translation>Listées avec les autres fenêtres</translation>
    </message>
    <message>
        <source>Listed after all other windows</source>
        <translation>Listées après toutes les autres fenêtres</translation>
    </message>
    <message>
        <source>Not listed in the switcher</source>
        <translation>Non listées dans le sélecteur</translation>
    </message>
    <message>
        <source>Windows minimized to the taskbar</source>
        <translation>Fenêtres réduites dans la barre des tâches</translation>
    </message>
    <message>
        <source>Minimized windows, listed last</source>
        <translation>Fenêtres réduites, listées en dernier</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher</source>
        <translation>Applications que vous avez masquées du sélecteur</translation>
    </message>
    <message>
        <source>Apps you hid from the switcher, listed last</source>
        <translation>Applications que vous avez masquées du sélecteur, listées en dernier</translation>
    </message>
    <message>
        <source>The display with the pointer</source>
        <translation>L’écran où se trouve le pointeur</translation>
    </message>
    <message>
        <source>The display with the window you&apos;re in</source>
        <translation>L’écran où se trouve la fenêtre active</translation>
    </message>
    <message>
        <source>The primary display</source>
        <translation>L’écran principal</translation>
    </message>
    <message>
        <source>Windows from every display</source>
        <translation>Les fenêtres de tous les écrans</translation>
    </message>
    <message>
        <source>Only windows on the display where the switcher opens</source>
        <translation>Seulement les fenêtres de l’écran où s’ouvre le sélecteur</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Non affichés</translation>
    </message>
    <message>
        <source>Tabs appear when you search in the switcher</source>
        <translation>Les onglets apparaissent quand vous recherchez dans le sélecteur</translation>
    </message>
    <message>
        <source>Each tab appears as its own card</source>
        <translation>Chaque onglet apparaît comme une carte à part</translation>
    </message>
    <message>
        <source>They appear when you search; select one to reopen it</source>
        <translation>Elles apparaissent quand vous recherchez&#xa0;; sélectionnez-en une pour la rouvrir</translation>
    </message>
    <message>
        <source>Each appears as a card; select one to reopen it</source>
        <translation>Chacune apparaît comme une carte&#xa0;; sélectionnez-en une pour la rouvrir</translation>
    </message>
    <message>
        <source>Shown with a preview, like any window</source>
        <translation>Affichées avec un aperçu, comme toute autre fenêtre</translation>
    </message>
    <message>
        <source>Listed by name only: no preview, tabs not read</source>
        <translation>Listées par nom uniquement&#xa0;: pas d’aperçu, onglets non lus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Window order</source>
        <translation>Ordre des fenêtres</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Other desktops</source>
        <translation>Autres bureaux</translation>
    </message>
    <message>
        <source>Include windows from all your desktops</source>
        <translation>Inclure les fenêtres de tous vos bureaux</translation>
    </message>
    <message>
        <source>Full-screen windows</source>
        <translation>Fenêtres en plein écran</translation>
    </message>
    <message>
        <source>Minimized windows</source>
        <translation>Fenêtres réduites</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Applications masquées</translation>
    </message>
    <message>
        <source>Apps with no open windows</source>
        <translation>Applications sans fenêtre ouverte</translation>
    </message>
    <message>
        <source>Running apps like a file manager with its windows closed; selecting one opens a new window</source>
        <translation>Applications lancées dont les fenêtres sont fermées, comme un gestionnaire de fichiers&#xa0;; en sélectionner une ouvre une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Switcher opens on</source>
        <translation>Le sélecteur s’ouvre sur</translation>
    </message>
    <message>
        <source>Show windows from</source>
        <translation>Afficher les fenêtres de</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Celui-ci</translation>
    </message>
    <message>
        <source>Also in the switcher</source>
        <translation>Aussi dans le sélecteur</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Onglets du navigateur</translation>
    </message>
    <message>
        <source>Recently quit apps</source>
        <translation>Applications quittées récemment</translation>
    </message>
    <message>
        <source>Tabs work with browsers and terminals that show their tabs to assistive technology, such as Chromium, Firefox and Xfce Terminal. Recently quit means closed in the last two hours.</source>
        <translation>Les onglets fonctionnent avec les navigateurs et terminaux qui exposent leurs onglets aux technologies d’assistance, comme Chromium, Firefox et Xfce Terminal. «&#xa0;Quittées récemment&#xa0;» signifie fermées au cours des deux dernières heures.</translation>
    </message>
    <message>
        <source>Private browsing</source>
        <translation>Navigation privée</translation>
    </message>
    <message>
        <source>Incognito and private windows</source>
        <translation>Fenêtres de navigation privée</translation>
    </message>
    <message>
        <source>Name only</source>
        <translation>Nom uniquement</translation>
    </message>
    <message>
        <source>Brisquander needs Accessibility to switch to the exact window you pick.</source>
        <translation>Brisquander a besoin de l’accessibilité pour basculer vers la fenêtre exacte que vous choisissez.</translation>
    </message>
    <message>
        <source>Windows show as app icons until Screen Recording is on.</source>
        <translation>Les fenêtres s’affichent sous forme d’icônes d’applications tant que l’enregistrement de l’écran n’est pas activé.</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Activé · %1</translation>
    </message>
    <message>
        <source>One card per app, like Super+Tab</source>
        <translation>Une carte par application, comme Super+Tab</translation>
    </message>
    <message>
        <source>To change a shortcut, click its keys and press new ones: Ctrl, Alt or Super with any key.</source>
        <translation>Pour modifier un raccourci, cliquez sur ses touches et appuyez sur de nouvelles&#xa0;: Ctrl, Alt ou Super avec n’importe quelle touche.</translation>
    </message>
    <message>
        <source>Add Shift to go backwards.</source>
        <translation>Ajoutez Shift pour revenir en arrière.</translation>
    </message>
    <message>
        <source>While Brisquander runs, Super+Tab opens it instead of the desktop&apos;s own window switcher.</source>
        <translation>Tant que Brisquander est lancé, Super+Tab l’ouvre à la place du sélecteur de fenêtres du bureau.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super too</source>
        <translation>Maintenez aussi Ctrl, Alt ou Super</translation>
    </message>
    <message>
        <source>This desktop asks for no permissions: every app may show window previews and bring windows forward.</source>
        <translation>Cet environnement ne demande aucune autorisation : toute application peut afficher des aperçus de fenêtres et mettre des fenêtres au premier plan.</translation>
    </message>
</context>
<context>
    <name>SwipeDirection</name>
    <message>
        <source>Sideways</source>
        <translation>Latéralement</translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Haut et bas</translation>
    </message>
</context>
<context>
    <name>SwipeSpeed</name>
    <message>
        <source>Very long</source>
        <translation>Très longue</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longue</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Courte</translation>
    </message>
</context>
<context>
    <name>SwitchScope</name>
    <message>
        <source>All windows</source>
        <translation>Toutes les fenêtres</translation>
    </message>
    <message>
        <source>Current app</source>
        <translation>Application active</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Autres applications</translation>
    </message>
    <message>
        <source>This desktop</source>
        <translation>Ce bureau</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Cet écran</translation>
    </message>
    <message>
        <source>Apps only</source>
        <translation>Applications seulement</translation>
    </message>
</context>
<context>
    <name>SwitcherController</name>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Masquer %1</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>%1 sec. ago</source>
        <translation>il y a %1 s</translation>
    </message>
    <message>
        <source>%1 min. ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>Quit %1 · select to reopen</source>
        <translation>%1 quittée · sélectionnez pour rouvrir</translation>
    </message>
    <message>
        <source>Private window</source>
        <translation>Fenêtre privée</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Onglet</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>dernière utilisation %1</translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Aucune fenêtre ouverte</translation>
    </message>
    <message>
        <source>Search windows, tabs and apps</source>
        <translation>Rechercher des fenêtres, onglets et applications</translation>
    </message>
    <message>
        <source>Search windows and apps</source>
        <translation>Rechercher des fenêtres et applications</translation>
    </message>
    <message>
        <source>Allow Screen Recording to see window previews</source>
        <translation>Autorisez l’enregistrement de l’écran pour voir les aperçus des fenêtres</translation>
    </message>
    <message>
        <source>Allow Accessibility to switch to exact windows</source>
        <translation>Autorisez l’accessibilité pour basculer vers la fenêtre exacte</translation>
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
        <translation>Sélecteur de fenêtres</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>TitleContent</name>
    <message>
        <source>App &amp; title</source>
        <translation>Application et titre</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>TitleCut</name>
    <message>
        <source>At the start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>À la fin</translation>
    </message>
</context>
<context>
    <name>Tour</name>
    <message>
        <source>Brisquander is turned on</source>
        <translation>Brisquander est activé</translation>
    </message>
    <message>
        <source>Turn on Brisquander in %1</source>
        <translation>Activez Brisquander dans %1</translation>
    </message>
    <message>
        <source>Brisquander</source>
        <translation>Brisquander</translation>
    </message>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Bienvenue dans Brisquander</translation>
    </message>
    <message>
        <source>Every window, one shortcut away.</source>
        <translation>Toutes vos fenêtres, à un raccourci près.</translation>
    </message>
    <message>
        <source>Hold %1 and tap %2 to flip through your windows. Let go, and you&apos;re there.</source>
        <translation>Maintenez %1 et appuyez sur %2 pour faire défiler vos fenêtres. Relâchez, et vous y êtes.</translation>
    </message>
    <message>
        <source>Cover Flow</source>
        <translation>Cover Flow</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Windows flip by in 3D</source>
        <translation>Les fenêtres défilent en 3D</translation>
    </message>
    <message>
        <source>App icons as 3D tiles</source>
        <translation>Icônes d’applications en tuiles 3D</translation>
    </message>
    <message>
        <source>App icons, like Alt+Tab</source>
        <translation>Icônes d’applications, comme Alt+Tab</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, sélectionné</translation>
    </message>
    <message>
        <source>Your look</source>
        <translation>Votre style</translation>
    </message>
    <message>
        <source>Choose your look.</source>
        <translation>Choisissez votre style.</translation>
    </message>
    <message>
        <source>You can change it any time. More styles are in Settings.</source>
        <translation>Vous pouvez le modifier à tout moment. D’autres styles sont disponibles dans les paramètres.</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Essayez</translation>
    </message>
    <message>
        <source>Hold %1, tap %2.</source>
        <translation>Maintenez %1, appuyez sur %2.</translation>
    </message>
    <message>
        <source>Tap again to move along, let go to switch. Nothing really switches while you practice.</source>
        <translation>Appuyez à nouveau pour avancer, relâchez pour basculer. Rien ne bascule vraiment pendant l’entraînement.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it.</source>
        <translation>Ce n’est pas plus compliqué que ça.</translation>
    </message>
    <message>
        <source>Now let go to switch.</source>
        <translation>Relâchez maintenant pour basculer.</translation>
    </message>
    <message>
        <source>Keep holding and tap again to move along.</source>
        <translation>Continuez à maintenir et appuyez à nouveau pour avancer.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>À vous.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Accessibility is on.</source>
        <translation>L’accessibilité est activée.</translation>
    </message>
    <message>
        <source>Brisquander can bring forward the exact window you pick.</source>
        <translation>Brisquander peut mettre au premier plan la fenêtre exacte que vous choisissez.</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Autoriser l’accessibilité</translation>
    </message>
    <message>
        <source>Turn on Brisquander in the list. This page continues on its own.</source>
        <translation>Activez Brisquander dans la liste. Cette page continuera d’elle-même.</translation>
    </message>
    <message>
        <source>So the exact window you pick comes to the front. Nothing you type is recorded.</source>
        <translation>Pour que la fenêtre exacte que vous choisissez passe au premier plan. Rien de ce que vous tapez n’est enregistré.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Your windows are here.</source>
        <translation>Voici vos fenêtres.</translation>
    </message>
    <message>
        <source>Previews are made only while the switcher is open. Never saved, never sent.</source>
        <translation>Les aperçus ne sont créés que lorsque le sélecteur est ouvert. Jamais enregistrés, jamais envoyés.</translation>
    </message>
    <message>
        <source>Allow Screen Recording</source>
        <translation>Autoriser l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Turn it on for Brisquander, then relaunch from here if your desktop asks you to.</source>
        <translation>Activez-le pour Brisquander, puis relancez depuis ici si votre bureau vous le demande.</translation>
    </message>
    <message>
        <source>To show previews of your windows instead of app icons, only while the switcher is open.</source>
        <translation>Pour afficher des aperçus de vos fenêtres au lieu des icônes d’applications, uniquement lorsque le sélecteur est ouvert.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Desktop %d</source>
        <translation>Bureau %d</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Réduite</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masquée</translation>
    </message>
</context>
<context>
    <name>WindowOrder</name>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>En dernier</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>bq::AppDelegate</name>
    <message>
        <source>%1 is taken</source>
        <translation>%1 est déjà utilisé</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingView</name>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir Réglages Système</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation>Relancer</translation>
    </message>
</context>
<context>
    <name>bq::OnboardingWindowController</name>
    <message>
        <source>Welcome to Brisquander</source>
        <translation>Bienvenue dans Brisquander</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuModel</name>
    <message>
        <source>Needs Accessibility</source>
        <translation>Accessibilité requise</translation>
    </message>
    <message>
        <source>%1 is running too</source>
        <translation>%1 est aussi en cours d’exécution</translation>
    </message>
    <message>
        <source>Some shortcuts don&apos;t work</source>
        <translation>Certains raccourcis ne fonctionnent pas</translation>
    </message>
    <message>
        <source>On · %1</source>
        <translation>Activé · %1</translation>
    </message>
</context>
<context>
    <name>bq::StatusMenuView</name>
    <message>
        <source>Turn On Window Previews…</source>
        <translation>Activer les aperçus des fenêtres…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Brisquander</source>
        <translation>Quitter Brisquander</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
</context>
</TS>
