<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TCalendarDocument</name>
    <message>
        <source>Calendar File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to restore the calendar.<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Calendar File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a Calendar file (*.MVF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 no longer exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar file.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved: %2.<byte value="xd"/>%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Calendar File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel all changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No predefined dates match the current month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No events of %1 fall on the days of the current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events of %1<byte value="xd"/>Written: %2<byte value="xd"/>Skipped, already in the calendar: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Skipped, cannot be placed: %1<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Margin is possibly outside of Printer printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Margin is possibly outside of Printer printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Margin is possibly outside of Printer printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Margin is possibly outside of Printer printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin Warning:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Print anyways?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to print the calendar.<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!<byte value="xd"/><byte value="xd"/>Note: this design contains complex shapes or text.<byte value="xd"/>Please be patient while the printer produces its<byte value="xd"/>output...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Calendar As Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Calendar As PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Year As PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to make the pages.<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to print the year.<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events that could not be placed were left out:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCalendarMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New </source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save </source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As PD&amp;F...</source>
        <translation>Enregistrer en PD&amp;F...</translation>
    </message>
    <message>
        <source>Save As &amp;Bitmap </source>
        <translation>Enregistrer en &amp;bitmap</translation>
    </message>
    <message>
        <source>Save &amp;Year As PDF...</source>
        <translation>Enregistrer l&apos;&amp;année en PDF...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>User Defined Title</source>
        <translation>Titre personnalisé</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <translation>Annuler les &amp;modifications</translation>
    </message>
    <message>
        <source>Clear &amp;All Cell Contents</source>
        <translation>Effacer &amp;le contenu de toutes les cellules</translation>
    </message>
    <message>
        <source>&amp;Default Editor Font</source>
        <translation>Police par &amp;défaut de l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Lan&amp;gue...</translation>
    </message>
    <message>
        <source>Fill Calendar with Recurring Dates</source>
        <translation>Remplir le calendrier avec les dates récurrentes</translation>
    </message>
    <message>
        <source>Edit Recurring Dates</source>
        <translation>Modifier les dates récurrentes</translation>
    </message>
    <message>
        <source>&amp;Import Events (.ics)...</source>
        <translation>&amp;Importer des événements (.ics)...</translation>
    </message>
    <message>
        <source>P&amp;rint Calendar</source>
        <translation>Imp&amp;rimer le calendrier</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Aperçu a&amp;vant impression</translation>
    </message>
    <message>
        <source>Prin&amp;t Year...</source>
        <translation>Imprimer &amp;une année...</translation>
    </message>
    <message>
        <source>Print Set&amp;up</source>
        <translation>&amp;Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;En ligne</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/change Properties for the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip Art Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text tool <byte value="xd"/>Mixed fonts, colors and styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuperText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuperText tool <byte value="xd"/>Special Effects Text - fill with gradients or bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating Calendar tool <byte value="xd"/>Mini Calendar that you can place anywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel all changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its shortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day and month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Icon in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFloatingPalette</name>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICL Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXE Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICO Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIL Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICL and ICO Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Bonus Sets Found!

Further icon sets are icon libraries (.icl files) in the folder &quot;%1&quot;. Copy libraries there, or make your own from icon files with the command mvicl, then start the program again; each library appears under &quot;Bonus Icon Sets&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when Mervane is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Mervane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TYearDialog</name>
    <message>
        <source>&amp;Fill from recurring dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep the page&apos;s objects on every page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First &amp;month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Events from iCalendar files (.ics):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Mervane is already running: its window was brought forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mervane is already running: %1 was handed to its window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
