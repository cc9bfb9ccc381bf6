<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleName</name>
    <message>
        <source>%1 scroll bar</source>
        <extracomment>%1 is the name of the text field or list the scroll bar moves.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 horizontal scroll bar</source>
        <extracomment>%1 is the name of the text field or list the scroll bar moves.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Follows the file&apos;s name; %1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than %1 MiB, the most one list may be; split it</source>
        <extracomment>Follows the file&apos;s name; %1 is a number of mebibytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Follows the file&apos;s name; %1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1 addresses; one list may hold %2 at most; split it</source>
        <extracomment>Follows the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names no address column (such as Address, Street, City or ZIP); its columns: %1</source>
        <extracomment>Address, Street, City and ZIP are column names a file may use; %1 lists the file&apos;s columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no columns</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown charset &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a card begins here and never ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END:VCARD without BEGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a property outside BEGIN:VCARD and END:VCARD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdjustmentMeasure</name>
    <message>
        <source>Each measured distance must be more than 0 and less than the paper&apos;s width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measured distances give a horizontal scale of %1 %, but a printer&apos;s scale lies between 90 % and 110 %. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measured distances give a horizontal offset of %1 in, more than a printer moves a page. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a length in inches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each measured distance must be more than 0 and less than the paper&apos;s height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measured distances give a vertical scale of %1 %, but a printer&apos;s scale lies between 90 % and 110 %. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measured distances give a vertical offset of %1 in, more than a printer moves a page. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a length in inches.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as the user typed it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value that is not empty</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give only one of --print-labels, --print-envelopes and --import-favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--label-type goes with --print-labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--envelope-type goes with --print-envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--printer and --pdf go with a print command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --printer or --pdf, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--force goes with --pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plimbo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); Plimbo needs a graphical desktop.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plimbo: Plimbo is already running on this data folder, but does not answer.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CutWarnings</name>
    <message>
        <source>the return address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the delivery address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the left edge of the paper</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the top edge of the paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the right edge of the paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the left edge of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the top edge of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the right edge of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the left edge of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the top edge of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the right edge of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the left edge of the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the top edge of the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the right edge of the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the left edge of the paper.</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the top edge of the paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the right edge of the paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the bottom edge of the paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 into the label below</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 into the label to the right</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A length in millimetres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>A length in inches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 of the label runs %2</source>
        <extracomment>%1 is a line number of the label&apos;s text, %2 how far it runs past what, such as &quot;0.12 in into the label below&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will be cut: %1.</source>
        <extracomment>%1 lists the parts that will be cut, separated by commas.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The envelope is wider than the printer&apos;s paper: %1 on %2 paper.</source>
        <extracomment>%1 is the envelope&apos;s width, %2 the paper&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The envelope is longer than the printer&apos;s paper: %1 on %2 paper.</source>
        <extracomment>%1 is the envelope&apos;s length, %2 the paper&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFileLock</name>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Plimbo is still writing it (%1 is locked)</source>
        <extracomment>&quot;it&quot; is the data file; %1 is the lock file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>%1
