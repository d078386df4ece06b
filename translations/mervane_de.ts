<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</TS>
