<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>Vendrel Version 1.3</source>
            <translation>Vendrel version 1.3</translation>
        </message>
        <message>
            <source>Kelfarn Version 1.3.</source>
            <translation>Kelfarn version 1.3.</translation>
        </message>
        <message>
            <source>   Program Kelfarn free. If you like our program you may pay $10. Your money will be used on the most further development of program Kelfarn. You can contribute an amount of $10 for Kelfarn at the following URL:</source>
            <translation>   Le programme Kelfarn est gratuit. S'il vous plaît, vous pouvez payer 10 $. Votre argent servira à poursuivre le développement de Kelfarn. Vous pouvez verser une contribution de 10 $ pour Kelfarn à l'adresse suivante :</translation>
        </message>
        <message>
            <source>  More info our project :</source>
            <translation>  Plus d'infos sur notre projet :</translation>
        </message>
        <message>
            <source>  Plese send mail to : %1</source>
            <translation>  Écrivez-nous à : %1</translation>
        </message>
    </context>
    <context>
        <name>App</name>
        <message>
            <source>Save changed?</source>
            <translation>Enregistrer les modifications ?</translation>
        </message>
        <message>
            <source>Kelfarn Name</source>
            <translation>Nom Kelfarn</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Nouveau nom</translation>
        </message>
        <message>
            <source>Relative thickness (%)</source>
            <translation>Épaisseur relative (%)</translation>
        </message>
        <message>
            <source>Save to normal</source>
            <translation>Ajouter à Normal</translation>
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
            <translation>Ajouter des profils</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Section files (*.dat *.txt *.csv *.cor *.epr)</source>
            <translation>Fichiers de profil (*.dat *.txt *.csv *.cor *.epr)</translation>
        </message>
        <message>
            <source>Kel&amp;farn</source>
            <translation>Kel&amp;farn</translation>
        </message>
        <message>
            <source>&amp;Add sections…</source>
            <translation>&amp;Ajouter des profils…</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>Print &amp;setup</source>
            <translation>&amp;Configuration de l'impression</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>Print &amp;template…</source>
            <translation>Imprimer un &amp;gabarit…</translation>
        </message>
        <message>
            <source>E&amp;xport outline…</source>
            <translation>E&amp;xporter le contour…</translation>
        </message>
        <message>
            <source>&amp;Informatoin</source>
            <translation>&amp;Informations</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Rechercher</translation>
        </message>
        <message>
            <source>Find &amp;next</source>
            <translation>Rechercher le &amp;suivant</translation>
        </message>
        <message>
            <source>&amp;Change info</source>
            <translation>&amp;Modifier les informations</translation>
        </message>
        <message>
            <source>&amp;Save changed</source>
            <translation>&amp;Enregistrer les modifications</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>Ré&amp;tablir</translation>
        </message>
        <message>
            <source>Add to &amp;compare</source>
            <translation>Ajouter à la &amp;comparaison</translation>
        </message>
        <message>
            <source>&amp;Compare</source>
            <translation>C&amp;omparer</translation>
        </message>
        <message>
            <source>Find by fi&amp;gures…</source>
            <translation>Chercher par &amp;valeurs…</translation>
        </message>
        <message>
            <source>&amp;Modify…</source>
            <translation>Mo&amp;difier le profil…</translation>
        </message>
        <message>
            <source>&amp;Polars…</source>
            <translation>&amp;Polaires…</translation>
        </message>
        <message>
            <source>Analyse &amp;library…</source>
            <translation>Analyser la &amp;bibliothèque…</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Error in data.</source>
            <translation>Erreur dans les données.</translation>
        </message>
        <message>
            <source>The settings file "%1" could not be read; the default settings are used.</source>
            <translation>Le fichier de réglages « %1 » n'a pas pu être lu ; les réglages par défaut sont utilisés.</translation>
        </message>
        <message>
            <source>Show this help and exit.</source>
            <translation>Afficher cette aide et quitter.</translation>
        </message>
        <message>
            <source>Show the version and exit.</source>
            <translation>Afficher la version et quitter.</translation>
        </message>
        <message>
            <source>Speak LANG (de, fr or en) for this run instead of the system's language.</source>
            <translation>Parler LANG (de, fr ou en) pour cette exécution au lieu de la langue du système.</translation>
        </message>
        <message>
            <source>Use the libraries DIR/Data and DIR/Original for this run (default: beside the program when it has a Data folder, else ~/.local/share/Vendrel).</source>
            <translation>Utiliser les bibliothèques DIR/Data et DIR/Original pour cette exécution (par défaut : à côté du programme s'il y a un dossier Data, sinon ~/.local/share/Vendrel).</translation>
        </message>
        <message>
            <source>Print the figures of each FILE, one tab-separated line per file after a header line, and exit.</source>
            <translation>Afficher les caractéristiques de chaque FILE, une ligne séparée par des tabulations par fichier après une ligne d'en-tête, et quitter.</translation>
        </message>
        <message>
            <source>Write the rib template of FILE to the PDF named by --pdf and exit.</source>
            <translation>Écrire le gabarit de nervure de FILE dans le PDF indiqué par --pdf et quitter.</translation>
        </message>
        <message>
            <source>Write the outline of FILE to the SVG or DXF file named by -o and exit.</source>
            <translation>Écrire le contour de FILE dans le fichier SVG ou DXF indiqué par -o et quitter.</translation>
        </message>
        <message>
            <source>Import each FILE into the Normal library, print one line per file and exit.</source>
            <translation>Importer chaque FILE dans la bibliothèque Normal, afficher une ligne par fichier et quitter.</translation>
        </message>
        <message>
            <source>Shape FILE with the operations given (applied in the order listed here), write the result to the section file named by -o and exit.</source>
            <translation>Modifier FILE par les opérations données (appliquées dans l'ordre de cette liste), écrire le résultat dans le fichier de profil indiqué par -o et quitter.</translation>
        </message>
        <message>
            <source>Write the rib set of the wing panel file PANEL (.vpanel) to the file named by -o: pages for a .pdf, ribs laid out on --sheet for a .dxf or .svg; and exit.</source>
            <translation>Écrire le jeu de nervures du fichier de panneau d'aile PANEL (.vpanel) dans le fichier indiqué par -o : des pages pour un .pdf, des nervures disposées sur --sheet pour un .dxf ou un .svg ; et quitter.</translation>
        </message>
        <message>
            <source>--ribs: the cutter's sheet for a .dxf or .svg, WIDTHxHEIGHT in mm (default 600x400).</source>
            <translation>--ribs : la plaque de la machine de découpe pour un .dxf ou un .svg, WIDTHxHEIGHT en mm (par défaut 600x400).</translation>
        </message>
        <message>
            <source>--modify: put the leading edge at (0, 0) and the trailing edge at (1, 0).</source>
            <translation>--modify : placer le bord d'attaque en (0, 0) et le bord de fuite en (1, 0).</translation>
        </message>
        <message>
            <source>--modify: respace the outline to N points, 20 to 2000.</source>
            <translation>--modify : répartir le contour sur N points, de 20 à 2000.</translation>
        </message>
        <message>
            <source>--modify: move the largest thickness to X % of chord, 5 to 95.</source>
            <translation>--modify : placer l'épaisseur maximale à X % de la corde, de 5 à 95.</translation>
        </message>
        <message>
            <source>--modify: set the largest camber to F % of chord, -15 to 15.</source>
            <translation>--modify : fixer la cambrure maximale à F % de la corde, de -15 à 15.</translation>
        </message>
        <message>
            <source>--modify: move the largest camber to X % of chord, 5 to 95.</source>
            <translation>--modify : placer la cambrure maximale à X % de la corde, de 5 à 95.</translation>
        </message>
        <message>
            <source>--modify: set the trailing-edge gap to G % of chord, 0 to 10.</source>
            <translation>--modify : fixer l'épaisseur du bord de fuite à G % de la corde, de 0 à 10.</translation>
        </message>
        <message>
            <source>--modify: how far ahead of the trailing edge --te-gap reaches, a fraction of chord from 0.01 to 1 (default 0.3).</source>
            <translation>--modify : jusqu'où --te-gap agit en avant du bord de fuite, une fraction de la corde de 0.01 à 1 (par défaut 0.3).</translation>
        </message>
        <message>
            <source>--modify: multiply the leading-edge radius by K, 0.2 to 5.</source>
            <translation>--modify : multiplier le rayon de bord d'attaque par K, de 0.2 à 5.</translation>
        </message>
        <message>
            <source>--modify: a flap hinged at X % of chord (5 to 95) and Y % of the thickness above the lower surface (0 to 100), turned by ANGLE degrees, positive down (-30 to 30).</source>
            <translation>--modify : un volet articulé à X % de la corde (5 à 95) et à Y % de l'épaisseur au-dessus de l'intrados (0 à 100), braqué de ANGLE degrés, positif vers le bas (-30 à 30).</translation>
        </message>
        <message>
            <source>--modify: blend with the section FILE2, RATIO % of the way towards it (0 to 100).</source>
            <translation>--modify : mélanger avec le profil FILE2, à RATIO % du chemin vers lui (0 à 100).</translation>
        </message>
        <message>
            <source>Chord in millimetres, 10 to 2000 (default 200).</source>
            <translation>Corde en millimètres, de 10 à 2000 (par défaut 200).</translation>
        </message>
        <message>
            <source>Skin thickness taken off the outline, in millimetres (default 0).</source>
            <translation>Épaisseur du coffrage retirée du contour, en millimètres (par défaut 0).</translation>
        </message>
        <message>
            <source>Relative thickness in percent: scales Y as the Original tab does (--modify: sets the largest thickness, 0.1 to 50).</source>
            <translation>Épaisseur relative en pour cent : met Y à l'échelle comme l'onglet Original (--modify : fixe l'épaisseur maximale, de 0.1 à 50).</translation>
        </message>
        <message>
            <source>The PDF file --template writes.</source>
            <translation>Le fichier PDF qu'écrit --template.</translation>
        </message>
        <message>
            <source>The file --outline writes, ending in .svg or .dxf, the section file --modify writes, or the folder --polar writes into.</source>
            <translation>Le fichier qu'écrit --outline, terminé par .svg ou .dxf, le fichier de profil qu'écrit --modify, ou le dossier dans lequel écrit --polar.</translation>
        </message>
        <message>
            <source>Page size of the --template pages, such as A4, A3, Letter (default A4).</source>
            <translation>Format des pages de --template, par exemple A4, A3, Letter (par défaut A4).</translation>
        </message>
        <message>
            <source>Lay the --template pages out in landscape.</source>
            <translation>Disposer les pages de --template en paysage.</translation>
        </message>
        <message>
            <source>Let --import replace a section file of the same name.</source>
            <translation>Permettre à --import de remplacer un fichier de profil du même nom.</translation>
        </message>
        <message>
            <source>Print the library sections whose figures match QUERY, with the columns of --details, and exit. QUERY holds terms such as "thickness=9..11 camber=2.. camber_at=..50 name=clark"; fields: %1. Either end of a range may be left out; both ends belong to it.</source>
            <translation>Afficher les profils des bibliothèques dont les caractéristiques répondent à QUERY, avec les colonnes de --details, et quitter. QUERY contient des termes comme "thickness=9..11 camber=2.. camber_at=..50 name=clark" ; champs : %1. Chaque borne d'un intervalle peut être omise ; les deux bornes en font partie.</translation>
        </message>
        <message>
            <source>Compute the polar of each FILE with XFOIL at every Reynolds number of --re, write one CSV per file and Reynolds number into the folder of -o (default: the current folder), print one line per polar and exit.</source>
            <translation>Calculer la polaire de chaque FILE avec XFOIL à chaque nombre de Reynolds de --re, écrire un CSV par fichier et nombre de Reynolds dans le dossier de -o (par défaut : le dossier courant), afficher une ligne par polaire et quitter.</translation>
        </message>
        <message>
            <source>--polar: the Reynolds numbers, separated by commas, 1000 to 1e9.</source>
            <translation>--polar : les nombres de Reynolds, séparés par des virgules, de 1000 à 1e9.</translation>
        </message>
        <message>
            <source>--polar: the Mach number, 0 to 0.8 (default 0).</source>
            <translation>--polar : le nombre de Mach, de 0 à 0.8 (par défaut 0).</translation>
        </message>
        <message>
            <source>--polar: the transition criterion Ncrit, 0.1 to 20 (default 9).</source>
            <translation>--polar : le critère de transition Ncrit, de 0.1 à 20 (par défaut 9).</translation>
        </message>
        <message>
            <source>--polar: the angles of attack in degrees, FROM:TO:STEP (default -4:12:0.5).</source>
            <translation>--polar : les angles d'incidence en degrés, FROM:TO:STEP (par défaut -4:12:0.5).</translation>
        </message>
        <message>
            <source>Order the --find lines by FIELD, smallest first ("-FIELD": largest first); fields: %1.</source>
            <translation>Trier les lignes de --find selon FIELD, la plus petite valeur d'abord ("-FIELD" : la plus grande d'abord) ; champs : %1.</translation>
        </message>
        <message>
            <source>opening the window</source>
            <translation>l'ouverture de la fenêtre</translation>
        </message>
        <message>
            <source>%1 or %2</source>
            <translation>%1 ou %2</translation>
        </message>
        <message>
            <source>%1 goes only with %2.</source>
            <translation>%1 ne s'emploie qu'avec %2.</translation>
        </message>
        <message>
            <source>%1 is given more than once.</source>
            <translation>%1 est donné plus d'une fois.</translation>
        </message>
        <message>
            <source>Give only one of %1.</source>
            <translation>Ne donnez qu'un seul de %1.</translation>
        </message>
        <message>
            <source>%1 must be %2, not '%3'.</source>
            <translation>%1 doit être %2, et non « %3 ».</translation>
        </message>
        <message>
            <source>%1 needs a file name.</source>
            <translation>%1 demande un nom de fichier.</translation>
        </message>
        <message>
            <source>%1 needs a folder; '%2' is not a folder.</source>
            <translation>%1 demande un dossier ; « %2 » n'est pas un dossier.</translation>
        </message>
        <message>
            <source>Unknown paper size '%1' (try A4, A3, Letter or Legal).</source>
            <translation>Format de papier inconnu « %1 » (essayez A4, A3, Letter ou Legal).</translation>
        </message>
        <message>
            <source>a chord from 10 to 2000 mm</source>
            <translation>une corde de 10 à 2000 mm</translation>
        </message>
        <message>
            <source>an inset from 0 to 2000 mm</source>
            <translation>un retrait de 0 à 2000 mm</translation>
        </message>
        <message>
            <source>a thickness above 0 and up to 999 %</source>
            <translation>une épaisseur relative supérieure à 0 et jusqu'à 999 %</translation>
        </message>
        <message>
            <source>--template needs --pdf OUT.pdf.</source>
            <translation>--template demande --pdf OUT.pdf.</translation>
        </message>
        <message>
            <source>--outline needs -o OUT.svg or -o OUT.dxf.</source>
            <translation>--outline demande -o OUT.svg ou -o OUT.dxf.</translation>
        </message>
        <message>
            <source>-o must name a file ending in .svg or .dxf, not '%1'.</source>
            <translation>-o doit indiquer un fichier terminé par .svg ou .dxf, et non « %1 ».</translation>
        </message>
        <message>
            <source>--sort takes one of %1, not '%2'.</source>
            <translation>--sort accepte l'un de %1, et non « %2 ».</translation>
        </message>
        <message>
            <source>%1 must be %2 from %3 to %4, not '%5'.</source>
            <translation>%1 doit être %2 de %3 à %4, et non « %5 ».</translation>
        </message>
        <message>
            <source>a whole number of points</source>
            <translation>un nombre entier de points</translation>
        </message>
        <message>
            <source>--repanel must be a whole number of points, not '%1'.</source>
            <translation>--repanel doit être un nombre entier de points, et non « %1 ».</translation>
        </message>
        <message>
            <source>a thickness in %</source>
            <translation>une épaisseur en %</translation>
        </message>
        <message>
            <source>a place in % of chord</source>
            <translation>une position en % de la corde</translation>
        </message>
        <message>
            <source>a camber in %</source>
            <translation>une cambrure en %</translation>
        </message>
        <message>
            <source>--flap needs X,Y,ANGLE (three numbers), not '%1'.</source>
            <translation>--flap demande X,Y,ANGLE (trois nombres), et non « %1 ».</translation>
        </message>
        <message>
            <source>The hinge X of --flap</source>
            <translation>Le X de la charnière de --flap</translation>
        </message>
        <message>
            <source>The hinge Y of --flap</source>
            <translation>Le Y de la charnière de --flap</translation>
        </message>
        <message>
            <source>a % of the thickness</source>
            <translation>un % de l'épaisseur</translation>
        </message>
        <message>
            <source>The angle of --flap</source>
            <translation>L'angle de --flap</translation>
        </message>
        <message>
            <source>an angle in degrees</source>
            <translation>un angle en degrés</translation>
        </message>
        <message>
            <source>--blend needs FILE2,RATIO, not '%1'.</source>
            <translation>--blend demande FILE2,RATIO, et non « %1 ».</translation>
        </message>
        <message>
            <source>The ratio of --blend</source>
            <translation>La proportion de --blend</translation>
        </message>
        <message>
            <source>a ratio in %</source>
            <translation>une proportion en %</translation>
        </message>
        <message>
            <source>--te-blend goes only with --te-gap.</source>
            <translation>--te-blend ne s'emploie qu'avec --te-gap.</translation>
        </message>
        <message>
            <source>a gap in % of chord</source>
            <translation>une épaisseur en % de la corde</translation>
        </message>
        <message>
            <source>a fraction of chord</source>
            <translation>une fraction de la corde</translation>
        </message>
        <message>
            <source>a factor</source>
            <translation>un facteur</translation>
        </message>
        <message>
            <source>--modify needs -o OUT.dat.</source>
            <translation>--modify demande -o OUT.dat.</translation>
        </message>
        <message>
            <source>Each Reynolds number of --re</source>
            <translation>Chaque nombre de Reynolds de --re</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>un nombre</translation>
        </message>
        <message>
            <source>--re names %1 twice.</source>
            <translation>--re indique %1 deux fois.</translation>
        </message>
        <message>
            <source>--alpha needs FROM:TO:STEP, such as -4:12:0.5, not '%1'.</source>
            <translation>--alpha demande FROM:TO:STEP, par exemple -4:12:0.5, et non « %1 ».</translation>
        </message>
        <message>
            <source>an angle</source>
            <translation>un angle</translation>
        </message>
        <message>
            <source>FROM of --alpha</source>
            <translation>FROM de --alpha</translation>
        </message>
        <message>
            <source>TO of --alpha</source>
            <translation>TO de --alpha</translation>
        </message>
        <message>
            <source>a step</source>
            <translation>un pas</translation>
        </message>
        <message>
            <source>STEP of --alpha</source>
            <translation>STEP de --alpha</translation>
        </message>
        <message>
            <source>--alpha must run upwards: TO must not lie below FROM.</source>
            <translation>--alpha doit aller croissant : TO ne doit pas être inférieur à FROM.</translation>
        </message>
        <message>
            <source>--alpha asks for more than 1000 angles.</source>
            <translation>--alpha demande plus de 1000 angles.</translation>
        </message>
        <message>
            <source>--polar needs --re RE[,RE...].</source>
            <translation>--polar demande --re RE[,RE...].</translation>
        </message>
        <message>
            <source>a Mach number</source>
            <translation>un nombre de Mach</translation>
        </message>
        <message>
            <source>a value</source>
            <translation>une valeur</translation>
        </message>
        <message>
            <source>-o needs a folder for --polar; '%1' is not a folder.</source>
            <translation>-o demande un dossier pour --polar ; « %1 » n'est pas un dossier.</translation>
        </message>
        <message>
            <source>--ribs needs -o OUT.pdf, -o OUT.dxf or -o OUT.svg.</source>
            <translation>--ribs demande -o OUT.pdf, -o OUT.dxf ou -o OUT.svg.</translation>
        </message>
        <message>
            <source>-o must name a file ending in .pdf, .dxf or .svg, not '%1'.</source>
            <translation>-o doit indiquer un fichier terminé par .pdf, .dxf ou .svg, et non « %1 ».</translation>
        </message>
        <message>
            <source>--sheet goes only with a .dxf or .svg output; a .pdf takes --paper.</source>
            <translation>--sheet ne s'emploie qu'avec une sortie .dxf ou .svg ; un .pdf prend --paper.</translation>
        </message>
        <message>
            <source>--paper goes only with a .pdf output; a .dxf or .svg takes --sheet.</source>
            <translation>--paper ne s'emploie qu'avec une sortie .pdf ; un .dxf ou un .svg prend --sheet.</translation>
        </message>
        <message>
            <source>--lang takes de, fr or en, not '%1'.</source>
            <translation>--lang accepte de, fr ou en, et non « %1 ».</translation>
        </message>
        <message>
            <source>%1 takes one FILE; '%2' is one too many.</source>
            <translation>%1 prend un seul FILE ; « %2 » est en trop.</translation>
        </message>
        <message>
            <source>--polar needs at least one FILE.</source>
            <translation>--polar demande au moins un FILE.</translation>
        </message>
        <message>
            <source>%1 needs at least one FILE.</source>
            <translation>%1 demande au moins un FILE.</translation>
        </message>
        <message>
            <source>--modify takes one FILE; '%1' is one too many.</source>
            <translation>--modify prend un seul FILE ; « %1 » est en trop.</translation>
        </message>
        <message>
            <source>--ribs takes one PANEL; '%1' is one too many.</source>
            <translation>--ribs prend un seul PANEL ; « %1 » est en trop.</translation>
        </message>
        <message>
            <source>--find takes no FILE; '%1' is one too many (quote the query).</source>
            <translation>--find ne prend aucun FILE ; « %1 » est en trop (mettez la requête entre guillemets).</translation>
        </message>
        <message>
            <source>Vendrel looks at, adjusts and prints airfoil sections.</source>
            <translation>Vendrel affiche, ajuste et imprime des profils d'aile.</translation>
        </message>
        <message>
            <source>Section files: opened in the window, or what --details, --import and --polar read.</source>
            <translation>Fichiers de profil : ouverts dans la fenêtre, ou ce que lisent --details, --import et --polar.</translation>
        </message>
        <message>
            <source>The sample sections are not installed; new libraries start empty.</source>
            <translation>Les profils d'exemple ne sont pas installés ; les nouvelles bibliothèques commencent vides.</translation>
        </message>
        <message>
            <source>%1: the file does not exist</source>
            <translation>%1 : le fichier n'existe pas</translation>
        </message>
        <message>
            <source>%1 See 'vendrel --help'.</source>
            <translation>%1 Voir « vendrel --help ».</translation>
        </message>
        <message>
            <source>&amp;Rib set…</source>
            <translation>&amp;Jeu de nervures…</translation>
        </message>
    </context>
    <context>
        <name>BaseTexts</name>
        <message>
            <source>Cannot save "%1": %2</source>
            <translation>Impossible d'enregistrer « %1 » : %2</translation>
        </message>
        <message>
            <source>Filename refers to a directory</source>
            <translation>Le nom de fichier désigne un dossier</translation>
        </message>
        <message>
            <source>Not a regular file</source>
            <translation>Pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>Link to a missing file</source>
            <translation>Lien vers un fichier absent</translation>
        </message>
        <message>
            <source>Link leads outside the library folder</source>
            <translation>Le lien mène hors du dossier de la bibliothèque</translation>
        </message>
        <message>
            <source>Existing file %1 is not writable</source>
            <translation>Le fichier existant %1 n'est pas accessible en écriture</translation>
        </message>
        <message>
            <source>This section was read only in part: its file has an error after the points shown. Saving replaces the whole file with the points shown, and the rest of the file is lost.

Save anyway?</source>
            <translation>Ce profil n'a été lu qu'en partie : son fichier contient une erreur après les points affichés. L'enregistrement remplace tout le fichier par les points affichés, et le reste du fichier est perdu.

Enregistrer quand même ?</translation>
        </message>
    </context>
    <context>
        <name>ChoiceCommands</name>
        <message>
            <source>Measuring the library: %1 of %2</source>
            <translation>Mesure de la bibliothèque : %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>ColorComboBox</name>
        <message>
            <source>Black</source>
            <translation>Noir</translation>
        </message>
        <message>
            <source>Maroon</source>
            <translation>Marron</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Olive</source>
            <translation>Olive</translation>
        </message>
        <message>
            <source>Navy</source>
            <translation>Bleu marine</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Pourpre</translation>
        </message>
        <message>
            <source>Teal</source>
            <translation>Sarcelle</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Silver</source>
            <translation>Argent</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Lime</source>
            <translation>Citron vert</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Jaune</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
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
            <translation>Blanc</translation>
        </message>
    </context>
    <context>
        <name>Compare</name>
        <message>
            <source>“%1” names no picture format: use .png, .svg or .pdf.</source>
            <translation>« %1 » n'indique aucun format d'image : utilisez .png, .svg ou .pdf.</translation>
        </message>
        <message>
            <source>Cannot make the PNG picture.</source>
            <translation>Impossible de créer l'image PNG.</translation>
        </message>
        <message>
            <source>Cannot make the SVG picture.</source>
            <translation>Impossible de créer l'image SVG.</translation>
        </message>
        <message>
            <source>Cannot make the PDF picture.</source>
            <translation>Impossible de créer l'image PDF.</translation>
        </message>
        <message>
            <source>%1 It was taken out of the comparison.</source>
            <translation>%1 Il a été retiré de la comparaison.</translation>
        </message>
        <message>
            <source>%1 base @ %2 %</source>
            <translation>%1 base @ %2 %</translation>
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
            <translation>« %1 » n'est plus dans la bibliothèque %2.</translation>
        </message>
        <message>
            <source>The relative thickness must be above 0.</source>
            <translation>L'épaisseur relative doit être supérieure à 0.</translation>
        </message>
        <message>
            <source>“%1” holds no section outline.</source>
            <translation>« %1 » ne contient aucun contour de profil.</translation>
        </message>
        <message>
            <source>The kept comparison could not be read; it starts empty.</source>
            <translation>La comparaison conservée n'a pas pu être lue ; elle repart à vide.</translation>
        </message>
        <message>
            <source>Entry %1 of the kept comparison could not be read and was left out.</source>
            <translation>L'entrée %1 de la comparaison conservée n'a pas pu être lue et a été écartée.</translation>
        </message>
        <message>
            <source>%1 %2 at %3 %</source>
            <translation>%1 %2 à %3 %</translation>
        </message>
        <message>
            <source>%1 at %2</source>
            <translation>%1 à %2</translation>
        </message>
    </context>
    <context>
        <name>CompareWindow</name>
        <message>
            <source>Compare</source>
            <translation>Comparer</translation>
        </message>
        <message>
            <source>Section</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>Camber</source>
            <translation>Cambrure</translation>
        </message>
        <message>
            <source>Nose radius</source>
            <translation>Rayon BA</translation>
        </message>
        <message>
            <source>TE gap</source>
            <translation>Épaisseur BF</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Difference</source>
            <translation>Écart</translation>
        </message>
        <message>
            <source>As listed</source>
            <translation>Tels que listés</translation>
        </message>
        <message>
            <source>Normalised</source>
            <translation>Normalisés</translation>
        </message>
        <message>
            <source>&amp;Sections:</source>
            <translation>&amp;Profils :</translation>
        </message>
        <message>
            <source>&amp;Fit</source>
            <translation>&amp;Cadrer</translation>
        </message>
        <message>
            <source>Export &amp;picture…</source>
            <translation>Exporter l'&amp;image…</translation>
        </message>
        <message>
            <source>Export &amp;table…</source>
            <translation>Exporter le &amp;tableau…</translation>
        </message>
        <message>
            <source>%1 (on show)</source>
            <translation>%1 (affiché)</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Take this section out of the comparison</source>
            <translation>Retirer ce profil de la comparaison</translation>
        </message>
        <message>
            <source>The comparison could not be kept for the next run: %1</source>
            <translation>La comparaison n'a pas pu être conservée pour le prochain lancement : %1</translation>
        </message>
        <message>
            <source>Export picture</source>
            <translation>Exporter l'image</translation>
        </message>
        <message>
            <source>PNG picture (*.png)</source>
            <translation>Image PNG (*.png)</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>Dessin SVG (*.svg)</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <translation>Document PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Export table</source>
            <translation>Exporter le tableau</translation>
        </message>
        <message>
            <source>CSV table (*.csv)</source>
            <translation>Tableau CSV (*.csv)</translation>
        </message>
    </context>
    <context>
        <name>CurvaturePlot</name>
        <message>
            <source>|curvature| × chord against x/c</source>
            <translation>|courbure| × corde en fonction de x/c</translation>
        </message>
        <message>
            <source>curvature × chord against x/c</source>
            <translation>courbure × corde en fonction de x/c</translation>
        </message>
        <message>
            <source>upper</source>
            <translation>extrados</translation>
        </message>
        <message>
            <source>lower</source>
            <translation>intrados</translation>
        </message>
    </context>
    <context>
        <name>DetailsStatus</name>
        <message>
            <source>Measuring %1 points…</source>
            <translation>Mesure de %1 points…</translation>
        </message>
    </context>
    <context>
        <name>EditTexts</name>
        <message>
            <source>Edit</source>
            <translation>Modification</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommage</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Transformation</translation>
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
            <translation>α à (Cl/Cd) max</translation>
        </message>
        <message>
            <source>Cd min</source>
            <translation>Cd min</translation>
        </message>
        <message>
            <source>α at Cl = 0</source>
            <translation>α à Cl = 0</translation>
        </message>
        <message>
            <source>Cm at Cl = 0</source>
            <translation>Cm à Cl = 0</translation>
        </message>
        <message>
            <source>Cannot read "%1": %2</source>
            <translation>Impossible de lire « %1 » : %2</translation>
        </message>
        <message>
            <source>Not a regular file</source>
            <translation>Ce n'est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>The file is too large</source>
            <translation>Le fichier est trop volumineux</translation>
        </message>
        <message>
            <source>Cannot list "%1": %2</source>
            <translation>Impossible de lister « %1 » : %2</translation>
        </message>
        <message>
            <source>not a figures cache</source>
            <translation>ce n'est pas un cache de valeurs</translation>
        </message>
        <message>
            <source>truncated</source>
            <translation>tronqué</translation>
        </message>
        <message>
            <source>written in format %1, this program reads format %2</source>
            <translation>écrit au format %1, ce programme lit le format %2</translation>
        </message>
        <message>
            <source>written on a machine of another byte order</source>
            <translation>écrit sur une machine d'un autre ordre des octets</translation>
        </message>
        <message>
            <source>truncated or of the wrong length</source>
            <translation>tronqué ou de longueur incorrecte</translation>
        </message>
        <message>
            <source>corrupt (its checksum does not match)</source>
            <translation>corrompu (sa somme de contrôle ne correspond pas)</translation>
        </message>
        <message>
            <source>corrupt (its entries do not fit its length)</source>
            <translation>corrompu (ses entrées ne correspondent pas à sa longueur)</translation>
        </message>
        <message>
            <source>Cannot create the cache folder "%1"</source>
            <translation>Impossible de créer le dossier de cache « %1 »</translation>
        </message>
        <message>
            <source>'%1' in '%2' is not a number.</source>
            <translation>« %1 » dans « %2 » n'est pas un nombre.</translation>
        </message>
        <message>
            <source>'%1' gives no value or range.</source>
            <translation>« %1 » ne donne ni valeur ni plage.</translation>
        </message>
        <message>
            <source>'%1' gives neither end of its range.</source>
            <translation>« %1 » ne donne aucune borne de sa plage.</translation>
        </message>
        <message>
            <source>'%1' starts above its end.</source>
            <translation>« %1 » commence au-dessus de sa fin.</translation>
        </message>
        <message>
            <source>'%1' is not FIELD=FROM..TO.</source>
            <translation>« %1 » n'est pas de la forme CHAMP=DE..À.</translation>
        </message>
        <message>
            <source>'%1' is given more than once.</source>
            <translation>« %1 » est donné plus d'une fois.</translation>
        </message>
        <message>
            <source>'name=' needs a text.</source>
            <translation>« name= » demande un texte.</translation>
        </message>
        <message>
            <source>Unknown field '%1' (known: %2).</source>
            <translation>Champ inconnu « %1 » (connus : %2).</translation>
        </message>
        <message>
            <source>The query is empty.</source>
            <translation>La requête est vide.</translation>
        </message>
        <message>
            <source>vendrel --find: %1; the figures are measured again</source>
            <translation>vendrel --find : %1 ; les valeurs sont mesurées à nouveau</translation>
        </message>
        <message>
            <source>vendrel --find: %1</source>
            <translation>vendrel --find : %1</translation>
        </message>
        <message>
            <source>vendrel --find: the figures cache was not kept: %1</source>
            <translation>vendrel --find : le cache des valeurs n'a pas été conservé : %1</translation>
        </message>
        <message>
            <source>Thickness %</source>
            <translation>Épaisseur %</translation>
        </message>
        <message>
            <source>at %</source>
            <translation>à %</translation>
        </message>
        <message>
            <source>Camber %</source>
            <translation>Cambrure %</translation>
        </message>
        <message>
            <source>Nose radius %</source>
            <translation>Rayon de bord d'attaque %</translation>
        </message>
        <message>
            <source>TE gap %</source>
            <translation>Épaisseur du bord de fuite %</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
    </context>
    <context>
        <name>FiguresFinder</name>
        <message>
            <source>Find by figures</source>
            <translation>Chercher par valeurs</translation>
        </message>
        <message>
            <source>Add to compare (Ctrl+K)</source>
            <translation>Ajouter à la comparaison (Ctrl+K)</translation>
        </message>
        <message>
            <source>Add to compare</source>
            <translation>Ajouter à la comparaison</translation>
        </message>
        <message>
            <source>from</source>
            <translation>de</translation>
        </message>
        <message>
            <source>to</source>
            <translation>à</translation>
        </message>
        <message>
            <source>%1 position %</source>
            <translation>Position de %1 %</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>l'épaisseur</translation>
        </message>
        <message>
            <source>Camber</source>
            <translation>la cambrure</translation>
        </message>
        <message>
            <source>Name or file contains</source>
            <translation>Le nom ou le fichier contient</translation>
        </message>
        <message>
            <source>'%1' is not a number</source>
            <translation>« %1 » n'est pas un nombre</translation>
        </message>
        <message>
            <source>%1: 'from' lies above 'to'</source>
            <translation>%1 : « de » est au-dessus de « à »</translation>
        </message>
        <message>
            <source>%1 of %2 sections</source>
            <translation>%1 profils sur %2</translation>
        </message>
        <message>
            <source>Measuring the library: %1 of %2 sections</source>
            <translation>Mesure de la bibliothèque : %1 profils sur %2</translation>
        </message>
        <message>
            <source>Analyse these…</source>
            <translation>Analyser ceux-ci…</translation>
        </message>
        <message>
            <source>Compute the polars of the Normal sections listed, at the Polars window's settings</source>
            <translation>Calculer les polaires des profils Normal listés, avec les réglages de la fenêtre Polaires</translation>
        </message>
        <message>
            <source>Polars at Re</source>
            <translation>Polaires à Re</translation>
        </message>
        <message>
            <source>e.g. 150000</source>
            <translation>p. ex. 150000</translation>
        </message>
        <message>
            <source>The polars of the Polars window's settings at this Reynolds number, for the sections analysed already</source>
            <translation>Les polaires aux réglages de la fenêtre Polaires à ce nombre de Reynolds, pour les profils déjà analysés</translation>
        </message>
        <message>
            <source>Looking up the polars at Re %1 in the polar cache</source>
            <translation>Recherche des polaires à Re %1 dans le cache des polaires</translation>
        </message>
        <message>
            <source>%1 of %2 sections · polars at Re %3 for %4 of them (from the polar cache)</source>
            <translation>%1 profils sur %2 · polaires à Re %3 pour %4 d'entre eux (depuis le cache des polaires)</translation>
        </message>
        <message>
            <source>No Normal section listed to analyse</source>
            <translation>Aucun profil Normal listé à analyser</translation>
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
            <translation>Nom</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Bibliothèque</translation>
        </message>
    </context>
    <context>
        <name>FindDialog</name>
        <message>
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Find in foil name</source>
            <translation>Nom du profil</translation>
        </message>
        <message>
            <source>Find in file name</source>
            <translation>Nom de fichier</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>Geometry</name>
        <message>
            <source>The blend ratio must be from 0 to 100 %, not %1 %.</source>
            <translation>La proportion du mélange doit aller de 0 à 100 %, et non %1 %.</translation>
        </message>
        <message>
            <source>The blend of the two sections at %1 % crosses itself.</source>
            <translation>Le mélange des deux profils à %1 % se recoupe lui-même.</translation>
        </message>
        <message>
            <source>The section has no chord to shape it on: too few points, values that are not numbers, or an outline without a rounded nose.</source>
            <translation>Le profil n'a pas de corde sur laquelle le modifier : trop peu de points, des valeurs qui ne sont pas des nombres, ou un contour sans bord d'attaque arrondi.</translation>
        </message>
        <message>
            <source>The section has too few points to shape.</source>
            <translation>Le profil a trop peu de points pour être modifié.</translation>
        </message>
        <message>
            <source>The section's chord has no length.</source>
            <translation>La corde du profil n'a pas de longueur.</translation>
        </message>
        <message>
            <source>The section's leading edge lies at its trailing edge.</source>
            <translation>Le bord d'attaque du profil se trouve sur son bord de fuite.</translation>
        </message>
        <message>
            <source>The section has no chord to measure its curvature along.</source>
            <translation>Le profil n'a pas de corde le long de laquelle mesurer sa courbure.</translation>
        </message>
        <message>
            <source>is a folder</source>
            <translation>est un dossier</translation>
        </message>
        <message>
            <source>is not a regular file</source>
            <translation>n'est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>vendrel --details: no section file given</source>
            <translation>vendrel --details : aucun fichier de profil indiqué</translation>
        </message>
        <message>
            <source>vendrel --details: cannot read %1: %2</source>
            <translation>vendrel --details : impossible de lire %1 : %2</translation>
        </message>
        <message>
            <source>The hinge must lie between 0 and 100 % of the chord, not at %1 %.</source>
            <translation>La charnière doit se trouver entre 0 et 100 % de la corde, et non à %1 %.</translation>
        </message>
        <message>
            <source>The hinge height must be from 0 to 100 % of the thickness, not %1 %.</source>
            <translation>La hauteur de la charnière doit aller de 0 à 100 % de l'épaisseur, et non %1 %.</translation>
        </message>
        <message>
            <source>The flap angle must be from -%1 to %1°, not %2°.</source>
            <translation>Le braquage du volet doit aller de -%1 à %1°, et non %2°.</translation>
        </message>
        <message>
            <source>The hinge line at %1 % of the chord misses a surface of the section.</source>
            <translation>L'axe de charnière à %1 % de la corde ne rencontre pas l'une des faces du profil.</translation>
        </message>
        <message>
            <source>A flap of %1° at %2 % of the chord would make the outline cross itself; try a smaller angle or a hinge further forward.</source>
            <translation>Un volet de %1° à %2 % de la corde ferait se recouper le contour ; essayez un braquage plus faible ou une charnière plus en avant.</translation>
        </message>
        <message>
            <source>Cannot read the section file '%1'.</source>
            <translation>Impossible de lire le fichier de profil « %1 ».</translation>
        </message>
        <message>
            <source>'%1' holds no section outline.</source>
            <translation>« %1 » ne contient aucun contour de profil.</translation>
        </message>
        <message>
            <source>The nose radius factor must be from %1 to %2, not %3.</source>
            <translation>Le facteur du rayon de bord d'attaque doit aller de %1 à %2, et non %3.</translation>
        </message>
        <message>
            <source>The nose blending distance must be more than 0 and at most 1 chord, not %1.</source>
            <translation>La distance de raccordement au bord d'attaque doit être supérieure à 0 et d'au plus 1 corde, et non %1.</translation>
        </message>
        <message>
            <source>Scaling the nose radius by %1 would make the surfaces cross.</source>
            <translation>Multiplier le rayon de bord d'attaque par %1 ferait se croiser les faces.</translation>
        </message>
        <message>
            <source>The number of points must lie between %1 and %2.</source>
            <translation>Le nombre de points doit être compris entre %1 et %2.</translation>
        </message>
        <message>
            <source>The bunching of the points must lie between 0 and %1.</source>
            <translation>Le resserrement des points doit être compris entre 0 et %1.</translation>
        </message>
        <message>
            <source>The section has too few points, or values that are not numbers, to respace.</source>
            <translation>Le profil a trop peu de points, ou des valeurs qui ne sont pas des nombres, pour redistribuer ses points.</translation>
        </message>
        <message>
            <source>The section has no leading edge apart from its trailing edge, so it cannot be respaced.</source>
            <translation>Le profil n'a pas de bord d'attaque distinct de son bord de fuite ; ses points ne peuvent pas être redistribués.</translation>
        </message>
        <message>
            <source>1 point</source>
            <translation>1 point</translation>
        </message>
        <message>
            <source>%1 points</source>
            <translation>%1 points</translation>
        </message>
        <message>
            <source>t %1 at %2   f %3 at %4   r %5   TE %6   %7</source>
            <translation>e %1 à %2   f %3 à %4   r %5   BF %6   %7</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3%4, not %5</source>
            <translation>%1 : la valeur doit aller de %2 à %3%4, et non %5</translation>
        </message>
        <message>
            <source>The number of points</source>
            <translation>Le nombre de points</translation>
        </message>
        <message>
            <source>The leading-edge bunching</source>
            <translation>Le resserrement au bord d'attaque</translation>
        </message>
        <message>
            <source>The trailing-edge bunching</source>
            <translation>Le resserrement au bord de fuite</translation>
        </message>
        <message>
            <source>The thickness</source>
            <translation>L'épaisseur</translation>
        </message>
        <message>
            <source>The place of the largest thickness</source>
            <translation>La position de l'épaisseur maximale</translation>
        </message>
        <message>
            <source>The camber</source>
            <translation>La cambrure</translation>
        </message>
        <message>
            <source>The place of the largest camber</source>
            <translation>La position de la cambrure maximale</translation>
        </message>
        <message>
            <source>The trailing-edge gap</source>
            <translation>L'épaisseur du bord de fuite</translation>
        </message>
        <message>
            <source>The trailing-edge blending distance</source>
            <translation>La distance de raccordement au bord de fuite</translation>
        </message>
        <message>
            <source> of the chord</source>
            <translation> de la corde</translation>
        </message>
        <message>
            <source>The nose radius factor</source>
            <translation>Le facteur du rayon de bord d'attaque</translation>
        </message>
        <message>
            <source>The nose blending distance</source>
            <translation>La distance de raccordement au bord d'attaque</translation>
        </message>
        <message>
            <source>The hinge position</source>
            <translation>La position de la charnière</translation>
        </message>
        <message>
            <source> % of chord</source>
            <translation> % de la corde</translation>
        </message>
        <message>
            <source>The hinge height</source>
            <translation>La hauteur de la charnière</translation>
        </message>
        <message>
            <source> % of the thickness</source>
            <translation> % de l'épaisseur</translation>
        </message>
        <message>
            <source>The flap angle</source>
            <translation>Le braquage du volet</translation>
        </message>
        <message>
            <source>The blend ratio</source>
            <translation>La proportion du mélange</translation>
        </message>
        <message>
            <source>Normalising</source>
            <translation>La normalisation</translation>
        </message>
        <message>
            <source>The section has no chord to normalise it on.</source>
            <translation>Le profil n'a pas de corde sur laquelle le normaliser.</translation>
        </message>
        <message>
            <source>Repanelling</source>
            <translation>La redistribution des points</translation>
        </message>
        <message>
            <source>Setting the thickness and camber</source>
            <translation>Le réglage de l'épaisseur et de la cambrure</translation>
        </message>
        <message>
            <source>Setting the trailing-edge gap</source>
            <translation>Le réglage de l'épaisseur du bord de fuite</translation>
        </message>
        <message>
            <source>Scaling the nose radius</source>
            <translation>La mise à l'échelle du rayon de bord d'attaque</translation>
        </message>
        <message>
            <source>The flap</source>
            <translation>Le volet</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Le mélange</translation>
        </message>
        <message>
            <source>Choose a second section to blend with.</source>
            <translation>Choisissez un second profil avec lequel mélanger.</translation>
        </message>
        <message>
            <source>%1 would make the outline cross itself; try a smaller change.</source>
            <translation>%1 ferait se recouper le contour ; essayez une modification plus petite.</translation>
        </message>
        <message>
            <source>The thickness must lie between %1 % and %2 % of the chord.</source>
            <translation>L'épaisseur doit être comprise entre %1 % et %2 % de la corde.</translation>
        </message>
        <message>
            <source>The camber must lie between %1 % and %2 % of the chord.</source>
            <translation>La cambrure doit être comprise entre %1 % et %2 % de la corde.</translation>
        </message>
        <message>
            <source>The position of the largest thickness or camber must lie between %1 % and %2 % of the chord.</source>
            <translation>La position de l'épaisseur ou de la cambrure maximale doit être comprise entre %1 % et %2 % de la corde.</translation>
        </message>
        <message>
            <source>The section is too short along its chord to find its mean line.</source>
            <translation>Le profil est trop court le long de sa corde pour trouver sa ligne moyenne.</translation>
        </message>
        <message>
            <source>The section has too few points, or values that are not numbers, to change its thickness or camber.</source>
            <translation>Le profil a trop peu de points, ou des valeurs qui ne sont pas des nombres, pour changer son épaisseur ou sa cambrure.</translation>
        </message>
        <message>
            <source>The section has no leading edge apart from its trailing edge.</source>
            <translation>Le profil n'a pas de bord d'attaque distinct de son bord de fuite.</translation>
        </message>
        <message>
            <source>The section has no thickness to scale.</source>
            <translation>Le profil n'a pas d'épaisseur à mettre à l'échelle.</translation>
        </message>
        <message>
            <source>The trailing-edge gap must be from 0 to %1 % of the chord, not %2.</source>
            <translation>L'épaisseur du bord de fuite doit aller de 0 à %1 % de la corde, et non %2.</translation>
        </message>
        <message>
            <source>The trailing-edge blending distance must be more than 0 and at most 1 chord, not %1.</source>
            <translation>La distance de raccordement au bord de fuite doit être supérieure à 0 et d'au plus 1 corde, et non %1.</translation>
        </message>
        <message>
            <source>The section has no chord after setting its trailing-edge gap.</source>
            <translation>Le profil n'a plus de corde après le réglage de l'épaisseur de son bord de fuite.</translation>
        </message>
        <message>
            <source>Setting the trailing-edge gap to %1 % over %2 of the chord would make the surfaces cross; try a longer blending distance.</source>
            <translation>Régler l'épaisseur du bord de fuite à %1 % sur %2 de la corde ferait se croiser les faces ; essayez une distance de raccordement plus longue.</translation>
        </message>
    </context>
    <context>
        <name>ImportTexts</name>
        <message>
            <source>line %1: %2</source>
            <translation>ligne %1 : %2</translation>
        </message>
        <message>
            <source>%1 is too large for a coordinate</source>
            <translation>%1 est trop grand pour une coordonnée</translation>
        </message>
        <message>
            <source>%1 is not a finite number</source>
            <translation>%1 n'est pas un nombre fini</translation>
        </message>
        <message>
            <source>not a text file</source>
            <translation>pas un fichier texte</translation>
        </message>
        <message>
            <source>more than %1 points; no section holds that many</source>
            <translation>plus de %1 points ; aucun profil n'en compte autant</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>le fichier est vide</translation>
        </message>
        <message>
            <source>the file ends in the middle of a line</source>
            <translation>le fichier se termine au milieu d'une ligne</translation>
        </message>
        <message>
            <source>%1: added as %2%3</source>
            <translation>%1 : ajouté sous %2%3</translation>
        </message>
        <message>
            <source>%1: replaced %2%3</source>
            <translation>%1 : remplace %2%3</translation>
        </message>
        <message>
            <source>%1: skipped, %2 is already in the library</source>
            <translation>%1 : ignoré, %2 est déjà dans la bibliothèque</translation>
        </message>
        <message>
            <source>%1: refused: %2</source>
            <translation>%1 : refusé : %2</translation>
        </message>
        <message>
            <source>vendrel --import: no section files given</source>
            <translation>vendrel --import : aucun fichier de profil indiqué</translation>
        </message>
        <message>
            <source>is a folder</source>
            <translation>est un dossier</translation>
        </message>
        <message>
            <source>is a pipe, not a file</source>
            <translation>est un tube, pas un fichier</translation>
        </message>
        <message>
            <source>is a device, not a file</source>
            <translation>est un périphérique, pas un fichier</translation>
        </message>
        <message>
            <source>is a socket, not a file</source>
            <translation>est un socket, pas un fichier</translation>
        </message>
        <message>
            <source>is not a regular file</source>
            <translation>n'est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>the file does not exist</source>
            <translation>le fichier n'existe pas</translation>
        </message>
        <message>
            <source>cannot be read: %1</source>
            <translation>illisible : %1</translation>
        </message>
        <message>
            <source>too large for a section file</source>
            <translation>trop grand pour un fichier de profil</translation>
        </message>
        <message>
            <source>not enough memory to read it</source>
            <translation>pas assez de mémoire pour le lire</translation>
        </message>
        <message>
            <source>the folder %1 cannot be made</source>
            <translation>impossible de créer le dossier %1</translation>
        </message>
        <message>
            <source>%1 added, %2 replaced, %3 skipped, %4 refused.</source>
            <translation>%1 ajouté(s), %2 remplacé(s), %3 ignoré(s), %4 refusé(s).</translation>
        </message>
        <message>
            <source>%1 points at X = %2; which surface each belongs to is not clear</source>
            <translation>%1 points en X = %2 ; on ne sait pas à quelle face chacun appartient</translation>
        </message>
        <message>
            <source>only one surface</source>
            <translation>une seule face</translation>
        </message>
        <message>
            <source>X = %1 has one point where the others have two; the surfaces cannot be told apart</source>
            <translation>X = %1 a un point là où les autres en ont deux ; impossible de distinguer les faces</translation>
        </message>
        <message>
            <source>the point counts %1 and %2 do not match the %3 points that follow</source>
            <translation>les nombres de points %1 et %2 ne correspondent pas aux %3 points qui suivent</translation>
        </message>
        <message>
            <source>a point far off all the others</source>
            <translation>un point très éloigné de tous les autres</translation>
        </message>
        <message>
            <source>%1 curves</source>
            <translation>%1 courbes</translation>
        </message>
        <message>
            <source>%1: the outline and %2 more (taken: the outline)</source>
            <translation>%1 : le contour et %2 autres (retenu : le contour)</translation>
        </message>
        <message>
            <source>%1, one reaching beyond the closed one; which is the outline is not clear</source>
            <translation>%1, dont une dépasse la courbe fermée ; on ne sait pas laquelle est le contour</translation>
        </message>
        <message>
            <source>%1 closed curves; which one is the outline is not clear</source>
            <translation>%1 courbes fermées ; on ne sait pas laquelle est le contour</translation>
        </message>
        <message>
            <source>the points from line %1 to line %2 do not go round a section</source>
            <translation>les points de la ligne %1 à la ligne %2 ne font pas le tour d'un profil</translation>
        </message>
        <message>
            <source>%1; which of them form the outline is not clear</source>
            <translation>%1 ; on ne sait pas lesquelles forment le contour</translation>
        </message>
        <message>
            <source>%1 points stand alone on their lines; which of them belong to the outline is not clear</source>
            <translation>%1 points sont seuls sur leur ligne ; on ne sait pas lesquels appartiennent au contour</translation>
        </message>
        <message>
            <source>a point on a line of its own lies beyond the outline; whether it belongs to it is not clear</source>
            <translation>un point seul sur sa ligne est hors du contour ; on ne sait pas s'il en fait partie</translation>
        </message>
        <message>
            <source>a point on a line of its own lies on the outline's path; whether the outline passes through it is not clear</source>
            <translation>un point seul sur sa ligne est sur le tracé du contour ; on ne sait pas si le contour y passe</translation>
        </message>
        <message>
            <source>no lines of X Y numbers</source>
            <translation>aucune ligne de nombres X Y</translation>
        </message>
        <message>
            <source>only %1 point; a section needs at least three</source>
            <translation>un seul point (%1) ; un profil en demande au moins trois</translation>
        </message>
        <message>
            <source>only %1 points; a section needs at least three</source>
            <translation>seulement %1 points ; un profil en demande au moins trois</translation>
        </message>
        <message>
            <source>all points have the same X</source>
            <translation>tous les points ont le même X</translation>
        </message>
        <message>
            <source>the lower surface stops at X = %1, far short of the trailing edge</source>
            <translation>l'intrados s'arrête en X = %1, loin avant le bord de fuite</translation>
        </message>
        <message>
            <source>a step far longer than its neighbours</source>
            <translation>un pas bien plus long que ses voisins</translation>
        </message>
        <message>
            <source>a jump from the upper to the lower surface</source>
            <translation>un saut de l'extrados à l'intrados</translation>
        </message>
        <message>
            <source>a jump from the lower to the upper surface</source>
            <translation>un saut de l'intrados à l'extrados</translation>
        </message>
        <message>
            <source>a spike, far out of the outline</source>
            <translation>une pointe loin hors du contour</translation>
        </message>
        <message>
            <source>the outline is too tangled to check</source>
            <translation>le contour est trop enchevêtré pour être vérifié</translation>
        </message>
        <message>
            <source>the outline crosses itself</source>
            <translation>le contour se recoupe</translation>
        </message>
        <message>
            <source>a value that is not a finite number</source>
            <translation>une valeur qui n'est pas un nombre fini</translation>
        </message>
        <message>
            <source>the point lies %1 chords away, beyond what a section file holds</source>
            <translation>le point est à %1 cordes, au-delà de ce que contient un fichier de profil</translation>
        </message>
        <message>
            <source>the outline starts at X = %1, away from the trailing edge</source>
            <translation>le contour commence en X = %1, loin du bord de fuite</translation>
        </message>
        <message>
            <source>no two point lines follow each other</source>
            <translation>aucune ligne de points n'en suit une autre</translation>
        </message>
        <message>
            <source>only %1 points on consecutive lines; a section needs at least three</source>
            <translation>seulement %1 points sur des lignes consécutives ; un profil en demande au moins trois</translation>
        </message>
        <message>
            <source>the point on line %1 is a reference point, not part of the outline</source>
            <translation>le point de la ligne %1 est un point de référence, pas une partie du contour</translation>
        </message>
        <message>
            <source>the point on line %1 is the trailing edge, written first and last</source>
            <translation>le point de la ligne %1 est le bord de fuite, écrit en premier et en dernier</translation>
        </message>
        <message>
            <source>scaled from a %1 mm chord</source>
            <translation>mis à l'échelle depuis une corde de %1 mm</translation>
        </message>
        <message>
            <source>scaled from per cent of chord</source>
            <translation>mis à l'échelle depuis des pourcentages de la corde</translation>
        </message>
        <message>
            <source>scaled from a chord of %1</source>
            <translation>mis à l'échelle depuis une corde de %1</translation>
        </message>
        <message>
            <source>the section does not read back as it would be written</source>
            <translation>le profil ne se relit pas tel qu'il serait écrit</translation>
        </message>
        <message>
            <source>Add sections</source>
            <translation>Ajouter des profils</translation>
        </message>
        <message>
            <source>The library already holds "%1".</source>
            <translation>La bibliothèque contient déjà « %1 ».</translation>
        </message>
        <message>
            <source>Replace it, keep both (the new section as "%1"), or skip this file?</source>
            <translation>Le remplacer, garder les deux (le nouveau profil sous « %1 ») ou ignorer ce fichier ?</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Garder les deux</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Do the same for the other files</source>
            <translation>Faire de même pour les autres fichiers</translation>
        </message>
        <message>
            <source>and %1 more (see the details)</source>
            <translation>et %1 de plus (voir les détails)</translation>
        </message>
        <message>
            <source>Not added:
%1</source>
            <translation>Non ajoutés :
%1</translation>
        </message>
        <message>
            <source>Adding sections…</source>
            <translation>Ajout des profils…</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>%1 Cancelled: %2 of %3 files were not read.</source>
            <translation>%1 Annulé : %2 fichier(s) sur %3 n'ont pas été lus.</translation>
        </message>
        <message>
            <source>The file was not added.</source>
            <translation>Le fichier n'a pas été ajouté.</translation>
        </message>
        <message>
            <source>There are no files to add.</source>
            <translation>Il n'y a aucun fichier à ajouter.</translation>
        </message>
    </context>
    <context>
        <name>LibraryListModel</name>
        <message>
            <source>List index out of bounds (%1)</source>
            <translation>Indice de liste hors limites (%1)</translation>
        </message>
    </context>
    <context>
        <name>LibraryPanel</name>
        <message>
            <source>Kelfarn name</source>
            <translation>Nom Kelfarn</translation>
        </message>
        <message>
            <source>Kelfarn data file</source>
            <translation>Fichier de données Kelfarn</translation>
        </message>
    </context>
    <context>
        <name>LibraryRun</name>
        <message>
            <source>no section points in the file</source>
            <translation>aucun point de profil dans le fichier</translation>
        </message>
        <message>
            <source>%1 of %2 polars (%3 from the cache)</source>
            <translation>%1 polaires sur %2 (%3 depuis le cache)</translation>
        </message>
        <message>
            <source>%1, %2 failed</source>
            <translation>%1, %2 en échec</translation>
        </message>
        <message>
            <source>%1, %2 incomplete</source>
            <translation>%1, %2 incomplètes</translation>
        </message>
        <message>
            <source>%1 · cancelled: run it again to go on where it stopped</source>
            <translation>%1 · annulé : relancez-le pour reprendre là où il s'est arrêté</translation>
        </message>
        <message>
            <source>%1 · done</source>
            <translation>%1 · terminé</translation>
        </message>
        <message>
            <source>estimating the time left</source>
            <translation>estimation du temps restant</translation>
        </message>
    </context>
    <context>
        <name>LibraryTexts</name>
        <message>
            <source>Cannot create the library folder %1.</source>
            <translation>Impossible de créer le dossier de la bibliothèque %1.</translation>
        </message>
        <message>
            <source>Cannot copy the sample section %1 to %2: %3.</source>
            <translation>Impossible de copier le profil d'exemple %1 vers %2 : %3.</translation>
        </message>
        <message>
            <source>The library folder %1 does not exist.</source>
            <translation>Le dossier de la bibliothèque %1 n'existe pas.</translation>
        </message>
    </context>
    <context>
        <name>ModifyWindow</name>
        <message>
            <source>Thickness %</source>
            <translation>Épaisseur %</translation>
        </message>
        <message>
            <source>  at %</source>
            <translation>  à %</translation>
        </message>
        <message>
            <source>Camber %</source>
            <translation>Cambrure %</translation>
        </message>
        <message>
            <source>Nose radius %</source>
            <translation>Rayon BA %</translation>
        </message>
        <message>
            <source>TE gap %</source>
            <translation>Épaisseur BF %</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>1. &amp;Normalise</source>
            <translation>1. &amp;Normaliser</translation>
        </message>
        <message>
            <source>Leading edge to (0, 0), trailing edge to (1, 0).</source>
            <translation>Bord d'attaque en (0, 0), bord de fuite en (1, 0).</translation>
        </message>
        <message>
            <source>2. &amp;Repanel</source>
            <translation>2. &amp;Redistribuer les points</translation>
        </message>
        <message>
            <source>Points:</source>
            <translation>Points :</translation>
        </message>
        <message>
            <source>Bunching at the nose:</source>
            <translation>Resserrement au bord d'attaque :</translation>
        </message>
        <message>
            <source>Bunching at the trailing edge:</source>
            <translation>Resserrement au bord de fuite :</translation>
        </message>
        <message>
            <source>3. &amp;Thickness and camber</source>
            <translation>3. É&amp;paisseur et cambrure</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>at</source>
            <translation>à</translation>
        </message>
        <message>
            <source>Camber</source>
            <translation>Cambrure</translation>
        </message>
        <message>
            <source>4. Trailing-edge &amp;gap</source>
            <translation>4. Épaisseur du bord de &amp;fuite</translation>
        </message>
        <message>
            <source>Gap:</source>
            <translation>Épaisseur :</translation>
        </message>
        <message>
            <source>Blending distance (chords):</source>
            <translation>Distance de raccordement (cordes) :</translation>
        </message>
        <message>
            <source>5. Nose &amp;radius</source>
            <translation>5. Ra&amp;yon de bord d'attaque</translation>
        </message>
        <message>
            <source>Factor:</source>
            <translation>Facteur :</translation>
        </message>
        <message>
            <source>6. &amp;Flap</source>
            <translation>6. &amp;Volet</translation>
        </message>
        <message>
            <source> % of chord</source>
            <translation> % de la corde</translation>
        </message>
        <message>
            <source> % of thickness</source>
            <translation> % de l'épaisseur</translation>
        </message>
        <message>
            <source>Hinge at x:</source>
            <translation>Charnière en x :</translation>
        </message>
        <message>
            <source>Hinge above the lower surface:</source>
            <translation>Charnière au-dessus de l'intrados :</translation>
        </message>
        <message>
            <source>Angle (down &gt; 0):</source>
            <translation>Braquage (vers le bas &gt; 0) :</translation>
        </message>
        <message>
            <source>7. &amp;Blend</source>
            <translation>7. &amp;Mélanger</translation>
        </message>
        <message>
            <source>With:</source>
            <translation>Avec :</translation>
        </message>
        <message>
            <source>Towards it by:</source>
            <translation>Proportion de celui-ci :</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Linéaire</translation>
        </message>
        <message>
            <source>Logarithmic</source>
            <translation>Logarithmique</translation>
        </message>
        <message>
            <source>F&amp;it</source>
            <translation>&amp;Cadrer</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Avant</translation>
        </message>
        <message>
            <source>After</source>
            <translation>Après</translation>
        </message>
        <message>
            <source>Curvature &amp;scale:</source>
            <translation>Échelle de c&amp;ourbure :</translation>
        </message>
        <message>
            <source>&amp;Apply to the section</source>
            <translation>&amp;Appliquer au profil</translation>
        </message>
        <message>
            <source>Sa&amp;ve as…</source>
            <translation>Enregistrer &amp;sous…</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>F&amp;ermer</translation>
        </message>
        <message>
            <source>&amp;Name line:</source>
            <translation>&amp;Ligne du nom :</translation>
        </message>
        <message>
            <source>No section on show.</source>
            <translation>Aucun profil affiché.</translation>
        </message>
    </context>
    <context>
        <name>OptionsDialog</name>
        <message>
            <source>Main area</source>
            <translation>Zone principale</translation>
        </message>
        <message>
            <source>Grid</source>
            <translation>Grille</translation>
        </message>
        <message>
            <source>Contour</source>
            <translation>Contour</translation>
        </message>
        <message>
            <source>Middle line</source>
            <translation>Ligne médiane</translation>
        </message>
        <message>
            <source>Options setup</source>
            <translation>Réglages des options</translation>
        </message>
        <message>
            <source>Colors and stiles</source>
            <translation>Couleurs et styles</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>Output</name>
        <message>
            <source>Cannot write a DXF drawing.</source>
            <translation>Impossible d'écrire le dessin DXF.</translation>
        </message>
        <message>
            <source>'%1' does not end in .svg or .dxf, so its format is unknown.</source>
            <translation>« %1 » ne se termine pas par .svg ou .dxf ; son format est donc inconnu.</translation>
        </message>
        <message>
            <source>Cannot make the SVG drawing.</source>
            <translation>Impossible de créer le dessin SVG.</translation>
        </message>
        <message>
            <source>Cannot make a temporary folder for the DXF drawing: %1.</source>
            <translation>Impossible de créer un dossier temporaire pour le dessin DXF : %1.</translation>
        </message>
        <message>
            <source>Cannot read back the DXF drawing: %1.</source>
            <translation>Impossible de relire le dessin DXF : %1.</translation>
        </message>
        <message>
            <source>The DXF drawing could not be made in full (is the temporary folder full?).</source>
            <translation>Le dessin DXF n'a pas pu être créé en entier (le dossier temporaire est-il plein ?).</translation>
        </message>
        <message>
            <source>The chord must be between %1 and %2 mm, not %3.</source>
            <translation>La corde doit être comprise entre %1 et %2 mm, et non %3.</translation>
        </message>
        <message>
            <source>The skin inset must be from 0 to %1 mm, not %2.</source>
            <translation>Le retrait du coffrage doit être compris entre 0 et %1 mm, et non %2.</translation>
        </message>
        <message>
            <source>The thickness must be above 0 and at most 999 %, not %1.</source>
            <translation>L'épaisseur relative doit être supérieure à 0 et d'au plus 999 %, et non %1.</translation>
        </message>
        <message>
            <source>'%1' is not a section: %2.</source>
            <translation>« %1 » n'est pas un profil : %2.</translation>
        </message>
        <message>
            <source>a point is not a finite number</source>
            <translation>un point n'est pas un nombre fini</translation>
        </message>
        <message>
            <source>it has fewer than three points</source>
            <translation>il a moins de trois points</translation>
        </message>
        <message>
            <source>it has no chord to measure</source>
            <translation>il n'a pas de corde mesurable</translation>
        </message>
        <message>
            <source>a point lies %1 chords from its leading edge (at most %2)</source>
            <translation>un point se trouve à %1 cordes de son bord d'attaque (au plus %2)</translation>
        </message>
        <message>
            <source>its points enclose no area</source>
            <translation>ses points n'enferment aucune surface</translation>
        </message>
        <message>
            <source>it is flatter than %1 % of its chord</source>
            <translation>il est plus plat que %1 % de sa corde</translation>
        </message>
        <message>
            <source>Cannot read the section file '%1'.</source>
            <translation>Impossible de lire le fichier de profil « %1 ».</translation>
        </message>
        <message>
            <source>The output file '%1' must end in .%2.</source>
            <translation>Le fichier de sortie « %1 » doit se terminer par .%2.</translation>
        </message>
        <message>
            <source>Cannot write the output: %1</source>
            <translation>Impossible d'écrire la sortie : %1</translation>
        </message>
        <message>
            <source>Cannot begin printing the template.</source>
            <translation>Impossible de commencer l'impression du gabarit.</translation>
        </message>
        <message>
            <source>Cannot begin page %1 of the template.</source>
            <translation>Impossible de commencer la page %1 du gabarit.</translation>
        </message>
        <message>
            <source>Cannot finish printing the template.</source>
            <translation>Impossible de terminer l'impression du gabarit.</translation>
        </message>
        <message>
            <source>'%1' is not a paper size (try A4, A3 or Letter).</source>
            <translation>« %1 » n'est pas un format de papier (essayez A4, A3 ou Letter).</translation>
        </message>
        <message>
            <source>the largest inset it allows is %1 mm</source>
            <translation>le plus grand retrait possible est de %1 mm</translation>
        </message>
        <message>
            <source>it allows no inset at all</source>
            <translation>il n'admet aucun retrait</translation>
        </message>
        <message>
            <source>A skin inset of %1 mm leaves nothing inside '%2' at this chord; %3.</source>
            <translation>Un retrait de coffrage de %1 mm ne laisse rien à l'intérieur de « %2 » à cette corde ; %3.</translation>
        </message>
        <message>
            <source>The printable area of the page (%1 x %2 mm) is too small for a template.</source>
            <translation>La zone imprimable de la page (%1 x %2 mm) est trop petite pour un gabarit.</translation>
        </message>
        <message>
            <source>The template would take %1 pages (%2 across, %3 down); at most %4 are printed. Choose a smaller chord or a larger paper.</source>
            <translation>Le gabarit occuperait %1 pages (%2 en largeur, %3 en hauteur) ; %4 au plus sont imprimées. Choisissez une corde plus petite ou un papier plus grand.</translation>
        </message>
        <message>
            <source>Export outline</source>
            <translation>Exporter le contour</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>Dessin SVG (*.svg)</translation>
        </message>
        <message>
            <source>DXF drawing (*.dxf)</source>
            <translation>Dessin DXF (*.dxf)</translation>
        </message>
        <message>
            <source>%1 already exists. Replace it?</source>
            <translation>%1 existe déjà. Le remplacer ?</translation>
        </message>
        <message>
            <source>Skin inset</source>
            <translation>Retrait du coffrage</translation>
        </message>
        <message>
            <source>&amp;Chord:</source>
            <translation>&amp;Corde :</translation>
        </message>
        <message>
            <source>Nothing to print.

%1</source>
            <translation>Rien à imprimer.

%1</translation>
        </message>
    </context>
    <context>
        <name>OutputCommands</name>
        <message>
            <source>No section is on show.</source>
            <translation>Aucun profil n'est affiché.</translation>
        </message>
    </context>
    <context>
        <name>PanelForm</name>
        <message>
            <source>Browse…</source>
            <translation>Parcourir…</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Profils</translation>
        </message>
        <message>
            <source>Root section:</source>
            <translation>Profil d'emplanture :</translation>
        </message>
        <message>
            <source>Tip section:</source>
            <translation>Profil de saumon :</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> mm</translation>
        </message>
        <message>
            <source>Plan and ribs</source>
            <translation>Plan et nervures</translation>
        </message>
        <message>
            <source> °</source>
            <translation> °</translation>
        </message>
        <message>
            <source> % chord</source>
            <translation> % de corde</translation>
        </message>
        <message>
            <source>evenly spaced</source>
            <translation>espacées régulièrement</translation>
        </message>
        <message>
            <source>The stations of the ribs in mm from the root, separated by commas</source>
            <translation>Les positions des nervures en mm depuis l'emplanture, séparées par des virgules</translation>
        </message>
        <message>
            <source>Root chord:</source>
            <translation>Corde à l'emplanture :</translation>
        </message>
        <message>
            <source>Tip chord:</source>
            <translation>Corde au saumon :</translation>
        </message>
        <message>
            <source>Span:</source>
            <translation>Envergure :</translation>
        </message>
        <message>
            <source>Sweep (tip leading edge aft):</source>
            <translation>Flèche (recul du bord d'attaque au saumon) :</translation>
        </message>
        <message>
            <source>Washout at the tip:</source>
            <translation>Vrillage au saumon :</translation>
        </message>
        <message>
            <source>Washout pivot:</source>
            <translation>Axe du vrillage :</translation>
        </message>
        <message>
            <source>Number of ribs:</source>
            <translation>Nombre de nervures :</translation>
        </message>
        <message>
            <source>Stations (mm):</source>
            <translation>Positions (mm) :</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>top</source>
            <translation>dessus</translation>
        </message>
        <message>
            <source>bottom</source>
            <translation>dessous</translation>
        </message>
        <message>
            <source> % depth</source>
            <translation> % d'épaisseur</translation>
        </message>
        <message>
            <source>Root</source>
            <translation>Emplanture</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Saumon</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Depth</source>
            <translation>Profondeur</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Côté</translation>
        </message>
        <message>
            <source>Add spar</source>
            <translation>Ajouter un longeron</translation>
        </message>
        <message>
            <source>Remove spar</source>
            <translation>Retirer le longeron</translation>
        </message>
        <message>
            <source>Spars (position in % of chord)</source>
            <translation>Longerons (position en % de la corde)</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Diameter</source>
            <translation>Diamètre</translation>
        </message>
        <message>
            <source>Add hole</source>
            <translation>Ajouter un trou</translation>
        </message>
        <message>
            <source>Remove hole</source>
            <translation>Retirer le trou</translation>
        </message>
        <message>
            <source>Lightening holes</source>
            <translation>Trous d'allègement</translation>
        </message>
        <message>
            <source>Stock and sheeting</source>
            <translation>Baguettes et coffrage</translation>
        </message>
        <message>
            <source>none</source>
            <translation>aucune</translation>
        </message>
        <message>
            <source>square</source>
            <translation>carrée</translation>
        </message>
        <message>
            <source>round</source>
            <translation>ronde</translation>
        </message>
        <message>
            <source>at a depth</source>
            <translation>à une épaisseur</translation>
        </message>
        <message>
            <source>at a position</source>
            <translation>à une position</translation>
        </message>
        <message>
            <source>Leading-edge stock:</source>
            <translation>Bord d'attaque :</translation>
        </message>
        <message>
            <source>Trailing-edge stock:</source>
            <translation>Bord de fuite :</translation>
        </message>
        <message>
            <source>Sheeting (skin):</source>
            <translation>Coffrage :</translation>
        </message>
        <message>
            <source>Section file</source>
            <translation>Fichier de profil</translation>
        </message>
        <message>
            <source>Section files (*.dat *.epr *.txt);;All files (*)</source>
            <translation>Fichiers de profil (*.dat *.epr *.txt);;Tous les fichiers (*)</translation>
        </message>
    </context>
    <context>
        <name>PanelPlanView</name>
        <message>
            <source>Tip</source>
            <translation>Saumon</translation>
        </message>
        <message>
            <source>Root</source>
            <translation>Emplanture</translation>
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
            <translation>Indice de grille hors limites</translation>
        </message>
        <message>
            <source>Fixed row count must be less than row count</source>
            <translation>Le nombre de lignes fixes doit être inférieur au nombre de lignes</translation>
        </message>
    </context>
    <context>
        <name>PolarEngine</name>
        <message>
            <source>XFOIL is not installed: install it with 'sudo apt-get install xfoil'</source>
            <translation>XFOIL n'est pas installé : installez-le avec 'sudo apt-get install xfoil'</translation>
        </message>
        <message>
            <source>The section has fewer than 3 points.</source>
            <translation>Le profil a moins de 3 points.</translation>
        </message>
        <message>
            <source>XFOIL needs an X display and none is set: install Xvfb with 'sudo apt-get install xvfb'</source>
            <translation>XFOIL a besoin d'un affichage X et aucun n'est défini : installez Xvfb avec 'sudo apt-get install xvfb'</translation>
        </message>
        <message>
            <source>XFOIL has no X display: %1</source>
            <translation>XFOIL n'a pas d'affichage X : %1</translation>
        </message>
        <message>
            <source>XFOIL's polar file cannot be read</source>
            <translation>Le fichier de polaire de XFOIL ne peut pas être lu</translation>
        </message>
    </context>
    <context>
        <name>PolarStudy</name>
        <message>
            <source>Nothing run yet</source>
            <translation>Rien n'a encore été calculé</translation>
        </message>
        <message>
            <source>%1 polars done</source>
            <translation>%1 polaires terminées</translation>
        </message>
        <message>
            <source>%1 polars done, %2 incomplete or failed (see the table)</source>
            <translation>%1 polaires terminées, %2 incomplètes ou en échec (voir le tableau)</translation>
        </message>
        <message>
            <source>%1 of %2 polars left</source>
            <translation>%1 polaires restantes sur %2</translation>
        </message>
        <message>
            <source>Waiting · %1</source>
            <translation>En attente · %1</translation>
        </message>
        <message>
            <source>Running %1 · %2</source>
            <translation>Calcul de %1 · %2</translation>
        </message>
    </context>
    <context>
        <name>Polars</name>
        <message>
            <source>about %1 s left</source>
            <translation>environ %1 s restantes</translation>
        </message>
        <message>
            <source>about %1 min left</source>
            <translation>environ %1 min restantes</translation>
        </message>
        <message>
            <source>about %1 h left</source>
            <translation>environ %1 h restantes</translation>
        </message>
        <message>
            <source>no angle converged</source>
            <translation>aucun angle n'a convergé</translation>
        </message>
        <message>
            <source>did not converge beyond α = %1°</source>
            <translation>pas de convergence au-delà de α = %1°</translation>
        </message>
        <message>
            <source>did not converge below α = %1°</source>
            <translation>pas de convergence en dessous de α = %1°</translation>
        </message>
        <message>
            <source>did not converge at α = %1</source>
            <translation>pas de convergence à α = %1</translation>
        </message>
        <message>
            <source>Cannot save "%1": the folder cannot be made</source>
            <translation>Impossible d'enregistrer « %1 » : le dossier ne peut pas être créé</translation>
        </message>
        <message>
            <source>%1 viscous</source>
            <translation>%1 visqueux</translation>
        </message>
        <message>
            <source>%1 inviscid</source>
            <translation>%1 non visqueux</translation>
        </message>
        <message>
            <source>%1 at %2°</source>
            <translation>%1 à %2°</translation>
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
            <translation>Cl à Cd min</translation>
        </message>
        <message>
            <source>(Cl/Cd) max</source>
            <translation>(Cl/Cd) max</translation>
        </message>
        <message>
            <source>α at Cl = 0</source>
            <translation>α à Cl = 0</translation>
        </message>
        <message>
            <source>Cm at Cl = 0</source>
            <translation>Cm à Cl = 0</translation>
        </message>
        <message>
            <source>%1: failed: %2</source>
            <translation>%1 : échec : %2</translation>
        </message>
        <message>
            <source>%1: %2 of %3 angles -&gt; %4</source>
            <translation>%1 : %2 angles sur %3 -&gt; %4</translation>
        </message>
        <message>
            <source>vendrel: the folder %1 cannot be made</source>
            <translation>vendrel : le dossier %1 ne peut pas être créé</translation>
        </message>
        <message>
            <source>no section points in the file</source>
            <translation>aucun point de profil dans le fichier</translation>
        </message>
        <message>
            <source>the file does not exist</source>
            <translation>le fichier n'existe pas</translation>
        </message>
        <message>
            <source>vendrel: %1: not cached: %2</source>
            <translation>vendrel : %1 : non mis en cache : %2</translation>
        </message>
        <message>
            <source>Give at least one Reynolds number.</source>
            <translation>Donnez au moins un nombre de Reynolds.</translation>
        </message>
        <message>
            <source>A Reynolds number must lie between 1000 and 1e9, not %1.</source>
            <translation>Un nombre de Reynolds doit être compris entre 1000 et 1e9, pas %1.</translation>
        </message>
        <message>
            <source>The Mach number must lie from 0 to below 0.9, not %1.</source>
            <translation>Le nombre de Mach doit aller de 0 à moins de 0,9, pas %1.</translation>
        </message>
        <message>
            <source>Ncrit must lie above 0 and at most 20, not %1.</source>
            <translation>Ncrit doit être supérieur à 0 et au plus 20, pas %1.</translation>
        </message>
        <message>
            <source>The angles must run upwards within -90° to 90° by a step above 0.</source>
            <translation>Les angles doivent croître entre -90° et 90° avec un pas supérieur à 0.</translation>
        </message>
        <message>
            <source>At most 1000 angles can be asked for in one polar.</source>
            <translation>Au plus 1000 angles peuvent être demandés pour une polaire.</translation>
        </message>
        <message>
            <source>A forced transition lies at x/c from 0 to 1, not %1.</source>
            <translation>Une transition forcée se situe à x/c de 0 à 1, pas %1.</translation>
        </message>
        <message>
            <source>The iterations per point must be 1 to 1000, not %1.</source>
            <translation>Les itérations par point doivent être de 1 à 1000, pas %1.</translation>
        </message>
        <message>
            <source>The time limits must lie above 0 seconds and within a day.</source>
            <translation>Les limites de temps doivent être supérieures à 0 seconde et inférieures à un jour.</translation>
        </message>
        <message>
            <source>cancelled</source>
            <translation>annulé</translation>
        </message>
        <message>
            <source>“%1” is no Reynolds number.</source>
            <translation>« %1 » n'est pas un nombre de Reynolds.</translation>
        </message>
        <message>
            <source>it printed nothing</source>
            <translation>il n'a rien affiché</translation>
        </message>
    </context>
    <context>
        <name>PolarsWindow</name>
        <message>
            <source>waiting</source>
            <translation>en attente</translation>
        </message>
        <message>
            <source>running</source>
            <translation>en cours</translation>
        </message>
        <message>
            <source>done (from the cache)</source>
            <translation>terminé (depuis le cache)</translation>
        </message>
        <message>
            <source>done</source>
            <translation>terminé</translation>
        </message>
        <message>
            <source>failed: %1</source>
            <translation>échec : %1</translation>
        </message>
        <message>
            <source>Polars</source>
            <translation>Polaires</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>One or several Reynolds numbers, separated by commas</source>
            <translation>Un ou plusieurs nombres de Reynolds, séparés par des virgules</translation>
        </message>
        <message>
            <source>Forced transition on top at x/c</source>
            <translation>Transition forcée à l'extrados à x/c</translation>
        </message>
        <message>
            <source>Forced transition below at x/c</source>
            <translation>Transition forcée à l'intrados à x/c</translation>
        </message>
        <message>
            <source>Let XFOIL repanel the section</source>
            <translation>Laisser XFOIL redécouper le profil en panneaux</translation>
        </message>
        <message>
            <source>&amp;Reynolds numbers:</source>
            <translation>Nombres de &amp;Reynolds :</translation>
        </message>
        <message>
            <source>&amp;Mach:</source>
            <translation>&amp;Mach :</translation>
        </message>
        <message>
            <source>&amp;Ncrit:</source>
            <translation>&amp;Ncrit :</translation>
        </message>
        <message>
            <source>α &amp;from (°):</source>
            <translation>α &amp;de (°) :</translation>
        </message>
        <message>
            <source>α &amp;to (°):</source>
            <translation>α &amp;à (°) :</translation>
        </message>
        <message>
            <source>α st&amp;ep (°):</source>
            <translation>α &amp;pas (°) :</translation>
        </message>
        <message>
            <source>C&amp;p at α (°):</source>
            <translation>&amp;Cp à α (°) :</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>&amp;Lancer</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>&amp;Fit</source>
            <translation>A&amp;juster</translation>
        </message>
        <message>
            <source>Export &amp;picture…</source>
            <translation>Exporter l'&amp;image…</translation>
        </message>
        <message>
            <source>Export C&amp;SV…</source>
            <translation>Exporter en C&amp;SV…</translation>
        </message>
        <message>
            <source>Export picture</source>
            <translation>Exporter l'image</translation>
        </message>
        <message>
            <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
            <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Export CSV</source>
            <translation>Exporter en CSV</translation>
        </message>
        <message>
            <source>CSV table (*.csv)</source>
            <translation>Tableau CSV (*.csv)</translation>
        </message>
        <message>
            <source>Section</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>State</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Library run</source>
            <translation>Calcul de la bibliothèque</translation>
        </message>
        <message>
            <source>No library run yet</source>
            <translation>Aucun calcul de la bibliothèque pour l'instant</translation>
        </message>
        <message>
            <source>Cancel &amp;library run</source>
            <translation>Annuler le calcul de la &amp;bibliothèque</translation>
        </message>
        <message>
            <source>Failed or incomplete:</source>
            <translation>En échec ou incomplètes :</translation>
        </message>
        <message>
            <source>Show a section or add sections to the comparison first.</source>
            <translation>Affichez d'abord un profil ou ajoutez des profils à la comparaison.</translation>
        </message>
        <message>
            <source>%1 (on show)</source>
            <translation>%1 (affiché)</translation>
        </message>
    </context>
    <context>
        <name>PrintTexts</name>
        <message>
            <source>The PDF document could not be made.</source>
            <translation>Le document PDF n'a pas pu être créé.</translation>
        </message>
        <message>
            <source>Invalid floating point operation</source>
            <translation>Opération en virgule flottante non valide</translation>
        </message>
        <message>
            <source>Cannot save "%1": the sheet cannot be printed.</source>
            <translation>Impossible d'enregistrer « %1 » : la feuille ne peut pas être imprimée.</translation>
        </message>
        <message>
            <source>No printer is available. Save the sheet as a PDF file instead?</source>
            <translation>Aucune imprimante n'est disponible. Enregistrer la feuille dans un fichier PDF à la place ?</translation>
        </message>
        <message>
            <source>Save sheet as PDF</source>
            <translation>Enregistrer la feuille en PDF</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Fichiers PDF (*.pdf)</translation>
        </message>
        <message>
            <source>No printer is available, and this section has nothing to print.</source>
            <translation>Aucune imprimante n'est disponible, et ce profil n'a rien à imprimer.</translation>
        </message>
    </context>
    <context>
        <name>PrivateDisplay</name>
        <message>
            <source>the private X display (Xvfb) did not start within 15 s</source>
            <translation>l'affichage X privé (Xvfb) n'a pas démarré en 15 s</translation>
        </message>
        <message>
            <source>the private X display (Xvfb) could not be started: %1</source>
            <translation>l'affichage X privé (Xvfb) n'a pas pu être démarré : %1</translation>
        </message>
        <message>
            <source>the private X display (Xvfb) stopped (exit code %1): %2</source>
            <translation>l'affichage X privé (Xvfb) s'est arrêté (code de sortie %1) : %2</translation>
        </message>
        <message>
            <source>the private X display's font folder cannot be written</source>
            <translation>le dossier des polices de l'affichage X privé ne peut pas être écrit</translation>
        </message>
        <message>
            <source>the private X display (Xvfb) gave no display number</source>
            <translation>l'affichage X privé (Xvfb) n'a donné aucun numéro d'affichage</translation>
        </message>
    </context>
    <context>
        <name>RibSetWindow</name>
        <message>
            <source>Rib set</source>
            <translation>Jeu de nervures</translation>
        </message>
        <message>
            <source> mm</source>
            <translation> mm</translation>
        </message>
        <message>
            <source>Print…</source>
            <translation>Imprimer…</translation>
        </message>
        <message>
            <source>Save PDF…</source>
            <translation>Enregistrer en PDF…</translation>
        </message>
        <message>
            <source>Sheet:</source>
            <translation>Plaque :</translation>
        </message>
        <message>
            <source>×</source>
            <translation>×</translation>
        </message>
        <message>
            <source>Save DXF…</source>
            <translation>Enregistrer en DXF…</translation>
        </message>
        <message>
            <source>Save SVG…</source>
            <translation>Enregistrer en SVG…</translation>
        </message>
        <message>
            <source>Open panel…</source>
            <translation>Ouvrir un panneau…</translation>
        </message>
        <message>
            <source>Save panel…</source>
            <translation>Enregistrer le panneau…</translation>
        </message>
        <message>
            <source>The stations must be numbers in mm, separated by commas.</source>
            <translation>Les positions doivent être des nombres en mm, séparés par des virgules.</translation>
        </message>
        <message>
            <source>Save the ribs as %1</source>
            <translation>Enregistrer les nervures en %1</translation>
        </message>
        <message>
            <source>%1 files (*.%2)</source>
            <translation>Fichiers %1 (*.%2)</translation>
        </message>
        <message>
            <source>The ribs were not written to %1: %2</source>
            <translation>Les nervures n'ont pas été écrites dans %1 : %2</translation>
        </message>
        <message>
            <source>The ribs were not printed: %1</source>
            <translation>Les nervures n'ont pas été imprimées : %1</translation>
        </message>
        <message>
            <source>The panel %1 was not opened: %2</source>
            <translation>Le panneau %1 n'a pas été ouvert : %2</translation>
        </message>
        <message>
            <source>The panel was not saved to %1: %2</source>
            <translation>Le panneau n'a pas été enregistré dans %1 : %2</translation>
        </message>
        <message>
            <source>Open panel</source>
            <translation>Ouvrir un panneau</translation>
        </message>
        <message>
            <source>Wing panels (*.vpanel);;All files (*)</source>
            <translation>Panneaux d'aile (*.vpanel);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Save panel</source>
            <translation>Enregistrer le panneau</translation>
        </message>
        <message>
            <source>Wing panels (*.vpanel)</source>
            <translation>Panneaux d'aile (*.vpanel)</translation>
        </message>
        <message>
            <source>The rib set kept from the last run could not be read: %1</source>
            <translation>Le jeu de nervures conservé de la dernière session n'a pas pu être lu : %1</translation>
        </message>
    </context>
    <context>
        <name>RibsTexts</name>
        <message>
            <source>'%1' is not a number for %2</source>
            <translation>« %1 » n'est pas un nombre pour %2</translation>
        </message>
        <message>
            <source>%1 takes %2 numbers separated by commas</source>
            <translation>%1 prend %2 nombres séparés par des virgules</translation>
        </message>
        <message>
            <source>%1 takes a list of numbers separated by commas</source>
            <translation>%1 prend une liste de nombres séparés par des virgules</translation>
        </message>
        <message>
            <source>%1 must be a whole number, not '%2'</source>
            <translation>%1 doit être un nombre entier, et non « %2 »</translation>
        </message>
        <message>
            <source>%1 takes a kind and a number, not '%2'</source>
            <translation>%1 prend un type et un nombre, et non « %2 »</translation>
        </message>
        <message>
            <source>spar takes root %, tip %, width, depth and top or bottom, not '%1'</source>
            <translation>spar prend % à l'emplanture, % au saumon, largeur, profondeur et top ou bottom, et non « %1 »</translation>
        </message>
        <message>
            <source>a spar is cut from the top or the bottom, not '%1'</source>
            <translation>un longeron s'entaille par le haut (top) ou par le bas (bottom), et non « %1 »</translation>
        </message>
        <message>
            <source>le_stock is none, square SIZE or round SIZE, not '%1'</source>
            <translation>le_stock vaut none, square SIZE ou round SIZE, et non « %1 »</translation>
        </message>
        <message>
            <source>te_stock is none, depth MM or position %, not '%1'</source>
            <translation>te_stock vaut none, depth MM ou position %, et non « %1 »</translation>
        </message>
        <message>
            <source>'%1' is no "key = value" line</source>
            <translation>« %1 » n'est pas une ligne "key = value"</translation>
        </message>
        <message>
            <source>unknown key '%1'</source>
            <translation>clé inconnue « %1 »</translation>
        </message>
        <message>
            <source>%1 is given twice (first on line %2)</source>
            <translation>%1 est donné deux fois (d'abord à la ligne %2)</translation>
        </message>
        <message>
            <source>%1: %2 is missing.</source>
            <translation>%1 : %2 manque.</translation>
        </message>
        <message>
            <source>%1: give either ribs or stations.</source>
            <translation>%1 : donnez soit ribs, soit stations.</translation>
        </message>
        <message>
            <source>Cannot read the panel file '%1': %2.</source>
            <translation>Impossible de lire le fichier de panneau « %1 » : %2.</translation>
        </message>
        <message>
            <source>Nothing is left of rib %1 once the skin and the cut-outs are taken off.</source>
            <translation>Il ne reste rien de la nervure %1 une fois le coffrage et les découpes retirés.</translation>
        </message>
        <message>
            <source>The cut-outs cut rib %1 in pieces (a notch too deep, or the stock cut too far?).</source>
            <translation>Les découpes coupent la nervure %1 en morceaux (une encoche trop profonde, ou la baguette entaillée trop loin ?).</translation>
        </message>
        <message>
            <source>The %1 of rib %2 lies outside the rib.</source>
            <translation>%1 de la nervure %2 se trouve hors de la nervure.</translation>
        </message>
        <message>
            <source>spar</source>
            <translation>Le longeron</translation>
        </message>
        <message>
            <source>Rib %1 is nowhere aft of mid-chord as deep as the trailing-edge stock (%2 mm).</source>
            <translation>La nervure %1 n'est nulle part, en arrière de la mi-corde, aussi épaisse que la baguette de bord de fuite (%2 mm).</translation>
        </message>
        <message>
            <source>lightening hole %1</source>
            <translation>Le trou d'allègement %1</translation>
        </message>
        <message>
            <source>Lightening hole %1 of rib %2 does not fit inside the rib (a notch or the stock is in the way).</source>
            <translation>Le trou d'allègement %1 de la nervure %2 ne tient pas dans la nervure (une encoche ou une baguette gêne).</translation>
        </message>
        <message>
            <source>The section file '%1' does not exist.</source>
            <translation>Le fichier de profil « %1 » n'existe pas.</translation>
        </message>
        <message>
            <source>The section file '%1' is in none of: %2.</source>
            <translation>Le fichier de profil « %1 » ne se trouve dans aucun de ces dossiers : %2.</translation>
        </message>
        <message>
            <source>Cannot read the section file '%1'.</source>
            <translation>Impossible de lire le fichier de profil « %1 ».</translation>
        </message>
        <message>
            <source>The ribs would take %1 pages; at most %2 are printed. Choose a larger paper.</source>
            <translation>Les nervures occuperaient %1 pages ; au plus %2 sont imprimées. Choisissez un papier plus grand.</translation>
        </message>
        <message>
            <source>Cannot begin printing the ribs.</source>
            <translation>Impossible de commencer l'impression des nervures.</translation>
        </message>
        <message>
            <source>Cannot begin page %1 of the ribs.</source>
            <translation>Impossible de commencer la page %1 des nervures.</translation>
        </message>
        <message>
            <source>Cannot finish printing the ribs.</source>
            <translation>Impossible de terminer l'impression des nervures.</translation>
        </message>
        <message>
            <source>The output file '%1' must end in .pdf, .dxf or .svg.</source>
            <translation>Le fichier de sortie « %1 » doit se terminer par .pdf, .dxf ou .svg.</translation>
        </message>
        <message>
            <source>A sheet side must be from %1 to %2 mm, not %3.</source>
            <translation>Un côté de plaque doit mesurer de %1 à %2 mm, et non %3.</translation>
        </message>
        <message>
            <source>%1 (%2 x %3 mm with its label) does not fit on a %4 x %5 mm sheet.</source>
            <translation>%1 (%2 x %3 mm avec son étiquette) ne tient pas sur une plaque de %4 x %5 mm.</translation>
        </message>
        <message>
            <source>The ribs would take more than %1 sheets.</source>
            <translation>Les nervures occuperaient plus de %1 plaques.</translation>
        </message>
        <message>
            <source>A sheet size is WIDTHxHEIGHT in mm, such as 600x400, not '%1'.</source>
            <translation>Un format de plaque s'écrit WIDTHxHEIGHT en mm, par exemple 600x400, et non « %1 ».</translation>
        </message>
        <message>
            <source>The %1 must be from %2 to %3, not %4.</source>
            <translation>La valeur de %1 doit être comprise entre %2 et %3, et non %4.</translation>
        </message>
        <message>
            <source>The %1 must be above 0 and at most %2, not %3.</source>
            <translation>La valeur de %1 doit être supérieure à 0 et au plus %2, et non %3.</translation>
        </message>
        <message>
            <source>The number of ribs must be from %1 to %2, not %3.</source>
            <translation>Le nombre de nervures doit être compris entre %1 et %2, et non %3.</translation>
        </message>
        <message>
            <source>At most %1 stations can be listed, not %2.</source>
            <translation>Au plus %1 stations peuvent être listées, et non %2.</translation>
        </message>
        <message>
            <source>station of rib %1</source>
            <translation>station de la nervure %1</translation>
        </message>
        <message>
            <source>The stations must grow from the root out: rib %1 at %2 mm follows %3 mm.</source>
            <translation>Les stations doivent croître de l'emplanture vers l'extérieur : la nervure %1 à %2 mm suit %3 mm.</translation>
        </message>
        <message>
            <source>spar %1 position at the root (% of chord)</source>
            <translation>position du longeron %1 à l'emplanture (% de la corde)</translation>
        </message>
        <message>
            <source>spar %1 position at the tip (% of chord)</source>
            <translation>position du longeron %1 au saumon (% de la corde)</translation>
        </message>
        <message>
            <source>spar %1 width (mm)</source>
            <translation>largeur du longeron %1 (mm)</translation>
        </message>
        <message>
            <source>spar %1 depth (mm)</source>
            <translation>profondeur du longeron %1 (mm)</translation>
        </message>
        <message>
            <source>leading-edge stock size (mm)</source>
            <translation>taille de la baguette de bord d'attaque (mm)</translation>
        </message>
        <message>
            <source>trailing-edge stock depth (mm)</source>
            <translation>épaisseur de la baguette de bord de fuite (mm)</translation>
        </message>
        <message>
            <source>trailing-edge stock position (% of chord)</source>
            <translation>position de la baguette de bord de fuite (% de la corde)</translation>
        </message>
        <message>
            <source>lightening hole %1 position (% of chord)</source>
            <translation>position du trou d'allègement %1 (% de la corde)</translation>
        </message>
        <message>
            <source>lightening hole %1 diameter (% of the depth)</source>
            <translation>diamètre du trou d'allègement %1 (% de l'épaisseur)</translation>
        </message>
        <message>
            <source>skin (mm)</source>
            <translation>coffrage (mm)</translation>
        </message>
        <message>
            <source>The panel names no root section.</source>
            <translation>Le panneau n'indique aucun profil d'emplanture.</translation>
        </message>
        <message>
            <source>The panel names no tip section.</source>
            <translation>Le panneau n'indique aucun profil de saumon.</translation>
        </message>
        <message>
            <source>root chord (mm)</source>
            <translation>corde à l'emplanture (mm)</translation>
        </message>
        <message>
            <source>tip chord (mm)</source>
            <translation>corde au saumon (mm)</translation>
        </message>
        <message>
            <source>span (mm)</source>
            <translation>envergure (mm)</translation>
        </message>
        <message>
            <source>sweep (mm)</source>
            <translation>flèche (mm)</translation>
        </message>
        <message>
            <source>washout (degrees)</source>
            <translation>vrillage (degrés)</translation>
        </message>
        <message>
            <source>washout pivot (% of chord)</source>
            <translation>axe du vrillage (% de la corde)</translation>
        </message>
    </context>
    <context>
        <name>SectionSession</name>
        <message>
            <source>Error in data file.</source>
            <translation>Erreur dans le fichier de données.</translation>
        </message>
        <message>
            <source>The file "%1" was changed by another program since it was read. Replace it with the section on show?</source>
            <translation>Le fichier « %1 » a été modifié par un autre programme depuis sa lecture. Le remplacer par le profil affiché ?</translation>
        </message>
        <message>
            <source>The file "%1" is no longer in the library. Save the section under that name again?</source>
            <translation>Le fichier « %1 » n'est plus dans la bibliothèque. Enregistrer de nouveau le profil sous ce nom ?</translation>
        </message>
        <message>
            <source>The relative thickness must be above 0.</source>
            <translation>L'épaisseur relative doit être supérieure à 0.</translation>
        </message>
        <message>
            <source>Only a section of the Normal library can be changed; save the shaped section as a new one instead.</source>
            <translation>Seul un profil de la bibliothèque Normal peut être modifié ; enregistrez plutôt le profil transformé comme un nouveau.</translation>
        </message>
    </context>
    <context>
        <name>SettingsTexts</name>
        <message>
            <source>'%1' is not a valid integer value</source>
            <translation>« %1 » n'est pas un nombre entier valide</translation>
        </message>
        <message>
            <source>Invalid data type for '%1'</source>
            <translation>Type de données non valide pour « %1 »</translation>
        </message>
        <message>
            <source>Failed to set data for '%1'</source>
            <translation>Impossible d'écrire les données de « %1 »</translation>
        </message>
        <message>
            <source>Failed to create key %1</source>
            <translation>Impossible de créer la clé %1</translation>
        </message>
    </context>
    <context>
        <name>SplashScreen</name>
        <message>
            <source>Loading ...</source>
            <translation>Démarrage…</translation>
        </message>
    </context>
    <context>
        <name>TemplateDialog</name>
        <message>
            <source>Print template</source>
            <translation>Imprimer le gabarit</translation>
        </message>
        <message>
            <source>Chord line</source>
            <translation>Ligne de corde</translation>
        </message>
        <message>
            <source>10 mm grid</source>
            <translation>Grille de 10 mm</translation>
        </message>
        <message>
            <source>Skin inset</source>
            <translation>Retrait du coffrage</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Portrait</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Paysage</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Enregistrer en PDF</translation>
        </message>
        <message>
            <source>&amp;Chord:</source>
            <translation>&amp;Corde :</translation>
        </message>
        <message>
            <source>P&amp;aper:</source>
            <translation>&amp;Papier :</translation>
        </message>
        <message>
            <source>&amp;Orientation:</source>
            <translation>&amp;Orientation :</translation>
        </message>
        <message>
            <source>P&amp;rint to:</source>
            <translation>&amp;Imprimer vers :</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>Imp&amp;rimer...</translation>
        </message>
        <message>
            <source>&amp;Save PDF...</source>
            <translation>&amp;Enregistrer le PDF...</translation>
        </message>
        <message>
            <source>1 page</source>
            <translation>1 page</translation>
        </message>
        <message>
            <source>%1 pages</source>
            <translation>%1 pages</translation>
        </message>
        <message>
            <source>Save template as PDF</source>
            <translation>Enregistrer le gabarit en PDF</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Fichiers PDF (*.pdf)</translation>
        </message>
    </context>
    <context>
        <name>VendrelApplication</name>
        <message>
            <source>Unknown error</source>
            <translation>Erreur inconnue</translation>
        </message>
    </context>
    <context>
        <name>ViewTexts</name>
        <message>
            <source>Invalid floating point operation</source>
            <translation>Opération en virgule flottante non valide</translation>
        </message>
        <message>
            <source>'%1' is not a valid floating point value</source>
            <translation>« %1 » n'est pas un nombre à virgule flottante valide</translation>
        </message>
    </context>
    <context>
        <name>XfoilRun</name>
        <message>
            <source>timed out (over %1 s)</source>
            <translation>délai dépassé (plus de %1 s)</translation>
        </message>
        <message>
            <source>timed out (XFOIL printed nothing for %1 s)</source>
            <translation>délai dépassé (XFOIL n'a rien affiché pendant %1 s)</translation>
        </message>
        <message>
            <source>XFOIL could not be started: %1</source>
            <translation>XFOIL n'a pas pu être démarré : %1</translation>
        </message>
        <message>
            <source>no temporary folder for XFOIL: %1</source>
            <translation>pas de dossier temporaire pour XFOIL : %1</translation>
        </message>
        <message>
            <source>XFOIL stopped: floating-point exception</source>
            <translation>XFOIL s'est arrêté : exception de calcul en virgule flottante</translation>
        </message>
        <message>
            <source>XFOIL stopped: it cannot open the X display %1</source>
            <translation>XFOIL s'est arrêté : il ne peut pas ouvrir l'affichage X %1</translation>
        </message>
        <message>
            <source>XFOIL stopped: it crashed (%1)</source>
            <translation>XFOIL s'est arrêté : il a planté (%1)</translation>
        </message>
        <message>
            <source>XFOIL stopped with exit code %1: %2</source>
            <translation>XFOIL s'est arrêté avec le code de sortie %1 : %2</translation>
        </message>
        <message>
            <source>XFOIL wrote no polar: %1</source>
            <translation>XFOIL n'a écrit aucune polaire : %1</translation>
        </message>
    </context>
</TS>