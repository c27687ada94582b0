<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BingoBanner</name>
    <message>
        <source>BINGO!</source>
        <translation>BINGO&#xa0;!</translation>
    </message>
</context>
<context>
    <name>BlankEntryDelegate</name>
    <message>
        <source>(blank)</source>
        <translation>(vide)</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Free square</source>
        <translation>Case libre</translation>
    </message>
    <message>
        <source>Mark or unmark</source>
        <translation>Cocher ou décocher</translation>
    </message>
    <message>
        <source>Marks the square, or takes its mark away</source>
        <translation>Coche la case, ou retire sa marque</translation>
    </message>
    <message>
        <source>Bingo card</source>
        <translation>Carte de bingo</translation>
    </message>
    <message>
        <source>Click a square or press Space to mark it; the arrow keys move between squares; N deals a new card; Escape closes the window.</source>
        <translation>Cliquez sur une case ou appuyez sur Espace pour la cocher&#xa0;; les flèches passent d&apos;une case à l&apos;autre&#xa0;; N distribue une nouvelle carte&#xa0;; Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Click a square to mark it, click again to take the mark away</source>
        <translation>Un clic sur une case la coche, un second clic la décoche</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unrecognized option &apos;%1&apos; (did you mean &apos;-%1&apos;?)</source>
        <translation>option non reconnue «&#xa0;%1&#xa0;» (vouliez-vous dire «&#xa0;-%1&#xa0;»&#xa0;?)</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» n&apos;accepte pas d&apos;argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» demande un argument</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1&#xa0;: %2
Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; goes with --pdf or --print</source>
        <translation>l&apos;option «&#xa0;--%1&#xa0;» va avec --pdf ou --print</translation>
    </message>
    <message numerus="yes">
        <source>one list file at a time, not %n</source>
        <translation>
            <numerusform>un seul fichier-liste à la fois, pas %n</numerusform>
            <numerusform>un seul fichier-liste à la fois, pas %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--pdf and --print cannot go together</source>
        <translation>--pdf et --print ne vont pas ensemble</translation>
    </message>
    <message>
        <source>name the list with --list when making sheets, not &apos;%1&apos;</source>
        <translation>pour produire des feuilles, nommez la liste avec --list, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf demande un nom de fichier</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--copies prend un nombre entier de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--list needs a file name</source>
        <translation>--list demande un nom de fichier</translation>
    </message>
    <message>
        <source>--paper takes A4, Letter, Legal or A3, not &apos;%1&apos;</source>
        <translation>--paper prend A4, Letter, Legal ou A3, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: cannot use the file name &apos;%2&apos;: it is not valid text in this system&apos;s encoding; rename the file
