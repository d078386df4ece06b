<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CalendarOutput</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to accept and return to the previous screen</source>
        <translation>Klicken Sie hier, um zu übernehmen und zum vorherigen Bildschirm zurückzukehren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click to cancel and return to the previous screen</source>
        <translation>Klicken Sie hier, um abzubrechen und zum vorherigen Bildschirm zurückzukehren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click to bring up Windows Help for the program</source>
        <translation>Klicken Sie hier, um die Windows-Hilfe zum Programm aufzurufen</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Was ist das?</translation>
    </message>
</context>
<context>
    <name>IcsEvents</name>
    <message>
        <source>not a valid date or time</source>
        <translation>kein gültiges Datum und keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>not a valid duration</source>
        <translation>keine gültige Dauer</translation>
    </message>
    <message>
        <source>not a valid recurrence rule</source>
        <translation>keine gültige Wiederholungsregel</translation>
    </message>
    <message>
        <source>holds a carriage return inside the line</source>
        <translation>enthält einen Wagenrücklauf innerhalb der Zeile</translation>
    </message>
    <message>
        <source>holds a zero byte; this is not a text file</source>
        <translation>enthält ein Nullbyte; dies ist keine Textdatei</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>expected BEGIN:VCALENDAR</source>
        <translation>BEGIN:VCALENDAR erwartet</translation>
    </message>
    <message>
        <source>components nest too deep</source>
        <translation>Komponenten sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>END:%1 without its BEGIN</source>
        <translation>END:%1 ohne zugehöriges BEGIN</translation>
    </message>
    <message>
        <source>END:%1 where BEGIN:%2 of line %3 is open</source>
        <translation>END:%1, während BEGIN:%2 aus Zeile %3 offen ist</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR</source>
        <translation>Text außerhalb von BEGIN:VCALENDAR und END:VCALENDAR</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>BEGIN:%1 is never ended</source>
        <translation>BEGIN:%1 wird nie beendet</translation>
    </message>
    <message>
        <source>no BEGIN:VCALENDAR; this is not an iCalendar file</source>
        <translation>kein BEGIN:VCALENDAR; dies ist keine iCalendar-Datei</translation>
    </message>
    <message>
        <source>unknown time zone %1</source>
        <translation>unbekannte Zeitzone %1</translation>
    </message>
    <message>
        <source>DTEND must be a date when DTSTART is, else a date and time</source>
        <translation>DTEND muss ein Datum sein, wenn DTSTART eines ist, sonst Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>the event ends before it starts</source>
        <translation>der Termin endet, bevor er beginnt</translation>
    </message>
    <message>
        <source>a negative duration</source>
        <translation>eine negative Dauer</translation>
    </message>
    <message>
        <source>a period of RDATE must be given in dates and times</source>
        <translation>ein Zeitraum von RDATE muss mit Datum und Uhrzeit angegeben werden</translation>
    </message>
    <message>
        <source>a period of RDATE ends before it starts</source>
        <translation>ein Zeitraum von RDATE endet, bevor er beginnt</translation>
    </message>
    <message>
        <source>a rule repeating every hour, minute or second with BY parts is not supported</source>
        <translation>eine stündlich, minütlich oder sekündlich wiederholende Regel mit BY-Teilen wird nicht unterstützt</translation>
    </message>
    <message>
        <source>a recurrence rule that cannot be followed</source>
        <translation>eine Wiederholungsregel, die nicht befolgt werden kann</translation>
    </message>
    <message>
        <source>the recurrence rules of the file together repeat too often to reach %1</source>
        <translation>die Wiederholungsregeln der Datei wiederholen sich zusammen zu oft, um %1 zu erreichen</translation>
    </message>
    <message>
        <source>the recurrence rule repeats too often to reach %1</source>
        <translation>die Wiederholungsregel wiederholt sich zu oft, um %1 zu erreichen</translation>
    </message>
    <message>
        <source>no DTSTART</source>
        <translation>kein DTSTART</translation>
    </message>
    <message>
        <source>more events than a calendar can show</source>
        <translation>mehr Termine, als ein Kalender anzeigen kann</translation>
    </message>
    <message>
        <source>UID %1</source>
        <translation>UID %1</translation>
    </message>
    <message>
        <source>An event</source>
        <translation>Ein Termin</translation>
    </message>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (Zeile %2): %3</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not read</source>
        <translation>%1: größer als %2 MB; nicht gelesen</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RecurringDatesFile</name>
    <message>
        <source>It holds a zero byte at offset %1, which no text file does.</source>
        <translation>Sie enthält an Position %1 ein Nullbyte, was bei keiner Textdatei vorkommt.</translation>
    </message>
    <message>
        <source>It starts as UTF-8 text but holds bytes that are not UTF-8.</source>
        <translation>Sie beginnt als UTF-8-Text, enthält aber Bytes, die kein UTF-8 sind.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>Sie ist größer als %1 Bytes.</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht gelesen werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to delete %1.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht gelöscht werden.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>RecurringText</name>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 of Each Month</source>
        <translation>%1 jedes Monats</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>%1 Day %2</source>
        <translation>%1 Tag im %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 im %3</translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation>Orthodoxes Ostern</translation>
    </message>
    <message>
        <source>Easter</source>
        <translation>Ostern</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
