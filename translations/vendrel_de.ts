<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>Vendrel Version 1.3</source>
            <translation>Vendrel Version 1.3</translation>
        </message>
        <message>
            <source>Kelfarn Version 1.3.</source>
            <translation>Kelfarn Version 1.3.</translation>
        </message>
        <message>
            <source>   Program Kelfarn free. If you like our program you may pay $10. Your money will be used on the most further development of program Kelfarn. You can contribute an amount of $10 for Kelfarn at the following URL:</source>
            <translation>   Das Programm Kelfarn ist kostenlos. Wenn Ihnen unser Programm gefällt, können Sie 10 $ zahlen. Ihr Geld fließt in die Weiterentwicklung von Kelfarn. Einen Beitrag von 10 $ für Kelfarn können Sie unter folgender Adresse leisten:</translation>
        </message>
        <message>
            <source>  More info our project :</source>
            <translation>  Mehr über unser Projekt:</translation>
        </message>
        <message>
            <source>  Plese send mail to : %1</source>
            <translation>  E-Mail bitte an: %1</translation>
        </message>
    </context>
    <context>
        <name>App</name>
        <message>
            <source>Save changed?</source>
            <translation>Änderungen speichern?</translation>
        </message>
        <message>
            <source>Kelfarn Name</source>
            <translation>Kelfarn-Name</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Neuer Name</translation>
        </message>
        <message>
            <source>Relative thickness (%)</source>
            <translation>Relative Dicke (%)</translation>
        </message>
        <message>
            <source>Save to normal</source>
            <translation>In Normal speichern</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Add sections</source>
            <translation>Profile hinzufügen</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Section files (*.dat *.txt *.csv *.cor *.epr)</source>
            <translation>Profildateien (*.dat *.txt *.csv *.cor *.epr)</translation>
        </message>
        <message>
            <source>Kel&amp;farn</source>
            <translation>Kel&amp;farn</translation>
        </message>
        <message>
            <source>&amp;Add sections…</source>
            <translation>&amp;Profile hinzufügen…</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>Print &amp;setup</source>
            <translation>Drucker&amp;einrichtung</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Drucken</translation>
        </message>
        <message>
            <source>Print &amp;template…</source>
            <translation>&amp;Schablone drucken…</translation>
        </message>
        <message>
            <source>E&amp;xport outline…</source>
            <translation>Umriss e&amp;xportieren…</translation>
        </message>
        <message>
            <source>&amp;Informatoin</source>
            <translation>&amp;Information</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Suchen</translation>
        </message>
        <message>
            <source>Find &amp;next</source>
            <translation>&amp;Weitersuchen</translation>
        </message>
        <message>
            <source>&amp;Change info</source>
            <translation>&amp;Angaben ändern</translation>
        </message>
        <message>
            <source>&amp;Save changed</source>
            <translation>Änderungen s&amp;peichern</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>Wieder&amp;herstellen</translation>
        </message>
        <message>
            <source>Add to &amp;compare</source>
            <translation>Zum &amp;Vergleich hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>Ver&amp;gleichen</translation>
        </message>
        <message>
            <source>Find by fi&amp;gures…</source>
            <translation>Nach &amp;Kennwerten suchen…</translation>
        </message>
        <message>
            <source>&amp;Modify…</source>
            <translation>&amp;Bearbeiten…</translation>
        </message>
        <message>
            <source>&amp;Polars…</source>
            <translation>&amp;Polaren…</translation>
        </message>
        <message>
            <source>Analyse &amp;library…</source>
            <translation>Bib&amp;liothek analysieren…</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>Ü&amp;ber</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>B&amp;eenden</translation>
        </message>
        <message>
            <source>Error in data.</source>
            <translation>Fehler in den Daten.</translation>
        </message>
        <message>
            <source>The settings file "%1" could not be read; the default settings are used.</source>
            <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden; die Standardeinstellungen werden verwendet.</translation>
        </message>
        <message>
            <source>Show this help and exit.</source>
            <translation>Diese Hilfe zeigen und beenden.</translation>
        </message>
        <message>
            <source>Show the version and exit.</source>
            <translation>Die Version zeigen und beenden.</translation>
        </message>
        <message>
            <source>Speak LANG (de, fr or en) for this run instead of the system's language.</source>
            <translation>Für diesen Lauf LANG (de, fr oder en) statt der Systemsprache sprechen.</translation>
        </message>
        <message>
            <source>Use the libraries DIR/Data and DIR/Original for this run (default: beside the program when it has a Data folder, else ~/.local/share/Vendrel).</source>
            <translation>Für diesen Lauf die Bibliotheken DIR/Data und DIR/Original verwenden (Vorgabe: neben dem Programm, wenn dort ein Ordner Data liegt, sonst ~/.local/share/Vendrel).</translation>
        </message>
        <message>
            <source>Print the figures of each FILE, one tab-separated line per file after a header line, and exit.</source>
            <translation>Die Kennwerte jeder FILE ausgeben, nach einer Kopfzeile eine tabulatorgetrennte Zeile je Datei, und beenden.</translation>
        </message>
        <message>
            <source>Write the rib template of FILE to the PDF named by --pdf and exit.</source>
            <translation>Die Rippenschablone von FILE in die mit --pdf genannte PDF-Datei schreiben und beenden.</translation>
        </message>
        <message>
            <source>Write the outline of FILE to the SVG or DXF file named by -o and exit.</source>
            <translation>Den Umriss von FILE in die mit -o genannte SVG- oder DXF-Datei schreiben und beenden.</translation>
        </message>
        <message>
            <source>Import each FILE into the Normal library, print one line per file and exit.</source>
            <translation>Jede FILE in die Bibliothek Normal importieren, eine Zeile je Datei ausgeben und beenden.</translation>
        </message>
        <message>
            <source>Shape FILE with the operations given (applied in the order listed here), write the result to the section file named by -o and exit.</source>
            <translation>FILE mit den angegebenen Operationen umformen (in der hier aufgeführten Reihenfolge angewandt), das Ergebnis in die mit -o genannte Profildatei schreiben und beenden.</translation>
        </message>
        <message>
            <source>Write the rib set of the wing panel file PANEL (.vpanel) to the file named by -o: pages for a .pdf, ribs laid out on --sheet for a .dxf or .svg; and exit.</source>
            <translation>Den Rippensatz der Flügelsegmentdatei PANEL (.vpanel) in die mit -o genannte Datei schreiben: Seiten für eine .pdf, auf --sheet ausgelegte Rippen für eine .dxf oder .svg; und beenden.</translation>
        </message>
        <message>
            <source>--ribs: the cutter's sheet for a .dxf or .svg, WIDTHxHEIGHT in mm (default 600x400).</source>
            <translation>--ribs: die Platte des Schneidgeräts für eine .dxf oder .svg, WIDTHxHEIGHT in mm (Vorgabe 600x400).</translation>
        </message>
        <message>
            <source>--modify: put the leading edge at (0, 0) and the trailing edge at (1, 0).</source>
            <translation>--modify: die Nasenleiste auf (0, 0) und die Endleiste auf (1, 0) legen.</translation>
        </message>
        <message>
            <source>--modify: respace the outline to N points, 20 to 2000.</source>
            <translation>--modify: den Umriss auf N Punkte neu verteilen, 20 bis 2000.</translation>
        </message>
        <message>
            <source>--modify: move the largest thickness to X % of chord, 5 to 95.</source>
            <translation>--modify: die Dickenrücklage auf X % der Profiltiefe legen, 5 bis 95.</translation>
        </message>
        <message>
            <source>--modify: set the largest camber to F % of chord, -15 to 15.</source>
            <translation>--modify: die größte Wölbung auf F % der Profiltiefe setzen, -15 bis 15.</translation>
        </message>
        <message>
            <source>--modify: move the largest camber to X % of chord, 5 to 95.</source>
            <translation>--modify: die Wölbungsrücklage auf X % der Profiltiefe legen, 5 bis 95.</translation>
        </message>
        <message>
            <source>--modify: set the trailing-edge gap to G % of chord, 0 to 10.</source>
            <translation>--modify: die Endleistendicke auf G % der Profiltiefe setzen, 0 bis 10.</translation>
        </message>
        <message>
            <source>--modify: how far ahead of the trailing edge --te-gap reaches, a fraction of chord from 0.01 to 1 (default 0.3).</source>
            <translation>--modify: wie weit vor die Endleiste --te-gap reicht, ein Anteil der Profiltiefe von 0.01 bis 1 (Vorgabe 0.3).</translation>
        </message>
        <message>
            <source>--modify: multiply the leading-edge radius by K, 0.2 to 5.</source>
            <translation>--modify: den Nasenradius mit K multiplizieren, 0.2 bis 5.</translation>
        </message>
        <message>
            <source>--modify: a flap hinged at X % of chord (5 to 95) and Y % of the thickness above the lower surface (0 to 100), turned by ANGLE degrees, positive down (-30 to 30).</source>
            <translation>--modify: eine Klappe mit Drehpunkt bei X % der Profiltiefe (5 bis 95) und Y % der Dicke über der Unterseite (0 bis 100), um ANGLE Grad ausgeschlagen, positiv nach unten (-30 bis 30).</translation>
        </message>
        <message>
            <source>--modify: blend with the section FILE2, RATIO % of the way towards it (0 to 100).</source>
            <translation>--modify: mit dem Profil FILE2 mischen, RATIO % des Weges dorthin (0 bis 100).</translation>
        </message>
        <message>
            <source>Chord in millimetres, 10 to 2000 (default 200).</source>
            <translation>Profiltiefe in Millimetern, 10 bis 2000 (Vorgabe 200).</translation>
        </message>
        <message>
            <source>Skin thickness taken off the outline, in millimetres (default 0).</source>
            <translation>Beplankungsdicke, die vom Umriss abgezogen wird, in Millimetern (Vorgabe 0).</translation>
        </message>
        <message>
            <source>Relative thickness in percent: scales Y as the Original tab does (--modify: sets the largest thickness, 0.1 to 50).</source>
            <translation>Profildicke in Prozent: skaliert Y wie die Karte Original (--modify: setzt die größte Dicke, 0.1 bis 50).</translation>
        </message>
        <message>
            <source>The PDF file --template writes.</source>
            <translation>Die PDF-Datei, die --template schreibt.</translation>
        </message>
        <message>
            <source>The file --outline writes, ending in .svg or .dxf, the section file --modify writes, or the folder --polar writes into.</source>
            <translation>Die Datei, die --outline schreibt (Endung .svg oder .dxf), die Profildatei, die --modify schreibt, oder der Ordner, in den --polar schreibt.</translation>
        </message>
        <message>
            <source>Page size of the --template pages, such as A4, A3, Letter (default A4).</source>
            <translation>Papierformat der Seiten von --template, etwa A4, A3, Letter (Vorgabe A4).</translation>
        </message>
        <message>
            <source>Lay the --template pages out in landscape.</source>
            <translation>Die Seiten von --template im Querformat anlegen.</translation>
        </message>
        <message>
            <source>Let --import replace a section file of the same name.</source>
            <translation>--import darf eine gleichnamige Profildatei ersetzen.</translation>
        </message>
        <message>
            <source>Print the library sections whose figures match QUERY, with the columns of --details, and exit. QUERY holds terms such as "thickness=9..11 camber=2.. camber_at=..50 name=clark"; fields: %1. Either end of a range may be left out; both ends belong to it.</source>
            <translation>Die Profile der Bibliotheken ausgeben, deren Kennwerte zu QUERY passen, mit den Spalten von --details, und beenden. QUERY enthält Bedingungen wie "thickness=9..11 camber=2.. camber_at=..50 name=clark"; Felder: %1. Jedes Ende eines Bereichs darf fehlen; beide Enden gehören dazu.</translation>
        </message>
        <message>
            <source>Compute the polar of each FILE with XFOIL at every Reynolds number of --re, write one CSV per file and Reynolds number into the folder of -o (default: the current folder), print one line per polar and exit.</source>
            <translation>Die Polare jeder FILE mit XFOIL bei jeder Reynoldszahl von --re berechnen, eine CSV-Datei je Datei und Reynoldszahl in den Ordner von -o schreiben (Vorgabe: der aktuelle Ordner), eine Zeile je Polare ausgeben und beenden.</translation>
        </message>
        <message>
            <source>--polar: the Reynolds numbers, separated by commas, 1000 to 1e9.</source>
            <translation>--polar: die Reynoldszahlen, durch Kommas getrennt, 1000 bis 1e9.</translation>
        </message>
        <message>
            <source>--polar: the Mach number, 0 to 0.8 (default 0).</source>
            <translation>--polar: die Machzahl, 0 bis 0.8 (Vorgabe 0).</translation>
        </message>
        <message>
            <source>--polar: the transition criterion Ncrit, 0.1 to 20 (default 9).</source>
            <translation>--polar: das Transitionskriterium Ncrit, 0.1 bis 20 (Vorgabe 9).</translation>
        </message>
        <message>
            <source>--polar: the angles of attack in degrees, FROM:TO:STEP (default -4:12:0.5).</source>
            <translation>--polar: die Anstellwinkel in Grad, FROM:TO:STEP (Vorgabe -4:12:0.5).</translation>
        </message>
        <message>
            <source>Order the --find lines by FIELD, smallest first ("-FIELD": largest first); fields: %1.</source>
            <translation>Die Zeilen von --find nach FIELD ordnen, kleinster Wert zuerst ("-FIELD": größter zuerst); Felder: %1.</translation>
        </message>
        <message>
            <source>opening the window</source>
            <translation>dem Öffnen des Fensters</translation>
        </message>
        <message>
            <source>%1 or %2</source>
            <translation>%1 oder %2</translation>
        </message>
        <message>
            <source>%1 goes only with %2.</source>
            <translation>%1 geht nur zusammen mit %2.</translation>
        </message>
        <message>
            <source>%1 is given more than once.</source>
            <translation>%1 ist mehr als einmal angegeben.</translation>
        </message>
        <message>
            <source>Give only one of %1.</source>
            <translation>Nur eines von %1 angeben.</translation>
        </message>
        <message>
            <source>%1 must be %2, not '%3'.</source>
            <translation>%1 muss %2 sein, nicht „%3“.</translation>
        </message>
        <message>
            <source>%1 needs a file name.</source>
            <translation>%1 braucht einen Dateinamen.</translation>
        </message>
        <message>
            <source>%1 needs a folder; '%2' is not a folder.</source>
            <translation>%1 braucht einen Ordner; „%2“ ist kein Ordner.</translation>
        </message>
        <message>
            <source>Unknown paper size '%1' (try A4, A3, Letter or Legal).</source>
            <translation>Unbekanntes Papierformat „%1“ (etwa A4, A3, Letter oder Legal).</translation>
        </message>
        <message>
            <source>a chord from 10 to 2000 mm</source>
            <translation>eine Profiltiefe von 10 bis 2000 mm</translation>
        </message>
        <message>
            <source>an inset from 0 to 2000 mm</source>
            <translation>ein Abzug von 0 bis 2000 mm</translation>
        </message>
        <message>
            <source>a thickness above 0 and up to 999 %</source>
            <translation>eine Profildicke über 0 und bis 999 %</translation>
        </message>
        <message>
            <source>--template needs --pdf OUT.pdf.</source>
            <translation>--template braucht --pdf OUT.pdf.</translation>
        </message>
        <message>
            <source>--outline needs -o OUT.svg or -o OUT.dxf.</source>
            <translation>--outline braucht -o OUT.svg oder -o OUT.dxf.</translation>
        </message>
        <message>
            <source>-o must name a file ending in .svg or .dxf, not '%1'.</source>
            <translation>-o muss eine Datei mit der Endung .svg oder .dxf nennen, nicht „%1“.</translation>
        </message>
        <message>
            <source>--sort takes one of %1, not '%2'.</source>
            <translation>--sort nimmt eines von %1, nicht „%2“.</translation>
        </message>
        <message>
            <source>%1 must be %2 from %3 to %4, not '%5'.</source>
            <translation>%1 muss %2 von %3 bis %4 sein, nicht „%5“.</translation>
        </message>
        <message>
            <source>a whole number of points</source>
            <translation>eine ganze Zahl von Punkten</translation>
        </message>
        <message>
            <source>--repanel must be a whole number of points, not '%1'.</source>
            <translation>--repanel muss eine ganze Zahl von Punkten sein, nicht „%1“.</translation>
        </message>
        <message>
            <source>a thickness in %</source>
            <translation>eine Dicke in %</translation>
        </message>
        <message>
            <source>a place in % of chord</source>
            <translation>eine Stelle in % der Profiltiefe</translation>
        </message>
        <message>
            <source>a camber in %</source>
            <translation>eine Wölbung in %</translation>
        </message>
        <message>
            <source>--flap needs X,Y,ANGLE (three numbers), not '%1'.</source>
            <translation>--flap braucht X,Y,ANGLE (drei Zahlen), nicht „%1“.</translation>
        </message>
        <message>
            <source>The hinge X of --flap</source>
            <translation>Das Drehpunkt-X von --flap</translation>
        </message>
        <message>
            <source>The hinge Y of --flap</source>
            <translation>Das Drehpunkt-Y von --flap</translation>
        </message>
        <message>
            <source>a % of the thickness</source>
            <translation>ein Anteil der Dicke in %</translation>
        </message>
        <message>
            <source>The angle of --flap</source>
            <translation>Der Winkel von --flap</translation>
        </message>
        <message>
            <source>an angle in degrees</source>
            <translation>ein Winkel in Grad</translation>
        </message>
        <message>
            <source>--blend needs FILE2,RATIO, not '%1'.</source>
            <translation>--blend braucht FILE2,RATIO, nicht „%1“.</translation>
        </message>
        <message>
            <source>The ratio of --blend</source>
            <translation>Der Anteil von --blend</translation>
        </message>
        <message>
            <source>a ratio in %</source>
            <translation>ein Anteil in %</translation>
        </message>
        <message>
            <source>--te-blend goes only with --te-gap.</source>
            <translation>--te-blend geht nur zusammen mit --te-gap.</translation>
        </message>
        <message>
            <source>a gap in % of chord</source>
            <translation>eine Dicke in % der Profiltiefe</translation>
        </message>
        <message>
            <source>a fraction of chord</source>
            <translation>ein Anteil der Profiltiefe</translation>
        </message>
        <message>
            <source>a factor</source>
            <translation>ein Faktor</translation>
        </message>
        <message>
            <source>--modify needs -o OUT.dat.</source>
            <translation>--modify braucht -o OUT.dat.</translation>
        </message>
        <message>
            <source>Each Reynolds number of --re</source>
            <translation>Jede Reynoldszahl von --re</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>eine Zahl</translation>
        </message>
        <message>
            <source>--re names %1 twice.</source>
            <translation>--re nennt %1 zweimal.</translation>
        </message>
        <message>
            <source>--alpha needs FROM:TO:STEP, such as -4:12:0.5, not '%1'.</source>
            <translation>--alpha braucht FROM:TO:STEP, etwa -4:12:0.5, nicht „%1“.</translation>
        </message>
        <message>
            <source>an angle</source>
            <translation>ein Winkel</translation>
        </message>
        <message>
            <source>FROM of --alpha</source>
            <translation>FROM von --alpha</translation>
        </message>
        <message>
            <source>TO of --alpha</source>
            <translation>TO von --alpha</translation>
        </message>
        <message>
            <source>a step</source>
            <translation>eine Schrittweite</translation>
        </message>
        <message>
            <source>STEP of --alpha</source>
            <translation>STEP von --alpha</translation>
        </message>
        <message>
            <source>--alpha must run upwards: TO must not lie below FROM.</source>
            <translation>--alpha muss aufwärts laufen: TO darf nicht unter FROM liegen.</translation>
        </message>
        <message>
            <source>--alpha asks for more than 1000 angles.</source>
            <translation>--alpha verlangt mehr als 1000 Winkel.</translation>
        </message>
        <message>
            <source>--polar needs --re RE[,RE...].</source>
            <translation>--polar braucht --re RE[,RE...].</translation>
        </message>
        <message>
            <source>a Mach number</source>
            <translation>eine Machzahl</translation>
        </message>
        <message>
            <source>a value</source>
            <translation>ein Wert</translation>
        </message>
        <message>
            <source>-o needs a folder for --polar; '%1' is not a folder.</source>
            <translation>-o braucht für --polar einen Ordner; „%1“ ist kein Ordner.</translation>
        </message>
        <message>
            <source>--ribs needs -o OUT.pdf, -o OUT.dxf or -o OUT.svg.</source>
            <translation>--ribs braucht -o OUT.pdf, -o OUT.dxf oder -o OUT.svg.</translation>
        </message>
        <message>
            <source>-o must name a file ending in .pdf, .dxf or .svg, not '%1'.</source>
            <translation>-o muss eine Datei mit der Endung .pdf, .dxf oder .svg nennen, nicht „%1“.</translation>
        </message>
        <message>
            <source>--sheet goes only with a .dxf or .svg output; a .pdf takes --paper.</source>
            <translation>--sheet geht nur mit einer Ausgabe als .dxf oder .svg; eine .pdf nimmt --paper.</translation>
        </message>
        <message>
            <source>--paper goes only with a .pdf output; a .dxf or .svg takes --sheet.</source>
            <translation>--paper geht nur mit einer Ausgabe als .pdf; eine .dxf oder .svg nimmt --sheet.</translation>
        </message>
        <message>
            <source>--lang takes de, fr or en, not '%1'.</source>
            <translation>--lang nimmt de, fr oder en, nicht „%1“.</translation>
        </message>
        <message>
            <source>%1 takes one FILE; '%2' is one too many.</source>
            <translation>%1 nimmt eine FILE; „%2“ ist eine zu viel.</translation>
        </message>
        <message>
            <source>--polar needs at least one FILE.</source>
            <translation>--polar braucht mindestens eine FILE.</translation>
        </message>
        <message>
            <source>%1 needs at least one FILE.</source>
            <translation>%1 braucht mindestens eine FILE.</translation>
        </message>
        <message>
            <source>--modify takes one FILE; '%1' is one too many.</source>
            <translation>--modify nimmt eine FILE; „%1“ ist eine zu viel.</translation>
        </message>
        <message>
            <source>--ribs takes one PANEL; '%1' is one too many.</source>
            <translation>--ribs nimmt ein PANEL; „%1“ ist eines zu viel.</translation>
        </message>
        <message>
            <source>--find takes no FILE; '%1' is one too many (quote the query).</source>
            <translation>--find nimmt keine FILE; „%1“ ist zu viel (die Abfrage in Anführungszeichen setzen).</translation>
        </message>
        <message>
            <source>Vendrel looks at, adjusts and prints airfoil sections.</source>
            <translation>Vendrel zeigt, bearbeitet und druckt Tragflächenprofile.</translation>
        </message>
        <message>
            <source>Section files: opened in the window, or what --details, --import and --polar read.</source>
            <translation>Profildateien: im Fenster geöffnet, oder was --details, --import und --polar lesen.</translation>
        </message>
        <message>
            <source>The sample sections are not installed; new libraries start empty.</source>
            <translation>Die Beispielprofile sind nicht installiert; neue Bibliotheken beginnen leer.</translation>
        </message>
        <message>
            <source>%1: the file does not exist</source>
            <translation>%1: Die Datei existiert nicht</translation>
        </message>
        <message>
            <source>%1 See 'vendrel --help'.</source>
            <translation>%1 Siehe „vendrel --help“.</translation>
        </message>
        <message>
            <source>&amp;Rib set…</source>
            <translation>&amp;Rippensatz…</translation>
        </message>
    </context>
    <context>
        <name>BaseTexts</name>
        <message>
            <source>Cannot save "%1": %2</source>
            <translation>„%1“ kann nicht gespeichert werden: %2</translation>
        </message>
        <message>
            <source>Filename refers to a directory</source>
            <translation>Der Dateiname bezeichnet einen Ordner</translation>
        </message>
        <message>
            <source>Not a regular file</source>
            <translation>Keine reguläre Datei</translation>
        </message>
        <message>
            <source>Link to a missing file</source>
            <translation>Verweis auf eine fehlende Datei</translation>
        </message>
        <message>
            <source>Link leads outside the library folder</source>
            <translation>Der Verweis führt aus dem Bibliotheksordner hinaus</translation>
        </message>
        <message>
            <source>Existing file %1 is not writable</source>
            <translation>Die vorhandene Datei %1 ist schreibgeschützt</translation>
        </message>
        <message>
            <source>This section was read only in part: its file has an error after the points shown. Saving replaces the whole file with the points shown, and the rest of the file is lost.