in %2</source>
        <extracomment>%1 is the PDF file&apos;s name, %2 its folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvelopeBarcode</name>
    <message>
        <source>The barcode ID must be two digits, the second of them 0 to 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service type ID must be three digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mailer ID is set for the Intelligent Mail barcode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mailer ID must be 6 digits from 000000 to 899999, or 9 digits from 900000000 to 999999999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial number must be a whole number from 0 to %1 with a %2-digit mailer ID.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvelopeSizes</name>
    <message>
        <source>#6 3/4 (3 5/8 x 6 1/2 in)</source>
        <extracomment>A ready-made envelope size. Keep the size&apos;s name before the parenthesis as it is: typing it in the drop-down selects the entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#9 (3 7/8 x 8 7/8 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#10 (4 1/8 x 9 1/2 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#11 (4 1/2 x 10 3/8 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#12 (4 3/4 x 11 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#14 (5 x 11 1/2 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monarch (3 7/8 x 7 1/2 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 (4 3/8 x 5 3/4 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A6 (4 3/4 x 6 1/2 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A7 (5 1/4 x 7 1/4 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A9 (5 3/4 x 8 3/4 in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 x 12 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 x 13 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DL (110 x 220 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C6 (114 x 162 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C6/5 (114 x 229 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C5 (162 x 229 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C4 (229 x 324 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B6 (125 x 176 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B5 (176 x 250 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B4 (250 x 353 mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedMethod</name>
    <message>
        <source>The feed method %1 is not one of 0 to 11.</source>
        <extracomment>%1 is the number read from the settings file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedPictures</name>
    <message>
        <source>Face up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright at the left, face up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright in the middle, face up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright at the right, face up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide at the left, face up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide in the middle, face up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide at the right, face up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright at the left, face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright in the middle, face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright at the right, face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide at the left, face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide in the middle, face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide at the right, face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed %1</source>
        <extracomment>%1 is the way the envelope goes in, e.g. &quot;upright at the left, face up&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;olor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 list</source>
        <extracomment>%1 is the caption of the list&apos;s column, e.g. &quot;Size&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>The label type &quot;%1&quot; cannot be printed: %2 is %3 and must be %4. Change the type to correct it.</source>
        <extracomment>%1 is the type&apos;s name, %2 a field as the type dialog names it, %3 its value, %4 the rule it breaks, such as &quot;greater than 0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The envelope type &quot;%1&quot; cannot be printed: %2 is %3 and must be %4. Change the type to correct it.</source>
        <extracomment>%1 is the type&apos;s name, %2 a field as the type dialog names it, %3 its value, %4 the rule it breaks, such as &quot;greater than 0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to print: Number to print is %1.</source>
        <extracomment>&quot;Number to print&quot; names the box in the window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label type &quot;%1&quot; has %2 and %3.</source>
        <extracomment>%1 is the label type&apos;s name, %2 a count of columns such as &quot;3 columns&quot;, %3 of rows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at column must be between 1 and %1: %2</source>
        <extracomment>&quot;Start at column&quot; names the box in the window; %2 describes the sheet: &quot;the label type ... has ... and ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at row must be between 1 and %1: %2</source>
        <extracomment>&quot;Start at row&quot; names the box in the window; %2 describes the sheet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>address labels 1 x 2 5/8 in, 3 x 10</source>
        <extracomment>A ready-made label sheet&apos;s description: the kind of labels, their size (height x width in inches, width x height in millimetres), then labels across x down.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address labels 1 x 4 in, 2 x 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address labels 1 1/3 x 4 in, 2 x 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shipping labels 2 x 4 in, 2 x 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shipping labels 3 1/3 x 4 in, 2 x 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return address labels 1/2 x 1 3/4 in, 4 x 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address labels 63.5 x 33.9 mm, 3 x 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address labels 63.5 x 38.1 mm, 3 x 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address labels 63.5 x 46.6 mm, 3 x 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address labels 99.1 x 33.9 mm, 2 x 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address labels 99.1 x 38.1 mm, 2 x 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parcel labels 99.1 x 67.7 mm, 2 x 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labels 70 x 36 mm, 3 x 8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>Envelopes</source>
        <extracomment>The print job&apos;s title, also the start of a PDF file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 record</source>
        <extracomment>%1 is a count; the texts of a count follow summary texts such as &quot;Printed %1 ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no label type is chosen; give --label-type NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no label type named &quot;%1&quot; (known: %2)</source>
        <extracomment>%1 is the name given, %2 the names of the stored label types.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no envelope type is chosen; give --envelope-type NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no envelope type named &quot;%1&quot; (known: %2)</source>
        <extracomment>%1 is the name given, %2 the names of the stored envelope types.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no types are stored</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; skipped %1 without an address</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 records&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; columns not read: %1</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 names the columns of the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1 and %2 more</source>
        <extracomment>%1 lists row numbers (&quot;4, 17, 230&quot;), %2 counts the rows not listed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>%1 is the row number of an address in the list file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <extracomment>%1 lists row numbers (&quot;4, 17&quot;), %2 is the last row number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 will be cut (%2)</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 addresses&quot;, %2 names their rows, such as &quot;rows 4 and 17&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds no address (%2 without one)</source>
        <extracomment>%1 is the list file&apos;s name, %2 a count such as &quot;2 records&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds no address</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory for this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this program cannot write PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file exists; --force replaces it</source>
        <extracomment>%1 is the PDF file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>Where the job went, in the summary &quot;Printed ... %4&quot;: %1 is the PDF file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer is chosen; give --printer NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>Where the job went, in the summary &quot;Printed ... %4&quot;: %1 is the printer&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the labels were printed, but the next start position could not be stored: %1</source>
        <extracomment>%1 is the store&apos;s own message saying why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 in a smaller font to fit</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 addresses&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1 on %2 (%3) %4; next label: column %5, row %6%7%8%9</source>
        <extracomment>%1 counts labels, %2 sheets, %3 is the label type, %4 where the job went (&quot;on PRINTER&quot; or &quot;to FILE&quot;); %7, %8 and %9 add notes that start with &quot;; &quot; or &quot;. &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 without a barcode (no ZIP code found)</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a number of envelopes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; Intelligent Mail serial numbers %1 to %2</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. Intelligent Mail is a barcode&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1 (%2) %3%4%5</source>
        <extracomment>%1 counts envelopes, %2 is the envelope type, %3 where the job went (&quot;on PRINTER&quot; or &quot;to FILE&quot;); %4 and %5 add notes that start with &quot;; &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 to the favorites; skipped %2 already there</source>
        <extracomment>%1 is a count such as &quot;2 addresses&quot;, %2 a number of addresses.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; skipped %1 over the limit of %2 favorites</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a number of addresses.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>The serial numbers from %1 to %2 do not last for %3 envelopes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailingListModel</name>
    <message>
        <source>%1 label</source>
        <extracomment>%1 is a count.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no address</source>
        <extracomment>Why a row of the list file is left out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, printed</source>
        <extracomment>Read out by a screen reader: %1 is the row number in the list file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column header: the row number in the list file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at: column %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2; next label: column %3, row %4</source>
        <extracomment>%1 counts labels, %2 sheets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer&apos;s default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperSources</name>
    <message>
        <source>%1 (Default)</source>
        <extracomment>An entry of the paper-source list: %1 is the name of the printer&apos;s current tray.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintError</name>
    <message>
        <source>The print server (%1) cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server (%1) does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer (%1) refused the job: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be sent to the printer (%1): %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print server&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not accept the document (%1): %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print server&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A start row or column too large for the program&apos;s numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file exists and is not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 could not be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The orientation %1 is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font size %1 is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale mode %1 is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer has no destination for the document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>You have barcode printing enabled but the Intelligent Mail barcode cannot be printed: %1  Do you want to print this envelope without a barcode?</source>
        <extracomment>%1 says which barcode field is wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have barcode printing enabled but a valid zip code was not found in the address.  Do you want to print this envelope without a barcode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to print 1 label?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 labels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to print 1 envelope?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 envelopes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to print this envelope?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to print labels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An envelope type must be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer to use for printing envelopes must be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A label type must be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer to use for printing labels must be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheets, %2 labels, next label: column %3, row %4</source>
        <extracomment>Below the preview of a run of several sheets; %1 counts sheets, %2 labels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPreviewDialog</name>
    <message>
        <source>Page to print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPreviewPicture</name>
    <message>
        <source>face down</source>
        <extracomment>Drawn beside the feed arrow of the preview; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 in paper</source>
        <extracomment>%1 and %2 are the paper&apos;s width and height in inches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 envelope on %2, fed %3; part of it will be cut.</source>
        <extracomment>%1 is the envelope type&apos;s name, %2 the paper, %3 the way it goes in (&quot;upright at the left, face up&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 envelope on %2, fed %3; nothing will be cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels on %2, portrait; nothing will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels on %2, portrait; part of it will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels on %2, landscape; nothing will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels on %2, landscape; part of it will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintedSound</name>
    <message>
        <source>Printed</source>
        <comment>a job went to the printer</comment>
        <extracomment>The sound&apos;s description, for the desktop (a screen reader or the sound settings).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterLookup</name>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>No web browser was found: the program xdg-open is not installed and no BROWSER is set.</source>
        <extracomment>xdg-open and BROWSER are names: they stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program that opens it could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1. %2</source>
        <extracomment>%1 is the web address or file, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUserPrompts</name>
    <message>
        <source>%1 (answered No)</source>
        <extracomment>Printed on the terminal when no question can be asked; %1 is the question.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>the old file could not be kept as %1 (%2)</source>
        <extracomment>%1 is the backup file&apos;s path, %2 why it could not be written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 says what is wrong, %2 is a line number of the data file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends inside a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted text has no closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 names a field of the data file, as the file format spells it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of range</source>
        <extracomment>%1 names a field of the data file, as the file format spells it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save envelope data to %1 Error = %2</source>
        <extracomment>%1 is the data file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save label data to %1 Error = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save favorites data to %1 Error = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 envelope types; only the first 32,767 were read.</source>
        <extracomment>%1 is the data file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 label types; only the first 32,767 were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 favorites; only the first 32,767 were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more envelope types can be added: at most 32,767 can be kept, counting those deleted since the program started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more label types can be added: at most 32,767 can be kept, counting those deleted since the program started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this envelope definition?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this label definition?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: %2<byte value="xd"/>
<byte value="xd"/>
Do you want to continue reading this file?</source>
        <extracomment>%1 is the data file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more favorites can be added: at most 32,767 addresses can be kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tab95Accessible</name>
    <message>
        <source>Pages</source>
        <extracomment>What a screen reader calls the row of page tabs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestPage</name>
    <message>
        <source>25 mm</source>
        <extracomment>How far a cross is from the paper&apos;s edges.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no printer adjustment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 across, %2 down, %3 % wide, %4 % high%5</source>
        <extracomment>A printer adjustment: %1 and %2 are lengths, %3 and %4 percentages; %5 is empty or &quot;, landscape pages turned&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, landscape pages turned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the left edge,</source>
        <extracomment>Printed beside a cross, above the next line; %1 is a length such as &quot;1 in&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the top edge</source>
        <extracomment>Printed beside a cross, below the line before; %1 is a length such as &quot;1 in&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the right edge,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plimbo printer test page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper: %1 x %2</source>
        <extracomment>%1 and %2 are the paper&apos;s width and height, such as &quot;8.50 in&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure with a ruler from the paper&apos;s edges to the centre of each cross,
and enter the four distances under Printer Adjustment in Plimbo&apos;s
options. The scales are numbered from the paper&apos;s edges in %1.</source>
        <extracomment>Keep the line breaks, each line no longer than the English one. &quot;Printer Adjustment&quot; names the options&apos; frame. %1 is &quot;millimetres&quot; or &quot;inches&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypeDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be between -3.402823E+38 and 3.402823E+38.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2004-9999</source>
        <extracomment>9999 stands for the current year: keep it as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>Followed by the version number, e.g. &quot;version 1.4.2&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBarcode</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;POSTNET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intelligent Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode I&amp;D:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ser&amp;vice type ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mailer ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial &amp;number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20-digit tracking code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas&amp;te a code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service type ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common service types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailer ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a tracking code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted code must be a 20-digit tracking code, or one followed by a 5, 9 or 11-digit routing code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-Class Mail, no services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-Class Mail, mail tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marketing Mail, no services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marketing Mail, mail tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodicals, no services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bound Printed Matter, no services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEnvelope</name>
    <message>
        <source>Envelope &amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Address Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fro&amp;m Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;rom Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery Address Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance of the return address from the left edge of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance of the return address from the top edge of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance of the delivery address from the left edge of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance of the delivery address from the top edge of the envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the envelope, its short side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the envelope, its long side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Name is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Address From Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Address From Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery Address From Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery Address From Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Height is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Width is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new Envelope type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Envelope type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return address from left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return address from top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery address from left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery address from top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFavorites</name>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the addresses that contain every word typed here (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address lists (*.csv *.vcf *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The addresses could not be imported.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 address was added to your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 addresses were added to your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 already in the list skipped.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 skipped: the list holds at most %2 addresses.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 without an address skipped.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Columns not read: %1.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address is already in your favorites list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this address?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLabel</name>
    <message>
        <source>Label &amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns per page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows per page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of one label, from the top of one row to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of one label, from the left of one column to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of labels across the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of labels down the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from the left edge of the sheet to the first column of labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from the top edge of the sheet to the first row of labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard sheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Name is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns per page must be between 1 and 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows per page must be between 1 and 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new Label type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the Label type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMailingList</name>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>%1 is the row&apos;s number in the file, %2 why it gives no address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>After a list of skipped rows: how many more were skipped.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <extracomment>%1 lists the skipped rows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns not read: %1.</source>
        <extracomment>%1 lists the file&apos;s column names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every row of the file gives an address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Labels from a List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Envelopes from a List</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n address</source>
        <extracomment>%1 is the list file&apos;s name, %n how many addresses it gives.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n addresses</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add&amp;resses (clear a box to leave one out):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out all shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped rows and columns not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What this run uses and takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help on the web...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Barcode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer &amp;Adjustment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>print job</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope</source>
        <comment>print job</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return address favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return address font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print return address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery address favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery address font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New envelope type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change envelope type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label address favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label address font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New label type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change label type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm before print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify Favorites...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More &amp;favorites...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address is already in your favorites list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help  &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fa&amp;vorites  &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delivery Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite&amp;s  &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New... adds a standard size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Envelope Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;w...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print How</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number to print:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start at column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at &amp;row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Label Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New... adds a standard sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm before print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More options  &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri&amp;nter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Face up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face down:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;eed method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print from a &amp;List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print from a List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address lists (*.csv *.tsv *.vcf *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory for this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sending %n labels to the printer...</source>
        <extracomment>%n is the number of pieces; the English text keeps the plural even for one.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sending %n envelopes to the printer...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing label %1 of %2...</source>
        <extracomment>%1 is the number of the piece being prepared, %2 how many there are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing envelope %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run was cancelled before it went to the printer: nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPrinterAdjust</name>
    <message>
        <source>&amp;Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this printer &amp;turns landscape pages the other way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured on the test page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print T&amp;est Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Ad&amp;justed Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t&amp;op:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer to adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn landscape pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print adjusted test page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top cross from the left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top cross from the top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower cross from the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower cross from the bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute the adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;across (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;down (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top cross, &amp;left (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower cross, &amp;right (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer to adjust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top cross&apos;s distance from the left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top cross&apos;s distance from the top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower cross&apos;s distance from the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower cross&apos;s distance from the bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed: %1. OK stores it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <comment>unit</comment>
        <extracomment>Unit abbreviations: millimetres, inches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <comment>unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
