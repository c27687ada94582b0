<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BingoBanner</name>
    <message>
        <source>BINGO!</source>
        <translation>BINGO!</translation>
    </message>
</context>
<context>
    <name>BlankEntryDelegate</name>
    <message>
        <source>(blank)</source>
        <translation>(leer)</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Free square</source>
        <translation>Freifeld</translation>
    </message>
    <message>
        <source>Mark or unmark</source>
        <translation>Markieren oder Markierung entfernen</translation>
    </message>
    <message>
        <source>Marks the square, or takes its mark away</source>
        <translation>Markiert das Feld oder entfernt seine Markierung</translation>
    </message>
    <message>
        <source>Bingo card</source>
        <translation>Bingokarte</translation>
    </message>
    <message>
        <source>Click a square or press Space to mark it; the arrow keys move between squares; N deals a new card; Escape closes the window.</source>
        <translation>Klicken Sie auf ein Feld oder drücken Sie die Leertaste, um es zu markieren; die Pfeiltasten wechseln zwischen den Feldern; N teilt eine neue Karte aus; Esc schließt das Fenster.</translation>
    </message>
    <message>
        <source>Click a square to mark it, click again to take the mark away</source>
        <translation>Klick auf ein Feld markiert es, ein zweiter Klick entfernt die Markierung</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unrecognized option &apos;%1&apos; (did you mean &apos;-%1&apos;?)</source>
        <translation>unbekannte Option „%1“ (war „-%1“ gemeint?)</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>die Option „%1“ erlaubt kein Argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>die Option „%1“ braucht ein Argument</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
„%1 --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; goes with --pdf or --print</source>
        <translation>die Option „--%1“ gehört zu --pdf oder --print</translation>
    </message>
    <message numerus="yes">
        <source>one list file at a time, not %n</source>
        <translation>
            <numerusform>nur eine Listendatei auf einmal, nicht %n</numerusform>
            <numerusform>nur eine Listendatei auf einmal, nicht %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--pdf and --print cannot go together</source>
        <translation>--pdf und --print gehen nicht zusammen</translation>
    </message>
    <message>
        <source>name the list with --list when making sheets, not &apos;%1&apos;</source>
        <translation>beim Erzeugen von Blättern die Liste mit --list nennen, nicht „%1“</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--copies nimmt eine ganze Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--list needs a file name</source>
        <translation>--list braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--paper takes A4, Letter, Legal or A3, not &apos;%1&apos;</source>
        <translation>--paper nimmt A4, Letter, Legal oder A3, nicht „%1“</translation>
    </message>
    <message>
        <source>%1: cannot use the file name &apos;%2&apos;: it is not valid text in this system&apos;s encoding; rename the file
</source>
        <translation>%1: der Dateiname „%2“ ist nicht verwendbar: Er ist in der Zeichenkodierung dieses Systems kein gültiger Text; benennen Sie die Datei um