Save anyway?</source>
            <translation>Dieses Profil wurde nur zum Teil gelesen: Seine Datei enthält nach den angezeigten Punkten einen Fehler. Beim Speichern wird die ganze Datei durch die angezeigten Punkte ersetzt, der Rest der Datei geht verloren.

Trotzdem speichern?</translation>
        </message>
    </context>
    <context>
        <name>ChoiceCommands</name>
        <message>
            <source>Measuring the library: %1 of %2</source>
            <translation>Bibliothek wird vermessen: %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>ColorComboBox</name>
        <message>
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>Maroon</source>
            <translation>Kastanienbraun</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>Oliv</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>Marineblau</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Purpur</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Blaugrün</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Silber</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Hellgrün</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Fuchsia</source>
            <translation>Fuchsia</translation>
        </message>
        <message>
            <source>Aqua</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>White</source>
            <translation>Weiß</translation>
        </message>
    </context>
    <context>
        <name>Compare</name>
        <message>
            <source>“%1” names no picture format: use .png, .svg or .pdf.</source>
            <translation>„%1“ nennt kein Bildformat: bitte .png, .svg oder .pdf verwenden.</translation>
        </message>
        <message>
            <source>Cannot make the PNG picture.</source>
            <translation>Das PNG-Bild lässt sich nicht erzeugen.</translation>
        </message>
        <message>
            <source>Cannot make the SVG picture.</source>
            <translation>Das SVG-Bild lässt sich nicht erzeugen.</translation>
        </message>
        <message>
            <source>Cannot make the PDF picture.</source>
            <translation>Das PDF-Bild lässt sich nicht erzeugen.</translation>
        </message>
        <message>
            <source>%1 It was taken out of the comparison.</source>
            <translation>%1 Es wurde aus dem Vergleich genommen.</translation>
        </message>
        <message>
            <source>%1 base @ %2 %</source>
            <translation>%1 Basis @ %2 %</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>“%1” is no longer in the %2 library.</source>
            <translation>„%1“ ist nicht mehr in der Bibliothek %2.</translation>
        </message>
        <message>
            <source>The relative thickness must be above 0.</source>
            <translation>Die relative Profildicke muss größer als 0 sein.</translation>
        </message>
        <message>
            <source>“%1” holds no section outline.</source>
            <translation>„%1“ enthält keinen Profilumriss.</translation>
        </message>
        <message>
            <source>The kept comparison could not be read; it starts empty.</source>
            <translation>Der gespeicherte Vergleich ließ sich nicht lesen; er beginnt leer.</translation>
        </message>
        <message>
            <source>Entry %1 of the kept comparison could not be read and was left out.</source>
            <translation>Eintrag %1 des gespeicherten Vergleichs ließ sich nicht lesen und wurde ausgelassen.</translation>
        </message>
        <message>
            <source>%1 %2 at %3 %</source>
            <translation>%1 %2 bei %3 %</translation>
        </message>
        <message>
            <source>%1 at %2</source>
            <translation>%1 bei %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Compare</source>
            <translation>Vergleichen</translation>
        </message>
        <message>
            <source>Section</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Dicke</translation>
        </message>
        <message>
            <source>Camber</source>
            <translation>Wölbung</translation>
        </message>
        <message>
            <source>Nose radius</source>
            <translation>Nasenradius</translation>
        </message>
        <message>
            <source>TE gap</source>
            <translation>Endleistendicke</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Difference</source>
            <translation>Unterschied</translation>
        </message>
        <message>
            <source>As listed</source>
            <translation>Wie aufgelistet</translation>
        </message>
        <message>
            <source>Normalised</source>
            <translation>Normiert</translation>
        </message>
        <message>
            <source>&amp;Sections:</source>
            <translation>&amp;Profile:</translation>
        </message>
        <message>
            <source>&amp;Fit</source>
            <translation>&amp;Ganz zeigen</translation>
        </message>
        <message>
            <source>Export &amp;picture…</source>
            <translation>Bild e&amp;xportieren…</translation>
        </message>
        <message>
            <source>Export &amp;table…</source>
            <translation>&amp;Tabelle exportieren…</translation>
        </message>
        <message>
            <source>%1 (on show)</source>
            <translation>%1 (angezeigt)</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Take this section out of the comparison</source>
            <translation>Dieses Profil aus dem Vergleich nehmen</translation>
        </message>
        <message>
            <source>The comparison could not be kept for the next run: %1</source>
            <translation>Der Vergleich ließ sich nicht für den nächsten Start speichern: %1</translation>
        </message>
        <message>
            <source>Export picture</source>
            <translation>Bild exportieren</translation>
        </message>
        <message>
            <source>PNG picture (*.png)</source>
            <translation>PNG-Bild (*.png)</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>SVG-Zeichnung (*.svg)</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <translation>PDF-Dokument (*.pdf)</translation>
        </message>
        <message>
            <source>Export table</source>
            <translation>Tabelle exportieren</translation>
        </message>
        <message>
            <source>CSV table (*.csv)</source>
            <translation>CSV-Tabelle (*.csv)</translation>
        </message>
    </context>
    <context>
        <name>CurvaturePlot</name>
        <message>
            <source>|curvature| × chord against x/c</source>
            <translation>|Krümmung| × Profiltiefe über x/c</translation>
        </message>
        <message>
            <source>curvature × chord against x/c</source>
            <translation>Krümmung × Profiltiefe über x/c</translation>
        </message>
        <message>
            <source>upper</source>
            <translation>oben</translation>
        </message>
        <message>
            <source>lower</source>
            <translation>unten</translation>
        </message>
    </context>
    <context>
        <name>DetailsStatus</name>
        <message>
            <source>Measuring %1 points…</source>
            <translation>%1 Punkte werden vermessen…</translation>
        </message>
    </context>
    <context>
        <name>EditTexts</name>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Ändern</translation>
        </message>
    </context>
    <context>
        <name>Figures</name>
        <message>
            <source>Cl max</source>
            <translation>Cl max</translation>
        </message>
        <message>
            <source>(Cl/Cd) max</source>
            <translation>(Cl/Cd) max</translation>
        </message>
        <message>
            <source>α at (Cl/Cd) max</source>
            <translation>α bei (Cl/Cd) max</translation>
        </message>
        <message>
            <source>Cd min</source>
            <translation>Cd min</translation>
        </message>
        <message>
            <source>α at Cl = 0</source>
            <translation>α bei Cl = 0</translation>
        </message>
        <message>
            <source>Cm at Cl = 0</source>
            <translation>Cm bei Cl = 0</translation>
        </message>
        <message>
            <source>Cannot read "%1": %2</source>
            <translation>„%1“ kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>Not a regular file</source>
            <translation>Keine reguläre Datei</translation>
        </message>
        <message>
            <source>The file is too large</source>
            <translation>Die Datei ist zu groß</translation>
        </message>
        <message>
            <source>Cannot list "%1": %2</source>
            <translation>Der Inhalt von „%1“ kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>not a figures cache</source>
            <translation>kein Kennwert-Zwischenspeicher</translation>
        </message>
        <message>
            <source>truncated</source>
            <translation>abgeschnitten</translation>
        </message>
        <message>
            <source>written in format %1, this program reads format %2</source>
            <translation>im Format %1 geschrieben, dieses Programm liest Format %2</translation>
        </message>
        <message>
            <source>written on a machine of another byte order</source>
            <translation>auf einem Rechner mit anderer Bytereihenfolge geschrieben</translation>
        </message>
        <message>
            <source>truncated or of the wrong length</source>
            <translation>abgeschnitten oder von falscher Länge</translation>
        </message>
        <message>
            <source>corrupt (its checksum does not match)</source>
            <translation>beschädigt (die Prüfsumme stimmt nicht)</translation>
        </message>
        <message>
            <source>corrupt (its entries do not fit its length)</source>
            <translation>beschädigt (die Einträge passen nicht zur Länge)</translation>
        </message>
        <message>
            <source>Cannot create the cache folder "%1"</source>
            <translation>Der Zwischenspeicher-Ordner „%1“ kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>'%1' in '%2' is not a number.</source>
            <translation>„%1“ in „%2“ ist keine Zahl.</translation>
        </message>
        <message>
            <source>'%1' gives no value or range.</source>
            <translation>„%1“ gibt weder einen Wert noch einen Bereich an.</translation>
        </message>
        <message>
            <source>'%1' gives neither end of its range.</source>
            <translation>„%1“ gibt keines der Enden seines Bereichs an.</translation>
        </message>
        <message>
            <source>'%1' starts above its end.</source>
            <translation>„%1“ beginnt oberhalb seines Endes.</translation>
        </message>
        <message>
            <source>'%1' is not FIELD=FROM..TO.</source>
            <translation>„%1“ hat nicht die Form FELD=VON..BIS.</translation>
        </message>
        <message>
            <source>'%1' is given more than once.</source>
            <translation>„%1“ ist mehr als einmal angegeben.</translation>
        </message>
        <message>
            <source>'name=' needs a text.</source>
            <translation>„name=“ braucht einen Text.</translation>
        </message>
        <message>
            <source>Unknown field '%1' (known: %2).</source>
            <translation>Unbekanntes Feld „%1“ (bekannt: %2).</translation>
        </message>
        <message>
            <source>The query is empty.</source>
            <translation>Die Abfrage ist leer.</translation>
        </message>
        <message>
            <source>vendrel --find: %1; the figures are measured again</source>
            <translation>vendrel --find: %1; die Kennwerte werden neu gemessen</translation>
        </message>
        <message>
            <source>vendrel --find: %1</source>
            <translation>vendrel --find: %1</translation>
        </message>
        <message>
            <source>vendrel --find: the figures cache was not kept: %1</source>
            <translation>vendrel --find: der Kennwert-Zwischenspeicher wurde nicht gespeichert: %1</translation>
        </message>
        <message>
            <source>Thickness %</source>
            <translation>Profildicke %</translation>
        </message>
        <message>
            <source>at %</source>
            <translation>bei %</translation>
        </message>
        <message>
            <source>Camber %</source>
            <translation>Wölbung %</translation>
        </message>
        <message>
            <source>Nose radius %</source>
            <translation>Nasenradius %</translation>
        </message>
        <message>
            <source>TE gap %</source>
            <translation>Endleistendicke %</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Punkte</translation>
        </message>
    </context>
    <context>
        <name>FiguresFinder</name>
        <message>
            <source>Find by figures</source>
            <translation>Nach Kennwerten suchen</translation>
        </message>
        <message>
            <source>Add to compare (Ctrl+K)</source>
            <translation>Zum Vergleich hinzufügen (Strg+K)</translation>
        </message>
        <message>
            <source>Add to compare</source>
            <translation>Zum Vergleich hinzufügen</translation>
        </message>
        <message>
            <source>from</source>
            <translation>von</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>%1 position %</source>
            <translation>%1rücklage %</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Dicken</translation>
        </message>
        <message>
            <source>Camber</source>
            <translation>Wölbungs</translation>
        </message>
        <message>
            <source>Name or file contains</source>
            <translation>Name oder Datei enthält</translation>
        </message>
        <message>
            <source>'%1' is not a number</source>
            <translation>„%1“ ist keine Zahl</translation>
        </message>
        <message>
            <source>%1: 'from' lies above 'to'</source>
            <translation>%1: „von“ liegt über „bis“</translation>
        </message>
        <message>
            <source>%1 of %2 sections</source>
            <translation>%1 von %2 Profilen</translation>
        </message>
        <message>
            <source>Measuring the library: %1 of %2 sections</source>
            <translation>Bibliothek wird vermessen: %1 von %2 Profilen</translation>
        </message>
        <message>
            <source>Analyse these…</source>
            <translation>Diese analysieren…</translation>
        </message>
        <message>
            <source>Compute the polars of the Normal sections listed, at the Polars window's settings</source>
            <translation>Die Polaren der aufgeführten Normal-Profile mit den Einstellungen des Polarenfensters berechnen</translation>
        </message>
        <message>
            <source>Polars at Re</source>
            <translation>Polaren bei Re</translation>
        </message>
        <message>
            <source>e.g. 150000</source>
            <translation>z. B. 150000</translation>
        </message>
        <message>
            <source>The polars of the Polars window's settings at this Reynolds number, for the sections analysed already</source>
            <translation>Die Polaren mit den Einstellungen des Polarenfensters bei dieser Reynolds-Zahl, für die schon analysierten Profile</translation>
        </message>
        <message>
            <source>Looking up the polars at Re %1 in the polar cache</source>
            <translation>Die Polaren bei Re %1 werden im Polaren-Zwischenspeicher gesucht</translation>
        </message>
        <message>
            <source>%1 of %2 sections · polars at Re %3 for %4 of them (from the polar cache)</source>
            <translation>%1 von %2 Profilen · Polaren bei Re %3 für %4 davon (aus dem Polaren-Zwischenspeicher)</translation>
        </message>
        <message>
            <source>No Normal section listed to analyse</source>
            <translation>Kein Normal-Profil zum Analysieren aufgeführt</translation>
        </message>
    </context>
    <context>
        <name>FiguresModel</name>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Bibliothek</translation>
        </message>
    </context>
    <context>
        <name>FindDialog</name>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Find in foil name</source>
            <translation>Im Profilnamen</translation>
        </message>
        <message>
            <source>Find in file name</source>
            <translation>Im Dateinamen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>Geometry</name>
        <message>
            <source>The blend ratio must be from 0 to 100 %, not %1 %.</source>
            <translation>Der Mischanteil muss zwischen 0 und 100 % liegen, nicht bei %1 %.</translation>
        </message>
        <message>
            <source>The blend of the two sections at %1 % crosses itself.</source>
            <translation>Die Mischung der beiden Profile bei %1 % überschneidet sich selbst.</translation>
        </message>
        <message>
            <source>The section has no chord to shape it on: too few points, values that are not numbers, or an outline without a rounded nose.</source>
            <translation>Das Profil hat keine Profilsehne, an der es sich formen ließe: zu wenige Punkte, Werte, die keine Zahlen sind, oder ein Umriss ohne gerundete Nasenleiste.</translation>
        </message>
        <message>
            <source>The section has too few points to shape.</source>
            <translation>Das Profil hat zu wenige Punkte, um es zu formen.</translation>
        </message>
        <message>
            <source>The section's chord has no length.</source>
            <translation>Die Profilsehne hat keine Länge.</translation>
        </message>
        <message>
            <source>The section's leading edge lies at its trailing edge.</source>
            <translation>Die Nasenleiste des Profils liegt auf seiner Endleiste.</translation>
        </message>
        <message>
            <source>The section has no chord to measure its curvature along.</source>
            <translation>Das Profil hat keine Profilsehne, entlang der sich seine Krümmung messen ließe.</translation>
        </message>
        <message>
            <source>is a folder</source>
            <translation>ist ein Ordner</translation>
        </message>
        <message>
            <source>is not a regular file</source>
            <translation>ist keine gewöhnliche Datei</translation>
        </message>
        <message>
            <source>vendrel --details: no section file given</source>
            <translation>vendrel --details: keine Profildatei angegeben</translation>
        </message>
        <message>
            <source>vendrel --details: cannot read %1: %2</source>
            <translation>vendrel --details: %1 kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>The hinge must lie between 0 and 100 % of the chord, not at %1 %.</source>
            <translation>Die Klappendrehachse muss zwischen 0 und 100 % der Profiltiefe liegen, nicht bei %1 %.</translation>
        </message>
        <message>
            <source>The hinge height must be from 0 to 100 % of the thickness, not %1 %.</source>
            <translation>Die Höhe der Drehachse muss zwischen 0 und 100 % der Profildicke liegen, nicht bei %1 %.</translation>
        </message>
        <message>
            <source>The flap angle must be from -%1 to %1°, not %2°.</source>
            <translation>Der Klappenausschlag muss zwischen -%1 und %1° liegen, nicht bei %2°.</translation>
        </message>
        <message>
            <source>The hinge line at %1 % of the chord misses a surface of the section.</source>
            <translation>Die Drehachse bei %1 % der Profiltiefe verfehlt eine Seite des Profils.</translation>
        </message>
        <message>
            <source>A flap of %1° at %2 % of the chord would make the outline cross itself; try a smaller angle or a hinge further forward.</source>
            <translation>Eine Klappe mit %1° bei %2 % der Profiltiefe ließe den Umriss sich selbst überschneiden; bitte einen kleineren Ausschlag oder eine weiter vorn liegende Drehachse wählen.</translation>
        </message>
        <message>
            <source>Cannot read the section file '%1'.</source>
            <translation>Die Profildatei „%1“ kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>'%1' holds no section outline.</source>
            <translation>„%1“ enthält keinen Profilumriss.</translation>
        </message>
        <message>
            <source>The nose radius factor must be from %1 to %2, not %3.</source>
            <translation>Der Faktor für den Nasenradius muss zwischen %1 und %2 liegen, nicht bei %3.</translation>
        </message>
        <message>
            <source>The nose blending distance must be more than 0 and at most 1 chord, not %1.</source>
            <translation>Die Übergangslänge an der Nase muss größer als 0 und höchstens 1 Profiltiefe sein, nicht %1.</translation>
        </message>
        <message>
            <source>Scaling the nose radius by %1 would make the surfaces cross.</source>
            <translation>Den Nasenradius mit %1 zu skalieren ließe Ober- und Unterseite sich kreuzen.</translation>
        </message>
        <message>
            <source>The number of points must lie between %1 and %2.</source>
            <translation>Die Anzahl der Punkte muss zwischen %1 und %2 liegen.</translation>
        </message>
        <message>
            <source>The bunching of the points must lie between 0 and %1.</source>
            <translation>Die Verdichtung der Punkte muss zwischen 0 und %1 liegen.</translation>
        </message>
        <message>
            <source>The section has too few points, or values that are not numbers, to respace.</source>
            <translation>Das Profil hat zu wenige Punkte oder Werte, die keine Zahlen sind, um die Punkte neu zu verteilen.</translation>
        </message>
        <message>
            <source>The section has no leading edge apart from its trailing edge, so it cannot be respaced.</source>
            <translation>Das Profil hat keine von der Endleiste getrennte Nasenleiste; seine Punkte lassen sich nicht neu verteilen.</translation>
        </message>
        <message>
            <source>1 point</source>
            <translation>1 Punkt</translation>
        </message>
        <message>
            <source>%1 points</source>
            <translation>%1 Punkte</translation>
        </message>
        <message>
            <source>t %1 at %2   f %3 at %4   r %5   TE %6   %7</source>
            <translation>d %1 bei %2   f %3 bei %4   r %5   EL %6   %7</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3%4, not %5</source>
            <translation>%1 muss zwischen %2 und %3%4 liegen, nicht bei %5</translation>
        </message>
        <message>
            <source>The number of points</source>
            <translation>Die Anzahl der Punkte</translation>
        </message>
        <message>
            <source>The leading-edge bunching</source>
            <translation>Die Verdichtung an der Nasenleiste</translation>
        </message>
        <message>
            <source>The trailing-edge bunching</source>
            <translation>Die Verdichtung an der Endleiste</translation>
        </message>
        <message>
            <source>The thickness</source>
            <translation>Die Profildicke</translation>
        </message>
        <message>
            <source>The place of the largest thickness</source>
            <translation>Die Dickenrücklage</translation>
        </message>
        <message>
            <source>The camber</source>
            <translation>Die Wölbung</translation>
        </message>
        <message>
            <source>The place of the largest camber</source>
            <translation>Die Wölbungsrücklage</translation>
        </message>
        <message>
            <source>The trailing-edge gap</source>
            <translation>Die Endleistendicke</translation>
        </message>
        <message>
            <source>The trailing-edge blending distance</source>
            <translation>Die Übergangslänge an der Endleiste</translation>
        </message>
        <message>
            <source> of the chord</source>
            <translation> der Profiltiefe</translation>
        </message>
        <message>
            <source>The nose radius factor</source>
            <translation>Der Faktor für den Nasenradius</translation>
        </message>
        <message>
            <source>The nose blending distance</source>
            <translation>Die Übergangslänge an der Nase</translation>
        </message>
        <message>
            <source>The hinge position</source>
            <translation>Die Lage der Drehachse</translation>
        </message>
        <message>
            <source> % of chord</source>
            <translation> % der Profiltiefe</translation>
        </message>
        <message>
            <source>The hinge height</source>
            <translation>Die Höhe der Drehachse</translation>
        </message>
        <message>
            <source> % of the thickness</source>
            <translation> % der Profildicke</translation>
        </message>
        <message>
            <source>The flap angle</source>
            <translation>Der Klappenausschlag</translation>
        </message>
        <message>
            <source>The blend ratio</source>
            <translation>Der Mischanteil</translation>
        </message>
        <message>
            <source>Normalising</source>
            <translation>Das Normieren</translation>
        </message>
        <message>
            <source>The section has no chord to normalise it on.</source>
            <translation>Das Profil hat keine Profilsehne, auf die es sich normieren ließe.</translation>
        </message>
        <message>
            <source>Repanelling</source>
            <translation>Das Neuverteilen der Punkte</translation>
        </message>
        <message>
            <source>Setting the thickness and camber</source>
            <translation>Das Setzen von Dicke und Wölbung</translation>
        </message>
        <message>
            <source>Setting the trailing-edge gap</source>
            <translation>Das Setzen der Endleistendicke</translation>
        </message>
        <message>
            <source>Scaling the nose radius</source>
            <translation>Das Skalieren des Nasenradius</translation>
        </message>
        <message>
            <source>The flap</source>
            <translation>Die Klappe</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Das Mischen</translation>
        </message>
        <message>
            <source>Choose a second section to blend with.</source>
            <translation>Bitte ein zweites Profil zum Mischen wählen.</translation>
        </message>
        <message>
            <source>%1 would make the outline cross itself; try a smaller change.</source>
            <translation>%1 ließe den Umriss sich selbst überschneiden; bitte eine kleinere Änderung versuchen.</translation>
        </message>
        <message>
            <source>The thickness must lie between %1 % and %2 % of the chord.</source>
            <translation>Die Profildicke muss zwischen %1 % und %2 % der Profiltiefe liegen.</translation>
        </message>
        <message>
            <source>The camber must lie between %1 % and %2 % of the chord.</source>
            <translation>Die Wölbung muss zwischen %1 % und %2 % der Profiltiefe liegen.</translation>
        </message>
        <message>
            <source>The position of the largest thickness or camber must lie between %1 % and %2 % of the chord.</source>
            <translation>Dicken- und Wölbungsrücklage müssen zwischen %1 % und %2 % der Profiltiefe liegen.</translation>
        </message>
        <message>
            <source>The section is too short along its chord to find its mean line.</source>
            <translation>Das Profil ist entlang seiner Sehne zu kurz, um seine Skelettlinie zu finden.</translation>
        </message>
        <message>
            <source>The section has too few points, or values that are not numbers, to change its thickness or camber.</source>
            <translation>Das Profil hat zu wenige Punkte oder Werte, die keine Zahlen sind, um Dicke oder Wölbung zu ändern.</translation>
        </message>
        <message>
            <source>The section has no leading edge apart from its trailing edge.</source>
            <translation>Das Profil hat keine von der Endleiste getrennte Nasenleiste.</translation>
        </message>
        <message>
            <source>The section has no thickness to scale.</source>
            <translation>Das Profil hat keine Dicke, die sich skalieren ließe.</translation>
        </message>
        <message>
            <source>The trailing-edge gap must be from 0 to %1 % of the chord, not %2.</source>
            <translation>Die Endleistendicke muss zwischen 0 und %1 % der Profiltiefe liegen, nicht bei %2.</translation>
        </message>
        <message>
            <source>The trailing-edge blending distance must be more than 0 and at most 1 chord, not %1.</source>
            <translation>Die Übergangslänge an der Endleiste muss größer als 0 und höchstens 1 Profiltiefe sein, nicht %1.</translation>
        </message>
        <message>
            <source>The section has no chord after setting its trailing-edge gap.</source>
            <translation>Das Profil hat nach dem Setzen der Endleistendicke keine Profilsehne mehr.</translation>
        </message>
        <message>
            <source>Setting the trailing-edge gap to %1 % over %2 of the chord would make the surfaces cross; try a longer blending distance.</source>
            <translation>Die Endleistendicke auf %1 % über %2 der Profiltiefe zu setzen ließe Ober- und Unterseite sich kreuzen; bitte eine längere Übergangslänge versuchen.</translation>
        </message>
    </context>
    <context>
        <name>ImportTexts</name>
        <message>
            <source>line %1: %2</source>
            <translation>Zeile %1: %2</translation>
        </message>
        <message>
            <source>%1 is too large for a coordinate</source>
            <translation>%1 ist für eine Koordinate zu groß</translation>
        </message>
        <message>
            <source>%1 is not a finite number</source>
            <translation>%1 ist keine endliche Zahl</translation>
        </message>
        <message>
            <source>not a text file</source>
            <translation>keine Textdatei</translation>
        </message>
        <message>
            <source>more than %1 points; no section holds that many</source>
            <translation>mehr als %1 Punkte; so viele hat kein Profil</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>die Datei ist leer</translation>
        </message>
        <message>
            <source>the file ends in the middle of a line</source>
            <translation>die Datei endet mitten in einer Zeile</translation>
        </message>
        <message>
            <source>%1: added as %2%3</source>
            <translation>%1: hinzugefügt als %2%3</translation>
        </message>
        <message>
            <source>%1: replaced %2%3</source>
            <translation>%1: ersetzt %2%3</translation>
        </message>
        <message>
            <source>%1: skipped, %2 is already in the library</source>
            <translation>%1: übersprungen, %2 ist schon in der Bibliothek</translation>
        </message>
        <message>
            <source>%1: refused: %2</source>
            <translation>%1: abgelehnt: %2</translation>
        </message>
        <message>
            <source>vendrel --import: no section files given</source>
            <translation>vendrel --import: keine Profildateien angegeben</translation>
        </message>
        <message>
            <source>is a folder</source>
            <translation>ist ein Ordner</translation>
        </message>
        <message>
            <source>is a pipe, not a file</source>
            <translation>ist eine Pipe, keine Datei</translation>
        </message>
        <message>
            <source>is a device, not a file</source>
            <translation>ist ein Gerät, keine Datei</translation>
        </message>
        <message>
            <source>is a socket, not a file</source>
            <translation>ist ein Socket, keine Datei</translation>
        </message>
        <message>
            <source>is not a regular file</source>
            <translation>ist keine reguläre Datei</translation>
        </message>
        <message>
            <source>the file does not exist</source>
            <translation>die Datei existiert nicht</translation>
        </message>
        <message>
            <source>cannot be read: %1</source>
            <translation>kann nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>too large for a section file</source>
            <translation>zu groß für eine Profildatei</translation>
        </message>
        <message>
            <source>not enough memory to read it</source>
            <translation>nicht genug Speicher, um sie zu lesen</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>der Ordner %1 kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>%1 added, %2 replaced, %3 skipped, %4 refused.</source>
            <translation>%1 hinzugefügt, %2 ersetzt, %3 übersprungen, %4 abgelehnt.</translation>
        </message>
        <message>
            <source>%1 points at X = %2; which surface each belongs to is not clear</source>
            <translation>%1 Punkte bei X = %2; zu welcher Seite jeder gehört, ist unklar</translation>
        </message>
        <message>
            <source>only one surface</source>
            <translation>nur eine Seite (Ober- oder Unterseite)</translation>
        </message>
        <message>
            <source>X = %1 has one point where the others have two; the surfaces cannot be told apart</source>
            <translation>bei X = %1 liegt ein Punkt, wo die anderen zwei haben; Ober- und Unterseite sind nicht zu unterscheiden</translation>
        </message>
        <message>
            <source>the point counts %1 and %2 do not match the %3 points that follow</source>
            <translation>die Punktzahlen %1 und %2 passen nicht zu den %3 folgenden Punkten</translation>
        </message>
        <message>
            <source>a point far off all the others</source>
            <translation>ein Punkt weit abseits aller anderen</translation>
        </message>
        <message>
            <source>%1 curves</source>
            <translation>%1 Kurven</translation>
        </message>
        <message>
            <source>%1: the outline and %2 more (taken: the outline)</source>
            <translation>%1: die Kontur und %2 weitere (übernommen: die Kontur)</translation>
        </message>
        <message>
            <source>%1, one reaching beyond the closed one; which is the outline is not clear</source>
            <translation>%1, eine reicht über die geschlossene hinaus; welche die Kontur ist, ist unklar</translation>
        </message>
        <message>
            <source>%1 closed curves; which one is the outline is not clear</source>
            <translation>%1 geschlossene Kurven; welche die Kontur ist, ist unklar</translation>
        </message>
        <message>
            <source>the points from line %1 to line %2 do not go round a section</source>
            <translation>die Punkte von Zeile %1 bis Zeile %2 laufen nicht um ein Profil herum</translation>
        </message>
        <message>
            <source>%1; which of them form the outline is not clear</source>
            <translation>%1; welche davon die Kontur bilden, ist unklar</translation>
        </message>
        <message>
            <source>%1 points stand alone on their lines; which of them belong to the outline is not clear</source>
            <translation>%1 Punkte stehen allein in ihrer Zeile; welche davon zur Kontur gehören, ist unklar</translation>
        </message>
        <message>
            <source>a point on a line of its own lies beyond the outline; whether it belongs to it is not clear</source>
            <translation>ein Punkt in einer eigenen Zeile liegt außerhalb der Kontur; ob er dazugehört, ist unklar</translation>
        </message>
        <message>
            <source>a point on a line of its own lies on the outline's path; whether the outline passes through it is not clear</source>
            <translation>ein Punkt in einer eigenen Zeile liegt auf dem Weg der Kontur; ob die Kontur durch ihn verläuft, ist unklar</translation>
        </message>
        <message>
            <source>no lines of X Y numbers</source>
            <translation>keine Zeilen mit X-Y-Zahlen</translation>
        </message>
        <message>
            <source>only %1 point; a section needs at least three</source>
            <translation>nur %1 Punkt; ein Profil braucht mindestens drei</translation>
        </message>
        <message>
            <source>only %1 points; a section needs at least three</source>
            <translation>nur %1 Punkte; ein Profil braucht mindestens drei</translation>
        </message>
        <message>
            <source>all points have the same X</source>
            <translation>alle Punkte haben dasselbe X</translation>
        </message>
        <message>
            <source>the lower surface stops at X = %1, far short of the trailing edge</source>
            <translation>die Unterseite endet bei X = %1, weit vor der Endleiste</translation>
        </message>
        <message>
            <source>a step far longer than its neighbours</source>
            <translation>ein Schritt, viel länger als seine Nachbarn</translation>
        </message>
        <message>
            <source>a jump from the upper to the lower surface</source>
            <translation>ein Sprung von der Ober- zur Unterseite</translation>
        </message>
        <message>
            <source>a jump from the lower to the upper surface</source>
            <translation>ein Sprung von der Unter- zur Oberseite</translation>
        </message>
        <message>
            <source>a spike, far out of the outline</source>
            <translation>eine Spitze weit aus der Kontur heraus</translation>
        </message>
        <message>
            <source>the outline is too tangled to check</source>
            <translation>die Kontur ist zu verschlungen, um sie zu prüfen</translation>
        </message>
        <message>
            <source>the outline crosses itself</source>
            <translation>die Kontur schneidet sich selbst</translation>
        </message>
        <message>
            <source>a value that is not a finite number</source>
            <translation>ein Wert, der keine endliche Zahl ist</translation>
        </message>
        <message>
            <source>the point lies %1 chords away, beyond what a section file holds</source>
            <translation>der Punkt liegt %1 Profiltiefen entfernt, jenseits dessen, was eine Profildatei fasst</translation>
        </message>
        <message>
            <source>the outline starts at X = %1, away from the trailing edge</source>
            <translation>die Kontur beginnt bei X = %1, abseits der Endleiste</translation>
        </message>
        <message>
            <source>no two point lines follow each other</source>
            <translation>keine zwei Punktzeilen folgen aufeinander</translation>
        </message>
        <message>
            <source>only %1 points on consecutive lines; a section needs at least three</source>
            <translation>nur %1 Punkte in aufeinanderfolgenden Zeilen; ein Profil braucht mindestens drei</translation>
        </message>
        <message>
            <source>the point on line %1 is a reference point, not part of the outline</source>
            <translation>der Punkt in Zeile %1 ist ein Bezugspunkt, kein Teil der Kontur</translation>
        </message>
        <message>
            <source>the point on line %1 is the trailing edge, written first and last</source>
            <translation>der Punkt in Zeile %1 ist die Endleiste, als erster und letzter geschrieben</translation>
        </message>
        <message>
            <source>scaled from a %1 mm chord</source>
            <translation>umgerechnet von %1 mm Profiltiefe</translation>
        </message>
        <message>
            <source>scaled from per cent of chord</source>
            <translation>umgerechnet von Prozent der Profiltiefe</translation>
        </message>
        <message>
            <source>scaled from a chord of %1</source>
            <translation>umgerechnet von einer Profiltiefe von %1</translation>
        </message>
        <message>
            <source>the section does not read back as it would be written</source>
            <translation>das Profil liest sich nicht so zurück, wie es geschrieben würde</translation>
        </message>
        <message>
            <source>Add sections</source>
            <translation>Profile hinzufügen</translation>
        </message>
        <message>
            <source>The library already holds "%1".</source>
            <translation>Die Bibliothek enthält „%1“ bereits.</translation>
        </message>
        <message>
            <source>Replace it, keep both (the new section as "%1"), or skip this file?</source>
            <translation>Ersetzen, beide behalten (das neue Profil als „%1“) oder diese Datei überspringen?</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Beide behalten</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Überspringen</translation>
        </message>
        <message>
            <source>Do the same for the other files</source>
            <translation>Für die übrigen Dateien ebenso verfahren</translation>
        </message>
        <message>
            <source>and %1 more (see the details)</source>
            <translation>und %1 weitere (siehe Details)</translation>
        </message>
        <message>
            <source>Not added:
