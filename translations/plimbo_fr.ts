<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleName</name>
    <message>
        <source>%1 scroll bar</source>
        <extracomment>%1 is the name of the text field or list the scroll bar moves.</extracomment>
        <translation>Barre de défilement de %1</translation>
    </message>
    <message>
        <source>%1 horizontal scroll bar</source>
        <extracomment>%1 is the name of the text field or list the scroll bar moves.</extracomment>
        <translation>Barre de défilement horizontale de %1</translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Follows the file&apos;s name; %1 is the system&apos;s reason.</extracomment>
        <translation>ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, the most one list may be; split it</source>
        <extracomment>Follows the file&apos;s name; %1 is a number of mebibytes.</extracomment>
        <translation>dépasse %1 Mio, la taille maximale d&apos;une liste&#x202f;; divisez-le</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Follows the file&apos;s name; %1 is the system&apos;s reason.</extracomment>
        <translation>ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>holds %1 addresses; one list may hold %2 at most; split it</source>
        <extracomment>Follows the file&apos;s name.</extracomment>
        <translation>contient %1 adresses&#x202f;; une liste peut en contenir %2 au maximum&#x202f;; divisez-le</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the header names no address column (such as Address, Street, City or ZIP); its columns: %1</source>
        <extracomment>Address, Street, City and ZIP are column names a file may use; %1 lists the file&apos;s columns.</extracomment>
        <translation>l&apos;en-tête ne nomme aucune colonne d&apos;adresse (comme Address, Street, City ou ZIP)&#x202f;; ses colonnes&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no columns</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>unknown charset &quot;%1&quot;</source>
        <translation>jeu de caractères «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <source>a card begins here and never ends</source>
        <translation>une carte commence ici et ne se termine jamais</translation>
    </message>
    <message>
        <source>END:VCARD without BEGIN</source>
        <translation>END:VCARD sans BEGIN</translation>
    </message>
    <message>
        <source>a property outside BEGIN:VCARD and END:VCARD</source>
        <translation>une propriété en dehors de BEGIN:VCARD et END:VCARD</translation>
    </message>
</context>
<context>
    <name>AdjustmentMeasure</name>
    <message>
        <source>Each measured distance must be more than 0 and less than the paper&apos;s width.</source>
        <translation>Chaque distance mesurée doit être supérieure à 0 et inférieure à la largeur du papier.</translation>
    </message>
    <message>
        <source>The measured distances give a horizontal scale of %1 %, but a printer&apos;s scale lies between 90 % and 110 %. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Les distances mesurées donnent une échelle horizontale de %1&#xa0;%, mais l&apos;échelle d&apos;une imprimante est comprise entre 90&#xa0;% et 110&#xa0;%. Mesurez à nouveau depuis les bords du papier jusqu&apos;au centre de chaque croix.</translation>
    </message>
    <message>
        <source>The measured distances give a horizontal offset of %1 in, more than a printer moves a page. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a length in inches.</extracomment>
        <translation>Les distances mesurées donnent un décalage horizontal de %1&#xa0;po, plus qu&apos;une imprimante ne décale une page. Mesurez à nouveau depuis les bords du papier jusqu&apos;au centre de chaque croix.</translation>
    </message>
    <message>
        <source>Each measured distance must be more than 0 and less than the paper&apos;s height.</source>
        <translation>Chaque distance mesurée doit être supérieure à 0 et inférieure à la hauteur du papier.</translation>
    </message>
    <message>
        <source>The measured distances give a vertical scale of %1 %, but a printer&apos;s scale lies between 90 % and 110 %. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Les distances mesurées donnent une échelle verticale de %1&#xa0;%, mais l&apos;échelle d&apos;une imprimante est comprise entre 90&#xa0;% et 110&#xa0;%. Mesurez à nouveau depuis les bords du papier jusqu&apos;au centre de chaque croix.</translation>
    </message>
    <message>
        <source>The measured distances give a vertical offset of %1 in, more than a printer moves a page. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a length in inches.</extracomment>
        <translation>Les distances mesurées donnent un décalage vertical de %1&#xa0;po, plus qu&apos;une imprimante ne décale une page. Mesurez à nouveau depuis les bords du papier jusqu&apos;au centre de chaque croix.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: plimbo [--version | --help]
       plimbo --print-labels FILE [--label-type NAME] [--printer NAME | --pdf OUT.pdf [--force]]
       plimbo --print-envelopes FILE [--envelope-type NAME] [--printer NAME | --pdf OUT.pdf [--force]]
       plimbo --import-favorites FILE
Prints addresses on envelopes and sheets of address labels.

  --print-labels FILE     one label per address of FILE, from the label type&apos;s
                          stored start position; the next position is stored
  --print-envelopes FILE  one envelope per address of FILE, in one document
  --import-favorites FILE add the addresses of FILE to the favorites, skipping
                          those already there
  --label-type NAME       the label type to use (default: the saved one)
  --envelope-type NAME    the envelope type to use (default: the saved one)
  --printer NAME          the printer to use (default: the saved one)
  --pdf OUT.pdf           write the job to OUT.pdf instead of printing it
  --force                 let --pdf replace an existing file
  --version               print the version and exit
  --help                  print this text and exit

FILE is CSV with a header row naming its columns (Name or First Name and Last Name,
Company, Street, Address 2, City, State, ZIP, Country, or one Address column), a
vCard file (.vcf), or plain text with addresses separated by blank lines; - reads
standard input. Everything not given comes from the saved settings, as in the
window. Names of types and printers match without regard to case. On success one
line says what was done; on an error a message names the file and line, the exit
code is 1, and nothing is printed or stored.

Data and settings live in $APPDATA/Orvanex/Plimbo when APPDATA is set,
else in ~/.local/share/Orvanex/Plimbo and ~/.config/Orvanex/Plimbo.
</source>
        <extracomment>The --help text. Keep the option names, FILE, NAME, OUT.pdf, the column names a CSV header can use, $APPDATA and the folder names as they are; keep lines under 80 columns.</extracomment>
        <translation>Utilisation&#xa0;: plimbo [--version | --help]
              plimbo --print-labels FILE [--label-type NAME] [--printer NAME | --pdf OUT.pdf [--force]]
              plimbo --print-envelopes FILE [--envelope-type NAME] [--printer NAME | --pdf OUT.pdf [--force]]
              plimbo --import-favorites FILE
Imprime des adresses sur des enveloppes et des planches d&apos;étiquettes d&apos;adresse.

  --print-labels FILE     une étiquette par adresse de FILE, à partir de la
                          position de départ enregistrée du type d&apos;étiquette&#x202f;;
                          la position suivante est enregistrée
  --print-envelopes FILE  une enveloppe par adresse de FILE, en un document
  --import-favorites FILE ajoute les adresses de FILE aux favoris, en ignorant
                          celles qui y sont déjà
  --label-type NAME       le type d&apos;étiquette à utiliser (par défaut&#xa0;: celui
                          enregistré)
  --envelope-type NAME    le type d&apos;enveloppe à utiliser (par défaut&#xa0;: celui
                          enregistré)
  --printer NAME          l&apos;imprimante à utiliser (par défaut&#xa0;: celle
                          enregistrée)
  --pdf OUT.pdf           écrit la tâche dans OUT.pdf au lieu de l&apos;imprimer
  --force                 permet à --pdf de remplacer un fichier existant
  --version               affiche la version et quitte
  --help                  affiche ce texte et quitte

FILE est un fichier CSV dont la ligne d&apos;en-tête nomme les colonnes (Name ou
First Name et Last Name, Company, Street, Address 2, City, State, ZIP, Country,
ou une seule colonne Address), un fichier vCard (.vcf) ou du texte brut dont
les adresses sont séparées par des lignes vides&#x202f;; - lit l&apos;entrée standard. Tout
ce qui n&apos;est pas donné vient des paramètres enregistrés, comme dans la fenêtre.
Les noms de types et d&apos;imprimantes sont comparés sans tenir compte de la casse.
En cas de succès, une ligne indique ce qui a été fait&#x202f;; en cas d&apos;erreur, un
message nomme le fichier et la ligne, le code de sortie est 1, et rien n&apos;est
imprimé ni enregistré.

Les données et les paramètres se trouvent dans $APPDATA/Orvanex/Plimbo si
APPDATA est défini, sinon dans ~/.local/share/Orvanex/Plimbo et
~/.config/Orvanex/Plimbo.
</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as the user typed it.</extracomment>
        <translation>argument inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 needs a value that is not empty</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 demande une valeur non vide</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>give only one of --print-labels, --print-envelopes and --import-favorites</source>
        <translation>donnez une seule des options --print-labels, --print-envelopes et --import-favorites</translation>
    </message>
    <message>
        <source>--label-type goes with --print-labels</source>
        <translation>--label-type va avec --print-labels</translation>
    </message>
    <message>
        <source>--envelope-type goes with --print-envelopes</source>
        <translation>--envelope-type va avec --print-envelopes</translation>
    </message>
    <message>
        <source>--printer and --pdf go with a print command</source>
        <translation>--printer et --pdf vont avec une commande d&apos;impression</translation>
    </message>
    <message>
        <source>give --printer or --pdf, not both</source>
        <translation>donnez --printer ou --pdf, pas les deux</translation>
    </message>
    <message>
        <source>--force goes with --pdf</source>
        <translation>--force va avec --pdf</translation>
    </message>
    <message>
        <source>plimbo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); Plimbo needs a graphical desktop.