</context>
<context>
    <name>StreamErrors</name>
    <message>
        <source>Invalid stream format</source>
        <translation>Ungültiges Datenstromformat</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Klasse %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Ungültiger Eigenschaftspfad</translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation>Die Eigenschaft ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Eine Komponente namens %1 ist bereits vorhanden</translation>
    </message>
    <message>
        <source>A page holds at most %1 objects</source>
        <translation>Eine Seite kann höchstens %1 Objekte enthalten</translation>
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
        <translation>Text eingeben...</translation>
    </message>
</context>
<context>
    <name>TCalendarProperties</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Fonts &amp;&amp; Colors</source>
        <translation>Schriftarten &amp;&amp; Farben</translation>
    </message>
    <message>
        <source>Mini Fonts &amp;&amp; Colors</source>
        <translation>Mini-Schriftarten &amp;&amp; -Farben</translation>
    </message>
    <message>
        <source>Header Styles</source>
        <translation>Kopfzeilenstile</translation>
    </message>
    <message>
        <source>Line Styles</source>
        <translation>Linienstile</translation>
    </message>
    <message>
        <source>Day Planner</source>
        <translation>Tagesplaner</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>1 Month Calendar </source>
        <translation>1-Monats-Kalender </translation>
    </message>
    <message>
        <source>1 Month Calendar, 2 Mini Calendars</source>
        <translation>1-Monats-Kalender, 2 Minikalender</translation>
    </message>
    <message>
        <source>1 Month Calendar, 6 Mini Calendars Before &amp; After </source>
        <translation>1-Monats-Kalender, 6 Minikalender davor &amp; danach </translation>
    </message>
    <message>
        <source>1 Month Calendar, 12 Mini Calendars After </source>
        <translation>1-Monats-Kalender, 12 Minikalender danach </translation>
    </message>
    <message>
        <source>6 Month Calendar (Mini Calendars)</source>
        <translation>6-Monats-Kalender (Minikalender)</translation>
    </message>
    <message>
        <source>12 Month Calendar (Mini Calendars)</source>
        <translation>12-Monats-Kalender (Minikalender)</translation>
    </message>
    <message>
        <source>24 Month Calendar (Mini Calendars)</source>
        <translation>24-Monats-Kalender (Minikalender)</translation>
    </message>
    <message>
        <source>48 Month Calendar (Mini Calendars)</source>
        <translation>48-Monats-Kalender (Minikalender)</translation>
    </message>
    <message>
        <source>60 Month Calendar (Mini Calendars)</source>
        <translation>60-Monats-Kalender (Minikalender)</translation>
    </message>
    <message>
        <source>One Week Planner</source>
        <translation>Wochenplaner (1 Woche)</translation>
    </message>
    <message>
        <source>Two Week Planner</source>
        <translation>Wochenplaner (2 Wochen)</translation>
    </message>
    <message>
        <source>Day Planner (10 hours) </source>
        <translation>Tagesplaner (10 Stunden) </translation>
    </message>
    <message>
        <source>Day Planner (15 hours) </source>
        <translation>Tagesplaner (15 Stunden) </translation>
    </message>
    <message>
        <source>First Character</source>
        <translation>Erster Buchstabe</translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation>Erste drei Buchstaben</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Headers &amp; Cells</source>
        <translation>Kopfzeilen &amp; Zellen</translation>
    </message>
    <message>
        <source>Cells Only</source>
        <translation>Nur Zellen</translation>
    </message>
    <message>
        <source>Boxed</source>
        <translation>Umrahmt</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>¼ Inch</source>
        <translation>¼ Zoll</translation>
    </message>
    <message>
        <source>½ Inch</source>
        <translation>½ Zoll</translation>
    </message>
    <message>
        <source>¾ Inch</source>
        <translation>¾ Zoll</translation>
    </message>
    <message>
        <source>1 Inch</source>
        <translation>1 Zoll</translation>
    </message>
    <message>
        <source>1¼ Inch</source>
        <translation>1¼ Zoll</translation>
    </message>
    <message>
        <source>1½ Inch</source>
        <translation>1½ Zoll</translation>
    </message>
    <message>
        <source>6 mm</source>
        <translation>6 mm</translation>
    </message>
    <message>
        <source>13 mm</source>
        <translation>13 mm</translation>
    </message>
    <message>
        <source>19 mm</source>
        <translation>19 mm</translation>
    </message>
    <message>
        <source>25 mm</source>
        <translation>25 mm</translation>
    </message>
    <message>
        <source>32 mm</source>
        <translation>32 mm</translation>
    </message>
    <message>
        <source>38 mm</source>
        <translation>38 mm</translation>
    </message>
    <message>
        <source>Calendar Properties</source>
        <translation>Kalendereigenschaften</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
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
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Select Month &amp;&amp; Year</source>
        <translation>Monat &amp;&amp; Jahr auswählen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation>Woche beginnt am</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation>Jahr im Titel anzeigen</translation>
    </message>
    <message>
        <source>Show Year in Mini Title</source>
        <translation>Jahr im Minititel anzeigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Title font:</source>
        <translation>Schriftart des Titels:</translation>
    </message>
    <message>
        <source>Title background:</source>
        <translation>Hintergrund des Titels:</translation>
    </message>
    <message>
        <source>Day headers font:</source>
        <translation>Schriftart der Tageskopfzeile:</translation>
    </message>
    <message>
        <source>Day headers background:</source>
        <translation>Hintergrund der Tageskopfzeile:</translation>
    </message>
    <message>
        <source>Day numbers font:</source>
        <translation>Schriftart der Tageszahlen:</translation>
    </message>
    <message>
        <source>Mini title font:</source>
        <translation>Schriftart des Minititels:</translation>
    </message>
    <message>
        <source>Mini day headers font:</source>
        <translation>Schriftart der Mini-Tageskopfzeile:</translation>
    </message>
    <message>
        <source>Mini day headers background:</source>
        <translation>Hintergrund der Mini-Tageskopfzeile:</translation>
    </message>
    <message>
        <source>Mini day numbers font:</source>
        <translation>Schriftart der Mini-Tageszahlen:</translation>
    </message>
    <message>
        <source>Mini calendar background:</source>
        <translation>Hintergrund des Minikalenders:</translation>
    </message>
    <message>
        <source>Calendar day headers:</source>
        <translation>Tageskopfzeile des Kalenders:</translation>
    </message>
    <message>
        <source>Mini calendar day headers:</source>
        <translation>Tageskopfzeile des Minikalenders:</translation>
    </message>
    <message>
        <source>Calendar lines:</source>
        <translation>Linien des Kalenders:</translation>
    </message>
    <message>
        <source>Mini calendar lines:</source>
        <translation>Linien des Minikalenders:</translation>
    </message>
    <message>
        <source>Starting Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>*(Note: This setting only applies if you have selected one of the two Day Planners from the Layout tab)</source>
        <translation>*(Hinweis: Diese Einstellung gilt nur, wenn Sie auf der Registerkarte „Layout“ einen der beiden Tagesplaner gewählt haben)</translation>
    </message>
    <message>
        <source>Month names:</source>
        <translation>Monatsnamen:</translation>
    </message>
    <message>
        <source>Day names (Sunday first):</source>
        <translation>Tagesnamen (Sonntag zuerst):</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Use Inches</source>
        <translation>Zoll verwenden</translation>
    </message>
    <message>
        <source>Use Millimeters</source>
        <translation>Millimeter verwenden</translation>
    </message>
    <message>
        <source>This is an example calendar</source>
        <translation>Dies ist ein Beispielkalender</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save As Style Sheet</source>
        <translation>Als &amp;Stilvorlage speichern</translation>
    </message>
    <message>
        <source>&amp;Load Style Sheet</source>
        <translation>Stilvorlage &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Default Style</source>
        <translation>Stan&amp;dardstil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Select Starting Date</source>
        <translation>Startdatum auswählen</translation>
    </message>
    <message>
        <source>Save As Calendar Style Sheet</source>
        <translation>Als Kalender-Stilvorlage speichern</translation>
    </message>
    <message>
        <source>Calendar Style Sheet</source>
        <translation>Kalender-Stilvorlage</translation>
    </message>
    <message>
        <source>Must save as a Calendar Style Sheet (*.MVS)</source>
        <translation>Muss als Kalender-Stilvorlage gespeichert werden (*.MVS)</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Open Calendar Style Sheet</source>
        <translation>Kalender-Stilvorlage öffnen</translation>
    </message>
    <message>
        <source>Must be a Calendar Style Sheet (*.MVS)</source>
        <translation>Es muss eine Kalender-Stilvorlage sein (*.MVS)</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar Style file.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht geöffnet werden. Möglicherweise <byte value="xd"/>beschädigt, möglicherweise keine Kalender-Stilvorlage.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Warning: changing to this type of layout<byte value="xd"/>will erase all text and icons from the current<byte value="xd"/>calendar. Proceed?</source>
        <translation>Warnung: Der Wechsel zu diesem Layout<byte value="xd"/>löscht alle Texte und Symbole aus dem aktuellen<byte value="xd"/>Kalender. Fortfahren?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