%1</source>
            <translation>Nicht hinzugefügt:
%1</translation>
        </message>
        <message>
            <source>Adding sections…</source>
            <translation>Profile werden hinzugefügt…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>%1 Cancelled: %2 of %3 files were not read.</source>
            <translation>%1 Abgebrochen: %2 von %3 Dateien wurden nicht gelesen.</translation>
        </message>
        <message>
            <source>The file was not added.</source>
            <translation>Die Datei wurde nicht hinzugefügt.</translation>
        </message>
        <message>
            <source>There are no files to add.</source>
            <translation>Es gibt keine Dateien zum Hinzufügen.</translation>
        </message>
    </context>
    <context>
        <name>LibraryListModel</name>
        <message>
            <source>List index out of bounds (%1)</source>
            <translation>Listenindex außerhalb des Bereichs (%1)</translation>
        </message>
    </context>
    <context>
        <name>LibraryPanel</name>
        <message>
            <source>Kelfarn name</source>
            <translation>Kelfarn-Name</translation>
        </message>
        <message>
            <source>Kelfarn data file</source>
            <translation>Kelfarn-Datendatei</translation>
        </message>
    </context>
    <context>
        <name>LibraryRun</name>
        <message>
            <source>no section points in the file</source>
            <translation>keine Profilpunkte in der Datei</translation>
        </message>
        <message>
            <source>%1 of %2 polars (%3 from the cache)</source>
            <translation>%1 von %2 Polaren (%3 aus dem Zwischenspeicher)</translation>
        </message>
        <message>
            <source>%1, %2 failed</source>
            <translation>%1, %2 fehlgeschlagen</translation>
        </message>
        <message>
            <source>%1, %2 incomplete</source>
            <translation>%1, %2 unvollständig</translation>
        </message>
        <message>
            <source>%1 · cancelled: run it again to go on where it stopped</source>
            <translation>%1 · abgebrochen: erneut starten, um dort fortzufahren, wo er stehen blieb</translation>
        </message>
        <message>
            <source>%1 · done</source>
            <translation>%1 · fertig</translation>
        </message>
        <message>
            <source>estimating the time left</source>
            <translation>Restzeit wird geschätzt</translation>
        </message>
    </context>
    <context>
        <name>LibraryTexts</name>
        <message>
            <source>Cannot create the library folder %1.</source>
            <translation>Der Bibliotheksordner %1 kann nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Cannot copy the sample section %1 to %2: %3.</source>
            <translation>Das Beispielprofil %1 kann nicht nach %2 kopiert werden: %3.</translation>
        </message>
        <message>
            <source>The library folder %1 does not exist.</source>
            <translation>Der Bibliotheksordner %1 existiert nicht.</translation>
        </message>
    </context>
    <context>
        <name>ModifyWindow</name>
        <message>
            <source>Thickness %</source>
            <translation>Dicke %</translation>
        </message>
        <message>
            <source>  at %</source>
            <translation>  bei %</translation>
        </message>
        <message>
            <source>Camber %</source>
            <translation>Wölbung %</translation>
        </message>
        <message>
            <source>Nose radius %</source>
            <translation>Nasenradius %</translation>
        </message>
        <message>
            <source>TE gap %</source>
            <translation>Endleistendicke %</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Punkte</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>1. &amp;Normalise</source>
            <translation>1. &amp;Normieren</translation>
        </message>
        <message>
            <source>Leading edge to (0, 0), trailing edge to (1, 0).</source>
            <translation>Nasenleiste auf (0, 0), Endleiste auf (1, 0).</translation>
        </message>
        <message>
            <source>2. &amp;Repanel</source>
            <translation>2. &amp;Punkte neu verteilen</translation>
        </message>
        <message>
            <source>Points:</source>
            <translation>Punkte:</translation>
        </message>
        <message>
            <source>Bunching at the nose:</source>
            <translation>Verdichtung an der Nase:</translation>
        </message>
        <message>
            <source>Bunching at the trailing edge:</source>
            <translation>Verdichtung an der Endleiste:</translation>
        </message>
        <message>
            <source>3. &amp;Thickness and camber</source>
            <translation>3. &amp;Dicke und Wölbung</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Dicke</translation>
        </message>
        <message>
            <source>at</source>
            <translation>bei</translation>
        </message>
        <message>
            <source>Camber</source>
            <translation>Wölbung</translation>
        </message>
        <message>
            <source>4. Trailing-edge &amp;gap</source>
            <translation>4. &amp;Endleistendicke</translation>
        </message>
        <message>
            <source>Gap:</source>
            <translation>Dicke:</translation>
        </message>
        <message>
            <source>Blending distance (chords):</source>
            <translation>Übergangslänge (Profiltiefen):</translation>
        </message>
        <message>
            <source>5. Nose &amp;radius</source>
            <translation>5. Nasen&amp;radius</translation>
        </message>
        <message>
            <source>Factor:</source>
            <translation>Faktor:</translation>
        </message>
        <message>
            <source>6. &amp;Flap</source>
            <translation>6. &amp;Klappe</translation>
        </message>
        <message>
            <source> % of chord</source>
            <translation> % der Profiltiefe</translation>
        </message>
        <message>
            <source> % of thickness</source>
            <translation> % der Dicke</translation>
        </message>
        <message>
            <source>Hinge at x:</source>
            <translation>Drehachse bei x:</translation>
        </message>
        <message>
            <source>Hinge above the lower surface:</source>
            <translation>Drehachse über der Unterseite:</translation>
        </message>
        <message>
            <source>Angle (down &gt; 0):</source>
            <translation>Ausschlag (nach unten &gt; 0):</translation>
        </message>
        <message>
            <source>7. &amp;Blend</source>
            <translation>7. &amp;Mischen</translation>
        </message>
        <message>
            <source>With:</source>
            <translation>Mit:</translation>
        </message>
        <message>
            <source>Towards it by:</source>
            <translation>Anteil davon:</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Linear</translation>
        </message>
        <message>
            <source>Logarithmic</source>
            <translation>Logarithmisch</translation>
        </message>
        <message>
            <source>F&amp;it</source>
            <translation>&amp;Ganz zeigen</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Vorher</translation>
        </message>
        <message>
            <source>After</source>
            <translation>Nachher</translation>
        </message>
        <message>
            <source>Curvature &amp;scale:</source>
            <translation>Krümmungs&amp;skala:</translation>
        </message>
        <message>
            <source>&amp;Apply to the section</source>
            <translation>Auf das Profil &amp;anwenden</translation>
        </message>
        <message>
            <source>Sa&amp;ve as…</source>
            <translation>Speichern &amp;unter…</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Schl&amp;ießen</translation>
        </message>
        <message>
            <source>&amp;Name line:</source>
            <translation>Namens&amp;zeile:</translation>
        </message>
        <message>
            <source>No section on show.</source>
            <translation>Kein Profil angezeigt.</translation>
        </message>
    </context>
    <context>
        <name>OptionsDialog</name>
        <message>
            <source>Main area</source>
            <translation>Zeichenfläche</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Raster</translation>
        </message>
        <message>
            <source>Contour</source>
            <translation>Kontur</translation>
        </message>
        <message>
            <source>Middle line</source>
            <translation>Mittellinie</translation>
        </message>
        <message>
            <source>Options setup</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Colors and stiles</source>
            <translation>Farben und Stile</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>Output</name>
        <message>
            <source>Cannot write a DXF drawing.</source>
            <translation>Die DXF-Zeichnung kann nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>'%1' does not end in .svg or .dxf, so its format is unknown.</source>
            <translation>„%1“ endet nicht auf .svg oder .dxf, daher ist das Format unbekannt.</translation>
        </message>
        <message>
            <source>Cannot make the SVG drawing.</source>
            <translation>Die SVG-Zeichnung kann nicht erstellt werden.</translation>
        </message>
        <message>
            <source>Cannot make a temporary folder for the DXF drawing: %1.</source>
            <translation>Für die DXF-Zeichnung kann kein temporärer Ordner angelegt werden: %1.</translation>
        </message>
        <message>
            <source>Cannot read back the DXF drawing: %1.</source>
            <translation>Die DXF-Zeichnung kann nicht zurückgelesen werden: %1.</translation>
        </message>
        <message>
            <source>The DXF drawing could not be made in full (is the temporary folder full?).</source>
            <translation>Die DXF-Zeichnung konnte nicht vollständig erstellt werden (ist der temporäre Ordner voll?).</translation>
        </message>
        <message>
            <source>The chord must be between %1 and %2 mm, not %3.</source>
            <translation>Die Profiltiefe muss zwischen %1 und %2 mm liegen, nicht bei %3.</translation>
        </message>
        <message>
            <source>The skin inset must be from 0 to %1 mm, not %2.</source>
            <translation>Der Beplankungsabzug muss zwischen 0 und %1 mm liegen, nicht bei %2.</translation>
        </message>
        <message>
            <source>The thickness must be above 0 and at most 999 %, not %1.</source>
            <translation>Die Profildicke muss über 0 und höchstens 999 % betragen, nicht %1.</translation>
        </message>
        <message>
            <source>'%1' is not a section: %2.</source>
            <translation>„%1“ ist kein Profil: %2.</translation>
        </message>
        <message>
            <source>a point is not a finite number</source>
            <translation>ein Punkt ist keine endliche Zahl</translation>
        </message>
        <message>
            <source>it has fewer than three points</source>
            <translation>es hat weniger als drei Punkte</translation>
        </message>
        <message>
            <source>it has no chord to measure</source>
            <translation>es hat keine messbare Profilsehne</translation>
        </message>
        <message>
            <source>a point lies %1 chords from its leading edge (at most %2)</source>
            <translation>ein Punkt liegt %1 Profiltiefen von der Nasenleiste entfernt (höchstens %2)</translation>
        </message>
        <message>
            <source>its points enclose no area</source>
            <translation>seine Punkte umschließen keine Fläche</translation>
        </message>
        <message>
            <source>it is flatter than %1 % of its chord</source>
            <translation>es ist flacher als %1 % seiner Profiltiefe</translation>
        </message>
        <message>
            <source>Cannot read the section file '%1'.</source>
            <translation>Die Profildatei „%1“ kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The output file '%1' must end in .%2.</source>
            <translation>Die Ausgabedatei „%1“ muss auf .%2 enden.</translation>
        </message>
        <message>
            <source>Cannot write the output: %1</source>
            <translation>Die Ausgabe kann nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <source>Cannot begin printing the template.</source>
            <translation>Der Druck der Schablone kann nicht beginnen.</translation>
        </message>
        <message>
            <source>Cannot begin page %1 of the template.</source>
            <translation>Seite %1 der Schablone kann nicht begonnen werden.</translation>
        </message>
        <message>
            <source>Cannot finish printing the template.</source>
            <translation>Der Druck der Schablone kann nicht abgeschlossen werden.</translation>
        </message>
        <message>
            <source>'%1' is not a paper size (try A4, A3 or Letter).</source>
            <translation>„%1“ ist kein Papierformat (etwa A4, A3 oder Letter).</translation>
        </message>
        <message>
            <source>the largest inset it allows is %1 mm</source>
            <translation>der größte mögliche Abzug beträgt %1 mm</translation>
        </message>
        <message>
            <source>it allows no inset at all</source>
            <translation>es lässt gar keinen Abzug zu</translation>
        </message>
        <message>
            <source>A skin inset of %1 mm leaves nothing inside '%2' at this chord; %3.</source>
            <translation>Ein Beplankungsabzug von %1 mm lässt bei dieser Profiltiefe nichts von „%2“ übrig; %3.</translation>
        </message>
        <message>
            <source>The printable area of the page (%1 x %2 mm) is too small for a template.</source>
            <translation>Der bedruckbare Bereich der Seite (%1 x %2 mm) ist zu klein für eine Schablone.</translation>
        </message>
        <message>
            <source>The template would take %1 pages (%2 across, %3 down); at most %4 are printed. Choose a smaller chord or a larger paper.</source>
            <translation>Die Schablone bräuchte %1 Seiten (%2 nebeneinander, %3 untereinander); höchstens %4 werden gedruckt. Wählen Sie eine kleinere Profiltiefe oder ein größeres Papier.</translation>
        </message>
        <message>
            <source>Export outline</source>
            <translation>Umriss exportieren</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>SVG-Zeichnung (*.svg)</translation>
        </message>
        <message>
            <source>DXF drawing (*.dxf)</source>
            <translation>DXF-Zeichnung (*.dxf)</translation>
        </message>
        <message>
            <source>%1 already exists. Replace it?</source>
            <translation>%1 existiert bereits. Ersetzen?</translation>
        </message>
        <message>
            <source>Skin inset</source>
            <translation>Beplankung abziehen</translation>
        </message>
        <message>
            <source>&amp;Chord:</source>
            <translation>Profil&amp;tiefe:</translation>
        </message>
        <message>
            <source>Nothing to print.

