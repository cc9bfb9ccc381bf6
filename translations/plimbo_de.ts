<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleName</name>
    <message>
        <source>%1 scroll bar</source>
        <extracomment>%1 is the name of the text field or list the scroll bar moves.</extracomment>
        <translation>Bildlaufleiste %1</translation>
    </message>
    <message>
        <source>%1 horizontal scroll bar</source>
        <extracomment>%1 is the name of the text field or list the scroll bar moves.</extracomment>
        <translation>Horizontale Bildlaufleiste %1</translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Follows the file&apos;s name; %1 is the system&apos;s reason.</extracomment>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, the most one list may be; split it</source>
        <extracomment>Follows the file&apos;s name; %1 is a number of mebibytes.</extracomment>
        <translation>ist größer als %1 MiB, das Höchstmaß für eine Liste; bitte teilen Sie sie auf</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Follows the file&apos;s name; %1 is the system&apos;s reason.</extracomment>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>holds %1 addresses; one list may hold %2 at most; split it</source>
        <extracomment>Follows the file&apos;s name.</extracomment>
        <translation>enthält %1 Adressen; eine Liste darf höchstens %2 enthalten; bitte teilen Sie sie auf</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the header names no address column (such as Address, Street, City or ZIP); its columns: %1</source>
        <extracomment>Address, Street, City and ZIP are column names a file may use; %1 lists the file&apos;s columns.</extracomment>
        <translation>die Kopfzeile nennt keine Adressspalte (etwa Address, Street, City oder ZIP); ihre Spalten: %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no columns</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>keine Textdatei</translation>
    </message>
    <message>
        <source>unknown charset &quot;%1&quot;</source>
        <translation>unbekannter Zeichensatz „%1“</translation>
    </message>
    <message>
        <source>a card begins here and never ends</source>
        <translation>hier beginnt eine Karte, die nie endet</translation>
    </message>
    <message>
        <source>END:VCARD without BEGIN</source>
        <translation>END:VCARD ohne BEGIN</translation>
    </message>
    <message>
        <source>a property outside BEGIN:VCARD and END:VCARD</source>
        <translation>eine Eigenschaft außerhalb von BEGIN:VCARD und END:VCARD</translation>
    </message>
</context>
<context>
    <name>AdjustmentMeasure</name>
    <message>
        <source>Each measured distance must be more than 0 and less than the paper&apos;s width.</source>
        <translation>Jeder gemessene Abstand muss größer als 0 und kleiner als die Breite des Papiers sein.</translation>
    </message>
    <message>
        <source>The measured distances give a horizontal scale of %1 %, but a printer&apos;s scale lies between 90 % and 110 %. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Die gemessenen Abstände ergeben eine horizontale Skalierung von %1 %, die Skalierung eines Druckers liegt aber zwischen 90 % und 110 %. Messen Sie erneut von den Papierkanten bis zur Mitte jedes Kreuzes.</translation>
    </message>
    <message>
        <source>The measured distances give a horizontal offset of %1 in, more than a printer moves a page. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a length in inches.</extracomment>
        <translation>Die gemessenen Abstände ergeben einen horizontalen Versatz von %1 Zoll, mehr als ein Drucker eine Seite verschiebt. Messen Sie erneut von den Papierkanten bis zur Mitte jedes Kreuzes.</translation>
    </message>
    <message>
        <source>Each measured distance must be more than 0 and less than the paper&apos;s height.</source>
        <translation>Jeder gemessene Abstand muss größer als 0 und kleiner als die Höhe des Papiers sein.</translation>
    </message>
    <message>
        <source>The measured distances give a vertical scale of %1 %, but a printer&apos;s scale lies between 90 % and 110 %. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Die gemessenen Abstände ergeben eine vertikale Skalierung von %1 %, die Skalierung eines Druckers liegt aber zwischen 90 % und 110 %. Messen Sie erneut von den Papierkanten bis zur Mitte jedes Kreuzes.</translation>
    </message>
    <message>
        <source>The measured distances give a vertical offset of %1 in, more than a printer moves a page. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a length in inches.</extracomment>
        <translation>Die gemessenen Abstände ergeben einen vertikalen Versatz von %1 Zoll, mehr als ein Drucker eine Seite verschiebt. Messen Sie erneut von den Papierkanten bis zur Mitte jedes Kreuzes.</translation>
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
        <translation>Aufruf: plimbo [--version | --help]
        plimbo --print-labels FILE [--label-type NAME] [--printer NAME | --pdf OUT.pdf [--force]]
        plimbo --print-envelopes FILE [--envelope-type NAME] [--printer NAME | --pdf OUT.pdf [--force]]
        plimbo --import-favorites FILE
Druckt Adressen auf Briefumschläge und Bögen mit Adressetiketten.

  --print-labels FILE     ein Etikett je Adresse aus FILE, ab der gespeicherten
                          Startposition des Etikettentyps; die nächste Position
                          wird gespeichert
  --print-envelopes FILE  ein Umschlag je Adresse aus FILE, in einem Dokument
  --import-favorites FILE die Adressen aus FILE zu den Favoriten hinzufügen,
                          bereits vorhandene werden übersprungen
  --label-type NAME       der zu verwendende Etikettentyp (Vorgabe: der
                          gespeicherte)
  --envelope-type NAME    der zu verwendende Umschlagtyp (Vorgabe: der
                          gespeicherte)
  --printer NAME          der zu nutzende Drucker (Vorgabe: der gespeicherte)
  --pdf OUT.pdf           den Auftrag in OUT.pdf schreiben statt ihn zu drucken
  --force                 --pdf darf eine vorhandene Datei ersetzen
  --version               die Version ausgeben und beenden
  --help                  diesen Text ausgeben und beenden

FILE ist eine CSV-Datei mit einer Kopfzeile, die ihre Spalten benennt (Name
oder First Name und Last Name, Company, Street, Address 2, City, State, ZIP,
Country, oder eine Spalte Address), eine vCard-Datei (.vcf) oder reiner Text
mit Adressen, getrennt durch Leerzeilen; - liest die Standardeingabe. Alles
nicht Angegebene stammt aus den gespeicherten Einstellungen, wie im Fenster.
Namen von Typen und Druckern passen ohne Rücksicht auf Groß-/Kleinschreibung.
Bei Erfolg sagt eine Zeile, was getan wurde; bei einem Fehler nennt eine
Meldung Datei und Zeile, der Rückgabewert ist 1, und nichts wird gedruckt oder
gespeichert.

Daten und Einstellungen liegen in $APPDATA/Orvanex/Plimbo, wenn APPDATA gesetzt
ist, sonst in ~/.local/share/Orvanex/Plimbo und ~/.config/Orvanex/Plimbo.
</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as the user typed it.</extracomment>
        <translation>unbekanntes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value that is not empty</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 braucht einen Wert, der nicht leer ist</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>give only one of --print-labels, --print-envelopes and --import-favorites</source>
        <translation>geben Sie nur eines von --print-labels, --print-envelopes und --import-favorites an</translation>
    </message>
    <message>
        <source>--label-type goes with --print-labels</source>
        <translation>--label-type gehört zu --print-labels</translation>
    </message>
    <message>
        <source>--envelope-type goes with --print-envelopes</source>
        <translation>--envelope-type gehört zu --print-envelopes</translation>
    </message>
    <message>
        <source>--printer and --pdf go with a print command</source>
        <translation>--printer und --pdf gehören zu einem Druckbefehl</translation>
    </message>
    <message>
        <source>give --printer or --pdf, not both</source>
        <translation>geben Sie --printer oder --pdf an, nicht beides</translation>
    </message>
    <message>
        <source>--force goes with --pdf</source>
        <translation>--force gehört zu --pdf</translation>
    </message>
    <message>
        <source>plimbo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); Plimbo needs a graphical desktop.
</source>
        <translation>plimbo: keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); Plimbo benötigt eine grafische Arbeitsumgebung.
</translation>
    </message>
    <message>
        <source>plimbo: Plimbo is already running on this data folder, but does not answer.
</source>
        <translation>plimbo: Plimbo läuft bereits mit diesem Datenordner, antwortet aber nicht.
</translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message>
        <source>%1 record</source>
        <extracomment>%1 is a count; a count stands inside sentences such as &quot;Printed %1 on %2&quot;.</extracomment>
        <translation>%1 Datensatz</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>%1 address</source>
        <translation>%1 Adresse</translation>
    </message>
    <message>
        <source>%1 addresses</source>
        <translation>%1 Adressen</translation>
    </message>
    <message>
        <source>%1 label</source>
        <translation>%1 Etikett</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 Etiketten</translation>
    </message>
    <message>
        <source>%1 sheet</source>
        <translation>%1 Bogen</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 Bögen</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>%1 Umschlag</translation>
    </message>
    <message>
        <source>%1 envelopes</source>
        <translation>%1 Umschläge</translation>
    </message>