</source>
        <translation>%1&#xa0;: impossible d&apos;utiliser le nom de fichier «&#xa0;%2&#xa0;»&#xa0;: ce n&apos;est pas un texte valide dans l&apos;encodage de ce système&#xa0;; renommez le fichier
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation>feuille %1 sur %2</translation>
    </message>
    <message>
        <source>the printer %1 is paused; the sheets wait in its queue until it is resumed</source>
        <translation>l&apos;imprimante %1 est en pause&#xa0;; les feuilles attendent dans sa file jusqu&apos;à sa reprise</translation>
    </message>
    <message>
        <source>sheet %1 of %2 was not printed: %3</source>
        <translation>la feuille %1 sur %2 n&apos;a pas été imprimée&#xa0;: %3</translation>
    </message>
    <message>
        <source>no list file is set; name one with --list FILE</source>
        <translation>aucun fichier-liste défini&#xa0;; indiquez-en un avec --list FICHIER</translation>
    </message>
    <message>
        <source>standard output is a terminal; send it to a file or a program, or name a file with --pdf FILE</source>
        <translation>la sortie standard est un terminal&#xa0;; redirigez-la vers un fichier ou un programme, ou indiquez un fichier avec --pdf FICHIER</translation>
    </message>
    <message>
        <source>%1: no such list file</source>
        <translation>%1&#xa0;: fichier-liste introuvable</translation>
    </message>
    <message>
        <source>%1: the list cannot be read: %2</source>
        <translation>%1&#xa0;: la liste ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n different phrases; a card needs %2</source>
        <translation>
            <numerusform>%1&#xa0;: %n expression différente&#xa0;; une carte en demande %2</numerusform>
            <numerusform>%1&#xa0;: %n expressions différentes&#xa0;; une carte en demande %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the PDF document was not made: %1</source>
        <translation>le document PDF n&apos;a pas été produit&#xa0;: %1</translation>
    </message>
    <message>
        <source>the PDF document could not be written to standard output: %1</source>
        <translation>le document PDF n&apos;a pas pu être écrit sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>the list location “%1” that the window keeps is not a full path; name a list file with --list FILE</source>
        <translation>l&apos;emplacement de liste «&#xa0;%1&#xa0;» que garde la fenêtre n&apos;est pas un chemin complet&#xa0;; indiquez un fichier de liste avec --list FICHIER</translation>
    </message>
    <message>
        <source>the window needs a display (X11 or Wayland); --pdf FILE and --print make sheets without one</source>
        <translation>la fenêtre a besoin d&apos;un affichage (X11 ou Wayland)&#xa0;; --pdf FICHIER et --print produisent les feuilles sans affichage</translation>
    </message>
    <message>
        <source>standard output is the list file %1; send the sheets elsewhere</source>
        <translation>la sortie standard est le fichier de liste %1&#xa0;; envoyez les feuilles ailleurs</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; goes with --host</source>
        <translation>l&apos;option «&#xa0;--%1&#xa0;» va avec --host</translation>
    </message>
    <message>
        <source>--host goes with neither --pdf nor --print</source>
        <translation>--host ne va ni avec --pdf ni avec --print</translation>
    </message>
    <message>
        <source>name the list with --list when hosting a game, not &apos;%1&apos;</source>
        <translation>indiquez la liste avec --list pour animer une partie, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--bind takes an IP address of this computer, not &apos;%1&apos;</source>
        <translation>--bind prend une adresse IP de cet ordinateur, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--port takes a whole number from 1 to 65535, not &apos;%1&apos;</source>
        <translation>--port prend un nombre entier de 1 à 65535, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>this computer has no network address for the players to reach; name one with --bind ADDRESS</source>
        <translation>cet ordinateur n&apos;a pas d&apos;adresse réseau que les joueurs puissent atteindre&#xa0;; indiquez-en une avec --bind ADRESSE</translation>
    </message>
    <message>
        <source>the game cannot be served on %1: %2</source>
        <translation>la partie ne peut pas être proposée sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Players join at %1</source>
        <translation>Les joueurs rejoignent la partie sur %1</translation>
    </message>
    <message>
        <source>Ctrl+C ends the game.</source>
        <translation>Ctrl+C termine la partie.</translation>
    </message>
    <message numerus="yes">
        <source>%1 joined (%n players)</source>
        <translation>
            <numerusform>%1 a rejoint la partie (%n joueur)</numerusform>
            <numerusform>%1 a rejoint la partie (%n joueurs)</numerusform>
        </translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>LIBRE</translation>
    </message>
    <message>
        <source>%1 has BINGO: %2</source>
        <translation>%1 a BINGO&#xa0;: %2</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [LIST-FILE]
Prints buzzword bingo cards from a list of office jargon, one phrase a line.