</context>
<context>
    <name>TColorComboBox</name>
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
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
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
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktive Titelleiste</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktive Titelleiste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titelleistentext</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message>
        <source>App Workspace</source>
        <translation>Anwendungsarbeitsbereich</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Grauer Text</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Text der inaktiven Titelleiste</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Schaltflächenlicht</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Dunkler 3D-Schatten</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D-Licht</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Quickinfo-Text</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Quickinfo-Hintergrund</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Andere</translation>
    </message>
</context>
<context>
    <name>TEditRecurringDateFormula</name>
    <message>
        <source>Recurring Date - Formulas</source>
        <translation>Wiederkehrender Termin – Formeln</translation>
    </message>
    <message>
        <source>Day of the &amp;Month</source>
        <translation>Tag des &amp;Monats</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Day of the Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Hier ankreuzen, um eine Erinnerung nach dem <byte value="xd"/>Muster „Tag des Monats“ zu wählen</translation>
    </message>
    <message>
        <source>Select the day of the month (1-31)</source>
        <translation>Den Tag des Monats auswählen (1–31)</translation>
    </message>
    <message>
        <source>Day of the &amp;Week</source>
        <translation>&amp;Wochentag</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Days of the Week&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Hier ankreuzen, um eine Erinnerung nach dem <byte value="xd"/>Muster „Wochentage“ zu wählen</translation>
    </message>
    <message>
        <source>Check to use this reminder on this day of <byte value="xd"/>each week</source>
        <translation>Ankreuzen, um diese Erinnerung an diesem Tag <byte value="xd"/>jeder Woche zu verwenden</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>All Days</source>
        <translation>Alle Tage</translation>
    </message>
    <message>
        <source>Check to include all days</source>
        <translation>Ankreuzen, um alle Tage einzuschließen</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Speziell</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;nth Day of Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Hier ankreuzen, um eine Erinnerung nach dem <byte value="xd"/>Muster „n-ter Tag des Monats“ zu wählen</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Select the occurrance: First, 2nd, 3rd, 4th, 5th<byte value="xd"/>or Last</source>
        <translation>Das Vorkommen auswählen: 1., 2., 3., 4., 5.<byte value="xd"/>oder Letzter</translation>
    </message>
    <message>
        <source>Day (any day)</source>
        <translation>Tag (beliebiger Tag)</translation>
    </message>
    <message>
        <source>Select the weekday (Sun-Sat), or select  &quot;Day&quot; <byte value="xd"/>for any day.</source>
        <translation>Den Wochentag auswählen (So–Sa) oder  „Tag“ <byte value="xd"/>für einen beliebigen Tag.</translation>
    </message>
    <message>
        <source>&amp;Easter-based</source>
        <translation>Oster&amp;bezogen</translation>
    </message>
    <message>
        <source>Check here to choose a day counted from Easter <byte value="xd"/>(Ascension, Whit Monday, carnival)</source>
        <translation>Hier ankreuzen, um einen von Ostern aus gezählten Tag zu wählen <byte value="xd"/>(Christi Himmelfahrt, Pfingstmontag, Karneval)</translation>
    </message>
    <message>
        <source>Easter (Western)</source>
        <translation>Ostern (westlich)</translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation>Orthodoxes Ostern</translation>
    </message>
    <message>
        <source>Select Western Easter or Orthodox Easter</source>
        <translation>Westliches oder orthodoxes Ostern auswählen</translation>
    </message>
    <message>
        <source>Select the days after Easter (1 to %1), or before it<byte value="xd"/>(-1 to -%1)</source>
        <translation>Die Tage nach Ostern (1 bis %1) oder davor auswählen<byte value="xd"/>(-1 bis -%1)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>of</source>
        <translation>im</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Recurring event (birthday, anniversary, etc)</source>
        <translation>Wiederkehrendes Ereignis (Geburtstag, Jahrestag usw.)</translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation>jeden Monat</translation>
    </message>
    <message>
        <source>Select the month, or choose &quot;of Each Month&quot;<byte value="xd"/>for all months</source>
        <translation>Den Monat auswählen oder „jeden Monat“<byte value="xd"/>für alle Monate wählen</translation>
    </message>
    <message>
        <source>Invalid day of month entered </source>
        <translation>Ungültiger Tag des Monats eingegeben </translation>
    </message>
    <message>
        <source>Invalid month entered </source>
        <translation>Ungültiger Monat eingegeben </translation>
    </message>
    <message>
        <source>Invalid value entered for Special category</source>
        <translation>Ungültiger Wert für die Kategorie „Speziell“ eingegeben</translation>
    </message>
    <message>
        <source>Enter the days from Easter, -%1 to %1</source>
        <translation>Geben Sie die Tage ab Ostern ein, -%1 bis %1</translation>
    </message>
    <message>
        <source>You must select at least one day for this <byte value="xd"/>reminder to occur on</source>
        <translation>Sie müssen mindestens einen Tag wählen, an dem <byte value="xd"/>diese Erinnerung eintritt</translation>
    </message>