</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation>Blatt %1 von %2</translation>
    </message>
    <message>
        <source>the printer %1 is paused; the sheets wait in its queue until it is resumed</source>
        <translation>der Drucker %1 ist angehalten; die Blätter warten in seiner Warteschlange, bis er fortgesetzt wird</translation>
    </message>
    <message>
        <source>sheet %1 of %2 was not printed: %3</source>
        <translation>Blatt %1 von %2 wurde nicht gedruckt: %3</translation>
    </message>
    <message>
        <source>no list file is set; name one with --list FILE</source>
        <translation>keine Listendatei festgelegt; nennen Sie eine mit --list DATEI</translation>
    </message>
    <message>
        <source>standard output is a terminal; send it to a file or a program, or name a file with --pdf FILE</source>
        <translation>die Standardausgabe ist ein Terminal; leiten Sie sie in eine Datei oder ein Programm um, oder nennen Sie eine Datei mit --pdf DATEI</translation>
    </message>
    <message>
        <source>%1: no such list file</source>
        <translation>%1: diese Listendatei gibt es nicht</translation>
    </message>
    <message>
        <source>%1: the list cannot be read: %2</source>
        <translation>%1: die Liste kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n different phrases; a card needs %2</source>
        <translation>
            <numerusform>%1: %n verschiedene Phrase; eine Karte braucht %2</numerusform>
            <numerusform>%1: %n verschiedene Phrasen; eine Karte braucht %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the PDF document was not made: %1</source>
        <translation>das PDF-Dokument wurde nicht erzeugt: %1</translation>
    </message>
    <message>
        <source>the PDF document could not be written to standard output: %1</source>
        <translation>das PDF-Dokument konnte nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the list location “%1” that the window keeps is not a full path; name a list file with --list FILE</source>
        <translation>der Speicherort „%1“, den das Fenster für die Liste vorhält, ist kein vollständiger Pfad; nennen Sie eine Listendatei mit --list DATEI</translation>
    </message>
    <message>
        <source>the window needs a display (X11 or Wayland); --pdf FILE and --print make sheets without one</source>
        <translation>das Fenster braucht eine Anzeige (X11 oder Wayland); --pdf DATEI und --print erzeugen Blätter auch ohne</translation>
    </message>
    <message>
        <source>standard output is the list file %1; send the sheets elsewhere</source>
        <translation>die Standardausgabe ist die Listendatei %1; leiten Sie die Blätter anderswohin</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; goes with --host</source>
        <translation>die Option „--%1“ gehört zu --host</translation>
    </message>
    <message>
        <source>--host goes with neither --pdf nor --print</source>
        <translation>--host gehört weder zu --pdf noch zu --print</translation>
    </message>
    <message>
        <source>name the list with --list when hosting a game, not &apos;%1&apos;</source>
        <translation>nennen Sie die Liste beim Ausrichten eines Spiels mit --list, nicht „%1“</translation>
    </message>
    <message>
        <source>--bind takes an IP address of this computer, not &apos;%1&apos;</source>
        <translation>--bind nimmt eine IP-Adresse dieses Rechners, nicht „%1“</translation>
    </message>
    <message>
        <source>--port takes a whole number from 1 to 65535, not &apos;%1&apos;</source>
        <translation>--port nimmt eine ganze Zahl von 1 bis 65535, nicht „%1“</translation>
    </message>
    <message>
        <source>this computer has no network address for the players to reach; name one with --bind ADDRESS</source>
        <translation>dieser Rechner hat keine Netzwerkadresse, die die Mitspieler erreichen können; nennen Sie eine mit --bind ADRESSE</translation>
    </message>
    <message>
        <source>the game cannot be served on %1: %2</source>
        <translation>das Spiel kann nicht unter %1 angeboten werden: %2</translation>
    </message>
    <message>
        <source>Players join at %1</source>
        <translation>Mitspielen unter %1</translation>
    </message>
    <message>
        <source>Ctrl+C ends the game.</source>
        <translation>Strg+C beendet das Spiel.</translation>
    </message>
    <message numerus="yes">
        <source>%1 joined (%n players)</source>
        <translation>
            <numerusform>%1 spielt mit (%n Spieler)</numerusform>
            <numerusform>%1 spielt mit (%n Spieler)</numerusform>
        </translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>FREI</translation>
    </message>
    <message>
        <source>%1 has BINGO: %2</source>
        <translation>%1 hat BINGO: %2</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation>Das Spiel ist beendet.</translation>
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
        <translation>Aufruf: %1 [OPTION]... [LISTENDATEI]
Druckt Buzzword-Bingo-Karten aus einer Liste von Bürosprech, eine Phrase je Zeile.

