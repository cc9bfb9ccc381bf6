<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleName</name>
    <message>
        <source>%1 scroll bar</source>
        <extracomment>%1 is the name of the text field or list the scroll bar moves.</extracomment>
        <translation>Barra de desplazamiento de %1</translation>
    </message>
    <message>
        <source>%1 horizontal scroll bar</source>
        <extracomment>%1 is the name of the text field or list the scroll bar moves.</extracomment>
        <translation>Barra de desplazamiento horizontal de %1</translation>
    </message>
</context>
<context>
    <name>AddressList</name>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <extracomment>Follows the file&apos;s name; %1 is the system&apos;s reason.</extracomment>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MiB, the most one list may be; split it</source>
        <extracomment>Follows the file&apos;s name; %1 is a number of mebibytes.</extracomment>
        <translation>ocupa más de %1 MiB, el máximo de una lista; divídala</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>Follows the file&apos;s name; %1 is the system&apos;s reason.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>holds %1 addresses; one list may hold %2 at most; split it</source>
        <extracomment>Follows the file&apos;s name.</extracomment>
        <translation>contiene %1 direcciones; una lista puede contener como máximo %2; divídala</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the header names no address column (such as Address, Street, City or ZIP); its columns: %1</source>
        <extracomment>Address, Street, City and ZIP are column names a file may use; %1 lists the file&apos;s columns.</extracomment>
        <translation>la cabecera no nombra ninguna columna de dirección (como Address, Street, City o ZIP); sus columnas: %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no columns</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>unknown charset &quot;%1&quot;</source>
        <translation>juego de caracteres «%1» desconocido</translation>
    </message>
    <message>
        <source>a card begins here and never ends</source>
        <translation>una tarjeta empieza aquí y no termina nunca</translation>
    </message>
    <message>
        <source>END:VCARD without BEGIN</source>
        <translation>END:VCARD sin BEGIN</translation>
    </message>
    <message>
        <source>a property outside BEGIN:VCARD and END:VCARD</source>
        <translation>una propiedad fuera de BEGIN:VCARD y END:VCARD</translation>
    </message>
</context>
<context>
    <name>AdjustmentMeasure</name>
    <message>
        <source>Each measured distance must be more than 0 and less than the paper&apos;s width.</source>
        <translation>Cada distancia medida debe ser mayor que 0 y menor que el ancho del papel.</translation>
    </message>
    <message>
        <source>The measured distances give a horizontal scale of %1 %, but a printer&apos;s scale lies between 90 % and 110 %. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Las distancias medidas dan una escala horizontal del %1 %, pero la escala de una impresora está entre el 90 % y el 110 %. Vuelva a medir desde los bordes del papel hasta el centro de cada cruz.</translation>
    </message>
    <message>
        <source>The measured distances give a horizontal offset of %1 in, more than a printer moves a page. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a length in inches.</extracomment>
        <translation>Las distancias medidas dan un desplazamiento horizontal de %1 in, más de lo que una impresora desplaza una página. Vuelva a medir desde los bordes del papel hasta el centro de cada cruz.</translation>
    </message>
    <message>
        <source>Each measured distance must be more than 0 and less than the paper&apos;s height.</source>
        <translation>Cada distancia medida debe ser mayor que 0 y menor que el alto del papel.</translation>
    </message>
    <message>
        <source>The measured distances give a vertical scale of %1 %, but a printer&apos;s scale lies between 90 % and 110 %. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Las distancias medidas dan una escala vertical del %1 %, pero la escala de una impresora está entre el 90 % y el 110 %. Vuelva a medir desde los bordes del papel hasta el centro de cada cruz.</translation>
    </message>
    <message>
        <source>The measured distances give a vertical offset of %1 in, more than a printer moves a page. Measure again from the paper&apos;s edges to the centre of each cross.</source>
        <extracomment>%1 is a length in inches.</extracomment>
        <translation>Las distancias medidas dan un desplazamiento vertical de %1 in, más de lo que una impresora desplaza una página. Vuelva a medir desde los bordes del papel hasta el centro de cada cruz.</translation>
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
        <translation>Uso: plimbo [--version | --help]
     plimbo --print-labels FILE [--label-type NAME] [--printer NAME | --pdf OUT.pdf [--force]]
     plimbo --print-envelopes FILE [--envelope-type NAME] [--printer NAME | --pdf OUT.pdf [--force]]
     plimbo --import-favorites FILE
Imprime direcciones en sobres y en hojas de etiquetas de dirección.

  --print-labels FILE     una etiqueta por cada dirección de FILE, desde la
                          posición inicial guardada del tipo de etiqueta; se
                          guarda la posición siguiente
  --print-envelopes FILE  un sobre por cada dirección de FILE, en un documento
  --import-favorites FILE añade las direcciones de FILE a los favoritos, salvo
                          las que ya estén en ellos
  --label-type NAME       el tipo de etiqueta (predeterminado: el guardado)
  --envelope-type NAME    el tipo de sobre (predeterminado: el guardado)
  --printer NAME          la impresora (predeterminada: la guardada)
  --pdf OUT.pdf           escribe el trabajo en OUT.pdf en lugar de imprimirlo
  --force                 permite que --pdf sustituya un archivo existente
  --version               muestra la versión y sale
  --help                  muestra este texto y sale

FILE es un CSV con una fila de cabecera que nombra sus columnas (Name o
First Name y Last Name, Company, Street, Address 2, City, State, ZIP, Country,
o una sola columna Address), un archivo vCard (.vcf) o texto sin formato con
las direcciones separadas por líneas en blanco; - lee la entrada estándar. Lo
que no se indique se toma de la configuración guardada, como en la ventana. Los
nombres de tipos e impresoras no distinguen mayúsculas de minúsculas. Si todo
va bien, una línea dice lo que se ha hecho; si hay un error, un mensaje indica
el archivo y la línea, el código de salida es 1 y no se imprime ni se guarda
nada.

Los datos y la configuración están en $APPDATA/Orvanex/Plimbo si APPDATA está
definida; si no, en ~/.local/share/Orvanex/Plimbo y ~/.config/Orvanex/Plimbo.
</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument as the user typed it.</extracomment>
        <translation>argumento desconocido «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 se ha indicado dos veces</translation>
    </message>
    <message>
        <source>%1 needs a value that is not empty</source>
        <extracomment>%1 is an option name such as --printer.</extracomment>
        <translation>%1 necesita un valor no vacío</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>give only one of --print-labels, --print-envelopes and --import-favorites</source>
        <translation>indique solo una de --print-labels, --print-envelopes e --import-favorites</translation>
    </message>
    <message>
        <source>--label-type goes with --print-labels</source>
        <translation>--label-type se usa con --print-labels</translation>
    </message>
    <message>
        <source>--envelope-type goes with --print-envelopes</source>
        <translation>--envelope-type se usa con --print-envelopes</translation>
    </message>
    <message>
        <source>--printer and --pdf go with a print command</source>
        <translation>--printer y --pdf se usan con una orden de impresión</translation>
    </message>
    <message>
        <source>give --printer or --pdf, not both</source>
        <translation>indique --printer o --pdf, no ambas</translation>
    </message>
    <message>
        <source>--force goes with --pdf</source>
        <translation>--force se usa con --pdf</translation>
    </message>
    <message>
        <source>plimbo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); Plimbo needs a graphical desktop.
</source>
        <translation>plimbo: no se ha encontrado ninguna pantalla (no están definidas DISPLAY ni WAYLAND_DISPLAY); Plimbo necesita un escritorio gráfico.
</translation>
    </message>
    <message>
        <source>plimbo: Plimbo is already running on this data folder, but does not answer.
</source>
        <translation>plimbo: Plimbo ya se está ejecutando con esta carpeta de datos, pero no responde.
</translation>
    </message>
</context>
<context>
    <name>CountText</name>
    <message>
        <source>%1 record</source>
        <extracomment>%1 is a count; a count stands inside sentences such as &quot;Printed %1 on %2&quot;.</extracomment>
        <translation>%1 registro</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>%1 address</source>
        <translation>%1 dirección</translation>
    </message>
    <message>
        <source>%1 addresses</source>
        <translation>%1 direcciones</translation>
    </message>
    <message>
        <source>%1 label</source>
        <translation>%1 etiqueta</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 etiquetas</translation>
    </message>
    <message>
        <source>%1 sheet</source>
        <translation>%1 hoja</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 hojas</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>%1 sobre</translation>
    </message>
    <message>
        <source>%1 envelopes</source>
        <translation>%1 sobres</translation>
    </message>