</context>
<context>
    <name>TEditRecurringDates</name>
    <message>
        <source>Recurring Dates</source>
        <translation>Wiederkehrende Termine</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht gelesen werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>%1 kann nicht gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>This entry cannot be edited</source>
        <translation>Dieser Eintrag kann nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>Edit Recurring Date Formula</source>
        <translation>Formel des wiederkehrenden Termins bearbeiten</translation>
    </message>
    <message>
        <source>[Enter event]</source>
        <translation>[Ereignis eingeben]</translation>
    </message>
    <message>
        <source>Add Recurring Date</source>
        <translation>Wiederkehrenden Termin hinzufügen</translation>
    </message>
</context>
<context>
    <name>TFlatCalendarEditor</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Top &amp; Bottom</source>
        <translation>Oben &amp; unten</translation>
    </message>
    <message>
        <source>Floating Calendar Properties</source>
        <translation>Eigenschaften des frei platzierbaren Kalenders</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Set the month for the calendar</source>
        <translation>Den Monat des Kalenders festlegen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Set the year for the calendar</source>
        <translation>Das Jahr des Kalenders festlegen</translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation>Woche beginnt am</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Select the day that the calendar week starts on</source>
        <translation>Den Tag auswählen, mit dem die Kalenderwoche beginnt</translation>
    </message>
    <message>
        <source>Set the day the week starts on - either Sunday or Monday</source>
        <translation>Den Tag festlegen, mit dem die Woche beginnt – Sonntag oder Montag</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation>Jahr im Titel anzeigen</translation>
    </message>
    <message>
        <source>Check here to show the year in the title, in addition to the month</source>
        <translation>Hier ankreuzen, um im Titel zusätzlich zum Monat das Jahr anzuzeigen</translation>
    </message>
    <message>
        <source>Header Style</source>
        <translation>Kopfzeilenstil</translation>
    </message>
    <message>
        <source>First Character</source>
        <translation>Erster Buchstabe</translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation>Erste drei Buchstaben</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Set the header name style (first letter, first three letters, etc)</source>
        <translation>Den Stil der Namen in der Kopfzeile festlegen (erster Buchstabe, erste drei Buchstaben usw.)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select one of five languages to display the month and day names in</source>
        <translation>Eine von fünf Sprachen für die Monats- und Tagesnamen auswählen</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Schriftart des Titels</translation>
    </message>
    <message>
        <source>Set the title font, including size, color and style</source>
        <translation>Die Schriftart des Titels festlegen, einschließlich Größe, Farbe und Stil</translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation>Schriftart der Kopfzeile</translation>
    </message>
    <message>
        <source>Set the heaer font, including size, color and style</source>
        <translation>Die Schriftart der Kopfzeile festlegen, einschließlich Größe, Farbe und Stil</translation>
    </message>
    <message>
        <source>Cell Font</source>
        <translation>Schriftart der Zellen</translation>
    </message>
    <message>
        <source>Set the cell font, including size, color and style</source>
        <translation>Die Schriftart der Zellen festlegen, einschließlich Größe, Farbe und Stil</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Calendar </source>
        <translation>Kalender </translation>
    </message>
    <message>
        <source>Set the line and border style for the calendar outline</source>
        <translation>Den Linien- und Rahmenstil für den Umriss des Kalenders festlegen</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Set the line and border style for the headers</source>
        <translation>Den Linien- und Rahmenstil für die Kopfzeilen festlegen</translation>
    </message>
    <message>
        <source>Cell </source>
        <translation>Zelle </translation>
    </message>
    <message>
        <source>Set the line and border style for the individual day cells</source>
        <translation>Den Linien- und Rahmenstil für die einzelnen Tageszellen festlegen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Title Background</source>
        <translation>Hintergrund des Titels</translation>
    </message>
    <message>
        <source>Set the background color for the Title area of the calendar</source>
        <translation>Die Hintergrundfarbe für den Titelbereich des Kalenders festlegen</translation>
    </message>
    <message>
        <source>Header Background </source>
        <translation>Hintergrund der Kopfzeile </translation>
    </message>
    <message>
        <source>Set the background color for the Header part of the calendar (where the day names are)</source>
        <translation>Die Hintergrundfarbe für die Kopfzeile des Kalenders festlegen (wo die Tagesnamen stehen)</translation>
    </message>
    <message>
        <source>Body Background </source>
        <translation>Hintergrund des Rumpfs </translation>
    </message>
    <message>
        <source>Set the background color for the body of the calendar (day cell area)</source>
        <translation>Die Hintergrundfarbe für den Rumpf des Kalenders festlegen (Bereich der Tageszellen)</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation>Klicken Sie hier, um die Schattenfarbe festzulegen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>UpperRight</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>UpperLeft</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation>Die Ausrichtung des Schattens festlegen</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation>Die Tiefe des Schattens (in Pixeln) festlegen</translation>
    </message>
    <message>
        <source>Click to bring up Windows Help</source>
        <translation>Klicken Sie hier, um die Windows-Hilfe aufzurufen</translation>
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
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>Schrift&amp;art:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrift&amp;schnitt:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Effects:</source>
        <translation>Effekte:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>TGBaseLabel</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>3D Effects</source>
        <translation>3D-Effekte</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>TGBasePanel</name>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Objects</source>
        <translation>
            <numerusform>%n Objekt ausschneiden</numerusform>
            <numerusform>%n Objekte ausschneiden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Objects</source>
        <translation>
            <numerusform>%n Objekt löschen</numerusform>
            <numerusform>%n Objekte löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>The objects on the clipboard cannot be pasted: the file %1 is damaged or unreadable (%2).</source>
        <translation>Die Objekte in der Zwischenablage können nicht eingefügt werden: Die Datei %1 ist beschädigt oder nicht lesbar (%2).</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Lock All</source>
        <translation>Alle sperren</translation>
    </message>
    <message>
        <source>Unlock All</source>
        <translation>Alle entsperren</translation>
    </message>
    <message>
        <source>Mark All Selectable</source>
        <translation>Alle als auswählbar markieren</translation>
    </message>
    <message>
        <source>Mark All Unselectable</source>
        <translation>Alle als nicht auswählbar markieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