Ohne --pdf, --print oder --host öffnet sich das Fenster; mit einer LISTENDATEI
öffnet es sich mit dieser Datei als Speicherort der Liste.

  --pdf DATEI     speichert die Blätter in der PDF-Datei DATEI, ein Blatt je
                  Seite, ohne Fenster (keine Anzeige nötig); DATEI - schreibt
                  sie auf die Standardausgabe. Ersetzt wird nur eine PDF-Datei.
  --print         druckt die Blätter auf dem Standarddrucker, ein Auftrag je
                  Blatt, ohne Fenster
  --copies N      wie viele Blätter, 1 bis 1000 (Vorgabe 1); jede Karte jedes
                  Blatts wird neu gefüllt
  --header TEXT   die Zeile über den Karten (Vorgabe „Quibbleton“)
  --footer TEXT   die Zeile unter den Karten (Vorgabe keine)
  --list DATEI    die Liste der Phrasen (Vorgabe: die Liste des Fensters)
  --paper NAME    A4, Letter, Legal oder A3 (Vorgabe: das Papier des
                  Standarddruckers, sonst Letter in den USA und A4 anderswo)
  --host          richtet ohne Fenster ein Spiel aus, das eine Besprechung in
                  den Browsern ihrer Telefone spielt: zeigt die Adresse zum
                  Öffnen und ihren QR-Code, und wer mitspielt und wer BINGO
                  hat, bis Strg+C das Spiel beendet
  --bind ADRESSE  die Adresse, unter der das Spiel angeboten wird, von --host
                  oder von „Gemeinsam spielen“ im Fenster (Vorgabe: die
                  Adresse dieses Rechners im Netz seiner Standardroute)
  --port N        der Port, unter dem --host das Spiel anbietet (Vorgabe: ein
                  freier)
  -h, --help      zeigt diese Hilfe und beendet das Programm
  -v, --version   zeigt die Version und beendet das Programm

Eine Karte braucht mindestens 24 verschiedene Phrasen in der Liste.

Beispiel: drei Blätter für das Montagsmeeting, als PDF-Datei
  %1 --list ~/standup.txt --copies 3 --header &quot;Montags-Stand-up&quot; --pdf karten.pdf

Rückgabewert: 0, wenn alles erledigt ist; 1, wenn die Liste oder die Datei
nicht verwendet werden kann oder ein Blatt scheitert; 2 bei einer unbekannten
Option oder einem falschen Wert.

</translation>
    </message>
    <message>
        <source>--bind goes with neither --pdf nor --print</source>
        <translation>--bind passt weder zu --pdf noch zu --print</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
</context>
<context>
    <name>FileProblemText</name>
    <message>
        <source>a PDF document</source>
        <translation>ein PDF-Dokument</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>ein PNG-Bild</translation>
    </message>
    <message>
        <source>a JPEG picture</source>
        <translation>ein JPEG-Bild</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>ein GIF-Bild</translation>
    </message>
    <message>
        <source>a ZIP archive or an office document</source>
        <translation>ein ZIP-Archiv oder ein Office-Dokument</translation>
    </message>
    <message>
        <source>an office document</source>
        <translation>ein Office-Dokument</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
    <message>
        <source>a compressed file</source>
        <translation>eine komprimierte Datei</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device or a pipe), so it is not used as a list.</source>
        <translation>%1 ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe) und wird daher nicht als Liste verwendet.</translation>
    </message>
    <message>
        <source>%1 is larger than 64 MiB, too large for a buzzword list.</source>
        <translation>%1 ist größer als 64 MiB, zu groß für eine Buzzword-Liste.</translation>
    </message>
    <message>
        <source>%1 is not a text file (the system calls it “%2”), so it is not used as a list.</source>
        <translation>%1 ist keine Textdatei (das System nennt sie „%2“) und wird daher nicht als Liste verwendet.</translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds binary data), so it is not used as a list.</source>
        <translation>%1 ist keine Textdatei (sie enthält Binärdaten) und wird daher nicht als Liste verwendet.</translation>
    </message>
    <message>
        <source>%1 is not a text file (it is %2), so it is not used as a list.</source>
        <translation>%1 ist keine Textdatei (sondern %2) und wird daher nicht als Liste verwendet.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The folder %1 is write-protected.</source>
        <translation>Der Ordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 could not be used (%2).</source>
        <translation>%1 konnte nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>%1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Reading %1 failed part-way (%2).</source>
        <translation>Das Lesen von %1 ist mittendrin gescheitert (%2).</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read.</source>
        <translation>%1 hat sich beim Lesen ständig geändert.</translation>
    </message>
    <message>
        <source>No file is set for the buzzword list.</source>
        <translation>Für die Buzzword-Liste ist keine Datei festgelegt.</translation>
    </message>
    <message>
        <source>%1 is not a full path.</source>
        <translation>%1 ist kein vollständiger Pfad.</translation>
    </message>
    <message>
        <source>The folder %1 could not be used (%2).</source>
        <translation>Der Ordner %1 konnte nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The list would take %1 MiB in %2, more than the 64 MiB a buzzword list may have, so it is not saved. Remove some entries.</source>
        <translation>Die Liste bräuchte %1 MiB in %2, mehr als die 64 MiB, die eine Buzzword-Liste haben darf, und wird daher nicht gespeichert. Entfernen Sie einige Einträge.</translation>
    </message>
    <message>
        <source>%1 could not be created (%2).</source>
        <translation>%1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1 was not written: a copy of the change could not first be kept in %2 (%3), and without it a crash could leave the list half written.</source>
        <translation>%1 wurde nicht geschrieben: Eine Kopie der Änderung konnte nicht zuerst in %2 abgelegt werden (%3), und ohne sie könnte ein Absturz die Liste halb geschrieben zurücklassen.</translation>
    </message>
    <message>
        <source>%1 was kept as it is, so this change is not saved there.</source>
        <translation>%1 wurde belassen, wie es ist; diese Änderung wird dort also nicht gespeichert.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2).</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>“%1” is not a full path. Type one that starts with / (or ~/ for your home folder), or choose the file with the “...” button.</source>
        <translation>„%1“ ist kein vollständiger Pfad. Geben Sie einen ein, der mit / beginnt (oder mit ~/ für Ihren persönlichen Ordner), oder wählen Sie die Datei mit der Schaltfläche „...“.</translation>
    </message>