</context>
<context>
    <name>CutWarnings</name>
    <message>
        <source>the return address</source>
        <translation>el remitente</translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation>el código de barras</translation>
    </message>
    <message>
        <source>the delivery address</source>
        <translation>el destinatario</translation>
    </message>
    <message>
        <source>the labels</source>
        <translation>las etiquetas</translation>
    </message>
    <message>
        <source>%1 past the left edge of the paper</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 más allá del borde izquierdo del papel</translation>
    </message>
    <message>
        <source>%1 past the top edge of the paper</source>
        <translation>%1 más allá del borde superior del papel</translation>
    </message>
    <message>
        <source>%1 past the right edge of the paper</source>
        <translation>%1 más allá del borde derecho del papel</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the paper</source>
        <translation>%1 más allá del borde inferior del papel</translation>
    </message>
    <message>
        <source>%1 past the left edge of the printable area</source>
        <translation>%1 más allá del borde izquierdo del área imprimible</translation>
    </message>
    <message>
        <source>%1 past the top edge of the printable area</source>
        <translation>%1 más allá del borde superior del área imprimible</translation>
    </message>
    <message>
        <source>%1 past the right edge of the printable area</source>
        <translation>%1 más allá del borde derecho del área imprimible</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the printable area</source>
        <translation>%1 más allá del borde inferior del área imprimible</translation>
    </message>
    <message>
        <source>%1 past the left edge of the envelope</source>
        <translation>%1 más allá del borde izquierdo del sobre</translation>
    </message>
    <message>
        <source>%1 past the top edge of the envelope</source>
        <translation>%1 más allá del borde superior del sobre</translation>
    </message>
    <message>
        <source>%1 past the right edge of the envelope</source>
        <translation>%1 más allá del borde derecho del sobre</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the envelope</source>
        <translation>%1 más allá del borde inferior del sobre</translation>
    </message>
    <message>
        <source>%1 past the left edge of the label</source>
        <translation>%1 más allá del borde izquierdo de la etiqueta</translation>
    </message>
    <message>
        <source>%1 past the top edge of the label</source>
        <translation>%1 más allá del borde superior de la etiqueta</translation>
    </message>
    <message>
        <source>%1 past the right edge of the label</source>
        <translation>%1 más allá del borde derecho de la etiqueta</translation>
    </message>
    <message>
        <source>%1 past the bottom edge of the label</source>
        <translation>%1 más allá del borde inferior de la etiqueta</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the left edge of the paper.</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>Las etiquetas de la hoja sobrepasan en %1 el borde izquierdo del papel.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the top edge of the paper.</source>
        <translation>Las etiquetas de la hoja sobrepasan en %1 el borde superior del papel.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the right edge of the paper.</source>
        <translation>Las etiquetas de la hoja sobrepasan en %1 el borde derecho del papel.</translation>
    </message>
    <message>
        <source>The sheet&apos;s labels run %1 past the bottom edge of the paper.</source>
        <translation>Las etiquetas de la hoja sobrepasan en %1 el borde inferior del papel.</translation>
    </message>
    <message>
        <source>%1 into the label below</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 en la etiqueta de abajo</translation>
    </message>
    <message>
        <source>%1 into the label to the right</source>
        <extracomment>%1 is a distance such as &quot;0.25 in&quot; or &quot;3.0 mm&quot;.</extracomment>
        <translation>%1 en la etiqueta de la derecha</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A length in millimetres.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>A length in inches.</extracomment>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>line %1 of the label runs %2</source>
        <extracomment>%1 is a line number of the label&apos;s text, %2 how far it runs past what, such as &quot;0.12 in into the label below&quot;.</extracomment>
        <translation>la línea %1 de la etiqueta sobresale %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Will be cut: %1.</source>
        <extracomment>%1 lists the parts that will be cut, separated by commas.</extracomment>
        <translation>Se cortará lo siguiente: %1.</translation>
    </message>
    <message>
        <source>The envelope is wider than the printer&apos;s paper: %1 on %2 paper.</source>
        <extracomment>%1 is the envelope&apos;s width, %2 the paper&apos;s.</extracomment>
        <translation>El sobre es más ancho que el papel de la impresora: %1 en papel de %2.</translation>
    </message>
    <message>
        <source>The envelope is longer than the printer&apos;s paper: %1 on %2 paper.</source>
        <extracomment>%1 is the envelope&apos;s length, %2 the paper&apos;s.</extracomment>
        <translation>El sobre es más largo que el papel de la impresora: %1 en papel de %2.</translation>
    </message>
</context>
<context>
    <name>DataFileLock</name>
    <message>
        <source>the lock file %1 cannot be opened (%2)</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede abrir el archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>another Plimbo is still writing it (%1 is locked)</source>
        <extracomment>&quot;it&quot; is the data file; %1 is the lock file&apos;s path.</extracomment>
        <translation>otro Plimbo todavía lo está escribiendo (%1 está bloqueado)</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede bloquear el archivo de bloqueo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>%1
in %2</source>
        <extracomment>%1 is the PDF file&apos;s name, %2 its folder.</extracomment>
        <translation>%1
en %2</translation>
    </message>
    <message>
        <source>Saved as PDF</source>
        <translation>Guardado como PDF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>EnvelopeBarcode</name>
    <message>
        <source>The barcode ID must be two digits, the second of them 0 to 4.</source>
        <translation>El ID de código de barras debe tener dos cifras, la segunda de 0 a 4.</translation>
    </message>
    <message>
        <source>The service type ID must be three digits.</source>
        <translation>El ID de tipo de servicio debe tener tres cifras.</translation>
    </message>
    <message>
        <source>No mailer ID is set for the Intelligent Mail barcode.</source>
        <translation>No se ha indicado ningún ID de expedidor para el código de barras Intelligent Mail.</translation>
    </message>
    <message>
        <source>The mailer ID must be 6 digits from 000000 to 899999, or 9 digits from 900000000 to 999999999.</source>
        <translation>El ID de expedidor debe tener 6 cifras, de 000000 a 899999, o 9 cifras, de 900000000 a 999999999.</translation>
    </message>
    <message>
        <source>The serial number must be a whole number from 0 to %1 with a %2-digit mailer ID.</source>
        <translation>El número de serie debe ser un número entero de 0 a %1 con un ID de expedidor de %2 cifras.</translation>
    </message>
</context>
<context>
    <name>EnvelopeSizes</name>
    <message>
        <source>#6 3/4 (3 5/8 x 6 1/2 in)</source>
        <extracomment>A ready-made envelope size. Keep the size&apos;s name before the parenthesis as it is: typing it in the drop-down selects the entry.</extracomment>
        <translation>#6 3/4 (3 5/8 x 6 1/2 in)</translation>
    </message>
    <message>
        <source>#9 (3 7/8 x 8 7/8 in)</source>
        <translation>#9 (3 7/8 x 8 7/8 in)</translation>
    </message>
    <message>
        <source>#10 (4 1/8 x 9 1/2 in)</source>
        <translation>#10 (4 1/8 x 9 1/2 in)</translation>
    </message>
    <message>
        <source>#11 (4 1/2 x 10 3/8 in)</source>
        <translation>#11 (4 1/2 x 10 3/8 in)</translation>
    </message>
    <message>
        <source>#12 (4 3/4 x 11 in)</source>
        <translation>#12 (4 3/4 x 11 in)</translation>
    </message>
    <message>
        <source>#14 (5 x 11 1/2 in)</source>
        <translation>#14 (5 x 11 1/2 in)</translation>
    </message>
    <message>
        <source>Monarch (3 7/8 x 7 1/2 in)</source>
        <translation>Monarch (3 7/8 x 7 1/2 in)</translation>
    </message>
    <message>
        <source>A2 (4 3/8 x 5 3/4 in)</source>
        <translation>A2 (4 3/8 x 5 3/4 in)</translation>
    </message>
    <message>
        <source>A6 (4 3/4 x 6 1/2 in)</source>
        <translation>A6 (4 3/4 x 6 1/2 in)</translation>
    </message>
    <message>
        <source>A7 (5 1/4 x 7 1/4 in)</source>
        <translation>A7 (5 1/4 x 7 1/4 in)</translation>
    </message>
    <message>
        <source>A9 (5 3/4 x 8 3/4 in)</source>
        <translation>A9 (5 3/4 x 8 3/4 in)</translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation>6 x 9 in</translation>
    </message>
    <message>
        <source>9 x 12 in</source>
        <translation>9 x 12 in</translation>
    </message>
    <message>
        <source>10 x 13 in</source>
        <translation>10 x 13 in</translation>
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
        <translation>El método de alimentación %1 no está entre 0 y 11.</translation>
    </message>