</context>
<context>
    <name>TGFlatCalendar</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>TGFont3DEffects</name>
    <message>
        <source>Text 3D Effects</source>
        <translation>3D-Effekte für Text</translation>
    </message>
    <message>
        <source>Shadow Direction</source>
        <translation>Schattenrichtung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Choose the direction in which the shadow falls behind the text</source>
        <translation>Die Richtung wählen, in die der Schatten hinter den Text fällt</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Choose the colour of the shadow</source>
        <translation>Die Farbe des Schattens wählen</translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation>Schattentiefe</translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the shadow lies from the text</source>
        <translation>Wählen, wie weit (in Pixeln) der Schatten vom Text entfernt liegt</translation>
    </message>
    <message>
        <source>Highlight Direction</source>
        <translation>Glanzlichtrichtung</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Choose the direction in which the highlight lies from the text</source>
        <translation>Die Richtung wählen, in der das Glanzlicht vom Text aus liegt</translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation>Glanzlichtfarbe</translation>
    </message>
    <message>
        <source>Choose the colour of the highlight</source>
        <translation>Die Farbe des Glanzlichts wählen</translation>
    </message>
    <message>
        <source>Highlight Depth</source>
        <translation>Glanzlichttiefe</translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the highlight lies from the text</source>
        <translation>Wählen, wie weit (in Pixeln) das Glanzlicht vom Text entfernt liegt</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Die Farbe des Textes wählen</translation>
    </message>