</context>
<context>
    <name>Headcount</name>
    <message>
        <source>Insufficient Buzzword Headcount</source>
        <translation>Buzzword-Personaldecke zu dünn</translation>
    </message>
    <message>
        <source>This duh-sn&apos;t work very well
with less than 24 buzzwords...</source>
        <translation>Tja. Mit weniger als 24 Buzzwords
läuft der Laden nicht so rund...</translation>
    </message>
    <message>
        <source>...and let&apos;s face it, if you can&apos;t
come up with more than 24 buzzwords,
you probably don&apos;t need the card!</source>
        <translation>...und mal ehrlich: Wem keine
24 Buzzwords einfallen, der sitzt
wohl nie in Meetings – und braucht
die Karte erst recht nicht!</translation>
    </message>
    <message numerus="yes">
        <source>The list has %n different phrases; repeats, empty lines and &quot;Bite Me&quot; don&apos;t count.</source>
        <translation>
            <numerusform>Die Liste hat %n verschiedene Phrase; Wiederholungen, leere Zeilen und „Bite Me“ zählen nicht.</numerusform>
            <numerusform>Die Liste hat %n verschiedene Phrasen; Wiederholungen, leere Zeilen und „Bite Me“ zählen nicht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSession</name>
    <message>
        <source>The buzzword list could not be saved to %1.</source>
        <translation>Die Buzzword-Liste konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Quibbleton</source>
        <translation>Quibbleton</translation>
    </message>
    <message>
        <source>No buzzword file!
Click the &apos;Buzzwords&apos; tab to add buzzwords.</source>
        <translation>Keine Buzzword-Datei!
Klicken Sie auf den Reiter „Buzzwords“, um Buzzwords einzupflegen.</translation>
    </message>
    <message>
        <source>The buzzword list could not be read from %1.</source>
        <translation>Die Buzzword-Liste konnte nicht aus %1 gelesen werden.</translation>
    </message>
    <message>
        <source>%1 does not exist yet.
It will be made when you add the first buzzword.</source>
        <translation>%1 gibt es noch nicht.