Without --pdf, --print or --host the window opens; with a LIST-FILE it opens
with that file as the location of the list.

  --pdf FILE      save the sheets in the PDF file FILE, one sheet a page,
                  without a window (no display needed); FILE - writes them
                  to standard output. Only a PDF file is replaced.
  --print         print the sheets on the default printer, one job a sheet,
                  without a window
  --copies N      how many sheets, 1 to 1000 (default 1); every card of every
                  sheet is filled afresh
  --header TEXT   the line above the cards (default &quot;Quibbleton&quot;)
  --footer TEXT   the line below the cards (default none)
  --list FILE     the list of phrases (default: the list the window uses)
  --paper NAME    A4, Letter, Legal or A3 (default: the default printer&apos;s
                  paper, else Letter in US locales and A4 elsewhere)
  --host          host a game that a meeting plays from their phones&apos;
                  browsers, without a window: shows the address to open
                  and its QR code, and who joins and who has BINGO, until
                  Ctrl+C ends the game
  --bind ADDRESS  the address a game is served on, by --host or by the
                  window&apos;s Play together (default: this computer&apos;s address
                  on the network of its default route)
  --port N        the port --host serves on (default: a free one)
  -h, --help      show this help and exit
  -v, --version   show the version and exit

A card needs at least 24 different phrases in the list.

Example: three sheets for Monday&apos;s meeting, as a PDF file
  %1 --list ~/standup.txt --copies 3 --header &quot;Monday stand-up&quot; --pdf cards.pdf

Exit status: 0 when done; 1 when the list or the file cannot be used or a
sheet fails; 2 for an unknown option or a bad value.
</source>
        <translation>Usage&#xa0;: %1 [OPTION]... [FICHIER-LISTE]
Imprime des cartes de bingo du jargon de bureau, à partir d&apos;une liste d&apos;une
expression par ligne.