</context>
<context>
    <name>TGGraphicControl</name>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unselectable</source>
        <translation>Nicht auswählbar</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Horizontal zentrieren</translation>
    </message>
</context>
<context>
    <name>TGHandle</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>TGImage</name>
    <message>
        <source>Load Image From Disk</source>
        <translation>Bild von Datenträger laden</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Stretch to Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Automatische Größe</translation>
    </message>
</context>
<context>
    <name>TGImageBrowser</name>
    <message>
        <source>Load Image File </source>
        <translation>Bilddatei laden </translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Stretch image to max display size</source>
        <translation>Bild auf maximale Anzeigegröße strecken</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>AutoSize TImage</source>
        <translation>Bildgröße automatisch anpassen</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Fehler beim Laden der Datei!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TGPLabel</name>
    <message>
        <source>No Rotation</source>
        <translation>Keine Drehung</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 Grad</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 Grad</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 Grad</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
</context>
<context>
    <name>TGPRichBaseLabel</name>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>TGSuperText</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>TGetHolidays</name>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Co&amp;untry:</source>
        <translation>&amp;Land:</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>United Kingdom (England and Wales)</source>
        <translation>Vereinigtes Königreich (England und Wales)</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
    </message>
</context>
<context>
    <name>TGetLabelText</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Enter Text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Type the text of the label here</source>
        <translation>Geben Sie hier den Text der Beschriftung ein</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Mervane Help</source>
        <translation>Mervane-Hilfe</translation>
    </message>
    <message>
        <source>Help topic %1</source>
        <translation>Hilfethema %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;This help page has not been written yet.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Help contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Diese Hilfeseite wurde noch nicht geschrieben.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Inhalt der Hilfe&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>Aufruf: mvtool BEFEHL ARGUMENTE

Befehle:
  info FILE                    eine Kalenderdatei (.MVF) oder Stilvorlage (.MVS)
                               als JSON ausgeben
  build JSON OUT               aus solchem JSON eine Kalenderdatei oder
                               Stilvorlage schreiben (ausgelassene Felder
                               erhalten die Standardwerte einer neuen Seite;
                               eine Zelle kann „text“ statt „rtf“ angeben;
                               Dateien werden in der aktuellen Version
                               geschrieben)
  render FILE OUT [--zoom Z]   eine Kalenderseite in die Datei OUT zeichnen:
                               .png wie auf dem Bildschirm angezeigt, .bmp wie
                               von „Als Bitmap speichern“ geschrieben, .pdf wie
                               gedruckt; Z ist der Zoomfaktor für .png und
                               .bmp, 0.2 bis 1.0 (Standard: 1.0)
  year SOURCE YEAR OUT.pdf [--from MONTH] [--months N] [--recurring FILE]
       [--events FILE.ics]... [--png DIR] [--no-objects]
                               eine Druckseite pro Monat (standardmäßig 12 ab
                               Januar) im Aussehen von SOURCE (.MVS oder .MVF)
                               und mit dessen Objekten (keine bei
                               --no-objects); die Tage werden aus der Datei der
                               wiederkehrenden Termine (MVRECUR.DAX des
                               Benutzers, falls vorhanden) und aus
                               iCalendar-Dateien gefüllt; nicht platzierbare
                               Termine werden in der Standardfehlerausgabe
                               aufgeführt; --png schreibt zusätzlich
                               DIR/YYYY-MM.png für jeden Monat
  holidays COUNTRY             die Feiertage eines Landes als wiederkehrende
                               Termine ausgeben, als Zeilen für MVRECUR.DAX in
                               der Zeichenkodierung dieser Datei:
                               mvtool holidays DE &gt; MVRECUR.DAX
  holidays --list              die Länder auflisten, für die es Feiertage gibt
  --help                       diesen Text anzeigen
  --version                    die Version anzeigen

