<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>%1
in %2</source>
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
        <source> list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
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
        <source>Add a new </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the </source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 skipped: the list holds at most %2 addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 without an address skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Columns not read: %1.</source>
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
</context>
</TS>