</context>
<context>
    <name>CutWarnings</name>
    <message>
        <source>the return address</source>
        <translation>der Absender</translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation>der Barcode</translation>
    </message>
    <message>
        <source>the delivery address</source>
        <translation>der Empfänger</translation>
    </message>
    <message>
        <source>the labels</source>
        <translation>die Etiketten</translation>
    </message>
    <message>
        <source>%1 past the left edge of the paper</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 über den linken Rand des Papiers hinaus</translation>
    </message>
    <message>
        <source>%1 past the top edge of the paper</source>
        <translation>%1 über den oberen Rand des Papiers hinaus</translation>
    </message>
    <message>
        <source>%1 past the right edge of the paper</source>
        <translation>%1 über den rechten Rand des Papiers hinaus</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the paper</source>
        <translation>%1 über den unteren Rand des Papiers hinaus</translation>
    </message>
    <message>
        <source>%1 past the left edge of the printable area</source>
        <translation>%1 über den linken Rand des Druckbereichs hinaus</translation>
    </message>
    <message>
        <source>%1 past the top edge of the printable area</source>
        <translation>%1 über den oberen Rand des Druckbereichs hinaus</translation>
    </message>
    <message>
        <source>%1 past the right edge of the printable area</source>
        <translation>%1 über den rechten Rand des Druckbereichs hinaus</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the printable area</source>
        <translation>%1 über den unteren Rand des Druckbereichs hinaus</translation>
    </message>
    <message>
        <source>%1 past the left edge of the envelope</source>
        <translation>%1 über den linken Rand des Umschlags hinaus</translation>
    </message>
    <message>
        <source>%1 past the top edge of the envelope</source>
        <translation>%1 über den oberen Rand des Umschlags hinaus</translation>
    </message>
    <message>
        <source>%1 past the right edge of the envelope</source>
        <translation>%1 über den rechten Rand des Umschlags hinaus</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the envelope</source>
        <translation>%1 über den unteren Rand des Umschlags hinaus</translation>
    </message>
    <message>
        <source>%1 past the left edge of the label</source>
        <translation>%1 über den linken Rand des Etiketts hinaus</translation>
    </message>
    <message>
        <source>%1 past the top edge of the label</source>
        <translation>%1 über den oberen Rand des Etiketts hinaus</translation>
    </message>
    <message>
        <source>%1 past the right edge of the label</source>
        <translation>%1 über den rechten Rand des Etiketts hinaus</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the label</source>
        <translation>%1 über den unteren Rand des Etiketts hinaus</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the left edge of the paper.</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>Die Etiketten des Bogens reichen %1 über den linken Rand des Papiers hinaus.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the top edge of the paper.</source>
        <translation>Die Etiketten des Bogens reichen %1 über den oberen Rand des Papiers hinaus.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the right edge of the paper.</source>
        <translation>Die Etiketten des Bogens reichen %1 über den rechten Rand des Papiers hinaus.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the bottom edge of the paper.</source>
        <translation>Die Etiketten des Bogens reichen %1 über den unteren Rand des Papiers hinaus.</translation>
    </message>
    <message>
        <source>%1 into the label below</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 in das Etikett darunter</translation>
    </message>
    <message>
        <source>%1 into the label to the right</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 in das Etikett rechts daneben</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A length in millimetres.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>A length in inches.</extracomment>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>line %1 of the label runs %2</source>
        <extracomment>%1 is a line number of the label&apos;s text, %2 how far it runs past what, such as &quot;0.12 in into the label below&quot;.</extracomment>
        <translation>Zeile %1 des Etiketts reicht %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Will be cut: %1.</source>
        <extracomment>%1 lists the parts that will be cut, separated by commas.</extracomment>
        <translation>Wird abgeschnitten: %1.</translation>
    </message>
    <message>
        <source>The envelope is wider than the printer&apos;s paper: %1 on %2 paper.</source>
        <extracomment>%1 is the envelope&apos;s width, %2 the paper&apos;s.</extracomment>
        <translation>Der Umschlag ist breiter als das Papier des Druckers: %1 auf %2 breitem Papier.</translation>
    </message>
    <message>
        <source>The envelope is longer than the printer&apos;s paper: %1 on %2 paper.</source>
        <extracomment>%1 is the envelope&apos;s length, %2 the paper&apos;s.</extracomment>
        <translation>Der Umschlag ist länger als das Papier des Druckers: %1 auf %2 langem Papier.</translation>
    </message>
