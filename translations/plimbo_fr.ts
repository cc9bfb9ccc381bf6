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
    <name>Tab95Accessible</name>
    <message>
        <source>Pages</source>
        <extracomment>What a screen reader calls the row of page tabs.</extracomment>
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