Die Datei wird angelegt, sobald Sie das erste Buzzword einpflegen.</translation>
    </message>
    <message>
        <source>The buzzword list cannot be kept at %1.</source>
        <translation>Die Buzzword-Liste kann nicht in %1 liegen.</translation>
    </message>
    <message>
        <source>its contents cannot be read</source>
        <translation>ihr Inhalt kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The list location %1 will not be remembered for the next start.</source>
        <translation>Der Speicherort der Liste %1 wird für den nächsten Start nicht gemerkt.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written (%2).</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Another copy of Quibbleton is saving the list.</source>
        <translation>Eine andere Kopie von Quibbleton speichert gerade die Liste.</translation>
    </message>
    <message>
        <source>The list is saved within a few seconds, once another program is done with it.</source>
        <translation>Die Liste wird in wenigen Sekunden gespeichert, sobald ein anderes Programm damit fertig ist.</translation>
    </message>
    <message>
        <source>The change to the buzzword list in %1 was not saved. Close anyway? The change will be lost.</source>
        <translation>Die Änderung an der Buzzword-Liste in %1 wurde nicht gespeichert. Trotzdem schließen? Die Änderung geht verloren.</translation>
    </message>
    <message>
        <source>No file is set for the buzzword list, so this change is not saved.</source>
        <translation>Für die Buzzword-Liste ist keine Datei festgelegt, daher wird diese Änderung nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace its contents with this list?</source>
        <translation>%1 gibt es schon.
Den Inhalt durch diese Liste ersetzen?</translation>
    </message>
    <message>
        <source>Buzzword file location</source>
        <translation>Speicherort der Buzzword-Datei</translation>
    </message>
    <message>
        <source>Quibbleton Files (buzzword.txt)</source>
        <translation>Quibbleton-Dateien (buzzword.txt)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please choose another file.</source>
        <translation>Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The buzzword list is still being saved. Open the other list once it is saved.</source>
        <translation>Die Buzzword-Liste wird noch gespeichert. Öffnen Sie die andere Liste, sobald das erledigt ist.</translation>
    </message>
    <message>
        <source>Re-engineer</source>
        <translation>Neu aufstellen</translation>
    </message>
    <message>
        <source>Re-engineering the list will remove all buzzwords!
Are you sure?</source>
        <translation>Wer die Liste neu aufstellt, setzt alle Buzzwords frei!
Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>OutputProblemText</name>
    <message>
        <source>%1 is the buzzword list, so it is not replaced by a PDF file. Choose another name.</source>
        <translation>%1 ist die Buzzword-Liste und wird daher nicht durch eine PDF-Datei ersetzt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 already exists and is not a PDF file, so it is not replaced. Choose another name.</source>
        <translation>%1 gibt es schon, und es ist keine PDF-Datei; es wird daher nicht ersetzt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device or a pipe), so no PDF file is written there.</source>
        <translation>%1 ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe), daher wird dort keine PDF-Datei geschrieben.</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2), so it is not replaced.</source>
        <translation>%1 konnte nicht geprüft werden (%2) und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>it was never opened</source>
        <translation>sie wurde nie geöffnet</translation>
    </message>
    <message>
        <source>the PDF document could not be completed</source>
        <translation>das PDF-Dokument konnte nicht fertiggestellt werden</translation>
    </message>
    <message>
        <source>The PDF file cannot be drawn on.</source>
        <translation>In der PDF-Datei kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The PDF file cannot take another page.</source>
        <translation>Die PDF-Datei nimmt keine weitere Seite mehr auf.</translation>
    </message>
    <message>
        <source>The preview window cannot be drawn on.</source>
        <translation>Im Vorschaufenster kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The card is drawn only while the window paints.</source>
        <translation>Die Karte wird nur gezeichnet, während das Fenster sich zeichnet.</translation>
    </message>
    <message>
        <source>The card picture %1 could not be read.</source>
        <translation>Das Kartenbild %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The print service is not running.</source>
        <translation>Der Druckdienst läuft nicht.</translation>
    </message>
    <message>
        <source>The default printer %1 does not exist.</source>
        <translation>Der Standarddrucker %1 existiert nicht.</translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>Der Drucker %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>The printer %1 could not finish the job.</source>
        <translation>Der Drucker %1 konnte den Auftrag nicht beenden.</translation>
    </message>
    <message>
        <source>The print system&apos;s library could not be loaded: %1</source>
        <translation>Die Bibliothek des Drucksystems konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The print system&apos;s library %1 lacks %2.</source>
        <translation>Der Bibliothek %1 des Drucksystems fehlt %2.</translation>
    </message>
    <message>
        <source>The print service is not answering.</source>
        <translation>Der Druckdienst antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>PdfSheets</name>
    <message>
        <source>Quibbleton cards</source>
        <translation>Quibbleton-Karten</translation>
    </message>