</source>
        <translation>plimbo&#xa0;: aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)&#x202f;; Plimbo a besoin d&apos;un bureau graphique.
</translation>
    </message>
    <message>
        <source>plimbo: Plimbo is already running on this data folder, but does not answer.
</source>
        <translation>plimbo&#xa0;: Plimbo est déjà en cours d&apos;exécution sur ce dossier de données, mais ne répond pas.
</translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message>
        <source>%1 record</source>
        <extracomment>%1 is a count; a count stands inside sentences such as &quot;Printed %1 on %2&quot;.</extracomment>
        <translation>%1 enregistrement</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 enregistrements</translation>
    </message>
    <message>
        <source>%1 address</source>
        <translation>%1 adresse</translation>
    </message>
    <message>
        <source>%1 addresses</source>
        <translation>%1 adresses</translation>
    </message>
    <message>
        <source>%1 label</source>
        <translation>%1 étiquette</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 étiquettes</translation>
    </message>
    <message>
        <source>%1 sheet</source>
        <translation>%1 planche</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 planches</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>%1 enveloppe</translation>
    </message>
    <message>
        <source>%1 envelopes</source>
        <translation>%1 enveloppes</translation>
    </message>
</context>
<context>
    <name>CutWarnings</name>
    <message>
        <source>the return address</source>
        <translation>l&apos;adresse de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation>le code-barres</translation>
    </message>
    <message>
        <source>the delivery address</source>
        <translation>l&apos;adresse du destinataire</translation>
    </message>
    <message>
        <source>the labels</source>
        <translation>les étiquettes</translation>
    </message>
    <message>
        <source>%1 past the left edge of the paper</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 au-delà du bord gauche du papier</translation>
    </message>
    <message>
        <source>%1 past the top edge of the paper</source>
        <translation>%1 au-delà du bord supérieur du papier</translation>
    </message>
    <message>
        <source>%1 past the right edge of the paper</source>
        <translation>%1 au-delà du bord droit du papier</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the paper</source>
        <translation>%1 au-delà du bord inférieur du papier</translation>
    </message>
    <message>
        <source>%1 past the left edge of the printable area</source>
        <translation>%1 au-delà du bord gauche de la zone imprimable</translation>
    </message>
    <message>
        <source>%1 past the top edge of the printable area</source>
        <translation>%1 au-delà du bord supérieur de la zone imprimable</translation>
    </message>
    <message>
        <source>%1 past the right edge of the printable area</source>
        <translation>%1 au-delà du bord droit de la zone imprimable</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the printable area</source>
        <translation>%1 au-delà du bord inférieur de la zone imprimable</translation>
    </message>
    <message>
        <source>%1 past the left edge of the envelope</source>
        <translation>%1 au-delà du bord gauche de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>%1 past the top edge of the envelope</source>
        <translation>%1 au-delà du bord supérieur de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>%1 past the right edge of the envelope</source>
        <translation>%1 au-delà du bord droit de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the envelope</source>
        <translation>%1 au-delà du bord inférieur de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>%1 past the left edge of the label</source>
        <translation>%1 au-delà du bord gauche de l&apos;étiquette</translation>
    </message>
    <message>
        <source>%1 past the top edge of the label</source>
        <translation>%1 au-delà du bord supérieur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>%1 past the right edge of the label</source>
        <translation>%1 au-delà du bord droit de l&apos;étiquette</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the label</source>
        <translation>%1 au-delà du bord inférieur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the left edge of the paper.</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>Les étiquettes de la planche dépassent de %1 le bord gauche du papier.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the top edge of the paper.</source>
        <translation>Les étiquettes de la planche dépassent de %1 le bord supérieur du papier.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the right edge of the paper.</source>
        <translation>Les étiquettes de la planche dépassent de %1 le bord droit du papier.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the bottom edge of the paper.</source>
        <translation>Les étiquettes de la planche dépassent de %1 le bord inférieur du papier.</translation>
    </message>
    <message>
        <source>%1 into the label below</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 sur l&apos;étiquette du dessous</translation>
    </message>
    <message>
        <source>%1 into the label to the right</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 sur l&apos;étiquette de droite</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A length in millimetres.</extracomment>
        <translation>%1&#xa0;mm</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>A length in inches.</extracomment>
        <translation>%1&#xa0;po</translation>
    </message>
    <message>
        <source>line %1 of the label runs %2</source>
        <extracomment>%1 is a line number of the label&apos;s text, %2 how far it runs past what, such as &quot;0.12 in into the label below&quot;.</extracomment>
        <translation>la ligne %1 de l&apos;étiquette déborde de %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Will be cut: %1.</source>
        <extracomment>%1 lists the parts that will be cut, separated by commas.</extracomment>
        <translation>Parties coupées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The envelope is wider than the printer&apos;s paper: %1 on %2 paper.</source>
        <extracomment>%1 is the envelope&apos;s width, %2 the paper&apos;s.</extracomment>
        <translation>L&apos;enveloppe est plus large que le papier de l&apos;imprimante&#xa0;: %1 sur du papier de %2.</translation>
    </message>
    <message>
        <source>The envelope is longer than the printer&apos;s paper: %1 on %2 paper.</source>
        <extracomment>%1 is the envelope&apos;s length, %2 the paper&apos;s.</extracomment>
        <translation>L&apos;enveloppe est plus longue que le papier de l&apos;imprimante&#xa0;: %1 sur du papier de %2.</translation>
    </message>