</context>
<context>
    <name>FeedPictures</name>
    <message>
        <source>Face up</source>
        <translation>Boca arriba</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Boca abajo</translation>
    </message>
    <message>
        <source>upright at the left, face up</source>
        <translation>vertical a la izquierda, boca arriba</translation>
    </message>
    <message>
        <source>upright in the middle, face up</source>
        <translation>vertical en el centro, boca arriba</translation>
    </message>
    <message>
        <source>upright at the right, face up</source>
        <translation>vertical a la derecha, boca arriba</translation>
    </message>
    <message>
        <source>wide at the left, face up</source>
        <translation>horizontal a la izquierda, boca arriba</translation>
    </message>
    <message>
        <source>wide in the middle, face up</source>
        <translation>horizontal en el centro, boca arriba</translation>
    </message>
    <message>
        <source>wide at the right, face up</source>
        <translation>horizontal a la derecha, boca arriba</translation>
    </message>
    <message>
        <source>upright at the left, face down</source>
        <translation>vertical a la izquierda, boca abajo</translation>
    </message>
    <message>
        <source>upright in the middle, face down</source>
        <translation>vertical en el centro, boca abajo</translation>
    </message>
    <message>
        <source>upright at the right, face down</source>
        <translation>vertical a la derecha, boca abajo</translation>
    </message>
    <message>
        <source>wide at the left, face down</source>
        <translation>horizontal a la izquierda, boca abajo</translation>
    </message>
    <message>
        <source>wide in the middle, face down</source>
        <translation>horizontal en el centro, boca abajo</translation>
    </message>
    <message>
        <source>wide at the right, face down</source>
        <translation>horizontal a la derecha, boca abajo</translation>
    </message>
    <message>
        <source>Feed %1</source>
        <extracomment>%1 is the way the envelope goes in, e.g. &quot;upright at the left, face up&quot;.</extracomment>
        <translation>Introducir %1</translation>
    </message>
</context>
<context>
    <name>FontChooserDialog</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>C&amp;olor...</source>
        <translation>C&amp;olor...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>%1 list</source>
        <extracomment>%1 is the caption of the list&apos;s column, e.g. &quot;Size&quot;.</extracomment>
        <translation>Lista «%1»</translation>
    </message>