</context>
<context>
    <name>DataFileLock</name>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>die Sperrdatei %1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>another Plimbo is still writing it (%1 is locked)</source>
        <extracomment>&quot;it&quot; is the data file; %1 is the lock file&apos;s path.</extracomment>
        <translation>ein anderes Plimbo schreibt sie noch (%1 ist gesperrt)</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>die Sperrdatei %1 kann nicht gesperrt werden (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>%1
in %2</source>
        <extracomment>%1 is the PDF file&apos;s name, %2 its folder.</extracomment>
        <translation>%1
in %2</translation>
    </message>
    <message>
        <source>Saved as PDF</source>
        <translation>Als PDF gespeichert</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>EnvelopeBarcode</name>
    <message>
        <source>The barcode ID must be two digits, the second of them 0 to 4.</source>
        <translation>Die Barcode-ID muss aus zwei Ziffern bestehen, die zweite von 0 bis 4.</translation>
    </message>
    <message>
        <source>The service type ID must be three digits.</source>
        <translation>Die Service-Type-ID muss aus drei Ziffern bestehen.</translation>
    </message>
    <message>
        <source>No mailer ID is set for the Intelligent Mail barcode.</source>
        <translation>Für den Intelligent-Mail-Barcode ist keine Mailer-ID festgelegt.</translation>
    </message>
    <message>
        <source>The mailer ID must be 6 digits from 000000 to 899999, or 9 digits from 900000000 to 999999999.</source>
        <translation>Die Mailer-ID muss 6 Ziffern von 000000 bis 899999 oder 9 Ziffern von 900000000 bis 999999999 haben.</translation>
    </message>
    <message>
        <source>The serial number must be a whole number from 0 to %1 with a %2-digit mailer ID.</source>
        <translation>Die Seriennummer muss bei einer %2-stelligen Mailer-ID eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
</context>
<context>
    <name>EnvelopeSizes</name>
    <message>
        <source>#6 3/4 (3 5/8 x 6 1/2 in)</source>
        <extracomment>A ready-made envelope size. Keep the size&apos;s name before the parenthesis as it is: typing it in the drop-down selects the entry.</extracomment>
        <translation>#6 3/4 (3 5/8 x 6 1/2 Zoll)</translation>
    </message>
    <message>
        <source>#9 (3 7/8 x 8 7/8 in)</source>
        <translation>#9 (3 7/8 x 8 7/8 Zoll)</translation>
    </message>
    <message>
        <source>#10 (4 1/8 x 9 1/2 in)</source>
        <translation>#10 (4 1/8 x 9 1/2 Zoll)</translation>
    </message>
    <message>
        <source>#11 (4 1/2 x 10 3/8 in)</source>
        <translation>#11 (4 1/2 x 10 3/8 Zoll)</translation>
    </message>
    <message>
        <source>#12 (4 3/4 x 11 in)</source>
        <translation>#12 (4 3/4 x 11 Zoll)</translation>
    </message>
    <message>
        <source>#14 (5 x 11 1/2 in)</source>
        <translation>#14 (5 x 11 1/2 Zoll)</translation>
    </message>
    <message>
        <source>Monarch (3 7/8 x 7 1/2 in)</source>
        <translation>Monarch (3 7/8 x 7 1/2 Zoll)</translation>
    </message>
    <message>
        <source>A2 (4 3/8 x 5 3/4 in)</source>
        <translation>A2 (4 3/8 x 5 3/4 Zoll)</translation>
    </message>
    <message>
        <source>A6 (4 3/4 x 6 1/2 in)</source>
        <translation>A6 (4 3/4 x 6 1/2 Zoll)</translation>
    </message>
    <message>
        <source>A7 (5 1/4 x 7 1/4 in)</source>
        <translation>A7 (5 1/4 x 7 1/4 Zoll)</translation>
    </message>
    <message>
        <source>A9 (5 3/4 x 8 3/4 in)</source>
        <translation>A9 (5 3/4 x 8 3/4 Zoll)</translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation>6 x 9 Zoll</translation>
    </message>
    <message>
        <source>9 x 12 in</source>
        <translation>9 x 12 Zoll</translation>
    </message>
    <message>
        <source>10 x 13 in</source>
        <translation>10 x 13 Zoll</translation>
    </message>
    <message>
        <source>DL (110 x 220 mm)</source>
        <translation>DL (110 x 220 mm)</translation>
    </message>
    <message>
        <source>C6 (114 x 162 mm)</source>
        <translation>C6 (114 x 162 mm)</translation>
    </message>
    <message>
        <source>C6/5 (114 x 229 mm)</source>
        <translation>C6/5 (114 x 229 mm)</translation>
    </message>
    <message>
        <source>C5 (162 x 229 mm)</source>
        <translation>C5 (162 x 229 mm)</translation>
    </message>
    <message>
        <source>C4 (229 x 324 mm)</source>
        <translation>C4 (229 x 324 mm)</translation>
    </message>
    <message>
        <source>B6 (125 x 176 mm)</source>
        <translation>B6 (125 x 176 mm)</translation>
    </message>
    <message>
        <source>B5 (176 x 250 mm)</source>
        <translation>B5 (176 x 250 mm)</translation>
    </message>
    <message>
        <source>B4 (250 x 353 mm)</source>
        <translation>B4 (250 x 353 mm)</translation>
    </message>
</context>
<context>
    <name>FeedMethod</name>
    <message>
        <source>The feed method %1 is not one of 0 to 11.</source>
        <extracomment>%1 is the number read from the settings file.</extracomment>
        <translation>Die Einzugsart %1 liegt nicht zwischen 0 und 11.</translation>
    </message>
</context>
<context>
    <name>FeedPictures</name>
    <message>
        <source>Face up</source>
        <translation>Vorderseite oben</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Vorderseite unten</translation>
    </message>
    <message>
        <source>upright at the left, face up</source>
        <translation>hochkant links, Vorderseite oben</translation>
    </message>
    <message>
        <source>upright in the middle, face up</source>
        <translation>hochkant mittig, Vorderseite oben</translation>
    </message>
    <message>
        <source>upright at the right, face up</source>
        <translation>hochkant rechts, Vorderseite oben</translation>
    </message>
    <message>
        <source>wide at the left, face up</source>
        <translation>quer links, Vorderseite oben</translation>
    </message>
    <message>
        <source>wide in the middle, face up</source>
        <translation>quer mittig, Vorderseite oben</translation>
    </message>
    <message>
        <source>wide at the right, face up</source>
        <translation>quer rechts, Vorderseite oben</translation>
    </message>
    <message>
        <source>upright at the left, face down</source>
        <translation>hochkant links, Vorderseite unten</translation>
    </message>
    <message>
        <source>upright in the middle, face down</source>
        <translation>hochkant mittig, Vorderseite unten</translation>
    </message>
    <message>
        <source>upright at the right, face down</source>
        <translation>hochkant rechts, Vorderseite unten</translation>
    </message>
    <message>
        <source>wide at the left, face down</source>
        <translation>quer links, Vorderseite unten</translation>
    </message>
    <message>
        <source>wide in the middle, face down</source>
        <translation>quer mittig, Vorderseite unten</translation>
    </message>
    <message>
        <source>wide at the right, face down</source>
        <translation>quer rechts, Vorderseite unten</translation>
    </message>
    <message>
        <source>Feed %1</source>
        <extracomment>%1 is the way the envelope goes in, e.g. &quot;upright at the left, face up&quot;.</extracomment>
        <translation>Einzug %1</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>C&amp;olor...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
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
        <translation>Der Etikettentyp „%1“ kann nicht gedruckt werden: %2 ist %3 und muss %4 sein. Ändern Sie den Typ, um das zu beheben.</translation>
    </message>
    <message>
        <source>The envelope type &quot;%1&quot; cannot be printed: %2 is %3 and must be %4. Change the type to correct it.</source>
        <extracomment>%1 is the type&apos;s name, %2 a field as the type dialog names it, %3 its value, %4 the rule it breaks, such as &quot;greater than 0&quot;.</extracomment>
        <translation>Der Umschlagtyp „%1“ kann nicht gedruckt werden: %2 ist %3 und muss %4 sein. Ändern Sie den Typ, um das zu beheben.</translation>
    </message>
    <message>
        <source>greater than 0</source>
        <translation>größer als 0</translation>
    </message>
    <message>
        <source>at least 1</source>
        <translation>mindestens 1</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Etikettenhöhe</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Etikettenbreite</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Spalten pro Seite</translation>
    </message>
    <message>
        <source>Rows per page</source>
        <translation>Zeilen pro Seite</translation>
    </message>
    <message>
        <source>Envelope Height</source>
        <translation>Umschlaghöhe</translation>
    </message>
    <message>
        <source>Envelope Width</source>
        <translation>Umschlagbreite</translation>
    </message>
    <message>
        <source>There is nothing to print: Number to print is %1.</source>
        <extracomment>&quot;Number to print&quot; names the box in the window.</extracomment>
        <translation>Es gibt nichts zu drucken: Anzahl ist %1.</translation>
    </message>
    <message>
        <source>the label type &quot;%1&quot; has %2 and %3.</source>
        <extracomment>%1 is the label type&apos;s name, %2 a count of columns such as &quot;3 columns&quot;, %3 of rows.</extracomment>
        <translation>der Etikettentyp „%1“ hat %2 und %3.</translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 Spalte</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 Spalten</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>Start at column must be between 1 and %1: %2</source>
        <extracomment>&quot;Start at column&quot; names the box in the window; %2 describes the sheet: &quot;the label type ... has ... and ...&quot;.</extracomment>
        <translation>Ab Spalte muss zwischen 1 und %1 liegen: %2</translation>
    </message>
    <message>
        <source>Start at row must be between 1 and %1: %2</source>
        <extracomment>&quot;Start at row&quot; names the box in the window; %2 describes the sheet.</extracomment>
        <translation>Ab Zeile muss zwischen 1 und %1 liegen: %2</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>address labels 1 x 2 5/8 in, 3 x 10</source>
        <extracomment>A ready-made label sheet&apos;s description: the kind of labels, their size (height x width in inches, width x height in millimetres), then labels across x down.</extracomment>
        <translation>Adressetiketten 1 x 2 5/8 Zoll, 3 x 10</translation>
    </message>
    <message>
        <source>address labels 1 x 4 in, 2 x 10</source>
        <translation>Adressetiketten 1 x 4 Zoll, 2 x 10</translation>
    </message>
    <message>
        <source>address labels 1 1/3 x 4 in, 2 x 7</source>
        <translation>Adressetiketten 1 1/3 x 4 Zoll, 2 x 7</translation>
    </message>
    <message>
        <source>shipping labels 2 x 4 in, 2 x 5</source>
        <translation>Versandetiketten 2 x 4 Zoll, 2 x 5</translation>
    </message>
    <message>
        <source>shipping labels 3 1/3 x 4 in, 2 x 3</source>
        <translation>Versandetiketten 3 1/3 x 4 Zoll, 2 x 3</translation>
    </message>
    <message>
        <source>return address labels 1/2 x 1 3/4 in, 4 x 20</source>
        <translation>Absenderetiketten 1/2 x 1 3/4 Zoll, 4 x 20</translation>
    </message>
    <message>
        <source>address labels 63.5 x 33.9 mm, 3 x 8</source>
        <translation>Adressetiketten 63,5 x 33,9 mm, 3 x 8</translation>
    </message>
    <message>
        <source>address labels 63.5 x 38.1 mm, 3 x 7</source>
        <translation>Adressetiketten 63,5 x 38,1 mm, 3 x 7</translation>
    </message>
    <message>
        <source>address labels 63.5 x 46.6 mm, 3 x 6</source>
        <translation>Adressetiketten 63,5 x 46,6 mm, 3 x 6</translation>
    </message>
    <message>
        <source>address labels 99.1 x 33.9 mm, 2 x 8</source>
        <translation>Adressetiketten 99,1 x 33,9 mm, 2 x 8</translation>
    </message>
    <message>
        <source>address labels 99.1 x 38.1 mm, 2 x 7</source>
        <translation>Adressetiketten 99,1 x 38,1 mm, 2 x 7</translation>
    </message>
    <message>
        <source>parcel labels 99.1 x 67.7 mm, 2 x 4</source>
        <translation>Paketetiketten 99,1 x 67,7 mm, 2 x 4</translation>
    </message>
    <message>
        <source>labels 70 x 36 mm, 3 x 8</source>
        <translation>Etiketten 70 x 36 mm, 3 x 8</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>Envelopes</source>
        <extracomment>The print job&apos;s title, also the start of a PDF file&apos;s name.</extracomment>
        <translation>Umschläge</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>no label type is chosen; give --label-type NAME</source>
        <translation>kein Etikettentyp gewählt; geben Sie --label-type NAME an</translation>
    </message>
    <message>
        <source>there is no label type named &quot;%1&quot; (known: %2)</source>
        <extracomment>%1 is the name given, %2 the names of the stored label types.</extracomment>
        <translation>es gibt keinen Etikettentyp namens „%1“ (bekannt: %2)</translation>
    </message>
    <message>
        <source>no envelope type is chosen; give --envelope-type NAME</source>
        <translation>kein Umschlagtyp gewählt; geben Sie --envelope-type NAME an</translation>
    </message>
    <message>
        <source>there is no envelope type named &quot;%1&quot; (known: %2)</source>
        <extracomment>%1 is the name given, %2 the names of the stored envelope types.</extracomment>
        <translation>es gibt keinen Umschlagtyp namens „%1“ (bekannt: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no types are stored</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>; skipped %1 without an address</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 records&quot;.</extracomment>
        <translation>; %1 ohne Adresse übersprungen</translation>
    </message>
    <message>
        <source>; columns not read: %1</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 names the columns of the file.</extracomment>
        <translation>; nicht gelesene Spalten: %1</translation>
    </message>
    <message>
        <source>rows %1 and %2 more</source>
        <extracomment>%1 lists row numbers (&quot;4, 17, 230&quot;), %2 counts the rows not listed.</extracomment>
        <translation>Zeilen %1 und %2 weitere</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>%1 is the row number of an address in the list file.</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <extracomment>%1 lists row numbers (&quot;4, 17&quot;), %2 is the last row number.</extracomment>
        <translation>Zeilen %1 und %2</translation>
    </message>
    <message>
        <source>; %1 will be cut (%2)</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 addresses&quot;, %2 names their rows, such as &quot;rows 4 and 17&quot;.</extracomment>
        <translation>; %1 abgeschnitten (%2)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: holds no address (%2 without one)</source>
        <extracomment>%1 is the list file&apos;s name, %2 a count such as &quot;2 records&quot;.</extracomment>
        <translation>%1: enthält keine Adresse (%2 ohne Adresse)</translation>
    </message>
    <message>
        <source>%1: holds no address</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>%1: enthält keine Adresse</translation>
    </message>
    <message>
        <source>not enough memory for this list</source>
        <translation>nicht genug Speicher für diese Liste</translation>
    </message>
    <message>
        <source>this program cannot write PDF files</source>
        <translation>dieses Programm kann keine PDF-Dateien schreiben</translation>
    </message>
    <message>
        <source>%1: the file exists; --force replaces it</source>
        <extracomment>%1 is the PDF file&apos;s name.</extracomment>
        <translation>%1: die Datei existiert; --force ersetzt sie</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>es ist kein Drucker installiert</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>Where the job went, in the summary &quot;Printed ... %4&quot;: %1 is the PDF file&apos;s name.</extracomment>
        <translation>in %1</translation>
    </message>
    <message>
        <source>no printer is chosen; give --printer NAME</source>
        <translation>kein Drucker gewählt; geben Sie --printer NAME an</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>Der angegebene Drucker (%1) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>Where the job went, in the summary &quot;Printed ... %4&quot;: %1 is the printer&apos;s name.</extracomment>
        <translation>auf %1</translation>
    </message>
    <message>
        <source>the labels were printed, but the next start position could not be stored: %1</source>
        <extracomment>%1 is the store&apos;s own message saying why.</extracomment>
        <translation>die Etiketten wurden gedruckt, aber die nächste Startposition konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>; %1 in a smaller font to fit</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 addresses&quot;.</extracomment>
        <translation>; %1 in kleinerer Schrift eingepasst</translation>
    </message>
    <message>
        <source>Printed %1 on %2 (%3) %4; next label: column %5, row %6%7%8%9</source>
        <extracomment>%1 counts labels, %2 sheets, %3 is the label type, %4 where the job went (&quot;on PRINTER&quot; or &quot;to FILE&quot;); %7, %8 and %9 add notes that start with &quot;; &quot; or &quot;. &quot;.</extracomment>
        <translation>%1 auf %2 (%3) %4 gedruckt; nächstes Etikett: Spalte %5, Zeile %6%7%8%9</translation>
    </message>
    <message>
        <source>; %1 without a barcode (no ZIP code found)</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a number of envelopes.</extracomment>
        <translation>; %1 ohne Barcode (keine Postleitzahl gefunden)</translation>
    </message>
    <message>
        <source>; Intelligent Mail serial numbers %1 to %2</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. Intelligent Mail is a barcode&apos;s name.</extracomment>
        <translation>; Intelligent-Mail-Seriennummern %1 bis %2</translation>
    </message>
    <message>
        <source>Printed %1 (%2) %3%4%5</source>
        <extracomment>%1 counts envelopes, %2 is the envelope type, %3 where the job went (&quot;on PRINTER&quot; or &quot;to FILE&quot;); %4 and %5 add notes that start with &quot;; &quot;.</extracomment>
        <translation>%1 (%2) %3 gedruckt%4%5</translation>
    </message>
    <message>
        <source>Added %1 to the favorites; skipped %2 already there</source>
        <extracomment>%1 is a count such as &quot;2 addresses&quot;, %2 a number of addresses.</extracomment>
        <translation>%1 zu den Favoriten hinzugefügt; %2 bereits vorhandene übersprungen</translation>
    </message>
    <message>
        <source>; skipped %1 over the limit of %2 favorites</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a number of addresses.</extracomment>
        <translation>; %1 über der Grenze von %2 Favoriten übersprungen</translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>The serial numbers from %1 to %2 do not last for %3 envelopes.</source>
        <translation>Die Seriennummern von %1 bis %2 reichen nicht für %3 Umschläge.</translation>
    </message>
</context>
<context>
    <name>MailingListModel</name>
    <message>
        <source>no address</source>
        <extracomment>Why a row of the list file is left out.</extracomment>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>Row %1, printed</source>
        <extracomment>Read out by a screen reader: %1 is the row number in the list file.</extracomment>
        <translation>Zeile %1, wird gedruckt</translation>
    </message>
    <message>
        <source>Row %1, left out</source>
        <translation>Zeile %1, ausgelassen</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column header: the row number in the list file.</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(keiner gewählt)</translation>
    </message>
    <message>
        <source>Label type: %1</source>
        <translation>Etikettentyp: %1</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Drucker: %1</translation>
    </message>
    <message>
        <source>Start at: column %1, row %2</source>
        <translation>Start bei: Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>%1 on %2; next label: column %3, row %4</source>
        <extracomment>%1 counts labels, %2 sheets.</extracomment>
        <translation>%1 auf %2; nächstes Etikett: Spalte %3, Zeile %4</translation>
    </message>
    <message>
        <source>Envelope type: %1</source>
        <translation>Umschlagtyp: %1</translation>
    </message>
    <message>
        <source>Tray: %1</source>
        <translation>Schacht: %1</translation>
    </message>
    <message>
        <source>the printer&apos;s default</source>
        <translation>Standard des Druckers</translation>
    </message>
</context>
<context>
    <name>PaperSources</name>
    <message>
        <source>%1 (Default)</source>
        <extracomment>An entry of the paper-source list: %1 is the name of the printer&apos;s current tray.</extracomment>
        <translation>%1 (Standard)</translation>
    </message>
</context>
<context>
    <name>PrintError</name>
    <message>
        <source>The print server (%1) cannot be reached.</source>
        <translation>Der Druckserver (%1) ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The print server (%1) does not answer.</source>
        <translation>Der Druckserver (%1) antwortet nicht.</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>Der angegebene Drucker (%1) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The printer (%1) refused the job: %2</source>
        <translation>Der Drucker (%1) hat den Auftrag abgelehnt: %2</translation>
    </message>
    <message>
        <source>The document could not be sent to the printer (%1): %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print server&apos;s reason.</extracomment>
        <translation>Das Dokument konnte nicht an den Drucker (%1) gesendet werden: %2</translation>
    </message>
    <message>
        <source>The printer did not accept the document (%1): %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print server&apos;s reason.</extracomment>
        <translation>Der Drucker hat das Dokument nicht angenommen (%1): %2</translation>
    </message>
    <message>
        <source>There is no printer number %1.</source>
        <translation>Es gibt keinen Drucker mit der Nummer %1.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A start row or column too large for the program&apos;s numbers.</extracomment>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: the file exists and is not replaced</source>
        <translation>%1: die Datei existiert und wird nicht ersetzt</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be created: %2</source>
        <translation>Die PDF-Datei %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The orientation %1 is not valid.</source>
        <translation>Die Ausrichtung %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The font size %1 is not valid.</source>
        <translation>Die Schriftgröße %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The scale mode %1 is not supported.</source>
        <translation>Der Skalierungsmodus %1 wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The printer could not start a document.</source>
        <translation>Der Drucker konnte kein Dokument beginnen.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Der Drucker konnte das Dokument nicht abschließen.</translation>
    </message>
    <message>
        <source>The printer has no destination for the document.</source>
        <translation>Der Drucker hat kein Ziel für das Dokument.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>You have barcode printing enabled but the Intelligent Mail barcode cannot be printed: %1  Do you want to print this envelope without a barcode?</source>
        <extracomment>%1 says which barcode field is wrong.</extracomment>
        <translation>Sie haben den Barcode-Druck aktiviert, aber der Intelligent-Mail-Barcode kann nicht gedruckt werden: %1  Möchten Sie diesen Umschlag ohne Barcode drucken?</translation>
    </message>
    <message>
        <source>You have barcode printing enabled but a valid zip code was not found in the address.  Do you want to print this envelope without a barcode?</source>
        <translation>Sie haben den Barcode-Druck aktiviert, aber in der Adresse wurde keine gültige ZIP-Postleitzahl gefunden.  Möchten Sie diesen Umschlag ohne Barcode drucken?</translation>
    </message>
    <message>
        <source>Are you sure you want to print 1 label?</source>
        <translation>Möchten Sie wirklich 1 Etikett drucken?</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 labels?</source>
        <translation>Möchten Sie wirklich %1 Etiketten drucken?</translation>
    </message>
    <message>
        <source>Are you sure you want to print 1 envelope?</source>
        <translation>Möchten Sie wirklich 1 Umschlag drucken?</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 envelopes?</source>
        <translation>Möchten Sie wirklich %1 Umschläge drucken?</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>Der angegebene Drucker (%1) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Are you sure you want to print this envelope?</source>
        <translation>Möchten Sie diesen Umschlag wirklich drucken?</translation>
    </message>
    <message>
        <source>Are you sure you want to print labels?</source>
        <translation>Möchten Sie die Etiketten wirklich drucken?</translation>
    </message>
    <message>
        <source>An envelope type must be selected.</source>
        <translation>Bitte wählen Sie einen Umschlagtyp aus.</translation>
    </message>
    <message>
        <source>The printer to use for printing envelopes must be selected.</source>
        <translation>Bitte wählen Sie einen Drucker für Umschläge aus.</translation>
    </message>
    <message>
        <source>A label type must be selected.</source>
        <translation>Bitte wählen Sie einen Etikettentyp aus.</translation>
    </message>
    <message>
        <source>The printer to use for printing labels must be selected.</source>
        <translation>Bitte wählen Sie einen Drucker für Etiketten aus.</translation>
    </message>
    <message>
        <source>%1 sheets, %2 labels, next label: column %3, row %4</source>
        <extracomment>Below the preview of a run of several sheets; %1 counts sheets, %2 labels.</extracomment>
        <translation>%1 Bögen, %2 Etiketten, nächstes Etikett: Spalte %3, Zeile %4</translation>
    </message>
</context>
<context>
    <name>PrintPreviewDialog</name>
    <message>
        <source>Page to print</source>
        <translation>Zu druckende Seite</translation>
    </message>
</context>
<context>
    <name>PrintPreviewPicture</name>
    <message>
        <source>face down</source>
        <extracomment>Drawn beside the feed arrow of the preview; keep it short.</extracomment>
        <translation>Vorderseite unten</translation>
    </message>
    <message>
        <source>%1 x %2 in paper</source>
        <extracomment>%1 and %2 are the paper&apos;s width and height in inches.</extracomment>
        <translation>Papier %1 x %2 Zoll</translation>
    </message>
    <message>
        <source>%1 envelope on %2, fed %3; part of it will be cut.</source>
        <extracomment>%1 is the envelope type&apos;s name, %2 the paper, %3 the way it goes in (&quot;upright at the left, face up&quot;).</extracomment>
        <translation>Umschlag %1 auf %2, Einzug %3; ein Teil wird abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 envelope on %2, fed %3; nothing will be cut.</source>
        <translation>Umschlag %1 auf %2, Einzug %3; nichts wird abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 labels on %2, portrait; nothing will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Etiketten %1 auf %2, Hochformat; nichts wird abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 labels on %2, portrait; part of it will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Etiketten %1 auf %2, Hochformat; ein Teil wird abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 labels on %2, landscape; nothing will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Etiketten %1 auf %2, Querformat; nichts wird abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 labels on %2, landscape; part of it will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Etiketten %1 auf %2, Querformat; ein Teil wird abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>PrintedSound</name>
    <message>
        <source>Printed</source>
        <comment>a job went to the printer</comment>
        <extracomment>The sound&apos;s description, for the desktop (a screen reader or the sound settings).</extracomment>
        <translation>Gedruckt</translation>
    </message>
</context>
<context>
    <name>PrinterLookup</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>Schrifts&amp;til</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>Sch&amp;riftsystem</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Schriftart auswählen</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>No web browser was found: the program xdg-open is not installed and no BROWSER is set.</source>
        <extracomment>xdg-open and BROWSER are names: they stay as they are.</extracomment>
        <translation>Es wurde kein Webbrowser gefunden: Das Programm xdg-open ist nicht installiert und BROWSER ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>The program that opens it could not be started.</source>
        <translation>Das Programm zum Öffnen konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Unable to open %1. %2</source>
        <extracomment>%1 is the web address or file, %2 the reason.</extracomment>
        <translation>%1 kann nicht geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>QtUserPrompts</name>
    <message>
        <source>%1 (answered No)</source>
        <extracomment>Printed on the terminal when no question can be asked; %1 is the question.</extracomment>
        <translation>%1 (mit Nein beantwortet)</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>the old file could not be kept as %1 (%2)</source>
        <extracomment>%1 is the backup file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>die alte Datei konnte nicht als %1 aufbewahrt werden (%2)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 says what is wrong, %2 is a line number of the data file.</extracomment>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>the file ends inside a line</source>
        <translation>die Datei endet innerhalb einer Zeile</translation>
    </message>
    <message>
        <source>a quoted text has no closing quote</source>
        <translation>einem Text in Anführungszeichen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>auf ein schließendes Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 names a field of the data file, as the file format spells it.</extracomment>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is out of range</source>
        <extracomment>%1 names a field of the data file, as the file format spells it.</extracomment>
        <translation>%1 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Unable to save envelope data to %1 Error = %2</source>
        <extracomment>%1 is the data file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Die Umschlagdaten konnten nicht in %1 gespeichert werden. Fehler = %2</translation>
    </message>
    <message>
        <source>Unable to save label data to %1 Error = %2</source>
        <translation>Die Etikettendaten konnten nicht in %1 gespeichert werden. Fehler = %2</translation>
    </message>
    <message>
        <source>Unable to save favorites data to %1 Error = %2</source>
        <translation>Die Favoritendaten konnten nicht in %1 gespeichert werden. Fehler = %2</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 envelope types; only the first 32,767 were read.</source>
        <extracomment>%1 is the data file&apos;s path.</extracomment>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 label types; only the first 32,767 were read.</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 favorites; only the first 32,767 were read.</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
    <message>
        <source>No more envelope types can be added: at most 32,767 can be kept, counting those deleted since the program started.</source>
        <translation>Es können keine weiteren Umschlagtypen hinzugefügt werden: Höchstens 32.767 können gespeichert werden, einschließlich der seit dem Programmstart gelöschten.</translation>
    </message>
    <message>
        <source>No more label types can be added: at most 32,767 can be kept, counting those deleted since the program started.</source>
        <translation>Es können keine weiteren Etikettentypen hinzugefügt werden: Höchstens 32.767 können gespeichert werden, einschließlich der seit dem Programmstart gelöschten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this envelope definition?</source>
        <translation>Möchten Sie diese Umschlagdefinition wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this label definition?</source>
        <translation>Möchten Sie diese Etikettendefinition wirklich löschen?</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: %2<byte value="xd"/>
<byte value="xd"/>
Do you want to continue reading this file?</source>
        <extracomment>%1 is the data file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
    <message>
        <source>No more favorites can be added: at most 32,767 addresses can be kept.</source>
        <translation>Es können keine weiteren Favoriten hinzugefügt werden: Höchstens 32.767 Adressen können gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Tab95Accessible</name>
    <message>
        <source>Pages</source>
        <extracomment>What a screen reader calls the row of page tabs.</extracomment>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>TestPage</name>
    <message>
        <source>25 mm</source>
        <extracomment>How far a cross is from the paper&apos;s edges.</extracomment>
        <translation>25 mm</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 Zoll</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no printer adjustment</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 across, %2 down, %3 % wide, %4 % high%5</source>
        <extracomment>A printer adjustment: %1 and %2 are lengths, %3 and %4 percentages; %5 is empty or &quot;, landscape pages turned&quot;.</extracomment>
        <translation>%1 waagerecht, %2 senkrecht, %3 % breit, %4 % hoch%5</translation>
    </message>
    <message>
        <source>, landscape pages turned</source>
        <translation>, Querformatseiten gedreht</translation>
    </message>
    <message>
        <source>%1 from the left edge,</source>
        <extracomment>Printed beside a cross, above the next line; %1 is a length such as &quot;1 in&quot;.</extracomment>
        <translation>%1 vom linken Rand,</translation>
    </message>
    <message>
        <source>%1 from the top edge</source>
        <extracomment>Printed beside a cross, below the line before; %1 is a length such as &quot;1 in&quot;.</extracomment>
        <translation>%1 vom oberen Rand</translation>
    </message>
    <message>
        <source>%1 from the right edge,</source>
        <translation>%1 vom rechten Rand,</translation>
    </message>
    <message>
        <source>%1 from the bottom edge</source>
        <translation>%1 vom unteren Rand</translation>
    </message>
    <message>
        <source>Plimbo printer test page</source>
        <translation>Plimbo-Drucker-Testseite</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Drucker: %1</translation>
    </message>
    <message>
        <source>Paper: %1 x %2</source>
        <extracomment>%1 and %2 are the paper&apos;s width and height, such as &quot;8.50 in&quot;.</extracomment>
        <translation>Papier: %1 x %2</translation>
    </message>
    <message>
        <source>Adjustment: %1</source>
        <translation>Justierung: %1</translation>
    </message>
    <message>
        <source>Measure with a ruler from the paper&apos;s edges to the centre of each cross,
and enter the four distances under Printer Adjustment in Plimbo&apos;s
options. The scales are numbered from the paper&apos;s edges in %1.</source>
        <extracomment>Keep the line breaks, each line no longer than the English one. &quot;Printer Adjustment&quot; names the options&apos; frame. %1 is &quot;millimetres&quot; or &quot;inches&quot;.</extracomment>
        <translation>Messen Sie mit einem Lineal von den Papierkanten zur Mitte jedes Kreuzes
und tragen Sie die vier Abstände in den Optionen von Plimbo unter
Druckerjustierung ein. Die Skalen zählen ab der Kante in %1.</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>Millimetern</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1, in inches</source>
        <translation>%1, in Zoll</translation>
    </message>
    <message>
        <source>%1 must be between -3.402823E+38 and 3.402823E+38.</source>
        <translation>%1 muss zwischen -3,402823E+38 und 3,402823E+38 liegen.</translation>
    </message>
    <message>
        <source>%1 must be greater than 0.</source>
        <translation>%1 muss größer als 0 sein.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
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
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>frmBarcode</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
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
        <translation>Barcode-I&amp;D:</translation>
    </message>
    <message>
        <source>Ser&amp;vice type ID:</source>
        <translation>Ser&amp;vice-Type-ID:</translation>
    </message>
    <message>
        <source>Common types</source>
        <translation>Häufige Typen</translation>
    </message>
    <message>
        <source>&amp;Mailer ID:</source>
        <translation>&amp;Mailer-ID:</translation>
    </message>
    <message>
        <source>Serial &amp;number:</source>
        <translation>Serien&amp;nummer:</translation>
    </message>
    <message>
        <source>20-digit tracking code</source>
        <translation>20-stelliger Tracking-Code</translation>
    </message>
    <message>
        <source>Pas&amp;te a code:</source>
        <translation>Code einf&amp;ügen:</translation>
    </message>
    <message>
        <source>Barcode ID</source>
        <translation>Barcode-ID</translation>
    </message>
    <message>
        <source>Service type ID</source>
        <translation>Service-Type-ID</translation>
    </message>
    <message>
        <source>Common service types</source>
        <translation>Häufige Service-Typen</translation>
    </message>
    <message>
        <source>Mailer ID</source>
        <translation>Mailer-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Paste a tracking code</source>
        <translation>Tracking-Code einfügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The pasted code must be a 20-digit tracking code, or one followed by a 5, 9 or 11-digit routing code.</source>
        <translation>Der eingefügte Code muss ein 20-stelliger Tracking-Code sein, oder einer, dem ein 5-, 9- oder 11-stelliger Routing-Code folgt.</translation>
    </message>
    <message>
        <source>First-Class Mail, no services</source>
        <translation>First-Class Mail, ohne Zusatzleistungen</translation>
    </message>
    <message>
        <source>First-Class Mail, mail tracking</source>
        <translation>First-Class Mail, mit Sendungsverfolgung</translation>
    </message>
    <message>
        <source>Marketing Mail, no services</source>
        <translation>Marketing Mail, ohne Zusatzleistungen</translation>
    </message>
    <message>
        <source>Marketing Mail, mail tracking</source>
        <translation>Marketing Mail, mit Sendungsverfolgung</translation>
    </message>
    <message>
        <source>Periodicals, no services</source>
        <translation>Periodicals, ohne Zusatzleistungen</translation>
    </message>
    <message>
        <source>Bound Printed Matter, no services</source>
        <translation>Bound Printed Matter, ohne Zusatzleistungen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
</context>
<context>
    <name>frmEnvelope</name>
    <message>
        <source>Envelope &amp;Name:</source>
        <translation>Umschlag&amp;name:</translation>
    </message>
    <message>
        <source>Return Address Position</source>
        <translation>Position des Absenders</translation>
    </message>
    <message>
        <source>Fro&amp;m Left:</source>
        <translation>Von l&amp;inks:</translation>
    </message>
    <message>
        <source>F&amp;rom Top:</source>
        <translation>Von o&amp;ben:</translation>
    </message>
    <message>
        <source>Delivery Address Position</source>
        <translation>Position des Empfängers</translation>
    </message>
    <message>
        <source>From &amp;Left:</source>
        <translation>Von &amp;links:</translation>
    </message>
    <message>
        <source>From &amp;Top:</source>
        <translation>Von ob&amp;en:</translation>
    </message>
    <message>
        <source>Distance of the return address from the left edge of the envelope</source>
        <translation>Abstand des Absenders vom linken Rand des Umschlags</translation>
    </message>
    <message>
        <source>Distance of the return address from the top edge of the envelope</source>
        <translation>Abstand des Absenders vom oberen Rand des Umschlags</translation>
    </message>
    <message>
        <source>Distance of the delivery address from the left edge of the envelope</source>
        <translation>Abstand des Empfängers vom linken Rand des Umschlags</translation>
    </message>
    <message>
        <source>Distance of the delivery address from the top edge of the envelope</source>
        <translation>Abstand des Empfängers vom oberen Rand des Umschlags</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Umschlaggröße</translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation>H&amp;öhe:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>B&amp;reite:</translation>
    </message>
    <message>
        <source>Height of the envelope, its short side</source>
        <translation>Höhe des Umschlags, seine kurze Seite</translation>
    </message>
    <message>
        <source>Width of the envelope, its long side</source>
        <translation>Breite des Umschlags, seine lange Seite</translation>
    </message>
    <message>
        <source>&amp;Standard size:</source>
        <translation>&amp;Standardgröße:</translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Envelope Name is required.</source>
        <translation>Ein Umschlagname ist erforderlich.</translation>
    </message>
    <message>
        <source>Return Address From Left</source>
        <translation>Absender von links</translation>
    </message>
    <message>
        <source>Return Address From Top</source>
        <translation>Absender von oben</translation>
    </message>
    <message>
        <source>Delivery Address From Left</source>
        <translation>Empfänger von links</translation>
    </message>
    <message>
        <source>Delivery Address From Top</source>
        <translation>Empfänger von oben</translation>
    </message>
    <message>
        <source>Envelope Height</source>
        <translation>Umschlaghöhe</translation>
    </message>
    <message>
        <source>Envelope Width</source>
        <translation>Umschlagbreite</translation>
    </message>
    <message>
        <source>Envelope Height is required.</source>
        <translation>Eine Umschlaghöhe ist erforderlich.</translation>
    </message>
    <message>
        <source>Envelope Width is required.</source>
        <translation>Eine Umschlagbreite ist erforderlich.</translation>
    </message>
    <message>
        <source>Envelope type</source>
        <translation>Umschlagtyp</translation>
    </message>
    <message>
        <source>Add a new Envelope type</source>
        <translation>Neuen Umschlagtyp hinzufügen</translation>
    </message>
    <message>
        <source>Change the Envelope type</source>
        <translation>Umschlagtyp ändern</translation>
    </message>
    <message>
        <source>Return address from left</source>
        <translation>Absender von links</translation>
    </message>
    <message>
        <source>Return address from top</source>
        <translation>Absender von oben</translation>
    </message>
    <message>
        <source>Delivery address from left</source>
        <translation>Empfänger von links</translation>
    </message>
    <message>
        <source>Delivery address from top</source>
        <translation>Empfänger von oben</translation>
    </message>
</context>
<context>
    <name>frmFavorites</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Shows only the addresses that contain every word typed here (Ctrl+F)</source>
        <translation>Zeigt nur die Adressen, die jedes hier eingegebene Wort enthalten (Strg+F)</translation>
    </message>
    <message>
        <source>Import Addresses</source>
        <translation>Adressen importieren</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.vcf *.txt);;All files (*)</source>
        <translation>Adresslisten (*.csv *.vcf *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The addresses could not be imported.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Die Adressen konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>1 address was added to your favorites.</source>
        <translation>1 Adresse wurde zu Ihren Favoriten hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 addresses were added to your favorites.</source>
        <translation>%1 Adressen wurden zu Ihren Favoriten hinzugefügt.</translation>
    </message>
    <message>
        <source> %1 already in the list skipped.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> %1 bereits in der Liste vorhandene übersprungen.</translation>
    </message>
    <message>
        <source> %1 skipped: the list holds at most %2 addresses.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> %1 übersprungen: Die Liste fasst höchstens %2 Adressen.</translation>
    </message>
    <message>
        <source> %1 without an address skipped.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> %1 ohne Adresse übersprungen.</translation>
    </message>
    <message>
        <source> Columns not read: %1.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Nicht gelesene Spalten: %1.</translation>
    </message>
    <message>
        <source>Address is required.</source>
        <translation>Eine Adresse ist erforderlich.</translation>
    </message>
    <message>
        <source>This address is already in your favorites list.</source>
        <translation>Diese Adresse ist bereits in Ihrer Favoritenliste.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this address?</source>
        <translation>Möchten Sie diese Adresse wirklich löschen?</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Favorite addresses</source>
        <translation>Favoritenadressen</translation>
    </message>
    <message>
        <source>Search favorites</source>
        <translation>Favoriten durchsuchen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>frmLabel</name>
    <message>
        <source>Label &amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation>H&amp;öhe:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>B&amp;reite:</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Seitenlayout</translation>
    </message>
    <message>
        <source>&amp;Columns per page:</source>
        <translation>&amp;Spalten pro Seite:</translation>
    </message>
    <message>
        <source>&amp;Rows per page:</source>
        <translation>&amp;Zeilen pro Seite:</translation>
    </message>
    <message>
        <source>&amp;Left margin:</source>
        <translation>&amp;Linker Rand:</translation>
    </message>
    <message>
        <source>&amp;Top margin:</source>
        <translation>Ob&amp;erer Rand:</translation>
    </message>
    <message>
        <source>Height of one label, from the top of one row to the next</source>
        <translation>Höhe eines Etiketts, vom oberen Rand einer Zeile zur nächsten</translation>
    </message>
    <message>
        <source>Width of one label, from the left of one column to the next</source>
        <translation>Breite eines Etiketts, vom linken Rand einer Spalte zur nächsten</translation>
    </message>
    <message>
        <source>Number of labels across the sheet</source>
        <translation>Anzahl der Etiketten quer über den Bogen</translation>
    </message>
    <message>
        <source>Number of labels down the sheet</source>
        <translation>Anzahl der Etiketten den Bogen hinunter</translation>
    </message>
    <message>
        <source>Distance from the left edge of the sheet to the first column of labels</source>
        <translation>Abstand vom linken Rand des Bogens zur ersten Etikettenspalte</translation>
    </message>
    <message>
        <source>Distance from the top edge of the sheet to the first row of labels</source>
        <translation>Abstand vom oberen Rand des Bogens zur ersten Etikettenzeile</translation>
    </message>
    <message>
        <source>&amp;Standard sheet:</source>
        <translation>Standard&amp;bogen:</translation>
    </message>
    <message>
        <source>Standard sheet</source>
        <translation>Standardbogen</translation>
    </message>
    <message>
        <source>Label Name is required.</source>
        <translation>Ein Etikettenname ist erforderlich.</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Etikettenhöhe</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Etikettenbreite</translation>
    </message>
    <message>
        <source>Columns per page must be between 1 and 32767.</source>
        <translation>Spalten pro Seite muss zwischen 1 und 32767 liegen.</translation>
    </message>
    <message>
        <source>Rows per page must be between 1 and 32767.</source>
        <translation>Zeilen pro Seite muss zwischen 1 und 32767 liegen.</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Label type</source>
        <translation>Etikettentyp</translation>
    </message>
    <message>
        <source>Add a new Label type</source>
        <translation>Neuen Etikettentyp hinzufügen</translation>
    </message>
    <message>
        <source>Change the Label type</source>
        <translation>Etikettentyp ändern</translation>
    </message>
</context>
<context>
    <name>frmMailingList</name>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>%1 is the row&apos;s number in the file, %2 why it gives no address.</extracomment>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>After a list of skipped rows: how many more were skipped.</extracomment>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <extracomment>%1 lists the skipped rows.</extracomment>
        <translation>Übersprungen: %1.</translation>
    </message>
    <message>
        <source>Columns not read: %1.</source>
        <extracomment>%1 lists the file&apos;s column names.</extracomment>
        <translation>Nicht gelesene Spalten: %1.</translation>
    </message>
    <message>
        <source>Every row of the file gives an address.</source>
        <translation>Jede Zeile der Datei ergibt eine Adresse.</translation>
    </message>
    <message>
        <source>Print Labels from a List</source>
        <translation>Etiketten aus einer Liste drucken</translation>
    </message>
    <message>
        <source>Print Envelopes from a List</source>
        <translation>Umschläge aus einer Liste drucken</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n address</source>
        <extracomment>%1 is the list file&apos;s name, %n how many addresses it gives.</extracomment>
        <translation>
            <numerusform>%1: %n Adresse</numerusform>
            <numerusform>%1: %n Adressen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n addresses</source>
        <translation>
            <numerusform>%1: %n Adresse</numerusform>
            <numerusform>%1: %n Adressen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>N&amp;one</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Add&amp;resses (clear a box to leave one out):</source>
        <translation>Ad&amp;ressen (Haken entfernen, um eine auszulassen):</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dieser Durchlauf</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search addresses</source>
        <translation>Adressen durchsuchen</translation>
    </message>
    <message>
        <source>Print all shown</source>
        <translation>Alle angezeigten drucken</translation>
    </message>
    <message>
        <source>Leave out all shown</source>
        <translation>Alle angezeigten auslassen</translation>
    </message>
    <message>
        <source>Addresses to print</source>
        <translation>Zu druckende Adressen</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Listendatei</translation>
    </message>
    <message>
        <source>Skipped rows and columns not read</source>
        <translation>Übersprungene Zeilen und nicht gelesene Spalten</translation>
    </message>
    <message>
        <source>What this run uses and takes</source>
        <translation>Was dieser Durchlauf verwendet und verbraucht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help on the web...</source>
        <translation>&amp;Hilfe im Internet...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>&amp;Barcode...</source>
        <translation>&amp;Barcode...</translation>
    </message>
    <message>
        <source>Printer &amp;Adjustment...</source>
        <translation>&amp;Druckerjustierung...</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Umschläge</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>print job</comment>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Envelope</source>
        <comment>print job</comment>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Return address favorites</source>
        <translation>Absender-Favoriten</translation>
    </message>
    <message>
        <source>Return address font</source>
        <translation>Schrift des Absenders</translation>
    </message>
    <message>
        <source>Print return address</source>
        <translation>Absender drucken</translation>
    </message>
    <message>
        <source>Delivery Address</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Delivery address favorites</source>
        <translation>Empfänger-Favoriten</translation>
    </message>
    <message>
        <source>Delivery address font</source>
        <translation>Schrift des Empfängers</translation>
    </message>
    <message>
        <source>Print Barcode</source>
        <translation>Barcode drucken</translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation>Umschlagtyp</translation>
    </message>
    <message>
        <source>New envelope type</source>
        <translation>Neuer Umschlagtyp</translation>
    </message>
    <message>
        <source>Change envelope type</source>
        <translation>Umschlagtyp ändern</translation>
    </message>
    <message>
        <source>Label address</source>
        <translation>Etikettenadresse</translation>
    </message>
    <message>
        <source>Label address favorites</source>
        <translation>Favoriten für die Etikettenadresse</translation>
    </message>
    <message>
        <source>Label address font</source>
        <translation>Schrift der Etikettenadresse</translation>
    </message>
    <message>
        <source>Number to print</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Start at column</source>
        <translation>Ab Spalte</translation>
    </message>
    <message>
        <source>Start at row</source>
        <translation>Ab Zeile</translation>
    </message>
    <message>
        <source>Label Type</source>
        <translation>Etikettentyp</translation>
    </message>
    <message>
        <source>New label type</source>
        <translation>Neuer Etikettentyp</translation>
    </message>
    <message>
        <source>Change label type</source>
        <translation>Etikettentyp ändern</translation>
    </message>
    <message>
        <source>Confirm before print</source>
        <translation>Vor dem Drucken bestätigen</translation>
    </message>
    <message>
        <source>Preview fonts</source>
        <translation>Schriftvorschau</translation>
    </message>
    <message>
        <source>Label printer</source>
        <translation>Etikettendrucker</translation>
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
        <source>Envelope printer</source>
        <translation>Umschlagdrucker</translation>
    </message>
    <message>
        <source>Paper source</source>
        <translation>Papierschacht</translation>
    </message>
    <message>
        <source>&amp;Add to Favorites</source>
        <translation>&amp;Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Modify Favorites...</source>
        <translation>Favoriten &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>More &amp;favorites...</source>
        <translation>&amp;Weitere Favoriten...</translation>
    </message>
    <message>
        <source>Address is required.</source>
        <translation>Eine Adresse ist erforderlich.</translation>
    </message>
    <message>
        <source>This address is already in your favorites list.</source>
        <translation>Diese Adresse ist bereits in Ihrer Favoritenliste.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Help  &gt;&gt;</source>
        <translation>&amp;Hilfe  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Return Address</source>
        <translation>&amp;Absender</translation>
    </message>
    <message>
        <source>Fa&amp;vorites  &gt;&gt;</source>
        <translation>Fa&amp;voriten  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>Druc&amp;ken</translation>
    </message>
    <message>
        <source>&amp;Delivery Address</source>
        <translation>&amp;Empfänger</translation>
    </message>
    <message>
        <source>Favorite&amp;s  &gt;&gt;</source>
        <translation>Favori&amp;ten  &gt;&gt;</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>Schr&amp;ift...</translation>
    </message>
    <message>
        <source>Print &amp;Barcode</source>
        <translation>Mit &amp;Barcode</translation>
    </message>
    <message>
        <source>New... adds a standard size</source>
        <translation>Neu... fügt eine Standardgröße hinzu</translation>
    </message>
    <message>
        <source>&amp;Envelope Type</source>
        <translation>&amp;Umschlagtyp</translation>
    </message>
    <message>
        <source>Ne&amp;w...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ände&amp;rn...</translation>
    </message>
    <message>
        <source>A&amp;ddress</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>Print How</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Number to print:</source>
        <translation>An&amp;zahl:</translation>
    </message>
    <message>
        <source>&amp;Start at column:</source>
        <translation>Ab S&amp;palte:</translation>
    </message>
    <message>
        <source>Start at &amp;row:</source>
        <translation>Ab Ze&amp;ile:</translation>
    </message>
    <message>
        <source>&amp;Label Type</source>
        <translation>&amp;Etikettentyp</translation>
    </message>
    <message>
        <source>New... adds a standard sheet</source>
        <translation>Neu... für Standardbögen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&amp;Confirm before print</source>
        <translation>Druck &amp;bestätigen</translation>
    </message>
    <message>
        <source>Pre&amp;view fonts</source>
        <translation>Schrift&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;More options  &gt;&gt;</source>
        <translation>&amp;Weitere Optionen  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>Dr&amp;ucker:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>Ho&amp;ch</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Quer</translation>
    </message>
    <message>
        <source>Pri&amp;nter:</source>
        <translation>Druc&amp;ker:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Schacht:</translation>
    </message>
    <message>
        <source>Face up</source>
        <translation>Vorderseite oben</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Vorderseite unten</translation>
    </message>
    <message>
        <source>&amp;Face up:</source>
        <translation>Vorders. &amp;oben:</translation>
    </message>
    <message>
        <source>Face down:</source>
        <translation>Vorders. unten:</translation>
    </message>
    <message>
        <source>F&amp;eed method:</source>
        <translation>&amp;Einzug:</translation>
    </message>
    <message>
        <source>Print from a &amp;List...</source>
        <translation>Aus &amp;Liste drucken...</translation>
    </message>
    <message>
        <source>Print from a List</source>
        <translation>Aus einer Liste drucken</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.tsv *.vcf *.txt);;All files (*)</source>
        <translation>Adresslisten (*.csv *.tsv *.vcf *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: not enough memory for this list</source>
        <translation>%1: nicht genug Speicher für diese Liste</translation>
    </message>
    <message>
        <source>%1 holds no address.</source>
        <translation>%1 enthält keine Adresse.</translation>
    </message>
    <message>
        <source>Printing progress</source>
        <translation>Druckfortschritt</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n labels to the printer...</source>
        <extracomment>%n is the number of pieces; the English text keeps the plural even for one.</extracomment>
        <translation>
            <numerusform>%n Etikett wird an den Drucker gesendet...</numerusform>
            <numerusform>%n Etiketten werden an den Drucker gesendet...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sending %n envelopes to the printer...</source>
        <translation>
            <numerusform>%n Umschlag wird an den Drucker gesendet...</numerusform>
            <numerusform>%n Umschläge werden an den Drucker gesendet...</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing label %1 of %2...</source>
        <extracomment>%1 is the number of the piece being prepared, %2 how many there are.</extracomment>
        <translation>Etikett %1 von %2 wird vorbereitet...</translation>
    </message>
    <message>
        <source>Preparing envelope %1 of %2...</source>
        <translation>Umschlag %1 von %2 wird vorbereitet...</translation>
    </message>
    <message>
        <source>The run was cancelled before it went to the printer: nothing was printed.</source>
        <translation>Der Durchlauf wurde abgebrochen, bevor er an den Drucker ging: Es wurde nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>frmPrinterAdjust</name>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justierung</translation>
    </message>
    <message>
        <source>&amp;Width (%):</source>
        <translation>&amp;Breite (%):</translation>
    </message>
    <message>
        <source>&amp;Height (%):</source>
        <translation>&amp;Höhe (%):</translation>
    </message>
    <message>
        <source>this printer &amp;turns landscape pages the other way</source>
        <translation>dieser Drucker dreht Querformatseiten &amp;umgekehrt</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Measured on the test page</source>
        <translation>Auf der Testseite gemessen</translation>
    </message>
    <message>
        <source>Print T&amp;est Page</source>
        <translation>&amp;Testseite drucken</translation>
    </message>
    <message>
        <source>Print Ad&amp;justed Page</source>
        <translation>&amp;Justierte Seite drucken</translation>
    </message>
    <message>
        <source>t&amp;op:</source>
        <translation>&amp;oben:</translation>
    </message>
    <message>
        <source>&amp;bottom:</source>
        <translation>u&amp;nten:</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>Printer to adjust</source>
        <translation>Zu justierender Drucker</translation>
    </message>
    <message>
        <source>Move across</source>
        <translation>Waagerecht verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Senkrecht verschieben</translation>
    </message>
    <message>
        <source>Width percent</source>
        <translation>Breite in Prozent</translation>
    </message>
    <message>
        <source>Height percent</source>
        <translation>Höhe in Prozent</translation>
    </message>
    <message>
        <source>Turn landscape pages</source>
        <translation>Querformatseiten drehen</translation>
    </message>
    <message>
        <source>Reset the adjustment</source>
        <translation>Justierung zurücksetzen</translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation>Testseite drucken</translation>
    </message>
    <message>
        <source>Print adjusted test page</source>
        <translation>Justierte Testseite drucken</translation>
    </message>
    <message>
        <source>Top cross from the left edge</source>
        <translation>Oberes Kreuz vom linken Rand</translation>
    </message>
    <message>
        <source>Top cross from the top edge</source>
        <translation>Oberes Kreuz vom oberen Rand</translation>
    </message>
    <message>
        <source>Lower cross from the right edge</source>
        <translation>Unteres Kreuz vom rechten Rand</translation>
    </message>
    <message>
        <source>Lower cross from the bottom edge</source>
        <translation>Unteres Kreuz vom unteren Rand</translation>
    </message>
    <message>
        <source>Compute the adjustment</source>
        <translation>Justierung berechnen</translation>
    </message>
    <message>
        <source>Computed adjustment</source>
        <translation>Berechnete Justierung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move &amp;across (%1):</source>
        <translation>&amp;Waagerecht (%1):</translation>
    </message>
    <message>
        <source>Move &amp;down (%1):</source>
        <translation>&amp;Senkrecht (%1):</translation>
    </message>
    <message>
        <source>Top cross, &amp;left (%1):</source>
        <translation>Oben, &amp;links (%1):</translation>
    </message>
    <message>
        <source>Lower cross, &amp;right (%1):</source>
        <translation>Unten, r&amp;echts (%1):</translation>
    </message>
    <message>
        <source>There is no printer to adjust.</source>
        <translation>Es gibt keinen Drucker zum Justieren.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3 %4.</source>
        <translation>%1 muss zwischen %2 und %3 liegen (Einheit: %4).</translation>
    </message>
    <message>
        <source>The top cross&apos;s distance from the left edge</source>
        <translation>Der Abstand des oberen Kreuzes vom linken Rand</translation>
    </message>
    <message>
        <source>The top cross&apos;s distance from the top edge</source>
        <translation>Der Abstand des oberen Kreuzes vom oberen Rand</translation>
    </message>
    <message>
        <source>The lower cross&apos;s distance from the right edge</source>
        <translation>Der Abstand des unteren Kreuzes vom rechten Rand</translation>
    </message>
    <message>
        <source>The lower cross&apos;s distance from the bottom edge</source>
        <translation>Der Abstand des unteren Kreuzes vom unteren Rand</translation>
    </message>
    <message>
        <source>Computed: %1. OK stores it.</source>
        <translation>Berechnet: %1. Mit OK speichern.</translation>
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
        <translation>in</translation>
    </message>
    <message>
        <source>Printer Adjustment</source>
        <translation>Druckerjustierung</translation>
    </message>
</context>
</TS>