</context>
<context>
    <name>PlayTogetherWindow</name>
    <message>
        <source>row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>&amp;New round</source>
        <translation>&amp;Neue Runde</translation>
    </message>
    <message>
        <source>&amp;Remove player</source>
        <translation>Spieler &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;End game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <source>Play together</source>
        <translation>Gemeinsam spielen</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Code zum Mitspielen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Best line</source>
        <translation>Beste Reihe</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>BINGO calls</source>
        <translation>BINGO-Rufe</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>BINGO:</source>
        <translation>BINGO:</translation>
    </message>
    <message>
        <source>This computer has no network address for the players to reach.</source>
        <translation>Dieser Rechner hat keine Netzwerkadresse, die die Mitspieler erreichen können.</translation>
    </message>
    <message>
        <source>The game cannot be served on %1: %2</source>
        <translation>Das Spiel kann nicht unter %1 angeboten werden: %2</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 von 5</translation>
    </message>
    <message numerus="yes">
        <source>Play together: %n players</source>
        <translation>
            <numerusform>Gemeinsam spielen: %n Spieler</numerusform>
            <numerusform>Gemeinsam spielen: %n Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>FREI</translation>
    </message>
    <message>
        <source>%1 has BINGO (%2): %3</source>
        <translation>%1 hat BINGO (%2): %3</translation>
    </message>
    <message>
        <source>Pr&amp;int cards</source>
        <translation>Karten &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Save cards as PDF…</source>
        <translation>Karten als PDF &amp;speichern…</translation>
    </message>
    <message>
        <source>Chec&amp;k card</source>
        <translation>Karte &amp;prüfen</translation>
    </message>
    <message>
        <source>Paper cards</source>
        <translation>Papierkarten</translation>
    </message>
    <message>
        <source>Card n&amp;umber:</source>
        <translation>&amp;Kartennummer:</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>No card %1 has been printed for this game.</source>
        <translation>Für dieses Spiel wurde keine Karte %1 gedruckt.</translation>
    </message>
    <message>
        <source>Card %1 is shown: mark the squares the player calls.</source>
        <translation>Karte %1 wird gezeigt: Markieren Sie die Felder, die der Spieler nennt.</translation>
    </message>
    <message>
        <source>Card %1, printed in round %2, is shown: mark the squares the player calls.</source>
        <translation>Karte %1, gedruckt in Runde %2, wird gezeigt: Markieren Sie die Felder, die der Spieler nennt.</translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>Quibbleton Bingo</source>
        <translation>Quibbleton-Bingo</translation>
    </message>
    <message>
        <source>Click or Space marks · N new card · Esc closes</source>
        <translation>Klick oder Leertaste markiert · N neue Karte · Esc schließt</translation>
    </message>
    <message>
        <source>Deal a new card?
The marks on this card will be lost.</source>
        <translation>Neue Karte austeilen?
Die Markierungen auf dieser Karte gehen verloren.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Quibbleton Preview</source>
        <translation>Quibbleton-Vorschau</translation>
    </message>
</context>
<context>
    <name>PrintProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quibbleton</source>
        <translation>Quibbleton</translation>
    </message>
    <message>
        <source>Printing sheet %1 of %2</source>
        <translation>Blatt %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Saving sheet %1 of %2</source>
        <translation>Blatt %1 von %2 wird gespeichert</translation>
    </message>