</context>
<context>
    <name>DataFileLock</name>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>le fichier de verrou %1 ne peut pas être ouvert (%2)</translation>
    </message>
    <message>
        <source>another Plimbo is still writing it (%1 is locked)</source>
        <extracomment>&quot;it&quot; is the data file; %1 is the lock file&apos;s path.</extracomment>
        <translation>un autre Plimbo est encore en train de l&apos;écrire (%1 est verrouillé)</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>le fichier de verrou %1 ne peut pas être verrouillé (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>%1
in %2</source>
        <extracomment>%1 is the PDF file&apos;s name, %2 its folder.</extracomment>
        <translation>%1
dans %2</translation>
    </message>
    <message>
        <source>Saved as PDF</source>
        <translation>Enregistré en PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>EnvelopeBarcode</name>
    <message>
        <source>The barcode ID must be two digits, the second of them 0 to 4.</source>
        <translation>L&apos;ID du code-barres doit comporter deux chiffres, le second de 0 à 4.</translation>
    </message>
    <message>
        <source>The service type ID must be three digits.</source>
        <translation>L&apos;ID du type de service doit comporter trois chiffres.</translation>
    </message>
    <message>
        <source>No mailer ID is set for the Intelligent Mail barcode.</source>
        <translation>Aucun ID d&apos;expéditeur n&apos;est défini pour le code-barres Intelligent Mail.</translation>
    </message>
    <message>
        <source>The mailer ID must be 6 digits from 000000 to 899999, or 9 digits from 900000000 to 999999999.</source>
        <translation>L&apos;ID d&apos;expéditeur doit comporter 6 chiffres de 000000 à 899999, ou 9 chiffres de 900000000 à 999999999.</translation>
    </message>
    <message>
        <source>The serial number must be a whole number from 0 to %1 with a %2-digit mailer ID.</source>
        <translation>Le numéro de série doit être un nombre entier de 0 à %1 avec un ID d&apos;expéditeur à %2 chiffres.</translation>
    </message>
</context>
<context>
    <name>EnvelopeSizes</name>
    <message>
        <source>#6 3/4 (3 5/8 x 6 1/2 in)</source>
        <extracomment>A ready-made envelope size. Keep the size&apos;s name before the parenthesis as it is: typing it in the drop-down selects the entry.</extracomment>
        <translation>#6 3/4 (3 5/8 x 6 1/2&#xa0;po)</translation>
    </message>
    <message>
        <source>#9 (3 7/8 x 8 7/8 in)</source>
        <translation>#9 (3 7/8 x 8 7/8&#xa0;po)</translation>
    </message>
    <message>
        <source>#10 (4 1/8 x 9 1/2 in)</source>
        <translation>#10 (4 1/8 x 9 1/2&#xa0;po)</translation>
    </message>
    <message>
        <source>#11 (4 1/2 x 10 3/8 in)</source>
        <translation>#11 (4 1/2 x 10 3/8&#xa0;po)</translation>
    </message>
    <message>
        <source>#12 (4 3/4 x 11 in)</source>
        <translation>#12 (4 3/4 x 11&#xa0;po)</translation>
    </message>
    <message>
        <source>#14 (5 x 11 1/2 in)</source>
        <translation>#14 (5 x 11 1/2&#xa0;po)</translation>
    </message>
    <message>
        <source>Monarch (3 7/8 x 7 1/2 in)</source>
        <translation>Monarch (3 7/8 x 7 1/2&#xa0;po)</translation>
    </message>
    <message>
        <source>A2 (4 3/8 x 5 3/4 in)</source>
        <translation>A2 (4 3/8 x 5 3/4&#xa0;po)</translation>
    </message>
    <message>
        <source>A6 (4 3/4 x 6 1/2 in)</source>
        <translation>A6 (4 3/4 x 6 1/2&#xa0;po)</translation>
    </message>
    <message>
        <source>A7 (5 1/4 x 7 1/4 in)</source>
        <translation>A7 (5 1/4 x 7 1/4&#xa0;po)</translation>
    </message>
    <message>
        <source>A9 (5 3/4 x 8 3/4 in)</source>
        <translation>A9 (5 3/4 x 8 3/4&#xa0;po)</translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation>6 x 9&#xa0;po</translation>
    </message>
    <message>
        <source>9 x 12 in</source>
        <translation>9 x 12&#xa0;po</translation>
    </message>
    <message>
        <source>10 x 13 in</source>
        <translation>10 x 13&#xa0;po</translation>
    </message>
    <message>
        <source>DL (110 x 220 mm)</source>
        <translation>DL (110 x 220&#xa0;mm)</translation>
    </message>
    <message>
        <source>C6 (114 x 162 mm)</source>
        <translation>C6 (114 x 162&#xa0;mm)</translation>
    </message>
    <message>
        <source>C6/5 (114 x 229 mm)</source>
        <translation>C6/5 (114 x 229&#xa0;mm)</translation>
    </message>
    <message>
        <source>C5 (162 x 229 mm)</source>
        <translation>C5 (162 x 229&#xa0;mm)</translation>
    </message>
    <message>
        <source>C4 (229 x 324 mm)</source>
        <translation>C4 (229 x 324&#xa0;mm)</translation>
    </message>
    <message>
        <source>B6 (125 x 176 mm)</source>
        <translation>B6 (125 x 176&#xa0;mm)</translation>
    </message>
    <message>
        <source>B5 (176 x 250 mm)</source>
        <translation>B5 (176 x 250&#xa0;mm)</translation>
    </message>
    <message>
        <source>B4 (250 x 353 mm)</source>
        <translation>B4 (250 x 353&#xa0;mm)</translation>
    </message>
</context>
<context>
    <name>FeedMethod</name>
    <message>
        <source>The feed method %1 is not one of 0 to 11.</source>
        <extracomment>%1 is the number read from the settings file.</extracomment>
        <translation>La méthode d&apos;alimentation %1 n&apos;est pas comprise entre 0 et 11.</translation>
    </message>
</context>
<context>
    <name>FeedPictures</name>
    <message>
        <source>Face up</source>
        <translation>Face vers le haut</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Face vers le bas</translation>
    </message>
    <message>
        <source>upright at the left, face up</source>
        <translation>debout à gauche, face vers le haut</translation>
    </message>
    <message>
        <source>upright in the middle, face up</source>
        <translation>debout au milieu, face vers le haut</translation>
    </message>
    <message>
        <source>upright at the right, face up</source>
        <translation>debout à droite, face vers le haut</translation>
    </message>
    <message>
        <source>wide at the left, face up</source>
        <translation>en largeur à gauche, face vers le haut</translation>
    </message>
    <message>
        <source>wide in the middle, face up</source>
        <translation>en largeur au milieu, face vers le haut</translation>
    </message>
    <message>
        <source>wide at the right, face up</source>
        <translation>en largeur à droite, face vers le haut</translation>
    </message>
    <message>
        <source>upright at the left, face down</source>
        <translation>debout à gauche, face vers le bas</translation>
    </message>
    <message>
        <source>upright in the middle, face down</source>
        <translation>debout au milieu, face vers le bas</translation>
    </message>
    <message>
        <source>upright at the right, face down</source>
        <translation>debout à droite, face vers le bas</translation>
    </message>
    <message>
        <source>wide at the left, face down</source>
        <translation>en largeur à gauche, face vers le bas</translation>
    </message>
    <message>
        <source>wide in the middle, face down</source>
        <translation>en largeur au milieu, face vers le bas</translation>
    </message>
    <message>
        <source>wide at the right, face down</source>
        <translation>en largeur à droite, face vers le bas</translation>
    </message>
    <message>
        <source>Feed %1</source>
        <extracomment>%1 is the way the envelope goes in, e.g. &quot;upright at the left, face up&quot;.</extracomment>
        <translation>Alimentation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>C&amp;olor...</source>
        <translation>C&amp;ouleur...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>%1 list</source>
        <extracomment>%1 is the caption of the list&apos;s column, e.g. &quot;Size&quot;.</extracomment>
        <translation>Liste %1</translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>The label type &quot;%1&quot; cannot be printed: %2 is %3 and must be %4. Change the type to correct it.</source>
        <extracomment>%1 is the type&apos;s name, %2 a field as the type dialog names it, %3 its value, %4 the rule it breaks, such as &quot;greater than 0&quot;.</extracomment>
        <translation>Le type d&apos;étiquette «&#xa0;%1&#xa0;» ne peut pas être imprimé&#xa0;: %2 vaut %3 et doit être %4. Modifiez le type pour le corriger.</translation>
    </message>
    <message>
        <source>The envelope type &quot;%1&quot; cannot be printed: %2 is %3 and must be %4. Change the type to correct it.</source>
        <extracomment>%1 is the type&apos;s name, %2 a field as the type dialog names it, %3 its value, %4 the rule it breaks, such as &quot;greater than 0&quot;.</extracomment>
        <translation>Le type d&apos;enveloppe «&#xa0;%1&#xa0;» ne peut pas être imprimé&#xa0;: %2 vaut %3 et doit être %4. Modifiez le type pour le corriger.</translation>
    </message>
    <message>
        <source>greater than 0</source>
        <translation>supérieur à 0</translation>
    </message>
    <message>
        <source>at least 1</source>
        <translation>au moins 1</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Hauteur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Largeur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Colonnes par page</translation>
    </message>
    <message>
        <source>Rows per page</source>
        <translation>Lignes par page</translation>
    </message>
    <message>
        <source>Envelope Height</source>
        <translation>Hauteur de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>Envelope Width</source>
        <translation>Largeur de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>There is nothing to print: Number to print is %1.</source>
        <extracomment>&quot;Number to print&quot; names the box in the window.</extracomment>
        <translation>Il n&apos;y a rien à imprimer&#xa0;: «&#xa0;Quantité&#xa0;» vaut %1.</translation>
    </message>
    <message>
        <source>the label type &quot;%1&quot; has %2 and %3.</source>
        <extracomment>%1 is the label type&apos;s name, %2 a count of columns such as &quot;3 columns&quot;, %3 of rows.</extracomment>
        <translation>le type d&apos;étiquette «&#xa0;%1&#xa0;» a %2 et %3.</translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 colonne</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 colonnes</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>Start at column must be between 1 and %1: %2</source>
        <extracomment>&quot;Start at column&quot; names the box in the window; %2 describes the sheet: &quot;the label type ... has ... and ...&quot;.</extracomment>
        <translation>«&#xa0;Colonne de départ&#xa0;» doit être comprise entre 1 et %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Start at row must be between 1 and %1: %2</source>
        <extracomment>&quot;Start at row&quot; names the box in the window; %2 describes the sheet.</extracomment>
        <translation>«&#xa0;Ligne de départ&#xa0;» doit être comprise entre 1 et %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>address labels 1 x 2 5/8 in, 3 x 10</source>
        <extracomment>A ready-made label sheet&apos;s description: the kind of labels, their size (height x width in inches, width x height in millimetres), then labels across x down.</extracomment>
        <translation>étiquettes d&apos;adresse 1 x 2 5/8&#xa0;po, 3 x 10</translation>
    </message>
    <message>
        <source>address labels 1 x 4 in, 2 x 10</source>
        <translation>étiquettes d&apos;adresse 1 x 4&#xa0;po, 2 x 10</translation>
    </message>
    <message>
        <source>address labels 1 1/3 x 4 in, 2 x 7</source>
        <translation>étiquettes d&apos;adresse 1 1/3 x 4&#xa0;po, 2 x 7</translation>
    </message>
    <message>
        <source>shipping labels 2 x 4 in, 2 x 5</source>
        <translation>étiquettes d&apos;expédition 2 x 4&#xa0;po, 2 x 5</translation>
    </message>
    <message>
        <source>shipping labels 3 1/3 x 4 in, 2 x 3</source>
        <translation>étiquettes d&apos;expédition 3 1/3 x 4&#xa0;po, 2 x 3</translation>
    </message>
    <message>
        <source>return address labels 1/2 x 1 3/4 in, 4 x 20</source>
        <translation>étiquettes d&apos;expéditeur 1/2 x 1 3/4&#xa0;po, 4 x 20</translation>
    </message>
    <message>
        <source>address labels 63.5 x 33.9 mm, 3 x 8</source>
        <translation>étiquettes d&apos;adresse 63,5 x 33,9&#xa0;mm, 3 x 8</translation>
    </message>
    <message>
        <source>address labels 63.5 x 38.1 mm, 3 x 7</source>
        <translation>étiquettes d&apos;adresse 63,5 x 38,1&#xa0;mm, 3 x 7</translation>
    </message>
    <message>
        <source>address labels 63.5 x 46.6 mm, 3 x 6</source>
        <translation>étiquettes d&apos;adresse 63,5 x 46,6&#xa0;mm, 3 x 6</translation>
    </message>
    <message>
        <source>address labels 99.1 x 33.9 mm, 2 x 8</source>
        <translation>étiquettes d&apos;adresse 99,1 x 33,9&#xa0;mm, 2 x 8</translation>
    </message>
    <message>
        <source>address labels 99.1 x 38.1 mm, 2 x 7</source>
        <translation>étiquettes d&apos;adresse 99,1 x 38,1&#xa0;mm, 2 x 7</translation>
    </message>
    <message>
        <source>parcel labels 99.1 x 67.7 mm, 2 x 4</source>
        <translation>étiquettes de colis 99,1 x 67,7&#xa0;mm, 2 x 4</translation>
    </message>
    <message>
        <source>labels 70 x 36 mm, 3 x 8</source>
        <translation>étiquettes 70 x 36&#xa0;mm, 3 x 8</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>Envelopes</source>
        <extracomment>The print job&apos;s title, also the start of a PDF file&apos;s name.</extracomment>
        <translation>Enveloppes</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>no label type is chosen; give --label-type NAME</source>
        <translation>aucun type d&apos;étiquette n&apos;est choisi&#x202f;; indiquez --label-type NAME</translation>
    </message>
    <message>
        <source>there is no label type named &quot;%1&quot; (known: %2)</source>
        <extracomment>%1 is the name given, %2 the names of the stored label types.</extracomment>
        <translation>aucun type d&apos;étiquette ne s&apos;appelle «&#xa0;%1&#xa0;» (connus&#xa0;: %2)</translation>
    </message>
    <message>
        <source>no envelope type is chosen; give --envelope-type NAME</source>
        <translation>aucun type d&apos;enveloppe n&apos;est choisi&#x202f;; indiquez --envelope-type NAME</translation>
    </message>
    <message>
        <source>there is no envelope type named &quot;%1&quot; (known: %2)</source>
        <extracomment>%1 is the name given, %2 the names of the stored envelope types.</extracomment>
        <translation>aucun type d&apos;enveloppe ne s&apos;appelle «&#xa0;%1&#xa0;» (connus&#xa0;: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no types are stored</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>; skipped %1 without an address</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 records&quot;.</extracomment>
        <translation>; ignorés&#xa0;: %1 sans adresse</translation>
    </message>
    <message>
        <source>; columns not read: %1</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 names the columns of the file.</extracomment>
        <translation>; colonnes non lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>rows %1 and %2 more</source>
        <extracomment>%1 lists row numbers (&quot;4, 17, 230&quot;), %2 counts the rows not listed.</extracomment>
        <translation>lignes %1 et %2 de plus</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>%1 is the row number of an address in the list file.</extracomment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <extracomment>%1 lists row numbers (&quot;4, 17&quot;), %2 is the last row number.</extracomment>
        <translation>lignes %1 et %2</translation>
    </message>
    <message>
        <source>; %1 will be cut (%2)</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 addresses&quot;, %2 names their rows, such as &quot;rows 4 and 17&quot;.</extracomment>
        <translation>; coupées&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1: holds no address (%2 without one)</source>
        <extracomment>%1 is the list file&apos;s name, %2 a count such as &quot;2 records&quot;.</extracomment>
        <translation>%1&#xa0;: ne contient aucune adresse (%2 sans adresse)</translation>
    </message>
    <message>
        <source>%1: holds no address</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>%1&#xa0;: ne contient aucune adresse</translation>
    </message>
    <message>
        <source>not enough memory for this list</source>
        <translation>mémoire insuffisante pour cette liste</translation>
    </message>
    <message>
        <source>this program cannot write PDF files</source>
        <translation>ce programme ne peut pas écrire de fichiers PDF</translation>
    </message>
    <message>
        <source>%1: the file exists; --force replaces it</source>
        <extracomment>%1 is the PDF file&apos;s name.</extracomment>
        <translation>%1&#xa0;: le fichier existe&#x202f;; --force le remplace</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>aucune imprimante n&apos;est installée</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>Where the job went, in the summary &quot;Printed ... %4&quot;: %1 is the PDF file&apos;s name.</extracomment>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>no printer is chosen; give --printer NAME</source>
        <translation>aucune imprimante n&apos;est choisie&#x202f;; indiquez --printer NAME</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>L&apos;imprimante indiquée (%1) est introuvable.</translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>Where the job went, in the summary &quot;Printed ... %4&quot;: %1 is the printer&apos;s name.</extracomment>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>the labels were printed, but the next start position could not be stored: %1</source>
        <extracomment>%1 is the store&apos;s own message saying why.</extracomment>
        <translation>les étiquettes ont été imprimées, mais la position de départ suivante n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>; %1 in a smaller font to fit</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 addresses&quot;.</extracomment>
        <translation>; %1 dans une police plus petite pour tenir</translation>
    </message>
    <message>
        <source>Printed %1 on %2 (%3) %4; next label: column %5, row %6%7%8%9</source>
        <extracomment>%1 counts labels, %2 sheets, %3 is the label type, %4 where the job went (&quot;on PRINTER&quot; or &quot;to FILE&quot;); %7, %8 and %9 add notes that start with &quot;; &quot; or &quot;. &quot;.</extracomment>
        <translation>Imprimé&#xa0;: %1 sur %2 (%3) %4&#x202f;; étiquette suivante&#xa0;: colonne %5, ligne %6%7%8%9</translation>
    </message>
    <message>
        <source>; %1 without a barcode (no ZIP code found)</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a number of envelopes.</extracomment>
        <translation>; %1 sans code-barres (aucun code ZIP trouvé)</translation>
    </message>
    <message>
        <source>; Intelligent Mail serial numbers %1 to %2</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. Intelligent Mail is a barcode&apos;s name.</extracomment>
        <translation>; numéros de série Intelligent Mail %1 à %2</translation>
    </message>
    <message>
        <source>Printed %1 (%2) %3%4%5</source>
        <extracomment>%1 counts envelopes, %2 is the envelope type, %3 where the job went (&quot;on PRINTER&quot; or &quot;to FILE&quot;); %4 and %5 add notes that start with &quot;; &quot;.</extracomment>
        <translation>Imprimé&#xa0;: %1 (%2) %3%4%5</translation>
    </message>
    <message>
        <source>Added %1 to the favorites; skipped %2 already there</source>
        <extracomment>%1 is a count such as &quot;2 addresses&quot;, %2 a number of addresses.</extracomment>
        <translation>Ajouté aux favoris&#xa0;: %1&#x202f;; ignorées car déjà présentes&#xa0;: %2</translation>
    </message>
    <message>
        <source>; skipped %1 over the limit of %2 favorites</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a number of addresses.</extracomment>
        <translation>; ignorées&#xa0;: %1 au-delà de la limite de %2 favoris</translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>The serial numbers from %1 to %2 do not last for %3 envelopes.</source>
        <translation>Les numéros de série de %1 à %2 ne suffisent pas pour %3 enveloppes.</translation>
    </message>
</context>
<context>
    <name>MailingListModel</name>
    <message>
        <source>no address</source>
        <extracomment>Why a row of the list file is left out.</extracomment>
        <translation>aucune adresse</translation>
    </message>
    <message>
        <source>Row %1, printed</source>
        <extracomment>Read out by a screen reader: %1 is the row number in the list file.</extracomment>
        <translation>Ligne %1, imprimée</translation>
    </message>
    <message>
        <source>Row %1, left out</source>
        <translation>Ligne %1, exclue</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column header: the row number in the list file.</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(aucun choix)</translation>
    </message>
    <message>
        <source>Label type: %1</source>
        <translation>Type d&apos;étiquette&#xa0;: %1</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Imprimante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start at: column %1, row %2</source>
        <translation>Début&#xa0;: colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>%1 on %2; next label: column %3, row %4</source>
        <extracomment>%1 counts labels, %2 sheets.</extracomment>
        <translation>%1 sur %2&#x202f;; étiquette suivante&#xa0;: colonne %3, ligne %4</translation>
    </message>
    <message>
        <source>Envelope type: %1</source>
        <translation>Type d&apos;enveloppe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tray: %1</source>
        <translation>Bac&#xa0;: %1</translation>
    </message>
    <message>
        <source>the printer&apos;s default</source>
        <translation>celui par défaut de l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>PaperSources</name>
    <message>
        <source>%1 (Default)</source>
        <extracomment>An entry of the paper-source list: %1 is the name of the printer&apos;s current tray.</extracomment>
        <translation>%1 (par défaut)</translation>
    </message>
</context>
<context>
    <name>PrintError</name>
    <message>
        <source>The print server (%1) cannot be reached.</source>
        <translation>Le serveur d&apos;impression (%1) est injoignable.</translation>
    </message>
    <message>
        <source>The print server (%1) does not answer.</source>
        <translation>Le serveur d&apos;impression (%1) ne répond pas.</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>L&apos;imprimante indiquée (%1) est introuvable.</translation>
    </message>
    <message>
        <source>The printer (%1) refused the job: %2</source>
        <translation>L&apos;imprimante (%1) a refusé la tâche&#xa0;: %2</translation>
    </message>
    <message>
        <source>The document could not be sent to the printer (%1): %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print server&apos;s reason.</extracomment>
        <translation>Le document n&apos;a pas pu être envoyé à l&apos;imprimante (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The printer did not accept the document (%1): %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print server&apos;s reason.</extracomment>
        <translation>L&apos;imprimante n&apos;a pas accepté le document (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no printer number %1.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante numéro %1.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A start row or column too large for the program&apos;s numbers.</extracomment>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1&#xa0;: impossible d&apos;écrire&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the file exists and is not replaced</source>
        <translation>%1&#xa0;: le fichier existe et n&apos;est pas remplacé</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be created: %2</source>
        <translation>Le fichier PDF %1 n&apos;a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>Le fichier PDF %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The orientation %1 is not valid.</source>
        <translation>L&apos;orientation %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The font size %1 is not valid.</source>
        <translation>La taille de police %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The scale mode %1 is not supported.</source>
        <translation>Le mode d&apos;échelle %1 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The printer could not start a document.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer un document.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer le document.</translation>
    </message>
    <message>
        <source>The printer has no destination for the document.</source>
        <translation>L&apos;imprimante n&apos;a aucune destination pour le document.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>You have barcode printing enabled but the Intelligent Mail barcode cannot be printed: %1  Do you want to print this envelope without a barcode?</source>
        <extracomment>%1 says which barcode field is wrong.</extracomment>
        <translation>L&apos;impression du code-barres est activée, mais le code-barres Intelligent Mail ne peut pas être imprimé&#xa0;: %1  Voulez-vous imprimer cette enveloppe sans code-barres&#x202f;?</translation>
    </message>
    <message>
        <source>You have barcode printing enabled but a valid zip code was not found in the address.  Do you want to print this envelope without a barcode?</source>
        <translation>L&apos;impression du code-barres est activée, mais aucun code ZIP valide n&apos;a été trouvé dans l&apos;adresse.  Voulez-vous imprimer cette enveloppe sans code-barres&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to print 1 label?</source>
        <translation>Voulez-vous vraiment imprimer 1 étiquette&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 labels?</source>
        <translation>Voulez-vous vraiment imprimer %1 étiquettes&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to print 1 envelope?</source>
        <translation>Voulez-vous vraiment imprimer 1 enveloppe&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 envelopes?</source>
        <translation>Voulez-vous vraiment imprimer %1 enveloppes&#x202f;?</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>L&apos;imprimante indiquée (%1) est introuvable.</translation>
    </message>
    <message>
        <source>Are you sure you want to print this envelope?</source>
        <translation>Voulez-vous vraiment imprimer cette enveloppe&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to print labels?</source>
        <translation>Voulez-vous vraiment imprimer des étiquettes&#x202f;?</translation>
    </message>
    <message>
        <source>An envelope type must be selected.</source>
        <translation>Sélectionnez un type d&apos;enveloppe.</translation>
    </message>
    <message>
        <source>The printer to use for printing envelopes must be selected.</source>
        <translation>Sélectionnez l&apos;imprimante des enveloppes.</translation>
    </message>
    <message>
        <source>A label type must be selected.</source>
        <translation>Sélectionnez un type d&apos;étiquette.</translation>
    </message>
    <message>
        <source>The printer to use for printing labels must be selected.</source>
        <translation>Sélectionnez l&apos;imprimante des étiquettes.</translation>
    </message>
    <message>
        <source>%1 sheets, %2 labels, next label: column %3, row %4</source>
        <extracomment>Below the preview of a run of several sheets; %1 counts sheets, %2 labels.</extracomment>
        <translation>%1 planches, %2 étiquettes, étiquette suivante&#xa0;: colonne %3, ligne %4</translation>
    </message>
</context>
<context>
    <name>PrintPreviewDialog</name>
    <message>
        <source>Page to print</source>
        <translation>Page à imprimer</translation>
    </message>
</context>
<context>
    <name>PrintPreviewPicture</name>
    <message>
        <source>face down</source>
        <extracomment>Drawn beside the feed arrow of the preview; keep it short.</extracomment>
        <translation>face en bas</translation>
    </message>
    <message>
        <source>%1 x %2 in paper</source>
        <extracomment>%1 and %2 are the paper&apos;s width and height in inches.</extracomment>
        <translation>papier de %1 x %2&#xa0;po</translation>
    </message>
    <message>
        <source>%1 envelope on %2, fed %3; part of it will be cut.</source>
        <extracomment>%1 is the envelope type&apos;s name, %2 the paper, %3 the way it goes in (&quot;upright at the left, face up&quot;).</extracomment>
        <translation>Enveloppe %1 sur %2, alimentée %3&#x202f;; une partie sera coupée.</translation>
    </message>
    <message>
        <source>%1 envelope on %2, fed %3; nothing will be cut.</source>
        <translation>Enveloppe %1 sur %2, alimentée %3&#x202f;; rien ne sera coupé.</translation>
    </message>
    <message>
        <source>%1 labels on %2, portrait; nothing will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Étiquettes %1 sur %2, portrait&#x202f;; rien ne sera coupé.</translation>
    </message>
    <message>
        <source>%1 labels on %2, portrait; part of it will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Étiquettes %1 sur %2, portrait&#x202f;; une partie sera coupée.</translation>
    </message>
    <message>
        <source>%1 labels on %2, landscape; nothing will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Étiquettes %1 sur %2, paysage&#x202f;; rien ne sera coupé.</translation>
    </message>
    <message>
        <source>%1 labels on %2, landscape; part of it will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Étiquettes %1 sur %2, paysage&#x202f;; une partie sera coupée.</translation>
    </message>
</context>
<context>
    <name>PrintedSound</name>
    <message>
        <source>Printed</source>
        <comment>a job went to the printer</comment>
        <extracomment>The sound&apos;s description, for the desktop (a screen reader or the sound settings).</extracomment>
        <translation>Imprimé</translation>
    </message>
</context>
<context>
    <name>PrinterLookup</name>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>St&amp;yle de police</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>Système d&apos;é&amp;criture</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Choisir une police</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>No web browser was found: the program xdg-open is not installed and no BROWSER is set.</source>
        <extracomment>xdg-open and BROWSER are names: they stay as they are.</extracomment>
        <translation>Aucun navigateur web n&apos;a été trouvé&#xa0;: le programme xdg-open n&apos;est pas installé et BROWSER n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>The program that opens it could not be started.</source>
        <translation>Le programme qui l&apos;ouvre n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Unable to open %1. %2</source>
        <extracomment>%1 is the web address or file, %2 the reason.</extracomment>
        <translation>Impossible d&apos;ouvrir %1. %2</translation>
    </message>
</context>
<context>
    <name>QtUserPrompts</name>
    <message>
        <source>%1 (answered No)</source>
        <extracomment>Printed on the terminal when no question can be asked; %1 is the question.</extracomment>
        <translation>%1 (réponse&#xa0;: Non)</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>the old file could not be kept as %1 (%2)</source>
        <extracomment>%1 is the backup file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>l&apos;ancien fichier n&apos;a pas pu être conservé sous %1 (%2)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 says what is wrong, %2 is a line number of the data file.</extracomment>
        <translation>%1 (ligne %2)</translation>
    </message>
    <message>
        <source>the file ends inside a line</source>
        <translation>le fichier se termine au milieu d&apos;une ligne</translation>
    </message>
    <message>
        <source>a quoted text has no closing quote</source>
        <translation>un texte entre guillemets n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>du texte suit un guillemet fermant</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 names a field of the data file, as the file format spells it.</extracomment>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is out of range</source>
        <extracomment>%1 names a field of the data file, as the file format spells it.</extracomment>
        <translation>%1 est hors limites</translation>
    </message>
    <message>
        <source>Unable to save envelope data to %1 Error = %2</source>
        <extracomment>%1 is the data file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Impossible d&apos;enregistrer les données des enveloppes dans %1. Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to save label data to %1 Error = %2</source>
        <translation>Impossible d&apos;enregistrer les données des étiquettes dans %1. Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to save favorites data to %1 Error = %2</source>
        <translation>Impossible d&apos;enregistrer les données des favoris dans %1. Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 envelope types; only the first 32,767 were read.</source>
        <extracomment>%1 is the data file&apos;s path.</extracomment>
        <translation>Erreur de lecture du fichier %1<byte value="xd"/>
<byte value="xd"/>
Erreur&#xa0;: le fichier contient plus de 32&#x202f;767 types d&apos;enveloppe&#x202f;; seuls les 32&#x202f;767 premiers ont été lus.</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 label types; only the first 32,767 were read.</source>
        <translation>Erreur de lecture du fichier %1<byte value="xd"/>
<byte value="xd"/>
Erreur&#xa0;: le fichier contient plus de 32&#x202f;767 types d&apos;étiquette&#x202f;; seuls les 32&#x202f;767 premiers ont été lus.</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 favorites; only the first 32,767 were read.</source>
        <translation>Erreur de lecture du fichier %1<byte value="xd"/>
<byte value="xd"/>
Erreur&#xa0;: le fichier contient plus de 32&#x202f;767 favoris&#x202f;; seuls les 32&#x202f;767 premiers ont été lus.</translation>
    </message>
    <message>
        <source>No more envelope types can be added: at most 32,767 can be kept, counting those deleted since the program started.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres types d&apos;enveloppe&#xa0;: 32&#x202f;767 au maximum peuvent être conservés, y compris ceux supprimés depuis le démarrage du programme.</translation>
    </message>
    <message>
        <source>No more label types can be added: at most 32,767 can be kept, counting those deleted since the program started.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres types d&apos;étiquette&#xa0;: 32&#x202f;767 au maximum peuvent être conservés, y compris ceux supprimés depuis le démarrage du programme.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this envelope definition?</source>
        <translation>Voulez-vous vraiment supprimer ce type d&apos;enveloppe&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this label definition?</source>
        <translation>Voulez-vous vraiment supprimer ce type d&apos;étiquette&#x202f;?</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: %2<byte value="xd"/>
<byte value="xd"/>
Do you want to continue reading this file?</source>
        <extracomment>%1 is the data file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>Erreur de lecture du fichier %1<byte value="xd"/>
<byte value="xd"/>
Erreur&#xa0;: %2<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer la lecture de ce fichier&#x202f;?</translation>
    </message>
    <message>
        <source>No more favorites can be added: at most 32,767 addresses can be kept.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres favoris&#xa0;: 32&#x202f;767 adresses au maximum peuvent être conservées.</translation>
    </message>
</context>
<context>
    <name>Tab95Accessible</name>
    <message>
        <source>Pages</source>
        <extracomment>What a screen reader calls the row of page tabs.</extracomment>
        <translation>Onglets</translation>
    </message>
</context>
<context>
    <name>TestPage</name>
    <message>
        <source>25 mm</source>
        <extracomment>How far a cross is from the paper&apos;s edges.</extracomment>
        <translation>25&#xa0;mm</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1&#xa0;po</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no printer adjustment</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 across, %2 down, %3 % wide, %4 % high%5</source>
        <extracomment>A printer adjustment: %1 and %2 are lengths, %3 and %4 percentages; %5 is empty or &quot;, landscape pages turned&quot;.</extracomment>
        <translation>%1 horizontalement, %2 verticalement, %3&#xa0;% en largeur, %4&#xa0;% en hauteur%5</translation>
    </message>
    <message>
        <source>, landscape pages turned</source>
        <translation>, pages paysage tournées</translation>
    </message>
    <message>
        <source>%1 from the left edge,</source>
        <extracomment>Printed beside a cross, above the next line; %1 is a length such as &quot;1 in&quot;.</extracomment>
        <translation>%1 du bord gauche,</translation>
    </message>
    <message>
        <source>%1 from the top edge</source>
        <extracomment>Printed beside a cross, below the line before; %1 is a length such as &quot;1 in&quot;.</extracomment>
        <translation>%1 du bord supérieur</translation>
    </message>
    <message>
        <source>%1 from the right edge,</source>
        <translation>%1 du bord droit,</translation>
    </message>
    <message>
        <source>%1 from the bottom edge</source>
        <translation>%1 du bord inférieur</translation>
    </message>
    <message>
        <source>Plimbo printer test page</source>
        <translation>Page de test d&apos;imprimante Plimbo</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Imprimante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paper: %1 x %2</source>
        <extracomment>%1 and %2 are the paper&apos;s width and height, such as &quot;8.50 in&quot;.</extracomment>
        <translation>Papier&#xa0;: %1 x %2</translation>
    </message>
    <message>
        <source>Adjustment: %1</source>
        <translation>Réglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Measure with a ruler from the paper&apos;s edges to the centre of each cross,
and enter the four distances under Printer Adjustment in Plimbo&apos;s
options. The scales are numbered from the paper&apos;s edges in %1.</source>
        <extracomment>Keep the line breaks, each line no longer than the English one. &quot;Printer Adjustment&quot; names the options&apos; frame. %1 is &quot;millimetres&quot; or &quot;inches&quot;.</extracomment>
        <translation>Mesurez à la règle, des bords du papier au centre de chaque croix,
puis saisissez les 4 distances sous Réglage de l&apos;imprimante dans
les options de Plimbo. Graduations depuis les bords, en %1.</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
</context>
<context>
    <name>TypeDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>%1, in inches</source>
        <translation>%1, en pouces</translation>
    </message>
    <message>
        <source>%1 must be between -3.402823E+38 and 3.402823E+38.</source>
        <translation>%1 doit être compris entre -3.402823E+38 et 3.402823E+38.</translation>
    </message>
    <message>
        <source>%1 must be greater than 0.</source>
        <translation>%1 doit être supérieur à 0.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2004-9999</source>
        <extracomment>9999 stands for the current year: keep it as it is.</extracomment>
        <translation>Copyright © 2004-9999</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>Followed by the version number, e.g. &quot;version 1.4.2&quot;.</extracomment>
        <translation>version</translation>
    </message>
</context>
<context>
    <name>frmBarcode</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;POSTNET</source>
        <translation>&amp;POSTNET</translation>
    </message>
    <message>
        <source>&amp;Intelligent Mail</source>
        <translation>&amp;Intelligent Mail</translation>
    </message>
    <message>
        <source>Intelligent Mail</source>
        <translation>Intelligent Mail</translation>
    </message>
    <message>
        <source>Barcode I&amp;D:</source>
        <translation>I&amp;D du code-barres&#xa0;:</translation>
    </message>
    <message>
        <source>Ser&amp;vice type ID:</source>
        <translation>ID type de ser&amp;vice&#xa0;:</translation>
    </message>
    <message>
        <source>Common types</source>
        <translation>Types courants</translation>
    </message>
    <message>
        <source>&amp;Mailer ID:</source>
        <translation>ID &amp;expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Serial &amp;number:</source>
        <translation>&amp;Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <source>20-digit tracking code</source>
        <translation>code de suivi à 20 chiffres</translation>
    </message>
    <message>
        <source>Pas&amp;te a code:</source>
        <translation>Co&amp;ller un code&#xa0;:</translation>
    </message>
    <message>
        <source>Barcode ID</source>
        <translation>ID du code-barres</translation>
    </message>
    <message>
        <source>Service type ID</source>
        <translation>ID du type de service</translation>
    </message>
    <message>
        <source>Common service types</source>
        <translation>Types de service courants</translation>
    </message>
    <message>
        <source>Mailer ID</source>
        <translation>ID de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Paste a tracking code</source>
        <translation>Coller un code de suivi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The pasted code must be a 20-digit tracking code, or one followed by a 5, 9 or 11-digit routing code.</source>
        <translation>Le code collé doit être un code de suivi à 20 chiffres, éventuellement suivi d&apos;un code d&apos;acheminement à 5, 9 ou 11 chiffres.</translation>
    </message>
    <message>
        <source>First-Class Mail, no services</source>
        <translation>First-Class Mail, sans services</translation>
    </message>
    <message>
        <source>First-Class Mail, mail tracking</source>
        <translation>First-Class Mail, suivi du courrier</translation>
    </message>
    <message>
        <source>Marketing Mail, no services</source>
        <translation>Marketing Mail, sans services</translation>
    </message>
    <message>
        <source>Marketing Mail, mail tracking</source>
        <translation>Marketing Mail, suivi du courrier</translation>
    </message>
    <message>
        <source>Periodicals, no services</source>
        <translation>Periodicals, sans services</translation>
    </message>
    <message>
        <source>Bound Printed Matter, no services</source>
        <translation>Bound Printed Matter, sans services</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
</context>
<context>
    <name>frmEnvelope</name>
    <message>
        <source>Envelope &amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Return Address Position</source>
        <translation>Position de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Fro&amp;m Left:</source>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;rom Top:</source>
        <translation>Hau&amp;t&#xa0;:</translation>
    </message>
    <message>
        <source>Delivery Address Position</source>
        <translation>Position du destinataire</translation>
    </message>
    <message>
        <source>From &amp;Left:</source>
        <translation>Gau&amp;che&#xa0;:</translation>
    </message>
    <message>
        <source>From &amp;Top:</source>
        <translation>Ha&amp;ut&#xa0;:</translation>
    </message>
    <message>
        <source>Distance of the return address from the left edge of the envelope</source>
        <translation>Distance entre l&apos;adresse de l&apos;expéditeur et le bord gauche de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>Distance of the return address from the top edge of the envelope</source>
        <translation>Distance entre l&apos;adresse de l&apos;expéditeur et le bord supérieur de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>Distance of the delivery address from the left edge of the envelope</source>
        <translation>Distance entre l&apos;adresse du destinataire et le bord gauche de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>Distance of the delivery address from the top edge of the envelope</source>
        <translation>Distance entre l&apos;adresse du destinataire et le bord supérieur de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Taille de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height of the envelope, its short side</source>
        <translation>Hauteur de l&apos;enveloppe, son petit côté</translation>
    </message>
    <message>
        <source>Width of the envelope, its long side</source>
        <translation>Largeur de l&apos;enveloppe, son grand côté</translation>
    </message>
    <message>
        <source>&amp;Standard size:</source>
        <translation>&amp;Format standard&#xa0;:</translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation>Format standard</translation>
    </message>
    <message>
        <source>Envelope Name is required.</source>
        <translation>Le nom de l&apos;enveloppe est obligatoire.</translation>
    </message>
    <message>
        <source>Return Address From Left</source>
        <translation>Expéditeur depuis la gauche</translation>
    </message>
    <message>
        <source>Return Address From Top</source>
        <translation>Expéditeur depuis le haut</translation>
    </message>
    <message>
        <source>Delivery Address From Left</source>
        <translation>Destinataire depuis la gauche</translation>
    </message>
    <message>
        <source>Delivery Address From Top</source>
        <translation>Destinataire depuis le haut</translation>
    </message>
    <message>
        <source>Envelope Height</source>
        <translation>Hauteur de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>Envelope Width</source>
        <translation>Largeur de l&apos;enveloppe</translation>
    </message>
    <message>
        <source>Envelope Height is required.</source>
        <translation>La hauteur de l&apos;enveloppe est obligatoire.</translation>
    </message>
    <message>
        <source>Envelope Width is required.</source>
        <translation>La largeur de l&apos;enveloppe est obligatoire.</translation>
    </message>
    <message>
        <source>Envelope type</source>
        <translation>Type d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Add a new Envelope type</source>
        <translation>Ajouter un type d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Change the Envelope type</source>
        <translation>Modifier le type d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Return address from left</source>
        <translation>Expéditeur depuis la gauche</translation>
    </message>
    <message>
        <source>Return address from top</source>
        <translation>Expéditeur depuis le haut</translation>
    </message>
    <message>
        <source>Delivery address from left</source>
        <translation>Destinataire depuis la gauche</translation>
    </message>
    <message>
        <source>Delivery address from top</source>
        <translation>Destinataire depuis le haut</translation>
    </message>
</context>
<context>
    <name>frmFavorites</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Shows only the addresses that contain every word typed here (Ctrl+F)</source>
        <translation>N&apos;affiche que les adresses contenant chaque mot saisi ici (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import Addresses</source>
        <translation>Importer des adresses</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.vcf *.txt);;All files (*)</source>
        <translation>Listes d&apos;adresses (*.csv *.vcf *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The addresses could not be imported.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Les adresses n&apos;ont pas pu être importées.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>1 address was added to your favorites.</source>
        <translation>1 adresse a été ajoutée à vos favoris.</translation>
    </message>
    <message>
        <source>%1 addresses were added to your favorites.</source>
        <translation>%1 adresses ont été ajoutées à vos favoris.</translation>
    </message>
    <message>
        <source> %1 already in the list skipped.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Ignorées car déjà dans la liste&#xa0;: %1.</translation>
    </message>
    <message>
        <source> %1 skipped: the list holds at most %2 addresses.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Ignorées car la liste contient au maximum %2 adresses&#xa0;: %1.</translation>
    </message>
    <message>
        <source> %1 without an address skipped.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Ignorées car sans adresse&#xa0;: %1.</translation>
    </message>
    <message>
        <source> Columns not read: %1.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Colonnes non lues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Address is required.</source>
        <translation>L&apos;adresse est obligatoire.</translation>
    </message>
    <message>
        <source>This address is already in your favorites list.</source>
        <translation>Cette adresse est déjà dans votre liste de favoris.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this address?</source>
        <translation>Voulez-vous vraiment supprimer cette adresse&#x202f;?</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Favorite addresses</source>
        <translation>Adresses favorites</translation>
    </message>
    <message>
        <source>Search favorites</source>
        <translation>Rechercher dans les favoris</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>frmLabel</name>
    <message>
        <source>Label &amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Taille de l&apos;étiquette</translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation>&amp;Haut.&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larg.&#xa0;:</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>&amp;Columns per page:</source>
        <translation>&amp;Colonnes/page&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Rows per page:</source>
        <translation>Li&amp;gnes/page&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Left margin:</source>
        <translation>&amp;Marge gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Top margin:</source>
        <translation>Marge hau&amp;te&#xa0;:</translation>
    </message>
    <message>
        <source>Height of one label, from the top of one row to the next</source>
        <translation>Hauteur d&apos;une étiquette, du haut d&apos;une ligne à la suivante</translation>
    </message>
    <message>
        <source>Width of one label, from the left of one column to the next</source>
        <translation>Largeur d&apos;une étiquette, de la gauche d&apos;une colonne à la suivante</translation>
    </message>
    <message>
        <source>Number of labels across the sheet</source>
        <translation>Nombre d&apos;étiquettes dans la largeur de la planche</translation>
    </message>
    <message>
        <source>Number of labels down the sheet</source>
        <translation>Nombre d&apos;étiquettes dans la hauteur de la planche</translation>
    </message>
    <message>
        <source>Distance from the left edge of the sheet to the first column of labels</source>
        <translation>Distance entre le bord gauche de la planche et la première colonne d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Distance from the top edge of the sheet to the first row of labels</source>
        <translation>Distance entre le bord supérieur de la planche et la première ligne d&apos;étiquettes</translation>
    </message>
    <message>
        <source>&amp;Standard sheet:</source>
        <translation>&amp;Planche standard&#xa0;:</translation>
    </message>
    <message>
        <source>Standard sheet</source>
        <translation>Planche standard</translation>
    </message>
    <message>
        <source>Label Name is required.</source>
        <translation>Le nom de l&apos;étiquette est obligatoire.</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Hauteur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Largeur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Columns per page must be between 1 and 32767.</source>
        <translation>Colonnes par page doit être compris entre 1 et 32767.</translation>
    </message>
    <message>
        <source>Rows per page must be between 1 and 32767.</source>
        <translation>Lignes par page doit être compris entre 1 et 32767.</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Marge gauche</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Marge haute</translation>
    </message>
    <message>
        <source>Label type</source>
        <translation>Type d&apos;étiquette</translation>
    </message>
    <message>
        <source>Add a new Label type</source>
        <translation>Ajouter un type d&apos;étiquette</translation>
    </message>
    <message>
        <source>Change the Label type</source>
        <translation>Modifier le type d&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>frmMailingList</name>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>%1 is the row&apos;s number in the file, %2 why it gives no address.</extracomment>
        <translation>ligne %1 (%2)</translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>After a list of skipped rows: how many more were skipped.</extracomment>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <extracomment>%1 lists the skipped rows.</extracomment>
        <translation>Ignorées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Columns not read: %1.</source>
        <extracomment>%1 lists the file&apos;s column names.</extracomment>
        <translation>Colonnes non lues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Every row of the file gives an address.</source>
        <translation>Chaque ligne du fichier donne une adresse.</translation>
    </message>
    <message>
        <source>Print Labels from a List</source>
        <translation>Imprimer des étiquettes depuis une liste</translation>
    </message>
    <message>
        <source>Print Envelopes from a List</source>
        <translation>Imprimer des enveloppes depuis une liste</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n address</source>
        <extracomment>%1 is the list file&apos;s name, %n how many addresses it gives.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n adresse</numerusform>
            <numerusform>%1&#xa0;: %n adresses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n addresses</source>
        <translation>
            <numerusform>%1&#xa0;: %n adresse</numerusform>
            <numerusform>%1&#xa0;: %n adresses</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>N&amp;one</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>Add&amp;resses (clear a box to leave one out):</source>
        <translation>A&amp;dresses (décochez une case pour l&apos;exclure)&#xa0;:</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Cette impression</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search addresses</source>
        <translation>Rechercher des adresses</translation>
    </message>
    <message>
        <source>Print all shown</source>
        <translation>Imprimer toutes celles affichées</translation>
    </message>
    <message>
        <source>Leave out all shown</source>
        <translation>Exclure toutes celles affichées</translation>
    </message>
    <message>
        <source>Addresses to print</source>
        <translation>Adresses à imprimer</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Fichier de liste</translation>
    </message>
    <message>
        <source>Skipped rows and columns not read</source>
        <translation>Lignes ignorées et colonnes non lues</translation>
    </message>
    <message>
        <source>What this run uses and takes</source>
        <translation>Ce que cette impression utilise et consomme</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Help on the web...</source>
        <translation>&amp;Aide en ligne...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>&amp;Barcode...</source>
        <translation>Code-&amp;barres...</translation>
    </message>
    <message>
        <source>Printer &amp;Adjustment...</source>
        <translation>&amp;Réglage de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Enveloppes</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>print job</comment>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Envelope</source>
        <comment>print job</comment>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Return address favorites</source>
        <translation>Favoris de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Return address font</source>
        <translation>Police de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Print return address</source>
        <translation>Imprimer l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Delivery Address</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Delivery address favorites</source>
        <translation>Favoris du destinataire</translation>
    </message>
    <message>
        <source>Delivery address font</source>
        <translation>Police du destinataire</translation>
    </message>
    <message>
        <source>Print Barcode</source>
        <translation>Imprimer le code-barres</translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation>Type d&apos;enveloppe</translation>
    </message>
    <message>
        <source>New envelope type</source>
        <translation>Nouveau type d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Change envelope type</source>
        <translation>Modifier le type d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Label address</source>
        <translation>Adresse de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Label address favorites</source>
        <translation>Favoris de l&apos;adresse de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Label address font</source>
        <translation>Police de l&apos;adresse de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Number to print</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Start at column</source>
        <translation>Colonne de départ</translation>
    </message>
    <message>
        <source>Start at row</source>
        <translation>Ligne de départ</translation>
    </message>
    <message>
        <source>Label Type</source>
        <translation>Type d&apos;étiquette</translation>
    </message>
    <message>
        <source>New label type</source>
        <translation>Nouveau type d&apos;étiquette</translation>
    </message>
    <message>
        <source>Change label type</source>
        <translation>Modifier le type d&apos;étiquette</translation>
    </message>
    <message>
        <source>Confirm before print</source>
        <translation>Confirmer avant d&apos;imprimer</translation>
    </message>
    <message>
        <source>Preview fonts</source>
        <translation>Aperçu des polices</translation>
    </message>
    <message>
        <source>Label printer</source>
        <translation>Imprimante des étiquettes</translation>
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
        <source>Envelope printer</source>
        <translation>Imprimante des enveloppes</translation>
    </message>
    <message>
        <source>Paper source</source>
        <translation>Source du papier</translation>
    </message>
    <message>
        <source>&amp;Add to Favorites</source>
        <translation>&amp;Ajouter aux favoris</translation>
    </message>
    <message>
        <source>&amp;Modify Favorites...</source>
        <translation>&amp;Modifier les favoris...</translation>
    </message>
    <message>
        <source>More &amp;favorites...</source>
        <translation>Plus de &amp;favoris...</translation>
    </message>
    <message>
        <source>Address is required.</source>
        <translation>L&apos;adresse est obligatoire.</translation>
    </message>
    <message>
        <source>This address is already in your favorites list.</source>
        <translation>Cette adresse est déjà dans votre liste de favoris.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Help  &gt;&gt;</source>
        <translation>&amp;Aide  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Return Address</source>
        <translation>&amp;Expéditeur</translation>
    </message>
    <message>
        <source>Fa&amp;vorites  &gt;&gt;</source>
        <translation>Fa&amp;voris  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>Imp&amp;rimer</translation>
    </message>
    <message>
        <source>&amp;Delivery Address</source>
        <translation>&amp;Destinataire</translation>
    </message>
    <message>
        <source>Favorite&amp;s  &gt;&gt;</source>
        <translation>Favori&amp;s  &gt;&gt;</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>Poli&amp;ce...</translation>
    </message>
    <message>
        <source>Print &amp;Barcode</source>
        <translation>Code-&amp;barres</translation>
    </message>
    <message>
        <source>New... adds a standard size</source>
        <translation>Nouveau... ajoute un format standard</translation>
    </message>
    <message>
        <source>&amp;Envelope Type</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Ne&amp;w...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>A&amp;ddress</source>
        <translation>A&amp;dresse</translation>
    </message>
    <message>
        <source>Print How</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>&amp;Number to print:</source>
        <translation>&amp;Quantité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Start at column:</source>
        <translation>&amp;Col. de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Start at &amp;row:</source>
        <translation>&amp;Ligne de départ&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Label Type</source>
        <translation>&amp;Type d&apos;étiquette</translation>
    </message>
    <message>
        <source>New... adds a standard sheet</source>
        <translation>Nouveau...&#xa0;: planches standard</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>&amp;Confirm before print</source>
        <translation>&amp;Confirmation</translation>
    </message>
    <message>
        <source>Pre&amp;view fonts</source>
        <translation>Aperçu des &amp;polices</translation>
    </message>
    <message>
        <source>&amp;More options  &gt;&gt;</source>
        <translation>Plus d&apos;&amp;options  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>Imprima&amp;nte&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>Po&amp;rtrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>Pri&amp;nter:</source>
        <translation>Impri&amp;mante&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source&#xa0;:</translation>
    </message>
    <message>
        <source>Face up</source>
        <translation>Face vers le haut</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Face vers le bas</translation>
    </message>
    <message>
        <source>&amp;Face up:</source>
        <translation>Face en &amp;haut&#xa0;:</translation>
    </message>
    <message>
        <source>Face down:</source>
        <translation>Face en bas&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;eed method:</source>
        <translation>Alim&amp;entation&#xa0;:</translation>
    </message>
    <message>
        <source>Print from a &amp;List...</source>
        <translation>Imprimer depuis une &amp;liste...</translation>
    </message>
    <message>
        <source>Print from a List</source>
        <translation>Imprimer depuis une liste</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.tsv *.vcf *.txt);;All files (*)</source>
        <translation>Listes d&apos;adresses (*.csv *.tsv *.vcf *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1: not enough memory for this list</source>
        <translation>%1&#xa0;: mémoire insuffisante pour cette liste</translation>
    </message>
    <message>
        <source>%1 holds no address.</source>
        <translation>%1 ne contient aucune adresse.</translation>
    </message>
    <message>
        <source>Printing progress</source>
        <translation>Progression de l&apos;impression</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n labels to the printer...</source>
        <extracomment>%n is the number of pieces; the English text keeps the plural even for one.</extracomment>
        <translation>
            <numerusform>Envoi de %n étiquette à l&apos;imprimante...</numerusform>
            <numerusform>Envoi de %n étiquettes à l&apos;imprimante...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sending %n envelopes to the printer...</source>
        <translation>
            <numerusform>Envoi de %n enveloppe à l&apos;imprimante...</numerusform>
            <numerusform>Envoi de %n enveloppes à l&apos;imprimante...</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing label %1 of %2...</source>
        <extracomment>%1 is the number of the piece being prepared, %2 how many there are.</extracomment>
        <translation>Préparation de l&apos;étiquette %1 sur %2...</translation>
    </message>
    <message>
        <source>Preparing envelope %1 of %2...</source>
        <translation>Préparation de l&apos;enveloppe %1 sur %2...</translation>
    </message>
    <message>
        <source>The run was cancelled before it went to the printer: nothing was printed.</source>
        <translation>L&apos;impression a été annulée avant d&apos;être envoyée à l&apos;imprimante&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
</context>
<context>
    <name>frmPrinterAdjust</name>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>&amp;Width (%):</source>
        <translation>&amp;Larg. (%)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height (%):</source>
        <translation>&amp;Haut. (%)&#xa0;:</translation>
    </message>
    <message>
        <source>this printer &amp;turns landscape pages the other way</source>
        <translation>l&apos;imprimante &amp;tourne les pages paysage à l&apos;envers</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Measured on the test page</source>
        <translation>Mesuré sur la page de test</translation>
    </message>
    <message>
        <source>Print T&amp;est Page</source>
        <translation>Page de t&amp;est</translation>
    </message>
    <message>
        <source>Print Ad&amp;justed Page</source>
        <translation>Page a&amp;justée</translation>
    </message>
    <message>
        <source>t&amp;op:</source>
        <translation>en ha&amp;ut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;bottom:</source>
        <translation>en &amp;bas&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Printer to adjust</source>
        <translation>Imprimante à régler</translation>
    </message>
    <message>
        <source>Move across</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Width percent</source>
        <translation>Largeur en pourcentage</translation>
    </message>
    <message>
        <source>Height percent</source>
        <translation>Hauteur en pourcentage</translation>
    </message>
    <message>
        <source>Turn landscape pages</source>
        <translation>Tourner les pages paysage</translation>
    </message>
    <message>
        <source>Reset the adjustment</source>
        <translation>Réinitialiser le réglage</translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation>Imprimer la page de test</translation>
    </message>
    <message>
        <source>Print adjusted test page</source>
        <translation>Imprimer la page de test ajustée</translation>
    </message>
    <message>
        <source>Top cross from the left edge</source>
        <translation>Croix du haut depuis le bord gauche</translation>
    </message>
    <message>
        <source>Top cross from the top edge</source>
        <translation>Croix du haut depuis le bord supérieur</translation>
    </message>
    <message>
        <source>Lower cross from the right edge</source>
        <translation>Croix du bas depuis le bord droit</translation>
    </message>
    <message>
        <source>Lower cross from the bottom edge</source>
        <translation>Croix du bas depuis le bord inférieur</translation>
    </message>
    <message>
        <source>Compute the adjustment</source>
        <translation>Calculer le réglage</translation>
    </message>
    <message>
        <source>Computed adjustment</source>
        <translation>Réglage calculé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move &amp;across (%1):</source>
        <translation>Vers la &amp;droite (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Move &amp;down (%1):</source>
        <translation>Vers le ba&amp;s (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Top cross, &amp;left (%1):</source>
        <translation>Haut, à &amp;gauche (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Lower cross, &amp;right (%1):</source>
        <translation>Bas, à dr&amp;oite (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>There is no printer to adjust.</source>
        <translation>Il n&apos;y a aucune imprimante à régler.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 doit être un nombre.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3 %4.</source>
        <translation>%1 doit être compris entre %2 et %3 %4.</translation>
    </message>
    <message>
        <source>The top cross&apos;s distance from the left edge</source>
        <translation>La distance de la croix du haut au bord gauche</translation>
    </message>
    <message>
        <source>The top cross&apos;s distance from the top edge</source>
        <translation>La distance de la croix du haut au bord supérieur</translation>
    </message>
    <message>
        <source>The lower cross&apos;s distance from the right edge</source>
        <translation>La distance de la croix du bas au bord droit</translation>
    </message>
    <message>
        <source>The lower cross&apos;s distance from the bottom edge</source>
        <translation>La distance de la croix du bas au bord inférieur</translation>
    </message>
    <message>
        <source>Computed: %1. OK stores it.</source>
        <translation>Calculé&#xa0;: %1. OK l&apos;enregistre.</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>unit</comment>
        <extracomment>Unit abbreviations: millimetres, inches.</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>unit</comment>
        <translation>po</translation>
    </message>
    <message>
        <source>Printer Adjustment</source>
        <translation>Réglage de l&apos;imprimante</translation>
    </message>
</context>
</TS>