</context>
<context>
    <name>JobChecks</name>
    <message>
        <source>The label type &quot;%1&quot; cannot be printed: %2 is %3 and must be %4. Change the type to correct it.</source>
        <extracomment>%1 is the type&apos;s name, %2 a field as the type dialog names it, %3 its value, %4 the rule it breaks, such as &quot;greater than 0&quot;.</extracomment>
        <translation>No se puede imprimir el tipo de etiqueta «%1»: «%2» es %3 y debe ser %4. Modifique el tipo para corregirlo.</translation>
    </message>
    <message>
        <source>The envelope type &quot;%1&quot; cannot be printed: %2 is %3 and must be %4. Change the type to correct it.</source>
        <extracomment>%1 is the type&apos;s name, %2 a field as the type dialog names it, %3 its value, %4 the rule it breaks, such as &quot;greater than 0&quot;.</extracomment>
        <translation>No se puede imprimir el tipo de sobre «%1»: «%2» es %3 y debe ser %4. Modifique el tipo para corregirlo.</translation>
    </message>
    <message>
        <source>greater than 0</source>
        <translation>mayor que 0</translation>
    </message>
    <message>
        <source>at least 1</source>
        <translation>al menos 1</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Alto de la etiqueta</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Ancho de la etiqueta</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Columnas por hoja</translation>
    </message>
    <message>
        <source>Rows per page</source>
        <translation>Filas por hoja</translation>
    </message>
    <message>
        <source>Envelope Height</source>
        <translation>Alto del sobre</translation>
    </message>
    <message>
        <source>Envelope Width</source>
        <translation>Ancho del sobre</translation>
    </message>
    <message>
        <source>There is nothing to print: Number to print is %1.</source>
        <extracomment>&quot;Number to print&quot; names the box in the window.</extracomment>
        <translation>No hay nada que imprimir: la cantidad es %1.</translation>
    </message>
    <message>
        <source>the label type &quot;%1&quot; has %2 and %3.</source>
        <extracomment>%1 is the label type&apos;s name, %2 a count of columns such as &quot;3 columns&quot;, %3 of rows.</extracomment>
        <translation>el tipo de etiqueta «%1» tiene %2 y %3.</translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1 columna</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 columnas</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>%1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>Start at column must be between 1 and %1: %2</source>
        <extracomment>&quot;Start at column&quot; names the box in the window; %2 describes the sheet: &quot;the label type ... has ... and ...&quot;.</extracomment>
        <translation>La columna inicial debe estar entre 1 y %1: %2</translation>
    </message>
    <message>
        <source>Start at row must be between 1 and %1: %2</source>
        <extracomment>&quot;Start at row&quot; names the box in the window; %2 describes the sheet.</extracomment>
        <translation>La fila inicial debe estar entre 1 y %1: %2</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>address labels 1 x 2 5/8 in, 3 x 10</source>
        <extracomment>A ready-made label sheet&apos;s description: the kind of labels, their size (height x width in inches, width x height in millimetres), then labels across x down.</extracomment>
        <translation>etiquetas de dirección 1 x 2 5/8 in, 3 x 10</translation>
    </message>
    <message>
        <source>address labels 1 x 4 in, 2 x 10</source>
        <translation>etiquetas de dirección 1 x 4 in, 2 x 10</translation>
    </message>
    <message>
        <source>address labels 1 1/3 x 4 in, 2 x 7</source>
        <translation>etiquetas de dirección 1 1/3 x 4 in, 2 x 7</translation>
    </message>
    <message>
        <source>shipping labels 2 x 4 in, 2 x 5</source>
        <translation>etiquetas de envío 2 x 4 in, 2 x 5</translation>
    </message>
    <message>
        <source>shipping labels 3 1/3 x 4 in, 2 x 3</source>
        <translation>etiquetas de envío 3 1/3 x 4 in, 2 x 3</translation>
    </message>
    <message>
        <source>return address labels 1/2 x 1 3/4 in, 4 x 20</source>
        <translation>etiquetas de remitente 1/2 x 1 3/4 in, 4 x 20</translation>
    </message>
    <message>
        <source>address labels 63.5 x 33.9 mm, 3 x 8</source>
        <translation>etiquetas de dirección 63,5 x 33,9 mm, 3 x 8</translation>
    </message>
    <message>
        <source>address labels 63.5 x 38.1 mm, 3 x 7</source>
        <translation>etiquetas de dirección 63,5 x 38,1 mm, 3 x 7</translation>
    </message>
    <message>
        <source>address labels 63.5 x 46.6 mm, 3 x 6</source>
        <translation>etiquetas de dirección 63,5 x 46,6 mm, 3 x 6</translation>
    </message>
    <message>
        <source>address labels 99.1 x 33.9 mm, 2 x 8</source>
        <translation>etiquetas de dirección 99,1 x 33,9 mm, 2 x 8</translation>
    </message>
    <message>
        <source>address labels 99.1 x 38.1 mm, 2 x 7</source>
        <translation>etiquetas de dirección 99,1 x 38,1 mm, 2 x 7</translation>
    </message>
    <message>
        <source>parcel labels 99.1 x 67.7 mm, 2 x 4</source>
        <translation>etiquetas de paquete 99,1 x 67,7 mm, 2 x 4</translation>
    </message>
    <message>
        <source>labels 70 x 36 mm, 3 x 8</source>
        <translation>etiquetas 70 x 36 mm, 3 x 8</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>Envelopes</source>
        <extracomment>The print job&apos;s title, also the start of a PDF file&apos;s name.</extracomment>
        <translation>Sobres</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>no label type is chosen; give --label-type NAME</source>
        <translation>no se ha elegido ningún tipo de etiqueta; indique --label-type NAME</translation>
    </message>
    <message>
        <source>there is no label type named &quot;%1&quot; (known: %2)</source>
        <extracomment>%1 is the name given, %2 the names of the stored label types.</extracomment>
        <translation>no hay ningún tipo de etiqueta llamado «%1» (conocidos: %2)</translation>
    </message>
    <message>
        <source>no envelope type is chosen; give --envelope-type NAME</source>
        <translation>no se ha elegido ningún tipo de sobre; indique --envelope-type NAME</translation>
    </message>
    <message>
        <source>there is no envelope type named &quot;%1&quot; (known: %2)</source>
        <extracomment>%1 is the name given, %2 the names of the stored envelope types.</extracomment>
        <translation>no hay ningún tipo de sobre llamado «%1» (conocidos: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no types are stored</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>; skipped %1 without an address</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 records&quot;.</extracomment>
        <translation>; omitidos %1 sin dirección</translation>
    </message>
    <message>
        <source>; columns not read: %1</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 names the columns of the file.</extracomment>
        <translation>; columnas no leídas: %1</translation>
    </message>
    <message>
        <source>rows %1 and %2 more</source>
        <extracomment>%1 lists row numbers (&quot;4, 17, 230&quot;), %2 counts the rows not listed.</extracomment>
        <translation>filas %1 y %2 más</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>%1 is the row number of an address in the list file.</extracomment>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>rows %1 and %2</source>
        <extracomment>%1 lists row numbers (&quot;4, 17&quot;), %2 is the last row number.</extracomment>
        <translation>filas %1 y %2</translation>
    </message>
    <message>
        <source>; %1 will be cut (%2)</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 addresses&quot;, %2 names their rows, such as &quot;rows 4 and 17&quot;.</extracomment>
        <translation>; se cortarán %1 (%2)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>%1: holds no address (%2 without one)</source>
        <extracomment>%1 is the list file&apos;s name, %2 a count such as &quot;2 records&quot;.</extracomment>
        <translation>%1: no contiene ninguna dirección (%2 sin dirección)</translation>
    </message>
    <message>
        <source>%1: holds no address</source>
        <extracomment>%1 is the list file&apos;s name.</extracomment>
        <translation>%1: no contiene ninguna dirección</translation>
    </message>
    <message>
        <source>not enough memory for this list</source>
        <translation>no hay memoria suficiente para esta lista</translation>
    </message>
    <message>
        <source>this program cannot write PDF files</source>
        <translation>este programa no puede escribir archivos PDF</translation>
    </message>
    <message>
        <source>%1: the file exists; --force replaces it</source>
        <extracomment>%1 is the PDF file&apos;s name.</extracomment>
        <translation>%1: el archivo existe; --force lo sustituye</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>no hay ninguna impresora instalada</translation>
    </message>
    <message>
        <source>to %1</source>
        <extracomment>Where the job went, in the summary &quot;Printed ... %4&quot;: %1 is the PDF file&apos;s name.</extracomment>
        <translation>en %1</translation>
    </message>
    <message>
        <source>no printer is chosen; give --printer NAME</source>
        <translation>no se ha elegido ninguna impresora; indique --printer NAME</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>No se encuentra la impresora indicada (%1).</translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>Where the job went, in the summary &quot;Printed ... %4&quot;: %1 is the printer&apos;s name.</extracomment>
        <translation>en %1</translation>
    </message>
    <message>
        <source>the labels were printed, but the next start position could not be stored: %1</source>
        <extracomment>%1 is the store&apos;s own message saying why.</extracomment>
        <translation>se han impreso las etiquetas, pero no se ha podido guardar la siguiente posición inicial: %1</translation>
    </message>
    <message>
        <source>; %1 in a smaller font to fit</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a count such as &quot;2 addresses&quot;.</extracomment>
        <translation>; %1 con una fuente más pequeña para que quepan</translation>
    </message>
    <message>
        <source>Printed %1 on %2 (%3) %4; next label: column %5, row %6%7%8%9</source>
        <extracomment>%1 counts labels, %2 sheets, %3 is the label type, %4 where the job went (&quot;on PRINTER&quot; or &quot;to FILE&quot;); %7, %8 and %9 add notes that start with &quot;; &quot; or &quot;. &quot;.</extracomment>
        <translation>Impresas %1 en %2 (%3) %4; siguiente etiqueta: columna %5, fila %6%7%8%9</translation>
    </message>
    <message>
        <source>; %1 without a barcode (no ZIP code found)</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a number of envelopes.</extracomment>
        <translation>; %1 sin código de barras (no se encontró ningún código ZIP)</translation>
    </message>
    <message>
        <source>; Intelligent Mail serial numbers %1 to %2</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. Intelligent Mail is a barcode&apos;s name.</extracomment>
        <translation>; números de serie de Intelligent Mail del %1 al %2</translation>
    </message>
    <message>
        <source>Printed %1 (%2) %3%4%5</source>
        <extracomment>%1 counts envelopes, %2 is the envelope type, %3 where the job went (&quot;on PRINTER&quot; or &quot;to FILE&quot;); %4 and %5 add notes that start with &quot;; &quot;.</extracomment>
        <translation>Impresos %1 (%2) %3%4%5</translation>
    </message>
    <message>
        <source>Added %1 to the favorites; skipped %2 already there</source>
        <extracomment>%1 is a count such as &quot;2 addresses&quot;, %2 a number of addresses.</extracomment>
        <translation>Añadidas %1 a los favoritos; omitidas %2 que ya estaban</translation>
    </message>
    <message>
        <source>; skipped %1 over the limit of %2 favorites</source>
        <extracomment>Part of a summary line: starts with &quot;; &quot;. %1 is a number of addresses.</extracomment>
        <translation>; omitidas %1 por encima del límite de %2 favoritos</translation>
    </message>
</context>
<context>
    <name>ListPrint</name>
    <message>
        <source>The serial numbers from %1 to %2 do not last for %3 envelopes.</source>
        <translation>Los números de serie del %1 al %2 no bastan para %3 sobres.</translation>
    </message>
</context>
<context>
    <name>MailingListModel</name>
    <message>
        <source>no address</source>
        <extracomment>Why a row of the list file is left out.</extracomment>
        <translation>sin dirección</translation>
    </message>
    <message>
        <source>Row %1, printed</source>
        <extracomment>Read out by a screen reader: %1 is the row number in the list file.</extracomment>
        <translation>Fila %1, se imprime</translation>
    </message>
    <message>
        <source>Row %1, left out</source>
        <translation>Fila %1, se omite</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>Column header: the row number in the list file.</extracomment>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>(none chosen)</source>
        <translation>(ninguno elegido)</translation>
    </message>
    <message>
        <source>Label type: %1</source>
        <translation>Tipo de etiqueta: %1</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Impresora: %1</translation>
    </message>
    <message>
        <source>Start at: column %1, row %2</source>
        <translation>Empezar en: columna %1, fila %2</translation>
    </message>
    <message>
        <source>%1 on %2; next label: column %3, row %4</source>
        <extracomment>%1 counts labels, %2 sheets.</extracomment>
        <translation>%1 en %2; siguiente etiqueta: columna %3, fila %4</translation>
    </message>
    <message>
        <source>Envelope type: %1</source>
        <translation>Tipo de sobre: %1</translation>
    </message>
    <message>
        <source>Tray: %1</source>
        <translation>Bandeja: %1</translation>
    </message>
    <message>
        <source>the printer&apos;s default</source>
        <translation>la predeterminada de la impresora</translation>
    </message>
</context>
<context>
    <name>PaperSources</name>
    <message>
        <source>%1 (Default)</source>
        <extracomment>An entry of the paper-source list: %1 is the name of the printer&apos;s current tray.</extracomment>
        <translation>%1 (predeterminada)</translation>
    </message>
</context>
<context>
    <name>PrintError</name>
    <message>
        <source>The print server (%1) cannot be reached.</source>
        <translation>No se puede acceder al servidor de impresión (%1).</translation>
    </message>
    <message>
        <source>The print server (%1) does not answer.</source>
        <translation>El servidor de impresión (%1) no responde.</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>No se encuentra la impresora indicada (%1).</translation>
    </message>
    <message>
        <source>The printer (%1) refused the job: %2</source>
        <translation>La impresora (%1) ha rechazado el trabajo: %2</translation>
    </message>
    <message>
        <source>The document could not be sent to the printer (%1): %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print server&apos;s reason.</extracomment>
        <translation>No se ha podido enviar el documento a la impresora (%1): %2</translation>
    </message>
    <message>
        <source>The printer did not accept the document (%1): %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print server&apos;s reason.</extracomment>
        <translation>La impresora no ha aceptado el documento (%1): %2</translation>
    </message>
    <message>
        <source>There is no printer number %1.</source>
        <translation>No existe la impresora número %1.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A start row or column too large for the program&apos;s numbers.</extracomment>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <source>%1: the file exists and is not replaced</source>
        <translation>%1: el archivo existe y no se sustituye</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se ha podido crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be created: %2</source>
        <translation>No se ha podido crear el archivo PDF %1: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>No se ha podido escribir el archivo PDF %1: %2</translation>
    </message>
    <message>
        <source>The orientation %1 is not valid.</source>
        <translation>La orientación %1 no es válida.</translation>
    </message>
    <message>
        <source>The font size %1 is not valid.</source>
        <translation>El tamaño de fuente %1 no es válido.</translation>
    </message>
    <message>
        <source>The scale mode %1 is not supported.</source>
        <translation>El modo de escala %1 no es compatible.</translation>
    </message>
    <message>
        <source>The printer could not start a document.</source>
        <translation>La impresora no ha podido comenzar un documento.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no ha podido comenzar una página nueva.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>La impresora no ha podido terminar el documento.</translation>
    </message>
    <message>
        <source>The printer has no destination for the document.</source>
        <translation>La impresora no tiene destino para el documento.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>You have barcode printing enabled but the Intelligent Mail barcode cannot be printed: %1  Do you want to print this envelope without a barcode?</source>
        <extracomment>%1 says which barcode field is wrong.</extracomment>
        <translation>La impresión del código de barras está activada, pero no se puede imprimir el código de barras Intelligent Mail: %1  ¿Desea imprimir este sobre sin código de barras?</translation>
    </message>
    <message>
        <source>You have barcode printing enabled but a valid zip code was not found in the address.  Do you want to print this envelope without a barcode?</source>
        <translation>La impresión del código de barras está activada, pero no se ha encontrado un código ZIP válido en la dirección.  ¿Desea imprimir este sobre sin código de barras?</translation>
    </message>
    <message>
        <source>Are you sure you want to print 1 label?</source>
        <translation>¿Está seguro de que desea imprimir 1 etiqueta?</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 labels?</source>
        <translation>¿Está seguro de que desea imprimir %1 etiquetas?</translation>
    </message>
    <message>
        <source>Are you sure you want to print 1 envelope?</source>
        <translation>¿Está seguro de que desea imprimir 1 sobre?</translation>
    </message>
    <message>
        <source>Are you sure you want to print %1 envelopes?</source>
        <translation>¿Está seguro de que desea imprimir %1 sobres?</translation>
    </message>
    <message>
        <source>The specified printer (%1) cannot be found.</source>
        <translation>No se encuentra la impresora indicada (%1).</translation>
    </message>
    <message>
        <source>Are you sure you want to print this envelope?</source>
        <translation>¿Está seguro de que desea imprimir este sobre?</translation>
    </message>
    <message>
        <source>Are you sure you want to print labels?</source>
        <translation>¿Está seguro de que desea imprimir etiquetas?</translation>
    </message>
    <message>
        <source>An envelope type must be selected.</source>
        <translation>Debe seleccionar un tipo de sobre.</translation>
    </message>
    <message>
        <source>The printer to use for printing envelopes must be selected.</source>
        <translation>Debe seleccionar la impresora para imprimir sobres.</translation>
    </message>
    <message>
        <source>A label type must be selected.</source>
        <translation>Debe seleccionar un tipo de etiqueta.</translation>
    </message>
    <message>
        <source>The printer to use for printing labels must be selected.</source>
        <translation>Debe seleccionar la impresora para imprimir etiquetas.</translation>
    </message>
    <message>
        <source>%1 sheets, %2 labels, next label: column %3, row %4</source>
        <extracomment>Below the preview of a run of several sheets; %1 counts sheets, %2 labels.</extracomment>
        <translation>%1 hojas, %2 etiquetas, siguiente etiqueta: columna %3, fila %4</translation>
    </message>
</context>
<context>
    <name>PrintPreviewDialog</name>
    <message>
        <source>Page to print</source>
        <translation>Página que se imprimirá</translation>
    </message>
</context>
<context>
    <name>PrintPreviewPicture</name>
    <message>
        <source>face down</source>
        <extracomment>Drawn beside the feed arrow of the preview; keep it short.</extracomment>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>%1 x %2 in paper</source>
        <extracomment>%1 and %2 are the paper&apos;s width and height in inches.</extracomment>
        <translation>papel de %1 x %2 in</translation>
    </message>
    <message>
        <source>%1 envelope on %2, fed %3; part of it will be cut.</source>
        <extracomment>%1 is the envelope type&apos;s name, %2 the paper, %3 the way it goes in (&quot;upright at the left, face up&quot;).</extracomment>
        <translation>Sobre %1 en %2, introducido %3; una parte se cortará.</translation>
    </message>
    <message>
        <source>%1 envelope on %2, fed %3; nothing will be cut.</source>
        <translation>Sobre %1 en %2, introducido %3; no se cortará nada.</translation>
    </message>
    <message>
        <source>%1 labels on %2, portrait; nothing will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Etiquetas %1 en %2, vertical; no se cortará nada.</translation>
    </message>
    <message>
        <source>%1 labels on %2, portrait; part of it will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Etiquetas %1 en %2, vertical; una parte se cortará.</translation>
    </message>
    <message>
        <source>%1 labels on %2, landscape; nothing will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Etiquetas %1 en %2, horizontal; no se cortará nada.</translation>
    </message>
    <message>
        <source>%1 labels on %2, landscape; part of it will be cut.</source>
        <extracomment>%1 is the label type&apos;s name, %2 the paper.</extracomment>
        <translation>Etiquetas %1 en %2, horizontal; una parte se cortará.</translation>
    </message>
</context>
<context>
    <name>PrintedSound</name>
    <message>
        <source>Printed</source>
        <comment>a job went to the printer</comment>
        <extracomment>The sound&apos;s description, for the desktop (a screen reader or the sound settings).</extracomment>
        <translation>Impreso</translation>
    </message>
</context>
<context>
    <name>PrinterLookup</name>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>&amp;Estilo</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>Sistema de escr&amp;itura</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Seleccionar fuente</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>No web browser was found: the program xdg-open is not installed and no BROWSER is set.</source>
        <extracomment>xdg-open and BROWSER are names: they stay as they are.</extracomment>
        <translation>No se ha encontrado ningún navegador web: el programa xdg-open no está instalado y BROWSER no está definida.</translation>
    </message>
    <message>
        <source>The program that opens it could not be started.</source>
        <translation>No se ha podido iniciar el programa que lo abre.</translation>
    </message>
    <message>
        <source>Unable to open %1. %2</source>
        <extracomment>%1 is the web address or file, %2 the reason.</extracomment>
        <translation>No se puede abrir %1. %2</translation>
    </message>
</context>
<context>
    <name>QtUserPrompts</name>
    <message>
        <source>%1 (answered No)</source>
        <extracomment>Printed on the terminal when no question can be asked; %1 is the question.</extracomment>
        <translation>%1 (respuesta: No)</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>the old file could not be kept as %1 (%2)</source>
        <extracomment>%1 is the backup file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>no se ha podido conservar el archivo anterior como %1 (%2)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 says what is wrong, %2 is a line number of the data file.</extracomment>
        <translation>%1 (línea %2)</translation>
    </message>
    <message>
        <source>the file ends inside a line</source>
        <translation>el archivo termina en medio de una línea</translation>
    </message>
    <message>
        <source>a quoted text has no closing quote</source>
        <translation>un texto entre comillas no tiene comilla de cierre</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>hay texto después de una comilla de cierre</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 names a field of the data file, as the file format spells it.</extracomment>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is out of range</source>
        <extracomment>%1 names a field of the data file, as the file format spells it.</extracomment>
        <translation>%1 está fuera de rango</translation>
    </message>
    <message>
        <source>Unable to save envelope data to %1 Error = %2</source>
        <extracomment>%1 is the data file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>No se pueden guardar los datos de sobres en %1 Error = %2</translation>
    </message>
    <message>
        <source>Unable to save label data to %1 Error = %2</source>
        <translation>No se pueden guardar los datos de etiquetas en %1 Error = %2</translation>
    </message>
    <message>
        <source>Unable to save favorites data to %1 Error = %2</source>
        <translation>No se pueden guardar los datos de favoritos en %1 Error = %2</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 envelope types; only the first 32,767 were read.</source>
        <extracomment>%1 is the data file&apos;s path.</extracomment>
        <translation>Error al leer el archivo %1</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 label types; only the first 32,767 were read.</source>
        <translation>Error al leer el archivo %1</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: the file holds more than 32,767 favorites; only the first 32,767 were read.</source>
        <translation>Error al leer el archivo %1</translation>
    </message>
    <message>
        <source>No more envelope types can be added: at most 32,767 can be kept, counting those deleted since the program started.</source>
        <translation>No se pueden añadir más tipos de sobre: se pueden guardar como máximo 32.767, contando los eliminados desde que se inició el programa.</translation>
    </message>
    <message>
        <source>No more label types can be added: at most 32,767 can be kept, counting those deleted since the program started.</source>
        <translation>No se pueden añadir más tipos de etiqueta: se pueden guardar como máximo 32.767, contando los eliminados desde que se inició el programa.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this envelope definition?</source>
        <translation>¿Está seguro de que desea eliminar este tipo de sobre?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this label definition?</source>
        <translation>¿Está seguro de que desea eliminar este tipo de etiqueta?</translation>
    </message>
    <message>
        <source>Error reading file %1<byte value="xd"/>
<byte value="xd"/>
Error: %2<byte value="xd"/>
<byte value="xd"/>
Do you want to continue reading this file?</source>
        <extracomment>%1 is the data file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>Error al leer el archivo %1</translation>
    </message>
    <message>
        <source>No more favorites can be added: at most 32,767 addresses can be kept.</source>
        <translation>No se pueden añadir más favoritos: se pueden guardar como máximo 32.767 direcciones.</translation>
    </message>
</context>
<context>
    <name>Tab95Accessible</name>
    <message>
        <source>Pages</source>
        <extracomment>What a screen reader calls the row of page tabs.</extracomment>
        <translation>Páginas</translation>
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
        <translation>1 in</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no printer adjustment</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 across, %2 down, %3 % wide, %4 % high%5</source>
        <extracomment>A printer adjustment: %1 and %2 are lengths, %3 and %4 percentages; %5 is empty or &quot;, landscape pages turned&quot;.</extracomment>
        <translation>%1 en horizontal, %2 en vertical, %3 % de ancho, %4 % de alto%5</translation>
    </message>
    <message>
        <source>, landscape pages turned</source>
        <translation>, páginas horizontales giradas</translation>
    </message>
    <message>
        <source>%1 from the left edge,</source>
        <extracomment>Printed beside a cross, above the next line; %1 is a length such as &quot;1 in&quot;.</extracomment>
        <translation>a %1 del borde izquierdo,</translation>
    </message>
    <message>
        <source>%1 from the top edge</source>
        <extracomment>Printed beside a cross, below the line before; %1 is a length such as &quot;1 in&quot;.</extracomment>
        <translation>a %1 del borde superior</translation>
    </message>
    <message>
        <source>%1 from the right edge,</source>
        <translation>a %1 del borde derecho,</translation>
    </message>
    <message>
        <source>%1 from the bottom edge</source>
        <translation>a %1 del borde inferior</translation>
    </message>
    <message>
        <source>Plimbo printer test page</source>
        <translation>Página de prueba de impresora de Plimbo</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Impresora: %1</translation>
    </message>
    <message>
        <source>Paper: %1 x %2</source>
        <extracomment>%1 and %2 are the paper&apos;s width and height, such as &quot;8.50 in&quot;.</extracomment>
        <translation>Papel: %1 x %2</translation>
    </message>
    <message>
        <source>Adjustment: %1</source>
        <translation>Ajuste: %1</translation>
    </message>
    <message>
        <source>Measure with a ruler from the paper&apos;s edges to the centre of each cross,
and enter the four distances under Printer Adjustment in Plimbo&apos;s
options. The scales are numbered from the paper&apos;s edges in %1.</source>
        <extracomment>Keep the line breaks, each line no longer than the English one. &quot;Printer Adjustment&quot; names the options&apos; frame. %1 is &quot;millimetres&quot; or &quot;inches&quot;.</extracomment>
        <translation>Mida con una regla desde los bordes del papel al centro de cada cruz
e introduzca las cuatro distancias en Ajuste de impresora, en las
opciones de Plimbo. Las escalas parten de los bordes, en %1.</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
</context>
<context>
    <name>TypeDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>%1, in inches</source>
        <translation>%1, en pulgadas</translation>
    </message>
    <message>
        <source>%1 must be between -3.402823E+38 and 3.402823E+38.</source>
        <translation>«%1» debe estar entre -3,402823E+38 y 3,402823E+38.</translation>
    </message>
    <message>
        <source>%1 must be greater than 0.</source>
        <translation>«%1» debe ser mayor que 0.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copyright © 2004-9999</source>
        <extracomment>9999 stands for the current year: keep it as it is.</extracomment>
        <translation>Copyright © 2004-9999</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>Followed by the version number, e.g. &quot;version 1.4.2&quot;.</extracomment>
        <translation>versión</translation>
    </message>
</context>
<context>
    <name>frmBarcode</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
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
        <translation>I&amp;D de cód. de barras:</translation>
    </message>
    <message>
        <source>Ser&amp;vice type ID:</source>
        <translation>ID de tipo de ser&amp;vicio:</translation>
    </message>
    <message>
        <source>Common types</source>
        <translation>Tipos habituales</translation>
    </message>
    <message>
        <source>&amp;Mailer ID:</source>
        <translation>ID de &amp;expedidor:</translation>
    </message>
    <message>
        <source>Serial &amp;number:</source>
        <translation>&amp;Número de serie:</translation>
    </message>
    <message>
        <source>20-digit tracking code</source>
        <translation>Código de seguimiento de 20 cifras</translation>
    </message>
    <message>
        <source>Pas&amp;te a code:</source>
        <translation>Pe&amp;gar un código:</translation>
    </message>
    <message>
        <source>Barcode ID</source>
        <translation>ID de código de barras</translation>
    </message>
    <message>
        <source>Service type ID</source>
        <translation>ID de tipo de servicio</translation>
    </message>
    <message>
        <source>Common service types</source>
        <translation>Tipos de servicio habituales</translation>
    </message>
    <message>
        <source>Mailer ID</source>
        <translation>ID de expedidor</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Paste a tracking code</source>
        <translation>Pegar un código de seguimiento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The pasted code must be a 20-digit tracking code, or one followed by a 5, 9 or 11-digit routing code.</source>
        <translation>El código pegado debe ser un código de seguimiento de 20 cifras, solo o seguido de un código de enrutamiento de 5, 9 u 11 cifras.</translation>
    </message>
    <message>
        <source>First-Class Mail, no services</source>
        <translation>First-Class Mail, sin servicios</translation>
    </message>
    <message>
        <source>First-Class Mail, mail tracking</source>
        <translation>First-Class Mail, seguimiento del envío</translation>
    </message>
    <message>
        <source>Marketing Mail, no services</source>
        <translation>Marketing Mail, sin servicios</translation>
    </message>
    <message>
        <source>Marketing Mail, mail tracking</source>
        <translation>Marketing Mail, seguimiento del envío</translation>
    </message>
    <message>
        <source>Periodicals, no services</source>
        <translation>Periodicals, sin servicios</translation>
    </message>
    <message>
        <source>Bound Printed Matter, no services</source>
        <translation>Bound Printed Matter, sin servicios</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
</context>
<context>
    <name>frmEnvelope</name>
    <message>
        <source>Envelope &amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Return Address Position</source>
        <translation>Posición del remitente</translation>
    </message>
    <message>
        <source>Fro&amp;m Left:</source>
        <translation>I&amp;zquierda:</translation>
    </message>
    <message>
        <source>F&amp;rom Top:</source>
        <translation>Arri&amp;ba:</translation>
    </message>
    <message>
        <source>Delivery Address Position</source>
        <translation>Posición del destinatario</translation>
    </message>
    <message>
        <source>From &amp;Left:</source>
        <translation>&amp;Izquierda:</translation>
    </message>
    <message>
        <source>From &amp;Top:</source>
        <translation>A&amp;rriba:</translation>
    </message>
    <message>
        <source>Distance of the return address from the left edge of the envelope</source>
        <translation>Distancia del remitente al borde izquierdo del sobre</translation>
    </message>
    <message>
        <source>Distance of the return address from the top edge of the envelope</source>
        <translation>Distancia del remitente al borde superior del sobre</translation>
    </message>
    <message>
        <source>Distance of the delivery address from the left edge of the envelope</source>
        <translation>Distancia del destinatario al borde izquierdo del sobre</translation>
    </message>
    <message>
        <source>Distance of the delivery address from the top edge of the envelope</source>
        <translation>Distancia del destinatario al borde superior del sobre</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Tamaño del sobre</translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation>Al&amp;to:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>An&amp;cho:</translation>
    </message>
    <message>
        <source>Height of the envelope, its short side</source>
        <translation>Alto del sobre, su lado corto</translation>
    </message>
    <message>
        <source>Width of the envelope, its long side</source>
        <translation>Ancho del sobre, su lado largo</translation>
    </message>
    <message>
        <source>&amp;Standard size:</source>
        <translation>Tamaño e&amp;stándar:</translation>
    </message>
    <message>
        <source>Standard size</source>
        <translation>Tamaño estándar</translation>
    </message>
    <message>
        <source>Envelope Name is required.</source>
        <translation>El nombre del sobre es obligatorio.</translation>
    </message>
    <message>
        <source>Return Address From Left</source>
        <translation>Remitente desde la izquierda</translation>
    </message>
    <message>
        <source>Return Address From Top</source>
        <translation>Remitente desde arriba</translation>
    </message>
    <message>
        <source>Delivery Address From Left</source>
        <translation>Destinatario desde la izquierda</translation>
    </message>
    <message>
        <source>Delivery Address From Top</source>
        <translation>Destinatario desde arriba</translation>
    </message>
    <message>
        <source>Envelope Height</source>
        <translation>Alto del sobre</translation>
    </message>
    <message>
        <source>Envelope Width</source>
        <translation>Ancho del sobre</translation>
    </message>
    <message>
        <source>Envelope Height is required.</source>
        <translation>El alto del sobre es obligatorio.</translation>
    </message>
    <message>
        <source>Envelope Width is required.</source>
        <translation>El ancho del sobre es obligatorio.</translation>
    </message>
    <message>
        <source>Envelope type</source>
        <translation>Tipo de sobre</translation>
    </message>
    <message>
        <source>Add a new Envelope type</source>
        <translation>Añadir un tipo de sobre nuevo</translation>
    </message>
    <message>
        <source>Change the Envelope type</source>
        <translation>Modificar el tipo de sobre</translation>
    </message>
    <message>
        <source>Return address from left</source>
        <translation>Remitente desde la izquierda</translation>
    </message>
    <message>
        <source>Return address from top</source>
        <translation>Remitente desde arriba</translation>
    </message>
    <message>
        <source>Delivery address from left</source>
        <translation>Destinatario desde la izquierda</translation>
    </message>
    <message>
        <source>Delivery address from top</source>
        <translation>Destinatario desde arriba</translation>
    </message>
</context>
<context>
    <name>frmFavorites</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Shows only the addresses that contain every word typed here (Ctrl+F)</source>
        <translation>Muestra solo las direcciones que contienen todas las palabras escritas aquí (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import Addresses</source>
        <translation>Importar direcciones</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.vcf *.txt);;All files (*)</source>
        <translation>Listas de direcciones (*.csv *.vcf *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The addresses could not be imported.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>No se han podido importar las direcciones.</translation>
    </message>
    <message>
        <source>1 address was added to your favorites.</source>
        <translation>Se ha añadido 1 dirección a sus favoritos.</translation>
    </message>
    <message>
        <source>%1 addresses were added to your favorites.</source>
        <translation>Se han añadido %1 direcciones a sus favoritos.</translation>
    </message>
    <message>
        <source> %1 already in the list skipped.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Se han omitido %1 que ya estaban en la lista.</translation>
    </message>
    <message>
        <source> %1 skipped: the list holds at most %2 addresses.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Se han omitido %1: la lista admite como máximo %2 direcciones.</translation>
    </message>
    <message>
        <source> %1 without an address skipped.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Se han omitido %1 sin dirección.</translation>
    </message>
    <message>
        <source> Columns not read: %1.</source>
        <extracomment>Added after the sentence before it: keep the leading space.</extracomment>
        <translation> Columnas no leídas: %1.</translation>
    </message>
    <message>
        <source>Address is required.</source>
        <translation>La dirección es obligatoria.</translation>
    </message>
    <message>
        <source>This address is already in your favorites list.</source>
        <translation>Esta dirección ya está en su lista de favoritos.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this address?</source>
        <translation>¿Está seguro de que desea eliminar esta dirección?</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Favorite addresses</source>
        <translation>Direcciones favoritas</translation>
    </message>
    <message>
        <source>Search favorites</source>
        <translation>Buscar en favoritos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>frmLabel</name>
    <message>
        <source>Label &amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tamaño de la etiqueta</translation>
    </message>
    <message>
        <source>H&amp;eight:</source>
        <translation>Al&amp;to:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>An&amp;cho:</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Diseño de la hoja</translation>
    </message>
    <message>
        <source>&amp;Columns per page:</source>
        <translation>C&amp;olumnas:</translation>
    </message>
    <message>
        <source>&amp;Rows per page:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <source>&amp;Left margin:</source>
        <translation>Margen &amp;izquierdo:</translation>
    </message>
    <message>
        <source>&amp;Top margin:</source>
        <translation>Margen &amp;superior:</translation>
    </message>
    <message>
        <source>Height of one label, from the top of one row to the next</source>
        <translation>Alto de una etiqueta, desde el borde superior de una fila al de la siguiente</translation>
    </message>
    <message>
        <source>Width of one label, from the left of one column to the next</source>
        <translation>Ancho de una etiqueta, desde el borde izquierdo de una columna al de la siguiente</translation>
    </message>
    <message>
        <source>Number of labels across the sheet</source>
        <translation>Número de etiquetas a lo ancho de la hoja</translation>
    </message>
    <message>
        <source>Number of labels down the sheet</source>
        <translation>Número de etiquetas a lo alto de la hoja</translation>
    </message>
    <message>
        <source>Distance from the left edge of the sheet to the first column of labels</source>
        <translation>Distancia del borde izquierdo de la hoja a la primera columna de etiquetas</translation>
    </message>
    <message>
        <source>Distance from the top edge of the sheet to the first row of labels</source>
        <translation>Distancia del borde superior de la hoja a la primera fila de etiquetas</translation>
    </message>
    <message>
        <source>&amp;Standard sheet:</source>
        <translation>&amp;Hoja estándar:</translation>
    </message>
    <message>
        <source>Standard sheet</source>
        <translation>Hoja estándar</translation>
    </message>
    <message>
        <source>Label Name is required.</source>
        <translation>El nombre de la etiqueta es obligatorio.</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Alto de la etiqueta</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Ancho de la etiqueta</translation>
    </message>
    <message>
        <source>Columns per page must be between 1 and 32767.</source>
        <translation>El número de columnas por hoja debe estar entre 1 y 32767.</translation>
    </message>
    <message>
        <source>Rows per page must be between 1 and 32767.</source>
        <translation>El número de filas por hoja debe estar entre 1 y 32767.</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Label type</source>
        <translation>Tipo de etiqueta</translation>
    </message>
    <message>
        <source>Add a new Label type</source>
        <translation>Añadir un tipo de etiqueta nuevo</translation>
    </message>
    <message>
        <source>Change the Label type</source>
        <translation>Modificar el tipo de etiqueta</translation>
    </message>
</context>
<context>
    <name>frmMailingList</name>
    <message>
        <source>row %1 (%2)</source>
        <extracomment>%1 is the row&apos;s number in the file, %2 why it gives no address.</extracomment>
        <translation>fila %1 (%2)</translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>After a list of skipped rows: how many more were skipped.</extracomment>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <extracomment>%1 lists the skipped rows.</extracomment>
        <translation>Omitidas: %1.</translation>
    </message>
    <message>
        <source>Columns not read: %1.</source>
        <extracomment>%1 lists the file&apos;s column names.</extracomment>
        <translation>Columnas no leídas: %1.</translation>
    </message>
    <message>
        <source>Every row of the file gives an address.</source>
        <translation>Todas las filas del archivo contienen una dirección.</translation>
    </message>
    <message>
        <source>Print Labels from a List</source>
        <translation>Imprimir etiquetas desde una lista</translation>
    </message>
    <message>
        <source>Print Envelopes from a List</source>
        <translation>Imprimir sobres desde una lista</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n address</source>
        <extracomment>%1 is the list file&apos;s name, %n how many addresses it gives.</extracomment>
        <translation>
            <numerusform>%1: %n dirección</numerusform>
            <numerusform>%1: %n direcciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n addresses</source>
        <translation>
            <numerusform>%1: %n dirección</numerusform>
            <numerusform>%1: %n direcciones</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todas</translation>
    </message>
    <message>
        <source>N&amp;one</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>Add&amp;resses (clear a box to leave one out):</source>
        <translation>&amp;Direcciones (desmarque una casilla para omitirla):</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Esta impresión</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search addresses</source>
        <translation>Buscar direcciones</translation>
    </message>
    <message>
        <source>Print all shown</source>
        <translation>Imprimir todas las mostradas</translation>
    </message>
    <message>
        <source>Leave out all shown</source>
        <translation>Omitir todas las mostradas</translation>
    </message>
    <message>
        <source>Addresses to print</source>
        <translation>Direcciones que imprimir</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Archivo de lista</translation>
    </message>
    <message>
        <source>Skipped rows and columns not read</source>
        <translation>Filas omitidas y columnas no leídas</translation>
    </message>
    <message>
        <source>What this run uses and takes</source>
        <translation>Qué usa y cuánto ocupa esta impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help on the web...</source>
        <translation>&amp;Ayuda en la web...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>&amp;Barcode...</source>
        <translation>Código de &amp;barras...</translation>
    </message>
    <message>
        <source>Printer &amp;Adjustment...</source>
        <translation>&amp;Ajuste de impresora...</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Sobres</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>print job</comment>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Envelope</source>
        <comment>print job</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Return address favorites</source>
        <translation>Favoritos del remitente</translation>
    </message>
    <message>
        <source>Return address font</source>
        <translation>Fuente del remitente</translation>
    </message>
    <message>
        <source>Print return address</source>
        <translation>Imprimir el remitente</translation>
    </message>
    <message>
        <source>Delivery Address</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Delivery address favorites</source>
        <translation>Favoritos del destinatario</translation>
    </message>
    <message>
        <source>Delivery address font</source>
        <translation>Fuente del destinatario</translation>
    </message>
    <message>
        <source>Print Barcode</source>
        <translation>Imprimir código de barras</translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation>Tipo de sobre</translation>
    </message>
    <message>
        <source>New envelope type</source>
        <translation>Nuevo tipo de sobre</translation>
    </message>
    <message>
        <source>Change envelope type</source>
        <translation>Modificar el tipo de sobre</translation>
    </message>
    <message>
        <source>Label address</source>
        <translation>Dirección de la etiqueta</translation>
    </message>
    <message>
        <source>Label address favorites</source>
        <translation>Favoritos de la dirección de la etiqueta</translation>
    </message>
    <message>
        <source>Label address font</source>
        <translation>Fuente de la dirección de la etiqueta</translation>
    </message>
    <message>
        <source>Number to print</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Start at column</source>
        <translation>Columna inicial</translation>
    </message>
    <message>
        <source>Start at row</source>
        <translation>Fila inicial</translation>
    </message>
    <message>
        <source>Label Type</source>
        <translation>Tipo de etiqueta</translation>
    </message>
    <message>
        <source>New label type</source>
        <translation>Nuevo tipo de etiqueta</translation>
    </message>
    <message>
        <source>Change label type</source>
        <translation>Modificar el tipo de etiqueta</translation>
    </message>
    <message>
        <source>Confirm before print</source>
        <translation>Confirmar antes de imprimir</translation>
    </message>
    <message>
        <source>Preview fonts</source>
        <translation>Mostrar las fuentes</translation>
    </message>
    <message>
        <source>Label printer</source>
        <translation>Impresora de etiquetas</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Envelope printer</source>
        <translation>Impresora de sobres</translation>
    </message>
    <message>
        <source>Paper source</source>
        <translation>Bandeja de papel</translation>
    </message>
    <message>
        <source>&amp;Add to Favorites</source>
        <translation>&amp;Añadir a favoritos</translation>
    </message>
    <message>
        <source>&amp;Modify Favorites...</source>
        <translation>&amp;Modificar favoritos...</translation>
    </message>
    <message>
        <source>More &amp;favorites...</source>
        <translation>Más &amp;favoritos...</translation>
    </message>
    <message>
        <source>Address is required.</source>
        <translation>La dirección es obligatoria.</translation>
    </message>
    <message>
        <source>This address is already in your favorites list.</source>
        <translation>Esta dirección ya está en su lista de favoritos.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Help  &gt;&gt;</source>
        <translation>A&amp;yuda  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Return Address</source>
        <translation>&amp;Remitente</translation>
    </message>
    <message>
        <source>Fa&amp;vorites  &gt;&gt;</source>
        <translation>Fa&amp;voritos  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Delivery Address</source>
        <translation>&amp;Destinatario</translation>
    </message>
    <message>
        <source>Favorite&amp;s  &gt;&gt;</source>
        <translation>Favorito&amp;s  &gt;&gt;</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>F&amp;uente...</translation>
    </message>
    <message>
        <source>Print &amp;Barcode</source>
        <translation>Cód. &amp;barras</translation>
    </message>
    <message>
        <source>New... adds a standard size</source>
        <translation>Nuevo... añade un tamaño estándar</translation>
    </message>
    <message>
        <source>&amp;Envelope Type</source>
        <translation>&amp;Tipo de sobre</translation>
    </message>
    <message>
        <source>Ne&amp;w...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>A&amp;ddress</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>Print How</source>
        <translation>Cómo imprimir</translation>
    </message>
    <message>
        <source>&amp;Number to print:</source>
        <translation>C&amp;antidad:</translation>
    </message>
    <message>
        <source>&amp;Start at column:</source>
        <translation>C&amp;olumna inicial:</translation>
    </message>
    <message>
        <source>Start at &amp;row:</source>
        <translation>Fila &amp;inicial:</translation>
    </message>
    <message>
        <source>&amp;Label Type</source>
        <translation>&amp;Tipo de etiqueta</translation>
    </message>
    <message>
        <source>New... adds a standard sheet</source>
        <translation>Nuevo... añade hojas estándar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>&amp;Confirm before print</source>
        <translation>&amp;Confirmar impresión</translation>
    </message>
    <message>
        <source>Pre&amp;view fonts</source>
        <translation>Mostrar &amp;fuentes</translation>
    </message>
    <message>
        <source>&amp;More options  &gt;&gt;</source>
        <translation>&amp;Más opciones  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>Ver&amp;tical</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Pri&amp;nter:</source>
        <translation>Impre&amp;sora:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Bandeja:</translation>
    </message>
    <message>
        <source>Face up</source>
        <translation>Boca arriba</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Boca abajo</translation>
    </message>
    <message>
        <source>&amp;Face up:</source>
        <translation>Boca &amp;arriba:</translation>
    </message>
    <message>
        <source>Face down:</source>
        <translation>Boca abajo:</translation>
    </message>
    <message>
        <source>F&amp;eed method:</source>
        <translation>Alim&amp;entación:</translation>
    </message>
    <message>
        <source>Print from a &amp;List...</source>
        <translation>Imprimir desde una &amp;lista...</translation>
    </message>
    <message>
        <source>Print from a List</source>
        <translation>Imprimir desde una lista</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.tsv *.vcf *.txt);;All files (*)</source>
        <translation>Listas de direcciones (*.csv *.tsv *.vcf *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1: not enough memory for this list</source>
        <translation>%1: no hay memoria suficiente para esta lista</translation>
    </message>
    <message>
        <source>%1 holds no address.</source>
        <translation>%1 no contiene ninguna dirección.</translation>
    </message>
    <message>
        <source>Printing progress</source>
        <translation>Progreso de la impresión</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n labels to the printer...</source>
        <extracomment>%n is the number of pieces; the English text keeps the plural even for one.</extracomment>
        <translation>
            <numerusform>Enviando %n etiqueta a la impresora...</numerusform>
            <numerusform>Enviando %n etiquetas a la impresora...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sending %n envelopes to the printer...</source>
        <translation>
            <numerusform>Enviando %n sobre a la impresora...</numerusform>
            <numerusform>Enviando %n sobres a la impresora...</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing label %1 of %2...</source>
        <extracomment>%1 is the number of the piece being prepared, %2 how many there are.</extracomment>
        <translation>Preparando la etiqueta %1 de %2...</translation>
    </message>
    <message>
        <source>Preparing envelope %1 of %2...</source>
        <translation>Preparando el sobre %1 de %2...</translation>
    </message>
    <message>
        <source>The run was cancelled before it went to the printer: nothing was printed.</source>
        <translation>La impresión se ha cancelado antes de enviarse a la impresora: no se ha impreso nada.</translation>
    </message>
</context>
<context>
    <name>frmPrinterAdjust</name>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>&amp;Width (%):</source>
        <translation>A&amp;ncho (%):</translation>
    </message>
    <message>
        <source>&amp;Height (%):</source>
        <translation>A&amp;lto (%):</translation>
    </message>
    <message>
        <source>this printer &amp;turns landscape pages the other way</source>
        <translation>es&amp;ta impresora gira al revés las páginas horizontales</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Measured on the test page</source>
        <translation>Medido en la página de prueba</translation>
    </message>
    <message>
        <source>Print T&amp;est Page</source>
        <translation>Imprimir &amp;prueba</translation>
    </message>
    <message>
        <source>Print Ad&amp;justed Page</source>
        <translation>Imprimir con a&amp;juste</translation>
    </message>
    <message>
        <source>t&amp;op:</source>
        <translation>arri&amp;ba:</translation>
    </message>
    <message>
        <source>&amp;bottom:</source>
        <translation>&amp;abajo:</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Printer to adjust</source>
        <translation>Impresora que ajustar</translation>
    </message>
    <message>
        <source>Move across</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>Width percent</source>
        <translation>Porcentaje de ancho</translation>
    </message>
    <message>
        <source>Height percent</source>
        <translation>Porcentaje de alto</translation>
    </message>
    <message>
        <source>Turn landscape pages</source>
        <translation>Girar las páginas horizontales</translation>
    </message>
    <message>
        <source>Reset the adjustment</source>
        <translation>Restablecer el ajuste</translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation>Imprimir la página de prueba</translation>
    </message>
    <message>
        <source>Print adjusted test page</source>
        <translation>Imprimir la página de prueba ajustada</translation>
    </message>
    <message>
        <source>Top cross from the left edge</source>
        <translation>Cruz superior desde el borde izquierdo</translation>
    </message>
    <message>
        <source>Top cross from the top edge</source>
        <translation>Cruz superior desde el borde superior</translation>
    </message>
    <message>
        <source>Lower cross from the right edge</source>
        <translation>Cruz inferior desde el borde derecho</translation>
    </message>
    <message>
        <source>Lower cross from the bottom edge</source>
        <translation>Cruz inferior desde el borde inferior</translation>
    </message>
    <message>
        <source>Compute the adjustment</source>
        <translation>Calcular el ajuste</translation>
    </message>
    <message>
        <source>Computed adjustment</source>
        <translation>Ajuste calculado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Move &amp;across (%1):</source>
        <translation>Despl. &amp;horizontal (%1):</translation>
    </message>
    <message>
        <source>Move &amp;down (%1):</source>
        <translation>Despl. &amp;vertical (%1):</translation>
    </message>
    <message>
        <source>Top cross, &amp;left (%1):</source>
        <translation>Cruz sup., i&amp;zq. (%1):</translation>
    </message>
    <message>
        <source>Lower cross, &amp;right (%1):</source>
        <translation>Cruz inf., &amp;der. (%1):</translation>
    </message>
    <message>
        <source>There is no printer to adjust.</source>
        <translation>No hay ninguna impresora que ajustar.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>«%1» debe ser un número.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3 %4.</source>
        <translation>«%1» debe estar entre %2 y %3 %4.</translation>
    </message>
    <message>
        <source>The top cross&apos;s distance from the left edge</source>
        <translation>Distancia de la cruz superior al borde izquierdo</translation>
    </message>
    <message>
        <source>The top cross&apos;s distance from the top edge</source>
        <translation>Distancia de la cruz superior al borde superior</translation>
    </message>
    <message>
        <source>The lower cross&apos;s distance from the right edge</source>
        <translation>Distancia de la cruz inferior al borde derecho</translation>
    </message>
    <message>
        <source>The lower cross&apos;s distance from the bottom edge</source>
        <translation>Distancia de la cruz inferior al borde inferior</translation>
    </message>
    <message>
        <source>Computed: %1. OK stores it.</source>
        <translation>Calculado: %1. Aceptar lo guarda.</translation>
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
        <translation>Ajuste de impresora</translation>
    </message>
</context>
</TS>