</context>
<context>
    <name>SheetSession</name>
    <message>
        <source>Quibbleton sheet %1 of %2</source>
        <translation>Quibbleton-Blatt %1 von %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Quibbleton cards.pdf</source>
        <translation>Quibbleton-Karten.pdf</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Quibbleton</source>
        <translation>Quibbleton</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The printer %1 is paused. The sheets wait in its queue until it is resumed.</source>
        <translation>Der Drucker %1 ist angehalten. Die Blätter warten in seiner Warteschlange, bis er fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The sheets can be saved as a PDF file instead: choose &quot;Save as PDF…&quot; from the menu of &quot;Generate Hardcopy&quot; (right-click it), or press %1.</source>
        <translation>Die Blätter lassen sich stattdessen als PDF-Datei speichern: Wählen Sie „Als PDF speichern…“ im Menü von „Papierkram erzeugen“ (Rechtsklick darauf) oder drücken Sie %1.</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Eins mehr</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Eins weniger</translation>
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
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Buzzwords</source>
        <translation>Buzzwords</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quibble, in script lettering</source>
        <translation>Quibble, in Schreibschrift</translation>
    </message>
    <message>
        <source>TON, in red poster capitals</source>
        <translation>TON, in roten Plakat-Großbuchstaben</translation>
    </message>
    <message>
        <source>A busy bee</source>
        <translation>Eine fleißige Biene</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Printed at the top of every sheet</source>
        <translation>Wird oben auf jedes Blatt gedruckt</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Printed at the bottom of every sheet</source>
        <translation>Wird unten auf jedes Blatt gedruckt</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Number of sheets to print; change it with the arrows beside it</source>
        <translation>Anzahl der zu druckenden Blätter; mit den Pfeilen daneben ändern</translation>
    </message>
    <message>
        <source>Number of copies, 1 to %1</source>
        <translation>Anzahl der Kopien, 1 bis %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Draw one sheet in a preview window instead of printing</source>
        <translation>Ein Blatt in einem Vorschaufenster zeigen statt zu drucken</translation>
    </message>
    <message>
        <source>Generate Hardcopy</source>
        <translation>Papierkram erzeugen</translation>
    </message>
    <message>
        <source>Print the thing already</source>
        <translation>Jetzt druck das Ding halt aus</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Play on screen</source>
        <translation>Am Bildschirm spielen</translation>
    </message>
    <message>
        <source>Location of buzzword file:</source>
        <translation>Speicherort der Buzzword-Datei:</translation>
    </message>
    <message>
        <source>The file the buzzword list is saved to</source>
        <translation>Die Datei, in der die Buzzword-Liste gespeichert wird</translation>
    </message>
    <message>
        <source>Choose the buzzword file</source>
        <translation>Buzzword-Datei wählen</translation>
    </message>
    <message>
        <source>Opens a file chooser for the buzzword file&apos;s location</source>
        <translation>Öffnet eine Dateiauswahl für den Speicherort der Buzzword-Datei</translation>
    </message>
    <message>
        <source>Add Buzzwords</source>
        <translation>Neuzugänge</translation>
    </message>
    <message>
        <source>Buzzword aquisition cubicle</source>
        <translation>Buzzword-Akquise-Koje</translation>
    </message>
    <message>
        <source>Buzzword resources</source>
        <translation>Buzzword-Ressourcen</translation>
    </message>
    <message>
        <source>Open list…</source>
        <translation>Liste öffnen…</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Einpflegen</translation>
    </message>
    <message>
        <source>Leverage synergy of buzzword aquisition cubicle</source>
        <translation>Synergien der Buzzword-Akquise-Koje heben</translation>
    </message>
    <message>
        <source>Downsize</source>
        <translation>Freisetzen</translation>
    </message>
    <message>
        <source>Downsize selected buzzword team member</source>
        <translation>Ausgewähltes Buzzword-Teammitglied freisetzen</translation>
    </message>
    <message>
        <source>Re-engineer</source>
        <translation>Neu aufstellen</translation>
    </message>
    <message>
        <source>Right-size all buzzword resources</source>
        <translation>Alle Buzzword-Ressourcen gesundschrumpfen</translation>
    </message>
    <message>
        <source>The Quibbleton icon</source>
        <translation>Das Quibbleton-Symbol</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Architected by:</source>
        <translation>Designt von:</translation>
    </message>
    <message>
        <source>The Q Team</source>
        <translation>Das Q-Team</translation>
    </message>
    <message>
        <source>Inspired by:</source>
        <translation>Inspiriert von:</translation>
    </message>
    <message>
        <source>Every meeting that</source>
        <translation>Jedem Termin, der</translation>
    </message>
    <message>
        <source>could have been an e-mail</source>
        <translation>eine Mail hätte sein können</translation>
    </message>
    <message>
        <source>Three office workers, head and shoulders</source>
        <translation>Drei Büroangestellte, Kopf und Schultern</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>check box, little room</comment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Play together…</source>
        <translation>Gemeinsam spielen…</translation>
    </message>
</context>
</TS>