Sans --pdf, --print ni --host, la fenêtre s&apos;ouvre&#xa0;; avec un FICHIER-LISTE,
elle s&apos;ouvre avec ce fichier comme emplacement de la liste.

  --pdf FICHIER   enregistre les feuilles dans le fichier PDF FICHIER, une
                  feuille par page, sans fenêtre (aucun affichage requis)&#xa0;;
                  FICHIER - les écrit sur la sortie standard. Seul un fichier
                  PDF est remplacé.
  --print         imprime les feuilles sur l&apos;imprimante par défaut, une tâche
                  par feuille, sans fenêtre
  --copies N      nombre de feuilles, de 1 à 1000 (1 par défaut)&#xa0;; chaque
                  carte de chaque feuille est remplie à nouveau
  --header TEXTE  la ligne au-dessus des cartes (par défaut «&#xa0;Quibbleton&#xa0;»)
  --footer TEXTE  la ligne sous les cartes (aucune par défaut)
  --list FICHIER  la liste des expressions (par défaut&#xa0;: celle de la fenêtre)
  --paper NOM     A4, Letter, Legal ou A3 (par défaut&#xa0;: le papier de
                  l&apos;imprimante par défaut, sinon Letter aux États-Unis et A4
                  ailleurs)
  --host          anime sans fenêtre une partie qu&apos;une réunion joue dans les
                  navigateurs de ses téléphones&#xa0;: affiche l&apos;adresse à ouvrir
                  et son code QR, puis qui rejoint et qui a BINGO, jusqu&apos;à ce
                  que Ctrl+C termine la partie
  --bind ADRESSE  l&apos;adresse sur laquelle la partie est proposée, par --host
                  ou par «&#xa0;Jouer ensemble&#xa0;» de la fenêtre (par défaut&#xa0;:
                  celle de cet ordinateur sur le réseau de sa route par défaut)
  --port N        le port sur lequel --host propose la partie (par défaut&#xa0;:
                  un port libre)
  -h, --help      affiche cette aide et quitte
  -v, --version   affiche la version et quitte

Une carte demande au moins 24 expressions différentes dans la liste.

Exemple&#xa0;: trois feuilles pour la réunion du lundi, en fichier PDF
  %1 --list ~/standup.txt --copies 3 --header &quot;Point du lundi&quot; --pdf cartes.pdf

Code de sortie&#xa0;: 0 si tout s&apos;est bien passé&#xa0;; 1 si la liste ou le fichier ne
peut servir ou si une feuille échoue&#xa0;; 2 pour une option inconnue ou une
valeur erronée.

</translation>
    </message>
    <message>
        <source>--bind goes with neither --pdf nor --print</source>
        <translation>--bind ne va ni avec --pdf ni avec --print</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>erreur d&apos;entrée/sortie</translation>
    </message>
</context>
<context>
    <name>FileProblemText</name>
    <message>
        <source>a PDF document</source>
        <translation>un document PDF</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>une image PNG</translation>
    </message>
    <message>
        <source>a JPEG picture</source>
        <translation>une image JPEG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>une image GIF</translation>
    </message>
    <message>
        <source>a ZIP archive or an office document</source>
        <translation>une archive ZIP ou un document bureautique</translation>
    </message>
    <message>
        <source>an office document</source>
        <translation>un document bureautique</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
    <message>
        <source>a compressed file</source>
        <translation>un fichier compressé</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device or a pipe), so it is not used as a list.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (c&apos;est un périphérique ou un tube)&#xa0;; il ne sert donc pas de liste.</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB, too large for a buzzword list.</source>
        <translation>%1 dépasse 64 Mio, trop pour une liste de buzzwords.</translation>
    </message>
    <message>
        <source>%1 is not a text file (the system calls it “%2”), so it is not used as a list.</source>
        <translation>%1 n’est pas un fichier texte (le système le décrit comme « %2 ») ; il n’est donc pas utilisé comme liste.</translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it is not used as a list.</source>
        <translation>%1 n&apos;est pas un fichier texte (il contient des données binaires)&#xa0;; il ne sert donc pas de liste.</translation>
    </message>
    <message>
        <source>%1 is not a text file (it is %2), so it is not used as a list.</source>
        <translation>%1 n&apos;est pas un fichier texte (c&apos;est %2)&#xa0;; il ne sert donc pas de liste.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 is write-protected.</source>
        <translation>Le dossier %1 est protégé en écriture.</translation>
    </message>
    <message>
        <source>%1 could not be used (%2).</source>
        <translation>%1 n&apos;a pas pu être utilisé (%2).</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>%1 n&apos;a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>Reading %1 failed part-way (%2).</source>
        <translation>La lecture de %1 a échoué en cours de route (%2).</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read.</source>
        <translation>%1 n&apos;a cessé de changer pendant la lecture.</translation>
    </message>
    <message>
        <source>No file is set for the buzzword list.</source>
        <translation>Aucun fichier n&apos;est défini pour la liste de buzzwords.</translation>
    </message>
    <message>
        <source>%1 is not a full path.</source>
        <translation>%1 n&apos;est pas un chemin complet.</translation>
    </message>
    <message>
        <source>The folder %1 could not be used (%2).</source>
        <translation>Le dossier %1 n&apos;a pas pu être utilisé (%2).</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The list would take %1 MiB in %2, more than the 64 MiB a buzzword list may have, so it is not saved. Remove some entries.</source>
        <translation>La liste occuperait %1 Mio dans %2, plus que les 64 Mio permis à une liste de buzzwords&#xa0;; elle n&apos;est donc pas enregistrée. Supprimez quelques entrées.</translation>
    </message>
    <message>
        <source>%1 could not be created (%2).</source>
        <translation>%1 n&apos;a pas pu être créé (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>%1 was not written: a copy of the change could not first be kept in %2 (%3), and without it a crash could leave the list half written.</source>
        <translation>%1 n’a pas été écrit : une copie de la modification n’a pas pu être conservée d’abord dans %2 (%3), et sans elle un plantage pourrait laisser la liste à moitié écrite.</translation>
    </message>
    <message>
        <source>%1 was kept as it is, so this change is not saved there.</source>
        <translation>%1 a été laissé tel quel&#xa0;; cette modification n&apos;y est donc pas enregistrée.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2).</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé (%2).</translation>
    </message>
    <message>
        <source>“%1” is not a full path. Type one that starts with / (or ~/ for your home folder), or choose the file with the “...” button.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un chemin complet. Saisissez-en un qui commence par / (ou ~/ pour votre dossier personnel), ou choisissez le fichier avec le bouton «&#xa0;...&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Headcount</name>
    <message>
        <source>Insufficient Buzzword Headcount</source>
        <translation>Sous-effectif de buzzwords</translation>
    </message>
    <message>
        <source>This duh-sn&apos;t work very well
with less than 24 buzzwords...</source>
        <translation>Euh... avec moins de 24 buzzwords,
ça va pas le faire...</translation>
    </message>
    <message>
        <source>...and let&apos;s face it, if you can&apos;t
come up with more than 24 buzzwords,
you probably don&apos;t need the card!</source>
        <translation>...et soyons honnêtes&#xa0;: si vous ne trouvez pas
plus de 24 buzzwords, c&apos;est que vous n&apos;allez
jamais en réunion. Pas besoin de carte&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>The list has %n different phrases; repeats, empty lines and &quot;Bite Me&quot; don&apos;t count.</source>
        <translation>
            <numerusform>La liste compte %n expression différente&#xa0;; les doublons, les lignes vides et «&#xa0;Bite Me&#xa0;» ne comptent pas.</numerusform>
            <numerusform>La liste compte %n expressions différentes&#xa0;; les doublons, les lignes vides et «&#xa0;Bite Me&#xa0;» ne comptent pas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSession</name>
    <message>
        <source>The buzzword list could not be saved to %1.</source>
        <translation>La liste de buzzwords n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Quibbleton</source>
        <translation>Quibbleton</translation>
    </message>
    <message>
        <source>No buzzword file!
Click the &apos;Buzzwords&apos; tab to add buzzwords.</source>
        <translation>Pas de fichier de buzzwords&#xa0;!
Cliquez sur l’onglet «&#xa0;Buzzwords&#xa0;» pour en ajouter.</translation>
    </message>
    <message>
        <source>The buzzword list could not be read from %1.</source>
        <translation>La liste de buzzwords n&apos;a pas pu être lue dans %1.</translation>
    </message>
    <message>
        <source>%1 does not exist yet.
It will be made when you add the first buzzword.</source>
        <translation>%1 n&apos;existe pas encore.
Le fichier sera créé dès l&apos;ajout du premier buzzword.</translation>
    </message>
    <message>
        <source>The buzzword list cannot be kept at %1.</source>
        <translation>La liste de buzzwords ne peut pas être conservée dans %1.</translation>
    </message>
    <message>
        <source>its contents cannot be read</source>
        <translation>son contenu ne peut pas être lu</translation>
    </message>
    <message>
        <source>The list location %1 will not be remembered for the next start.</source>
        <translation>L’emplacement de la liste %1 ne sera pas retenu pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written (%2).</source>
        <translation>Le fichier de réglages %1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>Another copy of Quibbleton is saving the list.</source>
        <translation>Une autre copie de Quibbleton est en train d’enregistrer la liste.</translation>
    </message>
    <message>
        <source>The list is saved within a few seconds, once another program is done with it.</source>
        <translation>La liste sera enregistrée dans quelques secondes, dès qu’un autre programme en aura fini avec elle.</translation>
    </message>
    <message>
        <source>The change to the buzzword list in %1 was not saved. Close anyway? The change will be lost.</source>
        <translation>La modification de la liste de buzzwords dans %1 n&apos;a pas été enregistrée. Fermer quand même&#xa0;? La modification sera perdue.</translation>
    </message>
    <message>
        <source>No file is set for the buzzword list, so this change is not saved.</source>
        <translation>Aucun fichier n&apos;est défini pour la liste de buzzwords&#xa0;; cette modification n’est donc pas enregistrée.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace its contents with this list?</source>
        <translation>%1 existe déjà.
Remplacer son contenu par cette liste&#xa0;?</translation>
    </message>
    <message>
        <source>Buzzword file location</source>
        <translation>Emplacement du fichier de buzzwords</translation>
    </message>
    <message>
        <source>Quibbleton Files (buzzword.txt)</source>
        <translation>Fichiers Quibbleton (buzzword.txt)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please choose another file.</source>
        <translation>Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The buzzword list is still being saved. Open the other list once it is saved.</source>
        <translation>La liste de buzzwords est encore en cours d’enregistrement. Ouvrez l’autre liste une fois l’enregistrement terminé.</translation>
    </message>
    <message>
        <source>Re-engineer</source>
        <translation>Restructurer</translation>
    </message>
    <message>
        <source>Re-engineering the list will remove all buzzwords!
Are you sure?</source>
        <translation>Restructurer la liste supprimera tous les buzzwords&#xa0;!
Êtes-vous sûr&#xa0;?</translation>
    </message>
</context>
<context>
    <name>OutputProblemText</name>
    <message>
        <source>%1 is the buzzword list, so it is not replaced by a PDF file. Choose another name.</source>
        <translation>%1 est la liste de buzzwords&#xa0;; il n&apos;est donc pas remplacé par un fichier PDF. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 already exists and is not a PDF file, so it is not replaced. Choose another name.</source>
        <translation>%1 existe déjà et n&apos;est pas un fichier PDF&#xa0;; il n&apos;est donc pas remplacé. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device or a pipe), so no PDF file is written there.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (c&apos;est un périphérique ou un tube)&#xa0;; aucun fichier PDF n&apos;y est donc écrit.</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2), so it is not replaced.</source>
        <translation>%1 n&apos;a pas pu être examiné (%2)&#xa0;; il n&apos;est donc pas remplacé.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>it was never opened</source>
        <translation>il n&apos;a jamais été ouvert</translation>
    </message>
    <message>
        <source>the PDF document could not be completed</source>
        <translation>le document PDF n&apos;a pas pu être achevé</translation>
    </message>
    <message>
        <source>The PDF file cannot be drawn on.</source>
        <translation>Impossible de dessiner dans le fichier PDF.</translation>
    </message>
    <message>
        <source>The PDF file cannot take another page.</source>
        <translation>Le fichier PDF n&apos;accepte plus de page.</translation>
    </message>
    <message>
        <source>The preview window cannot be drawn on.</source>
        <translation>Impossible de dessiner dans la fenêtre d&apos;aperçu.</translation>
    </message>
    <message>
        <source>The card is drawn only while the window paints.</source>
        <translation>La carte ne se dessine que pendant que la fenêtre se peint.</translation>
    </message>
    <message>
        <source>The card picture %1 could not be read.</source>
        <translation>L&apos;image de carte %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The print service is not running.</source>
        <translation>Le service d&apos;impression ne fonctionne pas.</translation>
    </message>
    <message>
        <source>The default printer %1 does not exist.</source>
        <translation>L&apos;imprimante par défaut %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de tâches.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>L&apos;imprimante %1 n&apos;est pas utilisable.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté la tâche.</translation>
    </message>
    <message>
        <source>The printer %1 could not finish the job.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pu terminer la tâche.</translation>
    </message>
    <message>
        <source>The print system&apos;s library could not be loaded: %1</source>
        <translation>La bibliothèque du système d&apos;impression n&apos;a pas pu être chargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The print system&apos;s library %1 lacks %2.</source>
        <translation>Il manque %2 à la bibliothèque %1 du système d&apos;impression.</translation>
    </message>
    <message>
        <source>The print service is not answering.</source>
        <translation>Le service d&apos;impression ne répond pas.</translation>
    </message>
</context>
<context>
    <name>PdfSheets</name>
    <message>
        <source>Quibbleton cards</source>
        <translation>Cartes Quibbleton</translation>
    </message>
</context>
<context>
    <name>PlayTogetherWindow</name>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation>diagonale</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>&amp;Nouvelle manche</translation>
    </message>
    <message>
        <source>&amp;Remove player</source>
        <translation>&amp;Retirer le joueur</translation>
    </message>
    <message>
        <source>&amp;End game</source>
        <translation>&amp;Terminer la partie</translation>
    </message>
    <message>
        <source>Play together</source>
        <translation>Jouer ensemble</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Code pour rejoindre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Best line</source>
        <translation>Meilleure ligne</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>BINGO calls</source>
        <translation>Annonces de BINGO</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>BINGO:</source>
        <translation>BINGO&#xa0;:</translation>
    </message>
    <message>
        <source>This computer has no network address for the players to reach.</source>
        <translation>Cet ordinateur n&apos;a pas d&apos;adresse réseau que les joueurs puissent atteindre.</translation>
    </message>
    <message>
        <source>The game cannot be served on %1: %2</source>
        <translation>La partie ne peut pas être proposée sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 sur 5</translation>
    </message>
    <message numerus="yes">
        <source>Play together: %n players</source>
        <translation>
            <numerusform>Jouer ensemble&#xa0;: %n joueur</numerusform>
            <numerusform>Jouer ensemble&#xa0;: %n joueurs</numerusform>
        </translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>LIBRE</translation>
    </message>
    <message>
        <source>%1 has BINGO (%2): %3</source>
        <translation>%1 a BINGO (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Pr&amp;int cards</source>
        <translation>&amp;Imprimer des cartes</translation>
    </message>
    <message>
        <source>&amp;Save cards as PDF…</source>
        <translation>Enregistrer des cartes en P&amp;DF…</translation>
    </message>
    <message>
        <source>Chec&amp;k card</source>
        <translation>&amp;Vérifier la carte</translation>
    </message>
    <message>
        <source>Paper cards</source>
        <translation>Cartes papier</translation>
    </message>
    <message>
        <source>Card n&amp;umber:</source>
        <translation>Numéro de &amp;carte&#xa0;:</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Numéro de carte</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>No card %1 has been printed for this game.</source>
        <translation>Aucune carte %1 n&apos;a été imprimée pour cette partie.</translation>
    </message>
    <message>
        <source>Card %1 is shown: mark the squares the player calls.</source>
        <translation>La carte %1 est affichée&#xa0;: marquez les cases que le joueur annonce.</translation>
    </message>
    <message>
        <source>Card %1, printed in round %2, is shown: mark the squares the player calls.</source>
        <translation>La carte %1, imprimée à la manche %2, est affichée&#xa0;: marquez les cases que le joueur annonce.</translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>Quibbleton Bingo</source>
        <translation>Bingo Quibbleton</translation>
    </message>
    <message>
        <source>Click or Space marks · N new card · Esc closes</source>
        <translation>Clic ou Espace coche · N nouvelle carte · Échap ferme</translation>
    </message>
    <message>
        <source>Deal a new card?
The marks on this card will be lost.</source>
        <translation>Distribuer une nouvelle carte&#xa0;?
Les cases cochées de cette carte seront perdues.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Quibbleton Preview</source>
        <translation>Aperçu Quibbleton</translation>
    </message>
</context>
<context>
    <name>PrintProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Quibbleton</source>
        <translation>Quibbleton</translation>
    </message>
    <message>
        <source>Printing sheet %1 of %2</source>
        <translation>Impression de la feuille %1 sur %2</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Saving sheet %1 of %2</source>
        <translation>Enregistrement de la feuille %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SheetSession</name>
    <message>
        <source>Quibbleton sheet %1 of %2</source>
        <translation>Feuille Quibbleton %1 sur %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Quibbleton cards.pdf</source>
        <translation>Cartes Quibbleton.pdf</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Quibbleton</source>
        <translation>Quibbleton</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The sheets wait in its queue until it is resumed.</source>
        <translation>L&apos;imprimante %1 est en pause. Les feuilles attendent dans sa file jusqu&apos;à sa reprise.</translation>
    </message>
    <message>
        <source>The sheets can be saved as a PDF file instead: choose &quot;Save as PDF…&quot; from the menu of &quot;Generate Hardcopy&quot; (right-click it), or press %1.</source>
        <translation>Les feuilles peuvent plutôt être enregistrées dans un fichier PDF&#xa0;: choisissez «&#xa0;Enregistrer en PDF…&#xa0;» dans le menu de «&#xa0;Produire la paperasse&#xa0;» (clic droit dessus), ou appuyez sur %1.</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Un de plus</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Un de moins</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quibbleton</source>
        <translation>Quibbleton</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Buzzwords</source>
        <translation>Buzzwords</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quibble, in script lettering</source>
        <translation>Quibble, en lettres manuscrites</translation>
    </message>
    <message>
        <source>TON, in red poster capitals</source>
        <translation>TON, en capitales rouges d&apos;affiche</translation>
    </message>
    <message>
        <source>A busy bee</source>
        <translation>Une abeille affairée</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Printed at the top of every sheet</source>
        <translation>Imprimé en haut de chaque feuille</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Printed at the bottom of every sheet</source>
        <translation>Imprimé en bas de chaque feuille</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Number of sheets to print; change it with the arrows beside it</source>
        <translation>Nombre de feuilles à imprimer&#xa0;; modifiable avec les flèches à côté</translation>
    </message>
    <message>
        <source>Number of copies, 1 to %1</source>
        <translation>Nombre de copies, de 1 à %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Draw one sheet in a preview window instead of printing</source>
        <translation>Dessiner une feuille dans une fenêtre d&apos;aperçu au lieu d&apos;imprimer</translation>
    </message>
    <message>
        <source>Generate Hardcopy</source>
        <translation>Produire la paperasse</translation>
    </message>
    <message>
        <source>Print the thing already</source>
        <translation>Imprime-moi ce truc, qu&apos;on en finisse</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Play on screen</source>
        <translation>Jouer à l&apos;écran</translation>
    </message>
    <message>
        <source>Location of buzzword file:</source>
        <translation>Fichier de buzzwords&#xa0;:</translation>
    </message>
    <message>
        <source>The file the buzzword list is saved to</source>
        <translation>Le fichier où la liste de buzzwords est enregistrée</translation>
    </message>
    <message>
        <source>Choose the buzzword file</source>
        <translation>Choisir le fichier de buzzwords</translation>
    </message>
    <message>
        <source>Opens a file chooser for the buzzword file&apos;s location</source>
        <translation>Ouvre un sélecteur de fichier pour l&apos;emplacement du fichier de buzzwords</translation>
    </message>
    <message>
        <source>Add Buzzwords</source>
        <translation>Recrutement</translation>
    </message>
    <message>
        <source>Buzzword aquisition cubicle</source>
        <translation>Box d&apos;acquisition de buzzwords</translation>
    </message>
    <message>
        <source>Buzzword resources</source>
        <translation>Ressources buzzwords</translation>
    </message>
    <message>
        <source>Open list…</source>
        <translation>Ouvrir une liste…</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Capitaliser</translation>
    </message>
    <message>
        <source>Leverage synergy of buzzword aquisition cubicle</source>
        <translation>Capitaliser sur les synergies du box d&apos;acquisition de buzzwords</translation>
    </message>
    <message>
        <source>Downsize</source>
        <translation>Dégraisser</translation>
    </message>
    <message>
        <source>Downsize selected buzzword team member</source>
        <translation>Remercier le collaborateur buzzword sélectionné</translation>
    </message>
    <message>
        <source>Re-engineer</source>
        <translation>Restructurer</translation>
    </message>
    <message>
        <source>Right-size all buzzword resources</source>
        <translation>Rationaliser l&apos;ensemble des ressources buzzwords</translation>
    </message>
    <message>
        <source>The Quibbleton icon</source>
        <translation>L&apos;icône de Quibbleton</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Architected by:</source>
        <translation>Conçu par&#xa0;:</translation>
    </message>
    <message>
        <source>The Q Team</source>
        <translation>La Q-Team</translation>
    </message>
    <message>
        <source>Inspired by:</source>
        <translation>Inspiré par&#xa0;:</translation>
    </message>
    <message>
        <source>Every meeting that</source>
        <translation>Toute réunion qui</translation>
    </message>
    <message>
        <source>could have been an e-mail</source>
        <translation>aurait pu être un mail</translation>
    </message>
    <message>
        <source>Three office workers, head and shoulders</source>
        <translation>Trois employés de bureau, en buste</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>check box, little room</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Play together…</source>
        <translation>Jouer ensemble…</translation>
    </message>
</context>
</TS>