Objekte einer Datei, die nicht gelesen werden können (von einer Art, die diese
Version nicht kennt, beschädigt oder über die höchstens %1 Objekte einer Seite
hinaus), werden in der Ausgabe von info und render ausgelassen; eine Zeile in
der Standardfehlerausgabe nennt ihre Arten.
</translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out (%2)</source>
        <translation>%1: Einige Objekte konnten nicht gelesen werden und werden ausgelassen (%2)</translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out: %2 (%3)</source>
        <translation>%1: Einige Objekte konnten nicht gelesen werden und werden ausgelassen: %2 (%3)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: not JSON: %2 at offset %3</source>
        <translation>%1: kein JSON: %2 an Position %3</translation>
    </message>
    <message>
        <source>%1: expected a JSON object</source>
        <translation>%1: JSON-Objekt erwartet</translation>
    </message>
    <message>
        <source>--zoom needs a number, such as 0.5</source>
        <translation>--zoom benötigt eine Zahl, etwa 0.5 (mit Punkt als Dezimaltrennzeichen)</translation>
    </message>
    <message>
        <source>render needs FILE and OUT</source>
        <translation>render benötigt FILE und OUT</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 benötigt einen Wert</translation>
    </message>
    <message>
        <source>%1 needs a whole number</source>
        <translation>%1 benötigt eine ganze Zahl</translation>
    </message>
    <message>
        <source>year: unknown option &apos;%1&apos;</source>
        <translation>year: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>year needs SOURCE, YEAR and OUT.pdf</source>
        <translation>year benötigt SOURCE, YEAR und OUT.pdf</translation>
    </message>
    <message>
        <source>YEAR needs a whole number, such as 2027</source>
        <translation>YEAR benötigt eine ganze Zahl, etwa 2027</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation>%1: Ausgabedatei mit der Endung .pdf erwartet</translation>
    </message>
    <message>
        <source>--png: %1 is not a folder</source>
        <translation>--png: %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>holidays needs COUNTRY or --list</source>
        <translation>holidays benötigt COUNTRY oder --list</translation>
    </message>
    <message>
        <source>no holidays for country &apos;%1&apos; (known: %2)</source>
        <translation>keine Feiertage für das Land „%1“ (bekannt: %2)</translation>
    </message>
    <message>
        <source>Cannot write the holidays: %1</source>
        <translation>Die Feiertage können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>keine Ausgabe</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>info needs FILE</source>
        <translation>info benötigt FILE</translation>
    </message>
    <message>
        <source>build needs JSON and OUT</source>
        <translation>build benötigt JSON und OUT</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>The picture data ends before its class name.</source>
        <translation>Die Bilddaten enden vor ihrem Klassennamen.</translation>
    </message>
    <message>
        <source>The picture data is shorter than its size says.</source>
        <translation>Die Bilddaten sind kürzer, als ihre Größenangabe besagt.</translation>
    </message>
    <message>
        <source>The picture data is longer than its size says.</source>
        <translation>Die Bilddaten sind länger, als ihre Größenangabe besagt.</translation>
    </message>
    <message>
        <source>The metafile in the picture data is neither a placeable WMF nor an EMF.</source>
        <translation>Die Metadatei in den Bilddaten ist weder ein platzierbares WMF noch ein EMF.</translation>
    </message>
    <message>
        <source>The bitmap in the picture data cannot be read.</source>
        <translation>Die Bitmap in den Bilddaten kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The icon in the picture data cannot be read.</source>
        <translation>Das Symbol in den Bilddaten kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture data holds a graphic of the unknown class &quot;%1&quot;.</source>
        <translation>Die Bilddaten enthalten eine Grafik der unbekannten Klasse „%1“.</translation>
    </message>
</context>
<context>
    <name>TQtUiServices</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TRichTextLabelEditor</name>
    <message>
        <source>Rich Text Editor</source>
        <translation>Formattext-Editor</translation>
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
        <source>Type and format the text of the label here</source>
        <translation>Geben Sie hier den Text der Beschriftung ein und formatieren Sie ihn</translation>
    </message>
</context>
<context>
    <name>TSelectRecurringDates</name>
    <message>
        <source>Select Recurring Dates To Use</source>
        <translation>Zu verwendende wiederkehrende Termine auswählen</translation>
    </message>
</context>
<context>
    <name>TSetTimeDialog</name>
    <message>
        <source>  Hour</source>
        <translation>  Stunde</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>  Minute</source>
        <translation>  Minute</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Set Time As: %1</source>
        <translation>Uhrzeit festlegen auf: %1</translation>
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
        <translation>Texturbild laden</translation>
    </message>
    <message>
        <source>Click here to select a drive</source>
        <translation>Klicken Sie hier, um ein Laufwerk auszuwählen</translation>
    </message>
    <message>
        <source>Click here to select a directory</source>
        <translation>Klicken Sie hier, um einen Ordner auszuwählen</translation>
    </message>
    <message>
        <source>Click here to select a file</source>
        <translation>Klicken Sie hier, um eine Datei auszuwählen</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Fehler beim Laden der Datei!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TSuperTextGetSymbol</name>
    <message>
        <source>Symbol Selector</source>
        <translation>Symbolauswahl</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation>Eine Symbolschriftart auswählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation>Das ausgewählte Zeichen in die Beschriftung übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation>Keine Symbolschriftarten installiert</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TSuperTextProperties</name>
    <message>
        <source>SuperText Properties</source>
        <translation>SuperText-Eigenschaften</translation>
    </message>
    <message>
        <source>Enter the text here</source>
        <translation>Geben Sie hier den Text ein</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Select the surface type</source>
        <translation>Die Art der Oberfläche auswählen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Surface Type</source>
        <translation>Oberflächenart</translation>
    </message>
    <message>
        <source>Click here to set the font color</source>
        <translation>Klicken Sie hier, um die Schriftfarbe festzulegen</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Load Texture</source>
        <translation>Textur laden</translation>
    </message>
    <message>
        <source>Click here to browse/load a new image for the texture surface</source>
        <translation>Klicken Sie hier, um ein neues Bild für die Texturoberfläche zu suchen/laden</translation>
    </message>
    <message>
        <source>Set the direction of the gradient fill from one of these options</source>
        <translation>Die Richtung des Farbverlaufs aus diesen Optionen festlegen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Fill Direction</source>
        <translation>Verlaufsrichtung</translation>
    </message>
    <message>
        <source>Click here to set the &apos;From&apos; gradient color</source>
        <translation>Klicken Sie hier, um die Startfarbe des Verlaufs festzulegen</translation>
    </message>
    <message>
        <source>From Color</source>
        <translation>Startfarbe</translation>
    </message>
    <message>
        <source>Click here to set the &apos;To&apos; gradient color</source>
        <translation>Klicken Sie hier, um die Endfarbe des Verlaufs festzulegen</translation>
    </message>
    <message>
        <source>To Color</source>
        <translation>Endfarbe</translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation>Klicken Sie hier, um die Schattenfarbe festzulegen</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation>Die Ausrichtung des Schattens festlegen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Down and Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Down and Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Shadow Orientation</source>
        <translation>Schattenausrichtung</translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation>Die Tiefe des Schattens (in Pixeln) festlegen</translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation>Schattentiefe</translation>
    </message>
    <message>
        <source>Click here to set the outline color</source>
        <translation>Klicken Sie hier, um die Umrissfarbe festzulegen</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Umrissfarbe</translation>
    </message>
    <message>
        <source>Select the style of outline. 

