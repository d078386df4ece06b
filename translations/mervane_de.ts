<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CalendarOutput</name>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Click to accept and return to the previous screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Click to cancel and return to the previous screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to bring up Windows Help for the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IcsEvents</name>
    <message>
        <source>not a valid date or time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a valid duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a valid recurrence rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a carriage return inside the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a zero byte; this is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected BEGIN:VCALENDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>components nest too deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END:%1 without its BEGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END:%1 where BEGIN:%2 of line %3 is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEGIN:%1 is never ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no BEGIN:VCALENDAR; this is not an iCalendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown time zone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTEND must be a date when DTSTART is, else a date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the event ends before it starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a negative duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a period of RDATE must be given in dates and times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a period of RDATE ends before it starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a rule repeating every hour, minute or second with BY parts is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a recurrence rule that cannot be followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recurrence rules of the file together repeat too often to reach %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recurrence rule repeats too often to reach %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no DTSTART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more events than a calendar can show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (line %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringDatesFile</name>
    <message>
        <source>It holds a zero byte at offset %1, which no text file does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It starts as UTF-8 text but holds bytes that are not UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation type="unfinished">%1 kann nicht gelesen werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation type="unfinished">%1 kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to delete %1.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringText</name>
    <message>
        <source>%1th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of Each Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Day %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamErrors</name>
    <message>
        <source>Invalid stream format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page holds at most %1 objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCalendarDocument</name>
    <message>
        <source>Calendar File</source>
        <translation>Kalenderdatei</translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation>iCalendar-Datei</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Unable to restore the calendar.<byte value="xd"/>%1</source>
        <translation>Der Kalender kann nicht wiederhergestellt werden.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open Calendar File</source>
        <translation>Kalenderdatei öffnen</translation>
    </message>
    <message>
        <source>Must be a Calendar file (*.MVF)</source>
        <translation>Es muss eine Kalenderdatei sein (*.MVF)</translation>
    </message>
    <message>
        <source>File %1 no longer exists</source>
        <translation>Die Datei %1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar file.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht geöffnet werden. Möglicherweise <byte value="xd"/>beschädigt, möglicherweise keine Kalenderdatei.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved.<byte value="xd"/>%2</source>
        <translation>Einige Objekte in %1 konnten nicht gelesen werden und fehlen, wenn der Kalender gespeichert wird.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved: %2.<byte value="xd"/>%3</source>
        <translation>Einige Objekte in %1 konnten nicht gelesen werden und fehlen, wenn der Kalender gespeichert wird: %2.<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Save Calendar File</source>
        <translation>Kalenderdatei speichern</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Cancel all changes?</source>
        <translation>Alle Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>VERWERFEN</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>User Title</source>
        <translation>Eigener Titel</translation>
    </message>
    <message>
        <source>Clear All Cells</source>
        <translation>Alle Zellen leeren</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht gelesen werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No predefined dates match the current month</source>
        <translation>Keine vordefinierten Termine fallen in den aktuellen Monat</translation>
    </message>
    <message>
        <source>Fill Calendar</source>
        <translation>Kalender füllen</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Termine importieren</translation>
    </message>
    <message>
        <source>No events of %1 fall on the days of the current page</source>
        <translation>Keine Termine aus %1 fallen auf die Tage der aktuellen Seite</translation>
    </message>
    <message>
        <source>Events of %1<byte value="xd"/>Written: %2<byte value="xd"/>Skipped, already in the calendar: %3</source>
        <translation>Termine aus %1<byte value="xd"/>Eingetragen: %2<byte value="xd"/>Übersprungen, schon im Kalender: %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>Skipped, cannot be placed: %1<byte value="xd"/>%2</source>
        <translation><byte value="xd"/>Übersprungen, nicht platzierbar: %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Left Margin is possibly outside of Printer printable area</source>
        <translation>Der linke Rand liegt möglicherweise außerhalb des druckbaren Bereichs</translation>
    </message>
    <message>
        <source>Top Margin is possibly outside of Printer printable area</source>
        <translation>Der obere Rand liegt möglicherweise außerhalb des druckbaren Bereichs</translation>
    </message>
    <message>
        <source>Right Margin is possibly outside of Printer printable area</source>
        <translation>Der rechte Rand liegt möglicherweise außerhalb des druckbaren Bereichs</translation>
    </message>
    <message>
        <source>Bottom Margin is possibly outside of Printer printable area</source>
        <translation>Der untere Rand liegt möglicherweise außerhalb des druckbaren Bereichs</translation>
    </message>
    <message>
        <source>Margin Warning:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Print anyways?</source>
        <translation>Randwarnung:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Trotzdem drucken?</translation>
    </message>
    <message>
        <source>Margin Warning</source>
        <translation>Randwarnung</translation>
    </message>
    <message>
        <source>Unable to print the calendar.<byte value="xd"/>%1</source>
        <translation>Der Kalender kann nicht gedruckt werden.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!<byte value="xd"/><byte value="xd"/>Note: this design contains complex shapes or text.<byte value="xd"/>Please be patient while the printer produces its<byte value="xd"/>output...</source>
        <translation>Der Druckauftrag ist fertig und wurde an den Drucker gesendet!<byte value="xd"/><byte value="xd"/>Hinweis: Dieser Entwurf enthält komplexe Formen oder Text.<byte value="xd"/>Bitte haben Sie Geduld, bis der Drucker<byte value="xd"/>ihn ausgegeben hat...</translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!</source>
        <translation>Der Druckauftrag ist fertig und wurde an den Drucker gesendet!</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Save Calendar As Bitmap</source>
        <translation>Kalender als Bitmap speichern</translation>
    </message>
    <message>
        <source>Bitmap File</source>
        <translation>Bitmap-Datei</translation>
    </message>
    <message>
        <source>Save Calendar As PDF</source>
        <translation>Kalender als PDF speichern</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Save Year As PDF</source>
        <translation>Jahr als PDF speichern</translation>
    </message>
    <message>
        <source>Print Year</source>
        <translation>Jahr drucken</translation>
    </message>
    <message>
        <source>Unable to make the pages.<byte value="xd"/>%1</source>
        <translation>Die Seiten können nicht erstellt werden.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Unable to print the year.<byte value="xd"/>%1</source>
        <translation>Das Jahr kann nicht gedruckt werden.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Events that could not be placed were left out:<byte value="xd"/>%1</source>
        <translation>Termine, die nicht platziert werden konnten, wurden ausgelassen:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>TCalendarMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New </source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save </source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As PD&amp;F...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Save As &amp;Bitmap </source>
        <translation>Als Bit&amp;map speichern</translation>
    </message>
    <message>
        <source>Save &amp;Year As PDF...</source>
        <translation>&amp;Jahr als PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>User Defined Title</source>
        <translation>Eigener Titel</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <translation>Änderungen ver&amp;werfen</translation>
    </message>
    <message>
        <source>Clear &amp;All Cell Contents</source>
        <translation>&amp;Alle Zellinhalte löschen</translation>
    </message>
    <message>
        <source>&amp;Default Editor Font</source>
        <translation>Stan&amp;dardschrift des Editors</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Spra&amp;che...</translation>
    </message>
    <message>
        <source>Fill Calendar with Recurring Dates</source>
        <translation>Kalender mit wiederkehrenden Terminen füllen</translation>
    </message>
    <message>
        <source>Edit Recurring Dates</source>
        <translation>Wiederkehrende Termine bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Import Events (.ics)...</source>
        <translation>Termine &amp;importieren (.ics)...</translation>
    </message>
    <message>
        <source>P&amp;rint Calendar</source>
        <translation>&amp;Kalender drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Prin&amp;t Year...</source>
        <translation>Ja&amp;hr drucken...</translation>
    </message>
    <message>
        <source>Print Set&amp;up</source>
        <translation>D&amp;ruckereinrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>Besuchen Sie unsere Website</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Mervane</translation>
    </message>
    <message>
        <source>&amp;Show Hints</source>
        <translation>&amp;Tooltips anzeigen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Set/change Properties for the calendar</source>
        <translation>Eigenschaften des Kalenders festlegen/ändern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the calendar</source>
        <translation>Den Kalender drucken</translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation>Symbole zeigen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Selection tool</source>
        <translation>Auswahlwerkzeug</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation>Textwerkzeug</translation>
    </message>
    <message>
        <source>Clip Art</source>
        <translation>ClipArt</translation>
    </message>
    <message>
        <source>Clip Art Tool</source>
        <translation>ClipArt-Werkzeug</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Formattext</translation>
    </message>
    <message>
        <source>Rich Text tool <byte value="xd"/>Mixed fonts, colors and styles</source>
        <translation>Formattext-Werkzeug <byte value="xd"/>Gemischte Schriftarten, Farben und Stile</translation>
    </message>
    <message>
        <source>SuperText</source>
        <translation>SuperText</translation>
    </message>
    <message>
        <source>SuperText tool <byte value="xd"/>Special Effects Text - fill with gradients or bitmaps</source>
        <translation>SuperText-Werkzeug <byte value="xd"/>Effekttext – gefüllt mit Farbverläufen oder Bitmaps</translation>
    </message>
    <message>
        <source>Mini Calendar</source>
        <translation>Minikalender</translation>
    </message>
    <message>
        <source>Floating Calendar tool <byte value="xd"/>Mini Calendar that you can place anywhere</source>
        <translation>Werkzeug für frei platzierbare Kalender <byte value="xd"/>Ein Minikalender, den Sie überall platzieren können</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save changes to the calendar</source>
        <translation>Änderungen am Kalender speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel all changes</source>
        <translation>Alle Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its shortcut</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation>Symbole verbergen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day and month</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <translation>Eingabe am %1</translation>
    </message>
    <message>
        <source>Drop Icon in %1</source>
        <translation>Symbol am %1 ablegen</translation>
    </message>
</context>
<context>
    <name>TCalendarPanel32</name>
    <message>
        <source>Enter text...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCalendarProperties</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts &amp;&amp; Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini Fonts &amp;&amp; Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished">Sprache</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Month Calendar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Month Calendar, 2 Mini Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Month Calendar, 6 Mini Calendars Before &amp; After </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Month Calendar, 12 Mini Calendars After </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Month Calendar (Mini Calendars)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Month Calendar (Mini Calendars)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Month Calendar (Mini Calendars)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 Month Calendar (Mini Calendars)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Month Calendar (Mini Calendars)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Week Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Week Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Planner (10 hours) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Planner (15 hours) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headers &amp; Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¼ Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>½ Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¾ Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1¼ Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1½ Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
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
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Month &amp;&amp; Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Year in Mini Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day headers font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day headers background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day numbers font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini title font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini day headers font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini day headers background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini day numbers font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini calendar background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar day headers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini calendar day headers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini calendar lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*(Note: This setting only applies if you have selected one of the two Day Planners from the Layout tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day names (Sunday first):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an example calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished">Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished">Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished">&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Save As Style Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Style Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished">&amp;Hilfe</translation>
    </message>
    <message>
        <source>Select Starting Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Calendar Style Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Style Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must save as a Calendar Style Sheet (*.MVS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation type="unfinished">%1 kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Open Calendar Style Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a Calendar Style Sheet (*.MVS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar Style file.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: changing to this type of layout<byte value="xd"/>will erase all text and icons from the current<byte value="xd"/>calendar. Proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColorComboBox</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>&amp;Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditRecurringDateFormula</name>
    <message>
        <source>Recurring Date - Formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the &amp;Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Day of the Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the day of the month (1-31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the &amp;Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Days of the Week&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to use this reminder on this day of <byte value="xd"/>each week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to include all days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check here to choose a &apos;nth Day of Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the occurrance: First, 2nd, 3rd, 4th, 5th<byte value="xd"/>or Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day (any day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the weekday (Sun-Sat), or select  &quot;Day&quot; <byte value="xd"/>for any day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easter-based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check here to choose a day counted from Easter <byte value="xd"/>(Ascension, Whit Monday, carnival)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easter (Western)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Western Easter or Orthodox Easter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the days after Easter (1 to %1), or before it<byte value="xd"/>(-1 to -%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished">&amp;Verwerfen</translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring event (birthday, anniversary, etc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the month, or choose &quot;of Each Month&quot;<byte value="xd"/>for all months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid day of month entered </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid month entered </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value entered for Special category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the days from Easter, -%1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select at least one day for this <byte value="xd"/>reminder to occur on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditRecurringDates</name>
    <message>
        <source>Recurring Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation type="unfinished">Feiertage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation type="unfinished">%1 kann nicht gelesen werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation type="unfinished">%1 kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>This entry cannot be edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Recurring Date Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter event]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Recurring Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFlatCalendarEditor</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top &amp; Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating Calendar Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the month for the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the year for the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the day that the calendar week starts on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the day the week starts on - either Sunday or Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check here to show the year in the title, in addition to the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the header name style (first letter, first three letters, etc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished">Sprache</translation>
    </message>
    <message>
        <source>Select one of five languages to display the month and day names in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the title font, including size, color and style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the heaer font, including size, color and style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the cell font, including size, color and style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the line and border style for the calendar outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the line and border style for the headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the line and border style for the individual day cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the background color for the Title area of the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header Background </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the background color for the Header part of the calendar (where the day names are)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Background </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the background color for the body of the calendar (day cell area)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UpperRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UpperLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to bring up Windows Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFloatingPalette</name>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>ICL Files</source>
        <translation>ICL-Dateien</translation>
    </message>
    <message>
        <source>DLL Files</source>
        <translation>DLL-Dateien</translation>
    </message>
    <message>
        <source>EXE Files</source>
        <translation>EXE-Dateien</translation>
    </message>
    <message>
        <source>ICO Files</source>
        <translation>ICO-Dateien</translation>
    </message>
    <message>
        <source>NIL Files</source>
        <translation>NIL-Dateien</translation>
    </message>
    <message>
        <source>ICL and ICO Files</source>
        <translation>ICL- und ICO-Dateien</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation>Verschiedenes Nr. 1</translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation>Verschiedenes Nr. 2</translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation>Bonus-Symbolsätze</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <source>No Bonus Sets Found!

Further icon sets are icon libraries (.icl files) in the folder &quot;%1&quot;. Copy libraries there, or make your own from icon files with the command mvicl, then start the program again; each library appears under &quot;Bonus Icon Sets&quot;.</source>
        <translation>Keine Bonus-Sätze gefunden!

Weitere Symbolsätze sind Symbolbibliotheken (.icl-Dateien) im Ordner „%1“. Kopieren Sie Bibliotheken dorthin oder erstellen Sie eigene aus Symboldateien mit dem Befehl mvicl, und starten Sie das Programm dann neu; jede Bibliothek erscheint unter „Bonus-Symbolsätze“.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation>Keine Symbole in %1 gefunden</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGBaseLabel</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGBasePanel</name>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Objects</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Objects</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The objects on the clipboard cannot be pasted: the file %1 is damaged or unreadable (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark All Selectable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark All Unselectable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGFlatCalendar</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished">Eigenschaften</translation>
    </message>
</context>
<context>
    <name>TGFont3DEffects</name>
    <message>
        <source>Text 3D Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the direction in which the shadow falls behind the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the colour of the shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the shadow lies from the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the direction in which the highlight lies from the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the colour of the highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the highlight lies from the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGGraphicControl</name>
    <message>
        <source>Bring To Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselectable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGHandle</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGImage</name>
    <message>
        <source>Load Image From Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGImageBrowser</name>
    <message>
        <source>Load Image File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch image to max display size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoSize TImage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGPLabel</name>
    <message>
        <source>No Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGPRichBaseLabel</name>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGSuperText</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished">Eigenschaften</translation>
    </message>
</context>
<context>
    <name>TGetHolidays</name>
    <message>
        <source>Holidays</source>
        <translation type="unfinished">Feiertage</translation>
    </message>
    <message>
        <source>Co&amp;untry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Kingdom (England and Wales)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Austria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGetLabelText</name>
    <message>
        <source>Text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>Enter Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the text of the label here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Mervane Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topic %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;This help page has not been written yet.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Help contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language changes when Mervane is started again.</source>
        <translation>Die Sprache ändert sich, wenn Mervane neu gestartet wird.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TMvTool</name>
    <message>
        <source>Usage: mvtool COMMAND ARGUMENTS

Commands:
  info FILE                    print a calendar file (.MVF) or style sheet (.MVS) as JSON
  build JSON OUT               write a calendar file or style sheet from such JSON
                               (fields left out take a new page&apos;s defaults; a cell may
                               give &quot;text&quot; instead of &quot;rtf&quot;; files are written in the
                               current version)
  render FILE OUT [--zoom Z]   draw a calendar page to OUT: .png as shown on screen,
                               .bmp as &quot;Save As Bitmap&quot; writes it, .pdf as printed;
                               Z is the zoom of .png and .bmp, 0.2 to 1.0 (default 1.0)
  year SOURCE YEAR OUT.pdf [--from MONTH] [--months N] [--recurring FILE]
       [--events FILE.ics]... [--png DIR] [--no-objects]
                               one printed page per month (12 from January by
                               default) with the look of SOURCE (.MVS or .MVF) and
                               its objects (none with --no-objects), the days filled
                               from the recurring dates file (the user&apos;s MVRECUR.DAX
                               when it exists) and from iCalendar files; events that
                               cannot be placed are named on standard error;
                               --png also writes DIR/YYYY-MM.png per month
  holidays COUNTRY             print a country&apos;s holidays as recurring dates, the
                               lines of MVRECUR.DAX in its encoding:
                               mvtool holidays DE &gt; MVRECUR.DAX
  holidays --list              list the countries that have holidays
  --help                       show this text
  --version                    show the version

Objects a file holds that cannot be read (of a kind this version does not know, damaged,
or beyond the %1 a page holds) are left out of what info and render show; a line on
standard error names their kinds.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not JSON: %2 at offset %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom needs a number, such as 0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>render needs FILE and OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year: unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year needs SOURCE, YEAR and OUT.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YEAR needs a whole number, such as 2027</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--png: %1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holidays needs COUNTRY or --list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no holidays for country &apos;%1&apos; (known: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the holidays: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info needs FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build needs JSON and OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>The picture data ends before its class name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture data is shorter than its size says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture data is longer than its size says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metafile in the picture data is neither a placeable WMF nor an EMF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bitmap in the picture data cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The icon in the picture data cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture data holds a graphic of the unknown class &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQtUiServices</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
</context>
<context>
    <name>TRichTextLabelEditor</name>
    <message>
        <source>Rich Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished">Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished">Verkleinern</translation>
    </message>
    <message>
        <source>Type and format the text of the label here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectRecurringDates</name>
    <message>
        <source>Select Recurring Dates To Use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetTimeDialog</name>
    <message>
        <source>  Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished">&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Set Time As: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Mervane</source>
        <translation>Über Mervane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation>64-Bit-Version</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>32-Bit-Version</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TSuperTextBrushImageBrowser</name>
    <message>
        <source>Load Texture Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select a drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSuperTextGetSymbol</name>
    <message>
        <source>Symbol Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSuperTextProperties</name>
    <message>
        <source>SuperText Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>Select the surface type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set the font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to browse/load a new image for the texture surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the direction of the gradient fill from one of these options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set the &apos;From&apos; gradient color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set the &apos;To&apos; gradient color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down and Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down and Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set the outline color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the style of outline. 

NOTE: If the width of the outline is more than 1, the style will always be solid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutLine Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the width of the outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to change the font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the up or down arrow to increase or decrease the font size by 5 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select a symbol from one of the Windows symbol fonts (Wingdings, etc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter some text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTickListDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished">&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>TUserTitleForm</name>
    <message>
        <source>User Defined Title</source>
        <translation type="unfinished">Eigener Titel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Enter calendar title (leave blank for default):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWhatsThisMenu</name>
    <message>
        <source>What&apos;s this?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TYearDialog</name>
    <message>
        <source>&amp;Fill from recurring dates</source>
        <translation>Mit wiederkehrenden Terminen &amp;füllen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep the page&apos;s objects on every page</source>
        <translation>Die Objekte der Seite auf jeder Seite &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>First &amp;month:</source>
        <translation>Erster &amp;Monat:</translation>
    </message>
    <message>
        <source>&amp;Number of months:</source>
        <translation>&amp;Anzahl der Monate:</translation>
    </message>
    <message>
        <source>&amp;Events from iCalendar files (.ics):</source>
        <translation>&amp;Termine aus iCalendar-Dateien (.ics):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation>Termine hinzufügen</translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation>iCalendar-Datei</translation>
    </message>
</context>
<context>
    <name>TYearPages</name>
    <message>
        <source>--from: expected a month from 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--months: expected a number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YEAR: expected a year from %1 to %2 for every month made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utility</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no installed printers.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer selected.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Mervane is already running: its window was brought forward.</source>
        <translation>Mervane läuft bereits: Sein Fenster wurde nach vorn geholt.</translation>
    </message>
    <message>
        <source>Mervane is already running: %1 was handed to its window.</source>
        <translation>Mervane läuft bereits: %1 wurde an sein Fenster übergeben.</translation>
    </message>
</context>
<context>
    <name>mvtool</name>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an array of %1 names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a day of %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell %1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing; expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .png, .bmp or .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom: expected a factor from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom: a PDF is printed at full size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a font needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a size from %2 to %3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a known identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a margin in hundredths of an inch from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the layout %1 is printed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a start of the week: 1 Sunday, 2 Monday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