%1</source>
            <translation>Nichts zu drucken.

%1</translation>
        </message>
    </context>
    <context>
        <name>OutputCommands</name>
        <message>
            <source>No section is on show.</source>
            <translation>Es wird kein Profil angezeigt.</translation>
        </message>
    </context>
    <context>
        <name>PanelForm</name>
        <message>
            <source>Browse…</source>
            <translation>Durchsuchen…</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Profile</translation>
        </message>
        <message>
            <source>Root section:</source>
            <translation>Wurzelprofil:</translation>
        </message>
        <message>
            <source>Tip section:</source>
            <translation>Randbogenprofil:</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> mm</translation>
        </message>
        <message>
            <source>Plan and ribs</source>
            <translation>Grundriss und Rippen</translation>
        </message>
        <message>
            <source> °</source>
            <translation> °</translation>
        </message>
        <message>
            <source> % chord</source>
            <translation> % Profiltiefe</translation>
        </message>
        <message>
            <source>evenly spaced</source>
            <translation>gleichmäßig verteilt</translation>
        </message>
        <message>
            <source>The stations of the ribs in mm from the root, separated by commas</source>
            <translation>Die Stationen der Rippen in mm ab der Wurzel, durch Kommas getrennt</translation>
        </message>
        <message>
            <source>Root chord:</source>
            <translation>Profiltiefe Wurzel:</translation>
        </message>
        <message>
            <source>Tip chord:</source>
            <translation>Profiltiefe Randbogen:</translation>
        </message>
        <message>
            <source>Span:</source>
            <translation>Spannweite:</translation>
        </message>
        <message>
            <source>Sweep (tip leading edge aft):</source>
            <translation>Pfeilung (Nasenleiste am Randbogen zurück):</translation>
        </message>
        <message>
            <source>Washout at the tip:</source>
            <translation>Schränkung am Randbogen:</translation>
        </message>
        <message>
            <source>Washout pivot:</source>
            <translation>Drehpunkt der Schränkung:</translation>
        </message>
        <message>
            <source>Number of ribs:</source>
            <translation>Anzahl der Rippen:</translation>
        </message>
        <message>
            <source>Stations (mm):</source>
            <translation>Stationen (mm):</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>top</source>
            <translation>oben</translation>
        </message>
        <message>
            <source>bottom</source>
            <translation>unten</translation>
        </message>
        <message>
            <source> % depth</source>
            <translation> % Dicke</translation>
        </message>
        <message>
            <source>Root</source>
            <translation>Wurzel</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Randbogen</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>Tiefe</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Von</translation>
        </message>
        <message>
            <source>Add spar</source>
            <translation>Holm hinzufügen</translation>
        </message>
        <message>
            <source>Remove spar</source>
            <translation>Holm entfernen</translation>
        </message>
        <message>
            <source>Spars (position in % of chord)</source>
            <translation>Holme (Lage in % der Profiltiefe)</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Lage</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Durchmesser</translation>
        </message>
        <message>
            <source>Add hole</source>
            <translation>Bohrung hinzufügen</translation>
        </message>
        <message>
            <source>Remove hole</source>
            <translation>Bohrung entfernen</translation>
        </message>
        <message>
            <source>Lightening holes</source>
            <translation>Erleichterungsbohrungen</translation>
        </message>
        <message>
            <source>Stock and sheeting</source>
            <translation>Leisten und Beplankung</translation>
        </message>
        <message>
            <source>none</source>
            <translation>keine</translation>
        </message>
        <message>
            <source>square</source>
            <translation>quadratisch</translation>
        </message>
        <message>
            <source>round</source>
            <translation>rund</translation>
        </message>
        <message>
            <source>at a depth</source>
            <translation>bei einer Dicke</translation>
        </message>
        <message>
            <source>at a position</source>
            <translation>an einer Stelle</translation>
        </message>
        <message>
            <source>Leading-edge stock:</source>
            <translation>Nasenleiste:</translation>
        </message>
        <message>
            <source>Trailing-edge stock:</source>
            <translation>Endleiste:</translation>
        </message>
        <message>
            <source>Sheeting (skin):</source>
            <translation>Beplankung:</translation>
        </message>
        <message>
            <source>Section file</source>
            <translation>Profildatei</translation>
        </message>
        <message>
            <source>Section files (*.dat *.epr *.txt);;All files (*)</source>
            <translation>Profildateien (*.dat *.epr *.txt);;Alle Dateien (*)</translation>
        </message>
    </context>
    <context>
        <name>PanelPlanView</name>
        <message>
            <source>Tip</source>
            <translation>Randbogen</translation>
        </message>
        <message>
            <source>Root</source>
            <translation>Wurzel</translation>
        </message>
        <message>
            <source>%1 mm</source>
            <translation>%1 mm</translation>
        </message>
    </context>
    <context>
        <name>PointTables</name>
        <message>
            <source>Grid index out of range</source>
            <translation>Tabellenindex außerhalb des Bereichs</translation>
        </message>
        <message>
            <source>Fixed row count must be less than row count</source>
            <translation>Die Zahl der festen Zeilen muss kleiner als die Zeilenzahl sein</translation>
        </message>
    </context>
    <context>
        <name>PolarEngine</name>
        <message>
            <source>XFOIL is not installed: install it with 'sudo apt-get install xfoil'</source>
            <translation>XFOIL ist nicht installiert: installieren Sie es mit 'sudo apt-get install xfoil'</translation>
        </message>
        <message>
            <source>The section has fewer than 3 points.</source>
            <translation>Das Profil hat weniger als 3 Punkte.</translation>
        </message>
        <message>
            <source>XFOIL needs an X display and none is set: install Xvfb with 'sudo apt-get install xvfb'</source>
            <translation>XFOIL braucht eine X-Anzeige und keine ist gesetzt: installieren Sie Xvfb mit 'sudo apt-get install xvfb'</translation>
        </message>
        <message>
            <source>XFOIL has no X display: %1</source>
            <translation>XFOIL hat keine X-Anzeige: %1</translation>
        </message>
        <message>
            <source>XFOIL's polar file cannot be read</source>
            <translation>Die Polarendatei von XFOIL kann nicht gelesen werden</translation>
        </message>
    </context>
    <context>
        <name>PolarStudy</name>
        <message>
            <source>Nothing run yet</source>
            <translation>Noch nichts berechnet</translation>
        </message>
        <message>
            <source>%1 polars done</source>
            <translation>%1 Polaren fertig</translation>
        </message>
        <message>
            <source>%1 polars done, %2 incomplete or failed (see the table)</source>
            <translation>%1 Polaren fertig, %2 unvollständig oder fehlgeschlagen (siehe Tabelle)</translation>
        </message>
        <message>
            <source>%1 of %2 polars left</source>
            <translation>%1 von %2 Polaren ausstehend</translation>
        </message>
        <message>
            <source>Waiting · %1</source>
            <translation>Wartet · %1</translation>
        </message>
        <message>
            <source>Running %1 · %2</source>
            <translation>Berechnet %1 · %2</translation>
        </message>
    </context>
    <context>
        <name>Polars</name>
        <message>
            <source>about %1 s left</source>
            <translation>noch etwa %1 s</translation>
        </message>
        <message>
            <source>about %1 min left</source>
            <translation>noch etwa %1 min</translation>
        </message>
        <message>
            <source>about %1 h left</source>
            <translation>noch etwa %1 h</translation>
        </message>
        <message>
            <source>no angle converged</source>
            <translation>kein Winkel konvergierte</translation>
        </message>
        <message>
            <source>did not converge beyond α = %1°</source>
            <translation>keine Konvergenz oberhalb α = %1°</translation>
        </message>
        <message>
            <source>did not converge below α = %1°</source>
            <translation>keine Konvergenz unterhalb α = %1°</translation>
        </message>
        <message>
            <source>did not converge at α = %1</source>
            <translation>keine Konvergenz bei α = %1</translation>
        </message>
        <message>
            <source>Cannot save "%1": the folder cannot be made</source>
            <translation>„%1“ kann nicht gespeichert werden: der Ordner kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>%1 viscous</source>
            <translation>%1 viskos</translation>
        </message>
        <message>
            <source>%1 inviscid</source>
            <translation>%1 reibungsfrei</translation>
        </message>
        <message>
            <source>%1 at %2°</source>
            <translation>%1 bei %2°</translation>
        </message>
        <message>
            <source>Cl max</source>
            <translation>Cl max</translation>
        </message>
        <message>
            <source>Cd min</source>
            <translation>Cd min</translation>
        </message>
        <message>
            <source>Cl at Cd min</source>
            <translation>Cl bei Cd min</translation>
        </message>
        <message>
            <source>(Cl/Cd) max</source>
            <translation>(Cl/Cd) max</translation>
        </message>
        <message>
            <source>α at Cl = 0</source>
            <translation>α bei Cl = 0</translation>
        </message>
        <message>
            <source>Cm at Cl = 0</source>
            <translation>Cm bei Cl = 0</translation>
        </message>
        <message>
            <source>%1: failed: %2</source>
            <translation>%1: fehlgeschlagen: %2</translation>
        </message>
        <message>
            <source>%1: %2 of %3 angles -&gt; %4</source>
            <translation>%1: %2 von %3 Winkeln -&gt; %4</translation>
        </message>
        <message>
            <source>vendrel: the folder %1 cannot be made</source>
            <translation>vendrel: der Ordner %1 kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>no section points in the file</source>
            <translation>keine Profilpunkte in der Datei</translation>
        </message>
        <message>
            <source>the file does not exist</source>
            <translation>die Datei existiert nicht</translation>
        </message>
        <message>
            <source>vendrel: %1: not cached: %2</source>
            <translation>vendrel: %1: nicht zwischengespeichert: %2</translation>
        </message>
        <message>
            <source>Give at least one Reynolds number.</source>
            <translation>Geben Sie mindestens eine Reynolds-Zahl an.</translation>
        </message>
        <message>
            <source>A Reynolds number must lie between 1000 and 1e9, not %1.</source>
            <translation>Eine Reynolds-Zahl muss zwischen 1000 und 1e9 liegen, nicht %1.</translation>
        </message>
        <message>
            <source>The Mach number must lie from 0 to below 0.9, not %1.</source>
            <translation>Die Mach-Zahl muss von 0 bis unter 0,9 liegen, nicht %1.</translation>
        </message>
        <message>
            <source>Ncrit must lie above 0 and at most 20, not %1.</source>
            <translation>Ncrit muss über 0 und höchstens 20 sein, nicht %1.</translation>
        </message>
        <message>
            <source>The angles must run upwards within -90° to 90° by a step above 0.</source>
            <translation>Die Winkel müssen innerhalb von -90° bis 90° aufsteigen, mit einer Schrittweite über 0.</translation>
        </message>
        <message>
            <source>At most 1000 angles can be asked for in one polar.</source>
            <translation>Für eine Polare können höchstens 1000 Winkel angefordert werden.</translation>
        </message>
        <message>
            <source>A forced transition lies at x/c from 0 to 1, not %1.</source>
            <translation>Ein erzwungener Umschlag liegt bei x/c von 0 bis 1, nicht %1.</translation>
        </message>
        <message>
            <source>The iterations per point must be 1 to 1000, not %1.</source>
            <translation>Die Iterationen je Punkt müssen 1 bis 1000 betragen, nicht %1.</translation>
        </message>
        <message>
            <source>The time limits must lie above 0 seconds and within a day.</source>
            <translation>Die Zeitgrenzen müssen über 0 Sekunden und innerhalb eines Tages liegen.</translation>
        </message>
        <message>
            <source>cancelled</source>
            <translation>abgebrochen</translation>
        </message>
        <message>
            <source>“%1” is no Reynolds number.</source>
            <translation>„%1“ ist keine Reynolds-Zahl.</translation>
        </message>
        <message>
            <source>it printed nothing</source>
            <translation>es gab nichts aus</translation>
        </message>
    </context>
    <context>
        <name>PolarsWindow</name>
        <message>
            <source>waiting</source>
            <translation>wartet</translation>
        </message>
        <message>
            <source>running</source>
            <translation>läuft</translation>
        </message>
        <message>
            <source>done (from the cache)</source>
            <translation>fertig (aus dem Zwischenspeicher)</translation>
        </message>
        <message>
            <source>done</source>
            <translation>fertig</translation>
        </message>
        <message>
            <source>failed: %1</source>
            <translation>fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Polars</source>
            <translation>Polaren</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>One or several Reynolds numbers, separated by commas</source>
            <translation>Eine oder mehrere Reynolds-Zahlen, durch Kommas getrennt</translation>
        </message>
        <message>
            <source>Forced transition on top at x/c</source>
            <translation>Erzwungener Umschlag oben bei x/c</translation>
        </message>
        <message>
            <source>Forced transition below at x/c</source>
            <translation>Erzwungener Umschlag unten bei x/c</translation>
        </message>
        <message>
            <source>Let XFOIL repanel the section</source>
            <translation>Profil von XFOIL neu panelisieren lassen</translation>
        </message>
        <message>
            <source>&amp;Reynolds numbers:</source>
            <translation>&amp;Reynolds-Zahlen:</translation>
        </message>
        <message>
            <source>&amp;Mach:</source>
            <translation>&amp;Mach:</translation>
        </message>
        <message>
            <source>&amp;Ncrit:</source>
            <translation>&amp;Ncrit:</translation>
        </message>
        <message>
            <source>α &amp;from (°):</source>
            <translation>α &amp;von (°):</translation>
        </message>
        <message>
            <source>α &amp;to (°):</source>
            <translation>α &amp;bis (°):</translation>
        </message>
        <message>
            <source>α st&amp;ep (°):</source>
            <translation>α &amp;Schrittweite (°):</translation>
        </message>
        <message>
            <source>C&amp;p at α (°):</source>
            <translation>C&amp;p bei α (°):</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>&amp;Ausführen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>Abbre&amp;chen</translation>
        </message>
        <message>
            <source>&amp;Fit</source>
            <translation>&amp;Einpassen</translation>
        </message>
        <message>
            <source>Export &amp;picture…</source>
            <translation>B&amp;ild exportieren…</translation>
        </message>
        <message>
            <source>Export C&amp;SV…</source>
            <translation>CS&amp;V exportieren…</translation>
        </message>
        <message>
            <source>Export picture</source>
            <translation>Bild exportieren</translation>
        </message>
        <message>
            <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
            <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>CSV exportieren</translation>
        </message>
        <message>
            <source>CSV table (*.csv)</source>
            <translation>CSV-Tabelle (*.csv)</translation>
        </message>
        <message>
            <source>Section</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Stand</translation>
        </message>
        <message>
            <source>Library run</source>
            <translation>Bibliothekslauf</translation>
        </message>
        <message>
            <source>No library run yet</source>
            <translation>Noch kein Bibliothekslauf</translation>
        </message>
        <message>
            <source>Cancel &amp;library run</source>
            <translation>Bibliotheks&amp;lauf abbrechen</translation>
        </message>
        <message>
            <source>Failed or incomplete:</source>
            <translation>Fehlgeschlagen oder unvollständig:</translation>
        </message>
        <message>
            <source>Show a section or add sections to the comparison first.</source>
            <translation>Zeigen Sie zuerst ein Profil an oder fügen Sie Profile zum Vergleich hinzu.</translation>
        </message>
        <message>
            <source>%1 (on show)</source>
            <translation>%1 (angezeigt)</translation>
        </message>
    </context>
    <context>
        <name>PrintTexts</name>
        <message>
            <source>The PDF document could not be made.</source>
            <translation>Das PDF-Dokument konnte nicht erstellt werden.</translation>
        </message>
        <message>
            <source>Invalid floating point operation</source>
            <translation>Ungültige Gleitkommaoperation</translation>
        </message>
        <message>
            <source>Cannot save "%1": the sheet cannot be printed.</source>
            <translation>„%1“ kann nicht gespeichert werden: Das Blatt lässt sich nicht drucken.</translation>
        </message>
        <message>
            <source>No printer is available. Save the sheet as a PDF file instead?</source>
            <translation>Kein Drucker verfügbar. Das Blatt stattdessen als PDF-Datei speichern?</translation>
        </message>
        <message>
            <source>Save sheet as PDF</source>
            <translation>Blatt als PDF speichern</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
        <message>
            <source>No printer is available, and this section has nothing to print.</source>
            <translation>Kein Drucker verfügbar, und dieses Profil hat nichts zu drucken.</translation>
        </message>
    </context>
    <context>
        <name>PrivateDisplay</name>
        <message>
            <source>the private X display (Xvfb) did not start within 15 s</source>
            <translation>die private X-Anzeige (Xvfb) startete nicht innerhalb von 15 s</translation>
        </message>
        <message>
            <source>the private X display (Xvfb) could not be started: %1</source>
            <translation>die private X-Anzeige (Xvfb) konnte nicht gestartet werden: %1</translation>
        </message>
        <message>
            <source>the private X display (Xvfb) stopped (exit code %1): %2</source>
            <translation>die private X-Anzeige (Xvfb) wurde beendet (Exit-Code %1): %2</translation>
        </message>
        <message>
            <source>the private X display's font folder cannot be written</source>
            <translation>der Schriftordner der privaten X-Anzeige kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>the private X display (Xvfb) gave no display number</source>
            <translation>die private X-Anzeige (Xvfb) lieferte keine Anzeigenummer</translation>
        </message>
    </context>
    <context>
        <name>RibSetWindow</name>
        <message>
            <source>Rib set</source>
            <translation>Rippensatz</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> mm</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Drucken…</translation>
        </message>
        <message>
            <source>Save PDF…</source>
            <translation>PDF speichern…</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Platte:</translation>
        </message>
        <message>
            <source>×</source>
            <translation>×</translation>
        </message>
        <message>
            <source>Save DXF…</source>
            <translation>DXF speichern…</translation>
        </message>
        <message>
            <source>Save SVG…</source>
            <translation>SVG speichern…</translation>
        </message>
        <message>
            <source>Open panel…</source>
            <translation>Flügelsegment öffnen…</translation>
        </message>
        <message>
            <source>Save panel…</source>
            <translation>Flügelsegment speichern…</translation>
        </message>
        <message>
            <source>The stations must be numbers in mm, separated by commas.</source>
            <translation>Die Stationen müssen Zahlen in mm sein, durch Kommas getrennt.</translation>
        </message>
        <message>
            <source>Save the ribs as %1</source>
            <translation>Rippen als %1 speichern</translation>
        </message>
        <message>
            <source>%1 files (*.%2)</source>
            <translation>%1-Dateien (*.%2)</translation>
        </message>
        <message>
            <source>The ribs were not written to %1: %2</source>
            <translation>Die Rippen wurden nicht in %1 geschrieben: %2</translation>
        </message>
        <message>
            <source>The ribs were not printed: %1</source>
            <translation>Die Rippen wurden nicht gedruckt: %1</translation>
        </message>
        <message>
            <source>The panel %1 was not opened: %2</source>
            <translation>Das Flügelsegment %1 wurde nicht geöffnet: %2</translation>
        </message>
        <message>
            <source>The panel was not saved to %1: %2</source>
            <translation>Das Flügelsegment wurde nicht in %1 gespeichert: %2</translation>
        </message>
        <message>
            <source>Open panel</source>
            <translation>Flügelsegment öffnen</translation>
        </message>
        <message>
            <source>Wing panels (*.vpanel);;All files (*)</source>
            <translation>Flügelsegmente (*.vpanel);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Save panel</source>
            <translation>Flügelsegment speichern</translation>
        </message>
        <message>
            <source>Wing panels (*.vpanel)</source>
            <translation>Flügelsegmente (*.vpanel)</translation>
        </message>
        <message>
            <source>The rib set kept from the last run could not be read: %1</source>
            <translation>Der beim letzten Mal gespeicherte Rippensatz konnte nicht gelesen werden: %1</translation>
        </message>
    </context>
    <context>
        <name>RibsTexts</name>
        <message>
            <source>'%1' is not a number for %2</source>
            <translation>„%1“ ist keine Zahl für %2</translation>
        </message>
        <message>
            <source>%1 takes %2 numbers separated by commas</source>
            <translation>%1 nimmt %2 durch Kommas getrennte Zahlen</translation>
        </message>
        <message>
            <source>%1 takes a list of numbers separated by commas</source>
            <translation>%1 nimmt eine Liste durch Kommas getrennter Zahlen</translation>
        </message>
        <message>
            <source>%1 must be a whole number, not '%2'</source>
            <translation>%1 muss eine ganze Zahl sein, nicht „%2“</translation>
        </message>
        <message>
            <source>%1 takes a kind and a number, not '%2'</source>
            <translation>%1 nimmt eine Art und eine Zahl, nicht „%2“</translation>
        </message>
        <message>
            <source>spar takes root %, tip %, width, depth and top or bottom, not '%1'</source>
            <translation>spar nimmt Wurzel-%, Spitzen-%, Breite, Tiefe und top oder bottom, nicht „%1“</translation>
        </message>
        <message>
            <source>a spar is cut from the top or the bottom, not '%1'</source>
            <translation>ein Holm wird von oben (top) oder unten (bottom) eingeschnitten, nicht „%1“</translation>
        </message>
        <message>
            <source>le_stock is none, square SIZE or round SIZE, not '%1'</source>
            <translation>le_stock ist none, square SIZE oder round SIZE, nicht „%1“</translation>
        </message>
        <message>
            <source>te_stock is none, depth MM or position %, not '%1'</source>
            <translation>te_stock ist none, depth MM oder position %, nicht „%1“</translation>
        </message>
        <message>
            <source>'%1' is no "key = value" line</source>
            <translation>„%1“ ist keine Zeile "key = value"</translation>
        </message>
        <message>
            <source>unknown key '%1'</source>
            <translation>unbekannter Schlüssel „%1“</translation>
        </message>
        <message>
            <source>%1 is given twice (first on line %2)</source>
            <translation>%1 ist zweimal angegeben (zuerst in Zeile %2)</translation>
        </message>
        <message>
            <source>%1: %2 is missing.</source>
            <translation>%1: %2 fehlt.</translation>
        </message>
        <message>
            <source>%1: give either ribs or stations.</source>
            <translation>%1: entweder ribs oder stations angeben.</translation>
        </message>
        <message>
            <source>Cannot read the panel file '%1': %2.</source>
            <translation>Die Flügelsegmentdatei „%1“ kann nicht gelesen werden: %2.</translation>
        </message>
        <message>
            <source>Nothing is left of rib %1 once the skin and the cut-outs are taken off.</source>
            <translation>Von Rippe %1 bleibt nach Abzug der Beplankung und der Ausschnitte nichts übrig.</translation>
        </message>
        <message>
            <source>The cut-outs cut rib %1 in pieces (a notch too deep, or the stock cut too far?).</source>
            <translation>Die Ausschnitte zerteilen Rippe %1 (eine Aussparung zu tief oder die Leiste zu weit eingeschnitten?).</translation>
        </message>
        <message>
            <source>The %1 of rib %2 lies outside the rib.</source>
            <translation>%1 der Rippe %2 liegt außerhalb der Rippe.</translation>
        </message>
        <message>
            <source>spar</source>
            <translation>Der Holm</translation>
        </message>
        <message>
            <source>Rib %1 is nowhere aft of mid-chord as deep as the trailing-edge stock (%2 mm).</source>
            <translation>Rippe %1 ist hinter der halben Profiltiefe nirgends so dick wie die Endleiste (%2 mm).</translation>
        </message>
        <message>
            <source>lightening hole %1</source>
            <translation>Das Erleichterungsloch %1</translation>
        </message>
        <message>
            <source>Lightening hole %1 of rib %2 does not fit inside the rib (a notch or the stock is in the way).</source>
            <translation>Erleichterungsloch %1 der Rippe %2 passt nicht in die Rippe (eine Aussparung oder eine Leiste ist im Weg).</translation>
        </message>
        <message>
            <source>The section file '%1' does not exist.</source>
            <translation>Die Profildatei „%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>The section file '%1' is in none of: %2.</source>
            <translation>Die Profildatei „%1“ liegt in keinem von: %2.</translation>
        </message>
        <message>
            <source>Cannot read the section file '%1'.</source>
            <translation>Die Profildatei „%1“ kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The ribs would take %1 pages; at most %2 are printed. Choose a larger paper.</source>
            <translation>Die Rippen würden %1 Seiten belegen; höchstens %2 werden gedruckt. Wählen Sie ein größeres Papier.</translation>
        </message>
        <message>
            <source>Cannot begin printing the ribs.</source>
            <translation>Der Druck der Rippen kann nicht beginnen.</translation>
        </message>
        <message>
            <source>Cannot begin page %1 of the ribs.</source>
            <translation>Seite %1 der Rippen kann nicht begonnen werden.</translation>
        </message>
        <message>
            <source>Cannot finish printing the ribs.</source>
            <translation>Der Druck der Rippen kann nicht abgeschlossen werden.</translation>
        </message>
        <message>
            <source>The output file '%1' must end in .pdf, .dxf or .svg.</source>
            <translation>Die Ausgabedatei „%1“ muss auf .pdf, .dxf oder .svg enden.</translation>
        </message>
        <message>
            <source>A sheet side must be from %1 to %2 mm, not %3.</source>
            <translation>Eine Plattenseite muss %1 bis %2 mm lang sein, nicht %3.</translation>
        </message>
        <message>
            <source>%1 (%2 x %3 mm with its label) does not fit on a %4 x %5 mm sheet.</source>
            <translation>%1 (%2 x %3 mm mit Beschriftung) passt nicht auf eine Platte von %4 x %5 mm.</translation>
        </message>
        <message>
            <source>The ribs would take more than %1 sheets.</source>
            <translation>Die Rippen würden mehr als %1 Platten belegen.</translation>
        </message>
        <message>
            <source>A sheet size is WIDTHxHEIGHT in mm, such as 600x400, not '%1'.</source>
            <translation>Ein Plattenformat ist WIDTHxHEIGHT in mm, etwa 600x400, nicht „%1“.</translation>
        </message>
        <message>
            <source>The %1 must be from %2 to %3, not %4.</source>
            <translation>Der Wert für %1 muss von %2 bis %3 reichen, nicht %4.</translation>
        </message>
        <message>
            <source>The %1 must be above 0 and at most %2, not %3.</source>
            <translation>Der Wert für %1 muss über 0 und höchstens %2 sein, nicht %3.</translation>
        </message>
        <message>
            <source>The number of ribs must be from %1 to %2, not %3.</source>
            <translation>Die Zahl der Rippen muss von %1 bis %2 reichen, nicht %3.</translation>
        </message>
        <message>
            <source>At most %1 stations can be listed, not %2.</source>
            <translation>Höchstens %1 Stationen können aufgeführt werden, nicht %2.</translation>
        </message>
        <message>
            <source>station of rib %1</source>
            <translation>Station der Rippe %1</translation>
        </message>
        <message>
            <source>The stations must grow from the root out: rib %1 at %2 mm follows %3 mm.</source>
            <translation>Die Stationen müssen von der Wurzel nach außen wachsen: Rippe %1 bei %2 mm folgt auf %3 mm.</translation>
        </message>
        <message>
            <source>spar %1 position at the root (% of chord)</source>
            <translation>Lage von Holm %1 an der Wurzel (% der Profiltiefe)</translation>
        </message>
        <message>
            <source>spar %1 position at the tip (% of chord)</source>
            <translation>Lage von Holm %1 an der Spitze (% der Profiltiefe)</translation>
        </message>
        <message>
            <source>spar %1 width (mm)</source>
            <translation>Breite von Holm %1 (mm)</translation>
        </message>
        <message>
            <source>spar %1 depth (mm)</source>
            <translation>Tiefe von Holm %1 (mm)</translation>
        </message>
        <message>
            <source>leading-edge stock size (mm)</source>
            <translation>Größe der Nasenleiste (mm)</translation>
        </message>
        <message>
            <source>trailing-edge stock depth (mm)</source>
            <translation>Dicke der Endleiste (mm)</translation>
        </message>
        <message>
            <source>trailing-edge stock position (% of chord)</source>
            <translation>Lage der Endleiste (% der Profiltiefe)</translation>
        </message>
        <message>
            <source>lightening hole %1 position (% of chord)</source>
            <translation>Lage von Erleichterungsloch %1 (% der Profiltiefe)</translation>
        </message>
        <message>
            <source>lightening hole %1 diameter (% of the depth)</source>
            <translation>Durchmesser von Erleichterungsloch %1 (% der Dicke)</translation>
        </message>
        <message>
            <source>skin (mm)</source>
            <translation>Beplankung (mm)</translation>
        </message>
        <message>
            <source>The panel names no root section.</source>
            <translation>Das Flügelsegment nennt kein Wurzelprofil.</translation>
        </message>
        <message>
            <source>The panel names no tip section.</source>
            <translation>Das Flügelsegment nennt kein Randprofil.</translation>
        </message>
        <message>
            <source>root chord (mm)</source>
            <translation>Profiltiefe an der Wurzel (mm)</translation>
        </message>
        <message>
            <source>tip chord (mm)</source>
            <translation>Profiltiefe an der Spitze (mm)</translation>
        </message>
        <message>
            <source>span (mm)</source>
            <translation>Spannweite (mm)</translation>
        </message>
        <message>
            <source>sweep (mm)</source>
            <translation>Pfeilung (mm)</translation>
        </message>
        <message>
            <source>washout (degrees)</source>
            <translation>Schränkung (Grad)</translation>
        </message>
        <message>
            <source>washout pivot (% of chord)</source>
            <translation>Drehpunkt der Schränkung (% der Profiltiefe)</translation>
        </message>
    </context>
    <context>
        <name>SectionSession</name>
        <message>
            <source>Error in data file.</source>
            <translation>Fehler in der Datendatei.</translation>
        </message>
        <message>
            <source>The file "%1" was changed by another program since it was read. Replace it with the section on show?</source>
            <translation>Die Datei „%1“ wurde seit dem Lesen von einem anderen Programm geändert. Durch das angezeigte Profil ersetzen?</translation>
        </message>
        <message>
            <source>The file "%1" is no longer in the library. Save the section under that name again?</source>
            <translation>Die Datei „%1“ ist nicht mehr in der Bibliothek. Das Profil wieder unter diesem Namen speichern?</translation>
        </message>
        <message>
            <source>The relative thickness must be above 0.</source>
            <translation>Die Profildicke (relative Dicke) muss größer als 0 sein.</translation>
        </message>
        <message>
            <source>Only a section of the Normal library can be changed; save the shaped section as a new one instead.</source>
            <translation>Nur ein Profil der Normal-Bibliothek kann geändert werden; speichern Sie das umgeformte Profil stattdessen als neues.</translation>
        </message>
    </context>
    <context>
        <name>SettingsTexts</name>
        <message>
            <source>'%1' is not a valid integer value</source>
            <translation>„%1“ ist keine gültige Ganzzahl</translation>
        </message>
        <message>
            <source>Invalid data type for '%1'</source>
            <translation>Ungültiger Datentyp für „%1“</translation>
        </message>
        <message>
            <source>Failed to set data for '%1'</source>
            <translation>Daten für „%1“ konnten nicht gesetzt werden</translation>
        </message>
        <message>
            <source>Failed to create key %1</source>
            <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
        </message>
    </context>
    <context>
        <name>SplashScreen</name>
        <message>
            <source>Loading ...</source>
            <translation>Lädt ...</translation>
        </message>
    </context>
    <context>
        <name>TemplateDialog</name>
        <message>
            <source>Print template</source>
            <translation>Schablone drucken</translation>
        </message>
        <message>
            <source>Chord line</source>
            <translation>Profilsehne</translation>
        </message>
        <message>
            <source>10 mm grid</source>
            <translation>10-mm-Raster</translation>
        </message>
        <message>
            <source>Skin inset</source>
            <translation>Beplankung abziehen</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Hochformat</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Querformat</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Als PDF speichern</translation>
        </message>
        <message>
            <source>&amp;Chord:</source>
            <translation>Profil&amp;tiefe:</translation>
        </message>
        <message>
            <source>P&amp;aper:</source>
            <translation>&amp;Papier:</translation>
        </message>
        <message>
            <source>&amp;Orientation:</source>
            <translation>&amp;Ausrichtung:</translation>
        </message>
        <message>
            <source>P&amp;rint to:</source>
            <translation>Drucken a&amp;uf:</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>PDF &amp;speichern...</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 Seite</translation>
        </message>
        <message>
            <source>%1 pages</source>
            <translation>%1 Seiten</translation>
        </message>
        <message>
            <source>Save template as PDF</source>
            <translation>Schablone als PDF speichern</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
    </context>
    <context>
        <name>VendrelApplication</name>
        <message>
            <source>Unknown error</source>
            <translation>Unbekannter Fehler</translation>
        </message>
    </context>
    <context>
        <name>ViewTexts</name>
        <message>
            <source>Invalid floating point operation</source>
            <translation>Ungültige Gleitkommaoperation</translation>
        </message>
        <message>
            <source>'%1' is not a valid floating point value</source>
            <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
        </message>
    </context>
    <context>
        <name>XfoilRun</name>
        <message>
            <source>timed out (over %1 s)</source>
            <translation>Zeitüberschreitung (über %1 s)</translation>
        </message>
        <message>
            <source>timed out (XFOIL printed nothing for %1 s)</source>
            <translation>Zeitüberschreitung (XFOIL gab %1 s lang nichts aus)</translation>
        </message>
        <message>
            <source>XFOIL could not be started: %1</source>
            <translation>XFOIL konnte nicht gestartet werden: %1</translation>
        </message>
        <message>
            <source>no temporary folder for XFOIL: %1</source>
            <translation>kein temporärer Ordner für XFOIL: %1</translation>
        </message>
        <message>
            <source>XFOIL stopped: floating-point exception</source>
            <translation>XFOIL wurde beendet: Gleitkommafehler</translation>
        </message>
        <message>
            <source>XFOIL stopped: it cannot open the X display %1</source>
            <translation>XFOIL wurde beendet: es kann die X-Anzeige %1 nicht öffnen</translation>
        </message>
        <message>
            <source>XFOIL stopped: it crashed (%1)</source>
            <translation>XFOIL wurde beendet: es ist abgestürzt (%1)</translation>
        </message>
        <message>
            <source>XFOIL stopped with exit code %1: %2</source>
            <translation>XFOIL wurde mit Exit-Code %1 beendet: %2</translation>
        </message>
        <message>
            <source>XFOIL wrote no polar: %1</source>
            <translation>XFOIL schrieb keine Polare: %1</translation>
        </message>
    </context>
</TS>