NOTE: If the width of the outline is more than 1, the style will always be solid.</source>
        <translation>Den Stil des Umrisses auswählen. 

HINWEIS: Ist der Umriss breiter als 1, ist der Stil immer durchgezogen.</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>OutLine Style</source>
        <translation>Umrissstil</translation>
    </message>
    <message>
        <source>Select the width of the outline</source>
        <translation>Die Breite des Umrisses auswählen</translation>
    </message>
    <message>
        <source>Outline Width</source>
        <translation>Umrissbreite</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Schriftart auswählen</translation>
    </message>
    <message>
        <source>Click here to change the font</source>
        <translation>Klicken Sie hier, um die Schriftart zu ändern</translation>
    </message>
    <message>
        <source>Click the up or down arrow to increase or decrease the font size by 5 points</source>
        <translation>Klicken Sie auf den Pfeil nach oben oder unten, um die Schriftgröße um 5 Punkt zu vergrößern oder zu verkleinern</translation>
    </message>
    <message>
        <source>Select Symbol</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Click here to select a symbol from one of the Windows symbol fonts (Wingdings, etc)</source>
        <translation>Klicken Sie hier, um ein Zeichen aus einer der Windows-Symbolschriftarten (Wingdings usw.) auszuwählen</translation>
    </message>
    <message>
        <source>Please enter some text</source>
        <translation>Bitte geben Sie einen Text ein</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TTickListDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
</context>
<context>
    <name>TUserTitleForm</name>
    <message>
        <source>User Defined Title</source>
        <translation>Eigener Titel</translation>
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
        <source>Enter calendar title (leave blank for default):</source>
        <translation>Kalendertitel eingeben (leer lassen für Standard):</translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrün</translation>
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
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TWhatsThisMenu</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>Was ist das?</translation>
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
        <translation>--from: Monat von 1 bis 12 erwartet</translation>
    </message>
    <message>
        <source>--months: expected a number from 1 to %1</source>
        <translation>--months: Zahl von 1 bis %1 erwartet</translation>
    </message>
    <message>
        <source>YEAR: expected a year from %1 to %2 for every month made</source>
        <translation>YEAR: für jeden erstellten Monat ein Jahr von %1 bis %2 erwartet</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Seite %1 von %2: %3</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation>%1: Ausgabedatei mit der Endung .pdf erwartet</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Utility</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There are no installed printers.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation>Es sind keine Drucker installiert.<byte value="xd"/>
Druckerbezogene Vorgänge können nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>There is no default printer selected.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation>Es ist kein Standarddrucker ausgewählt.<byte value="xd"/>
Druckerbezogene Vorgänge können nicht ausgeführt werden</translation>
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
        <translation>ganze Zahl von %1 bis %2 erwartet</translation>
    </message>
    <message>
        <source>expected an array of %1 names</source>
        <translation>Array mit %1 Namen erwartet</translation>
    </message>
    <message>
        <source>%1 is not a day of %2/%3</source>
        <translation>%1 ist kein Tag im Monat %2/%3</translation>
    </message>
    <message>
        <source>cell %1 is given twice</source>
        <translation>Zelle %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>missing; expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>fehlt; „%1“ oder „%2“ erwartet</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>„%1“ oder „%2“ erwartet</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .png, .bmp or .pdf</source>
        <translation>%1: Ausgabedatei mit der Endung .png, .bmp oder .pdf erwartet</translation>
    </message>
    <message>
        <source>--zoom: expected a factor from %1 to %2</source>
        <translation>--zoom: Faktor von %1 bis %2 erwartet</translation>
    </message>
    <message>
        <source>--zoom: a PDF is printed at full size</source>
        <translation>--zoom: ein PDF wird in voller Größe gedruckt</translation>
    </message>
    <message>
        <source>a font needs a name</source>
        <translation>eine Schriftart benötigt einen Namen</translation>
    </message>
    <message>
        <source>%1 is not a size from %2 to %3 points</source>
        <translation>%1 ist keine Größe von %2 bis %3 Punkt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a known identifier</source>
        <translation>„%1“ ist kein bekannter Bezeichner</translation>
    </message>
    <message>
        <source>%1 is not a margin in hundredths of an inch from 0 to %2</source>
        <translation>%1 ist kein Rand von 0 bis %2 Zoll in Hundertstel Zoll</translation>
    </message>
    <message>
        <source>the layout %1 is printed %2</source>
        <translation>das Layout %1 wird als %2 gedruckt</translation>
    </message>
    <message>
        <source>%1 is not a start of the week: 1 Sunday, 2 Monday</source>
        <translation>%1 ist kein gültiger Wochenbeginn: 1 Sonntag, 2 Montag</translation>
    </message>
</context>
</TS>
