<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CalendarOutput</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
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
        <translation>Fare clic per confermare e tornare alla schermata precedente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Click to cancel and return to the previous screen</source>
        <translation>Fare clic per annullare e tornare alla schermata precedente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Click to bring up Windows Help for the program</source>
        <translation>Fare clic per aprire la guida del programma</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Che cos&apos;è?</translation>
    </message>
</context>
<context>
    <name>IcsEvents</name>
    <message>
        <source>not a valid date or time</source>
        <translation>non è una data o un&apos;ora valida</translation>
    </message>
    <message>
        <source>not a valid duration</source>
        <translation>non è una durata valida</translation>
    </message>
    <message>
        <source>not a valid recurrence rule</source>
        <translation>non è una regola di ricorrenza valida</translation>
    </message>
    <message>
        <source>holds a carriage return inside the line</source>
        <translation>contiene un ritorno a capo all&apos;interno della riga</translation>
    </message>
    <message>
        <source>holds a zero byte; this is not a text file</source>
        <translation>contiene un byte zero; non è un file di testo</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>expected BEGIN:VCALENDAR</source>
        <translation>era previsto BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>components nest too deep</source>
        <translation>componenti annidati troppo in profondità</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>END:%1 without its BEGIN</source>
        <translation>END:%1 senza il relativo BEGIN</translation>
    </message>
    <message>
        <source>END:%1 where BEGIN:%2 of line %3 is open</source>
        <translation>END:%1 mentre è aperto BEGIN:%2 della riga %3</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR</source>
        <translation>testo al di fuori di BEGIN:VCALENDAR e END:VCALENDAR</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>BEGIN:%1 is never ended</source>
        <translation>BEGIN:%1 non viene mai chiuso</translation>
    </message>
    <message>
        <source>no BEGIN:VCALENDAR; this is not an iCalendar file</source>
        <translation>manca BEGIN:VCALENDAR; questo non è un file iCalendar</translation>
    </message>
    <message>
        <source>unknown time zone %1</source>
        <translation>fuso orario sconosciuto %1</translation>
    </message>
    <message>
        <source>DTEND must be a date when DTSTART is, else a date and time</source>
        <translation>DTEND deve essere una data se lo è DTSTART, altrimenti una data e un&apos;ora</translation>
    </message>
    <message>
        <source>the event ends before it starts</source>
        <translation>l&apos;evento termina prima di iniziare</translation>
    </message>
    <message>
        <source>a negative duration</source>
        <translation>una durata negativa</translation>
    </message>
    <message>
        <source>a period of RDATE must be given in dates and times</source>
        <translation>un periodo di RDATE deve essere indicato con date e ore</translation>
    </message>
    <message>
        <source>a period of RDATE ends before it starts</source>
        <translation>un periodo di RDATE termina prima di iniziare</translation>
    </message>
    <message>
        <source>a rule repeating every hour, minute or second with BY parts is not supported</source>
        <translation>una regola che si ripete ogni ora, minuto o secondo con parti BY non è supportata</translation>
    </message>
    <message>
        <source>a recurrence rule that cannot be followed</source>
        <translation>una regola di ricorrenza che non può essere seguita</translation>
    </message>
    <message>
        <source>the recurrence rules of the file together repeat too often to reach %1</source>
        <translation>le regole di ricorrenza del file, nel loro insieme, si ripetono troppo spesso per arrivare a %1</translation>
    </message>
    <message>
        <source>the recurrence rule repeats too often to reach %1</source>
        <translation>la regola di ricorrenza si ripete troppo spesso per arrivare a %1</translation>
    </message>
    <message>
        <source>no DTSTART</source>
        <translation>manca DTSTART</translation>
    </message>
    <message>
        <source>more events than a calendar can show</source>
        <translation>più eventi di quanti ne possa mostrare un calendario</translation>
    </message>
    <message>
        <source>UID %1</source>
        <translation>UID %1</translation>
    </message>
    <message>
        <source>An event</source>
        <translation>Un evento</translation>
    </message>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (riga %2): %3</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not read</source>
        <translation>%1: più grande di %2 MB; non letto</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>RecurringDatesFile</name>
    <message>
        <source>It holds a zero byte at offset %1, which no text file does.</source>
        <translation>Contiene un byte zero alla posizione %1, cosa che nessun file di testo fa.</translation>
    </message>
    <message>
        <source>It starts as UTF-8 text but holds bytes that are not UTF-8.</source>
        <translation>Inizia come testo UTF-8 ma contiene byte che non sono UTF-8.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>È più grande di %1 byte.</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>Impossibile leggere %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>Impossibile salvare %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to delete %1.<byte value="xd"/>%2</source>
        <translation>Impossibile eliminare %1.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>RecurringText</name>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1 of Each Month</source>
        <translation>%1 giorno di ogni mese</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 giorno di %2</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation>ogni mese</translation>
    </message>
    <message>
        <source>%1 Day %2</source>
        <translation>%1 giorno di %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 di %3</translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation>Pasqua ortodossa</translation>
    </message>
    <message>
        <source>Easter</source>
        <translation>Pasqua</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
</context>
<context>
    <name>StreamErrors</name>
    <message>
        <source>Invalid stream format</source>
        <translation>Formato del flusso non valido</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valore della proprietà non valido</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Classe %1 non trovata</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Percorso della proprietà non valido</translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation>La proprietà non esiste</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura del flusso</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Esiste già un componente denominato %1</translation>
    </message>
    <message>
        <source>A page holds at most %1 objects</source>
        <translation>Una pagina può contenere al massimo %1 oggetti</translation>
    </message>
</context>
<context>
    <name>TCalendarDocument</name>
    <message>
        <source>Calendar File</source>
        <translation>File di calendario</translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation>File iCalendar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Unable to restore the calendar.<byte value="xd"/>%1</source>
        <translation>Impossibile ripristinare il calendario.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open Calendar File</source>
        <translation>Apri file di calendario</translation>
    </message>
    <message>
        <source>Must be a Calendar file (*.MVF)</source>
        <translation>Deve essere un file di calendario (*.MVF)</translation>
    </message>
    <message>
        <source>File %1 no longer exists</source>
        <translation>Il file %1 non esiste più</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar file.<byte value="xd"/>%2</source>
        <translation>Impossibile aprire %1. Forse è <byte value="xd"/>danneggiato o non è un file di calendario.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved.<byte value="xd"/>%2</source>
        <translation>Alcuni oggetti di %1 non sono stati letti e mancheranno quando il calendario verrà salvato.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved: %2.<byte value="xd"/>%3</source>
        <translation>Alcuni oggetti di %1 non sono stati letti e mancheranno quando il calendario verrà salvato: %2.<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Save Calendar File</source>
        <translation>Salva file di calendario</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>Impossibile salvare %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Cancel all changes?</source>
        <translation>Annullare tutte le modifiche?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>User Title</source>
        <translation>Titolo personalizzato</translation>
    </message>
    <message>
        <source>Clear All Cells</source>
        <translation>Cancella tutte le celle</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>Impossibile leggere %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No predefined dates match the current month</source>
        <translation>Nessuna data predefinita corrisponde al mese corrente</translation>
    </message>
    <message>
        <source>Fill Calendar</source>
        <translation>Riempi il calendario</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importa eventi</translation>
    </message>
    <message>
        <source>No events of %1 fall on the days of the current page</source>
        <translation>Nessun evento di %1 cade nei giorni della pagina corrente</translation>
    </message>
    <message>
        <source>Events of %1<byte value="xd"/>Written: %2<byte value="xd"/>Skipped, already in the calendar: %3</source>
        <translation>Eventi di %1<byte value="xd"/>Scritti: %2<byte value="xd"/>Saltati, già presenti nel calendario: %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>Skipped, cannot be placed: %1<byte value="xd"/>%2</source>
        <translation><byte value="xd"/>Saltati, impossibile collocarli: %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Left Margin is possibly outside of Printer printable area</source>
        <translation>Il margine sinistro potrebbe essere fuori dall&apos;area stampabile della stampante</translation>
    </message>
    <message>
        <source>Top Margin is possibly outside of Printer printable area</source>
        <translation>Il margine superiore potrebbe essere fuori dall&apos;area stampabile della stampante</translation>
    </message>
    <message>
        <source>Right Margin is possibly outside of Printer printable area</source>
        <translation>Il margine destro potrebbe essere fuori dall&apos;area stampabile della stampante</translation>
    </message>
    <message>
        <source>Bottom Margin is possibly outside of Printer printable area</source>
        <translation>Il margine inferiore potrebbe essere fuori dall&apos;area stampabile della stampante</translation>
    </message>
    <message>
        <source>Margin Warning:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Print anyways?</source>
        <translation>Avviso sui margini:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Stampare comunque?</translation>
    </message>
    <message>
        <source>Margin Warning</source>
        <translation>Avviso sui margini</translation>
    </message>
    <message>
        <source>Unable to print the calendar.<byte value="xd"/>%1</source>
        <translation>Impossibile stampare il calendario.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!<byte value="xd"/><byte value="xd"/>Note: this design contains complex shapes or text.<byte value="xd"/>Please be patient while the printer produces its<byte value="xd"/>output...</source>
        <translation>Lavoro di stampa completato e inviato alla stampante!<byte value="xd"/><byte value="xd"/>Nota: questo progetto contiene forme o testo complessi.<byte value="xd"/>Attendere mentre la stampante produce il<byte value="xd"/>risultato...</translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!</source>
        <translation>Lavoro di stampa completato e inviato alla stampante!</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Save Calendar As Bitmap</source>
        <translation>Salva il calendario come bitmap</translation>
    </message>
    <message>
        <source>Bitmap File</source>
        <translation>File bitmap</translation>
    </message>
    <message>
        <source>Save Calendar As PDF</source>
        <translation>Salva il calendario come PDF</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Save Year As PDF</source>
        <translation>Salva l&apos;anno come PDF</translation>
    </message>
    <message>
        <source>Print Year</source>
        <translation>Stampa l&apos;anno</translation>
    </message>
    <message>
        <source>Unable to make the pages.<byte value="xd"/>%1</source>
        <translation>Impossibile creare le pagine.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Unable to print the year.<byte value="xd"/>%1</source>
        <translation>Impossibile stampare l&apos;anno.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Events that could not be placed were left out:<byte value="xd"/>%1</source>
        <translation>Gli eventi che non è stato possibile collocare sono stati omessi:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>TCalendarMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New </source>
        <translation>&amp;Nuovo </translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save </source>
        <translation>&amp;Salva </translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save As PD&amp;F...</source>
        <translation>Salva come PD&amp;F...</translation>
    </message>
    <message>
        <source>Save As &amp;Bitmap </source>
        <translation>Salva come &amp;bitmap </translation>
    </message>
    <message>
        <source>Save &amp;Year As PDF...</source>
        <translation>Salva &amp;l&apos;anno come PDF...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <source>User Defined Title</source>
        <translation>Titolo personalizzato</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <translation>Annulla le &amp;modifiche</translation>
    </message>
    <message>
        <source>Clear &amp;All Cell Contents</source>
        <translation>Cancella il conten&amp;uto di tutte le celle</translation>
    </message>
    <message>
        <source>&amp;Default Editor Font</source>
        <translation>Carattere predefinito &amp;dell&apos;editor</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Lin&amp;gua...</translation>
    </message>
    <message>
        <source>Fill Calendar with Recurring Dates</source>
        <translation>Riempi il calendario con le date ricorrenti</translation>
    </message>
    <message>
        <source>Edit Recurring Dates</source>
        <translation>Modifica le date ricorrenti</translation>
    </message>
    <message>
        <source>&amp;Import Events (.ics)...</source>
        <translation>Importa e&amp;venti (.ics)...</translation>
    </message>
    <message>
        <source>P&amp;rint Calendar</source>
        <translation>Stampa &amp;il calendario</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Antep&amp;rima di stampa</translation>
    </message>
    <message>
        <source>Prin&amp;t Year...</source>
        <translation>S&amp;tampa l&apos;anno...</translation>
    </message>
    <message>
        <source>Print Set&amp;up</source>
        <translation>Imp&amp;osta la stampante</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>Visita il nostro sito web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Mervane</translation>
    </message>
    <message>
        <source>&amp;Show Hints</source>
        <translation>&amp;Mostra i suggerimenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Set/change Properties for the calendar</source>
        <translation>Imposta/modifica le proprietà del calendario</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print the calendar</source>
        <translation>Stampa il calendario</translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation>Mostra icone</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Selection tool</source>
        <translation>Strumento di selezione</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation>Strumento testo</translation>
    </message>
    <message>
        <source>Clip Art</source>
        <translation>Clip art</translation>
    </message>
    <message>
        <source>Clip Art Tool</source>
        <translation>Strumento clip art</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Testo formattato</translation>
    </message>
    <message>
        <source>Rich Text tool <byte value="xd"/>Mixed fonts, colors and styles</source>
        <translation>Strumento testo formattato <byte value="xd"/>Caratteri, colori e stili misti</translation>
    </message>
    <message>
        <source>SuperText</source>
        <translation>SuperText</translation>
    </message>
    <message>
        <source>SuperText tool <byte value="xd"/>Special Effects Text - fill with gradients or bitmaps</source>
        <translation>Strumento SuperText <byte value="xd"/>Testo con effetti speciali: riempimento con sfumature o bitmap</translation>
    </message>
    <message>
        <source>Mini Calendar</source>
        <translation>Minicalendario</translation>
    </message>
    <message>
        <source>Floating Calendar tool <byte value="xd"/>Mini Calendar that you can place anywhere</source>
        <translation>Strumento calendario mobile <byte value="xd"/>Minicalendario da posizionare ovunque</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save changes to the calendar</source>
        <translation>Salva le modifiche al calendario</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel all changes</source>
        <translation>Annulla tutte le modifiche</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its shortcut</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation>Nascondi icone</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day and month</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <translation>Digitazione nel giorno %1</translation>
    </message>
    <message>
        <source>Drop Icon in %1</source>
        <translation>Inserimento icona nel giorno %1</translation>
    </message>
</context>
<context>
    <name>TCalendarPanel32</name>
    <message>
        <source>Enter text...</source>
        <translation>Inserire il testo...</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Fonts &amp;&amp; Colors</source>
        <translation>Caratteri &amp;&amp; colori</translation>
    </message>
    <message>
        <source>Mini Fonts &amp;&amp; Colors</source>
        <translation>Caratteri &amp;&amp; colori (mini)</translation>
    </message>
    <message>
        <source>Header Styles</source>
        <translation>Stili delle intestazioni</translation>
    </message>
    <message>
        <source>Line Styles</source>
        <translation>Stili delle linee</translation>
    </message>
    <message>
        <source>Day Planner</source>
        <translation>Agenda giornaliera</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>1 Month Calendar </source>
        <translation>Calendario di 1 mese </translation>
    </message>
    <message>
        <source>1 Month Calendar, 2 Mini Calendars</source>
        <translation>Calendario di 1 mese, 2 minicalendari</translation>
    </message>
    <message>
        <source>1 Month Calendar, 6 Mini Calendars Before &amp; After </source>
        <translation>Calendario di 1 mese, 6 minicalendari prima e dopo </translation>
    </message>
    <message>
        <source>1 Month Calendar, 12 Mini Calendars After </source>
        <translation>Calendario di 1 mese, 12 minicalendari dopo </translation>
    </message>
    <message>
        <source>6 Month Calendar (Mini Calendars)</source>
        <translation>Calendario di 6 mesi (minicalendari)</translation>
    </message>
    <message>
        <source>12 Month Calendar (Mini Calendars)</source>
        <translation>Calendario di 12 mesi (minicalendari)</translation>
    </message>
    <message>
        <source>24 Month Calendar (Mini Calendars)</source>
        <translation>Calendario di 24 mesi (minicalendari)</translation>
    </message>
    <message>
        <source>48 Month Calendar (Mini Calendars)</source>
        <translation>Calendario di 48 mesi (minicalendari)</translation>
    </message>
    <message>
        <source>60 Month Calendar (Mini Calendars)</source>
        <translation>Calendario di 60 mesi (minicalendari)</translation>
    </message>
    <message>
        <source>One Week Planner</source>
        <translation>Agenda di una settimana</translation>
    </message>
    <message>
        <source>Two Week Planner</source>
        <translation>Agenda di due settimane</translation>
    </message>
    <message>
        <source>Day Planner (10 hours) </source>
        <translation>Agenda giornaliera (10 ore) </translation>
    </message>
    <message>
        <source>Day Planner (15 hours) </source>
        <translation>Agenda giornaliera (15 ore) </translation>
    </message>
    <message>
        <source>First Character</source>
        <translation>Primo carattere</translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation>Primi tre caratteri</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Parola intera</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Headers &amp; Cells</source>
        <translation>Intestazioni e celle</translation>
    </message>
    <message>
        <source>Cells Only</source>
        <translation>Solo celle</translation>
    </message>
    <message>
        <source>Boxed</source>
        <translation>Riquadrato</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>¼ Inch</source>
        <translation>¼ di pollice</translation>
    </message>
    <message>
        <source>½ Inch</source>
        <translation>½ pollice</translation>
    </message>
    <message>
        <source>¾ Inch</source>
        <translation>¾ di pollice</translation>
    </message>
    <message>
        <source>1 Inch</source>
        <translation>1 pollice</translation>
    </message>
    <message>
        <source>1¼ Inch</source>
        <translation>1¼ pollici</translation>
    </message>
    <message>
        <source>1½ Inch</source>
        <translation>1½ pollici</translation>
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
        <translation>Proprietà del calendario</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettera</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Select Month &amp;&amp; Year</source>
        <translation>Seleziona mese &amp;&amp; anno</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation>Inizio della settimana</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation>Mostra l&apos;anno nel titolo</translation>
    </message>
    <message>
        <source>Show Year in Mini Title</source>
        <translation>Mostra l&apos;anno nel titolo dei minicalendari</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Title font:</source>
        <translation>Carattere del titolo:</translation>
    </message>
    <message>
        <source>Title background:</source>
        <translation>Sfondo del titolo:</translation>
    </message>
    <message>
        <source>Day headers font:</source>
        <translation>Carattere delle intestazioni dei giorni:</translation>
    </message>
    <message>
        <source>Day headers background:</source>
        <translation>Sfondo delle intestazioni dei giorni:</translation>
    </message>
    <message>
        <source>Day numbers font:</source>
        <translation>Carattere dei numeri dei giorni:</translation>
    </message>
    <message>
        <source>Mini title font:</source>
        <translation>Carattere del titolo mini:</translation>
    </message>
    <message>
        <source>Mini day headers font:</source>
        <translation>Carattere delle intestazioni dei giorni mini:</translation>
    </message>
    <message>
        <source>Mini day headers background:</source>
        <translation>Sfondo delle intestazioni dei giorni mini:</translation>
    </message>
    <message>
        <source>Mini day numbers font:</source>
        <translation>Carattere dei numeri dei giorni mini:</translation>
    </message>
    <message>
        <source>Mini calendar background:</source>
        <translation>Sfondo del minicalendario:</translation>
    </message>
    <message>
        <source>Calendar day headers:</source>
        <translation>Intestazioni dei giorni del calendario:</translation>
    </message>
    <message>
        <source>Mini calendar day headers:</source>
        <translation>Intestazioni dei giorni del minicalendario:</translation>
    </message>
    <message>
        <source>Calendar lines:</source>
        <translation>Linee del calendario:</translation>
    </message>
    <message>
        <source>Mini calendar lines:</source>
        <translation>Linee del minicalendario:</translation>
    </message>
    <message>
        <source>Starting Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>*(Note: This setting only applies if you have selected one of the two Day Planners from the Layout tab)</source>
        <translation>*(Nota: questa impostazione si applica solo se è stata selezionata una delle due agende giornaliere nella scheda Layout)</translation>
    </message>
    <message>
        <source>Month names:</source>
        <translation>Nomi dei mesi:</translation>
    </message>
    <message>
        <source>Day names (Sunday first):</source>
        <translation>Nomi dei giorni (prima la domenica):</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sinistro:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superiore:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Destro:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferiore:</translation>
    </message>
    <message>
        <source>Use Inches</source>
        <translation>Usa pollici</translation>
    </message>
    <message>
        <source>Use Millimeters</source>
        <translation>Usa millimetri</translation>
    </message>
    <message>
        <source>This is an example calendar</source>
        <translation>Questo è un calendario di esempio</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Save As Style Sheet</source>
        <translation>&amp;Salva come foglio di stile</translation>
    </message>
    <message>
        <source>&amp;Load Style Sheet</source>
        <translation>&amp;Carica foglio di stile</translation>
    </message>
    <message>
        <source>&amp;Default Style</source>
        <translation>S&amp;tile predefinito</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Select Starting Date</source>
        <translation>Seleziona la data di inizio</translation>
    </message>
    <message>
        <source>Save As Calendar Style Sheet</source>
        <translation>Salva come foglio di stile del calendario</translation>
    </message>
    <message>
        <source>Calendar Style Sheet</source>
        <translation>Foglio di stile del calendario</translation>
    </message>
    <message>
        <source>Must save as a Calendar Style Sheet (*.MVS)</source>
        <translation>Deve essere salvato come foglio di stile del calendario (*.MVS)</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>Impossibile salvare %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Open Calendar Style Sheet</source>
        <translation>Apri foglio di stile del calendario</translation>
    </message>
    <message>
        <source>Must be a Calendar Style Sheet (*.MVS)</source>
        <translation>Deve essere un foglio di stile del calendario (*.MVS)</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar Style file.<byte value="xd"/>%2</source>
        <translation>Impossibile aprire %1. Forse è <byte value="xd"/>danneggiato o non è un file di stile del calendario.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Warning: changing to this type of layout<byte value="xd"/>will erase all text and icons from the current<byte value="xd"/>calendar. Proceed?</source>
        <translation>Attenzione: il passaggio a questo tipo di layout<byte value="xd"/>cancellerà tutto il testo e le icone dal calendario<byte value="xd"/>corrente. Procedere?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
</context>
<context>
    <name>TColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra di scorrimento</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Titolo attivo</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Titolo inattivo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cornice della finestra</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Testo del menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Testo della finestra</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Testo del titolo</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordo attivo</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordo inattivo</translation>
    </message>
    <message>
        <source>App Workspace</source>
        <translation>Area di lavoro dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenziazione</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Testo evidenziato</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Superficie del pulsante</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombra del pulsante</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Testo grigio</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Testo del pulsante</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Testo del titolo inattivo</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Luce del pulsante</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ombra scura 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Luce 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Testo dei suggerimenti</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Sfondo dei suggerimenti</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Altro</translation>
    </message>
</context>
<context>
    <name>TEditRecurringDateFormula</name>
    <message>
        <source>Recurring Date - Formulas</source>
        <translation>Data ricorrente - Formule</translation>
    </message>
    <message>
        <source>Day of the &amp;Month</source>
        <translation>Giorno del &amp;mese</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Day of the Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Selezionare qui per scegliere un promemoria ricorrente <byte value="xd"/>di tipo «Giorno del mese»</translation>
    </message>
    <message>
        <source>Select the day of the month (1-31)</source>
        <translation>Selezionare il giorno del mese (1-31)</translation>
    </message>
    <message>
        <source>Day of the &amp;Week</source>
        <translation>Giorno della s&amp;ettimana</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Days of the Week&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Selezionare qui per scegliere un promemoria ricorrente <byte value="xd"/>di tipo «Giorni della settimana»</translation>
    </message>
    <message>
        <source>Check to use this reminder on this day of <byte value="xd"/>each week</source>
        <translation>Selezionare per usare questo promemoria in questo giorno <byte value="xd"/>di ogni settimana</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>All Days</source>
        <translation>Tutti i giorni</translation>
    </message>
    <message>
        <source>Check to include all days</source>
        <translation>Selezionare per includere tutti i giorni</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Speciale</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;nth Day of Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Selezionare qui per scegliere un promemoria ricorrente <byte value="xd"/>di tipo «n-esimo giorno del mese»</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3º</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4º</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5º</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Select the occurrance: First, 2nd, 3rd, 4th, 5th<byte value="xd"/>or Last</source>
        <translation>Selezionare l&apos;occorrenza: primo, 2º, 3º, 4º, 5º<byte value="xd"/>o ultimo</translation>
    </message>
    <message>
        <source>Day (any day)</source>
        <translation>Giorno (qualsiasi)</translation>
    </message>
    <message>
        <source>Select the weekday (Sun-Sat), or select  &quot;Day&quot; <byte value="xd"/>for any day.</source>
        <translation>Selezionare il giorno della settimana (dom-sab) oppure «Giorno» <byte value="xd"/>per un giorno qualsiasi.</translation>
    </message>
    <message>
        <source>&amp;Easter-based</source>
        <translation>Basato sulla &amp;Pasqua</translation>
    </message>
    <message>
        <source>Check here to choose a day counted from Easter <byte value="xd"/>(Ascension, Whit Monday, carnival)</source>
        <translation>Selezionare qui per scegliere un giorno contato dalla Pasqua <byte value="xd"/>(Ascensione, lunedì di Pentecoste, carnevale)</translation>
    </message>
    <message>
        <source>Easter (Western)</source>
        <translation>Pasqua (occidentale)</translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation>Pasqua ortodossa</translation>
    </message>
    <message>
        <source>Select Western Easter or Orthodox Easter</source>
        <translation>Selezionare la Pasqua occidentale o la Pasqua ortodossa</translation>
    </message>
    <message>
        <source>Select the days after Easter (1 to %1), or before it<byte value="xd"/>(-1 to -%1)</source>
        <translation>Selezionare i giorni dopo Pasqua (da 1 a %1) o prima<byte value="xd"/>(da -1 a -%1)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>of</source>
        <translation>di</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Recurring event (birthday, anniversary, etc)</source>
        <translation>Evento ricorrente (compleanno, anniversario, ecc.)</translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation>ogni mese</translation>
    </message>
    <message>
        <source>Select the month, or choose &quot;of Each Month&quot;<byte value="xd"/>for all months</source>
        <translation>Selezionare il mese oppure «ogni mese»<byte value="xd"/>per tutti i mesi</translation>
    </message>
    <message>
        <source>Invalid day of month entered </source>
        <translation>Il giorno del mese inserito non è valido </translation>
    </message>
    <message>
        <source>Invalid month entered </source>
        <translation>Il mese inserito non è valido </translation>
    </message>
    <message>
        <source>Invalid value entered for Special category</source>
        <translation>Valore non valido per la categoria Speciale</translation>
    </message>
    <message>
        <source>Enter the days from Easter, -%1 to %1</source>
        <translation>Inserire i giorni dalla Pasqua, da -%1 a %1</translation>
    </message>
    <message>
        <source>You must select at least one day for this <byte value="xd"/>reminder to occur on</source>
        <translation>È necessario selezionare almeno un giorno <byte value="xd"/>per questo promemoria</translation>
    </message>
</context>
<context>
    <name>TEditRecurringDates</name>
    <message>
        <source>Recurring Dates</source>
        <translation>Date ricorrenti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>Impossibile leggere %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>Impossibile salvare %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>This entry cannot be edited</source>
        <translation>Questa voce non può essere modificata</translation>
    </message>
    <message>
        <source>Edit Recurring Date Formula</source>
        <translation>Modifica formula della data ricorrente</translation>
    </message>
    <message>
        <source>[Enter event]</source>
        <translation>[Inserire l&apos;evento]</translation>
    </message>
    <message>
        <source>Add Recurring Date</source>
        <translation>Aggiungi data ricorrente</translation>
    </message>
</context>
<context>
    <name>TFlatCalendarEditor</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Top &amp; Bottom</source>
        <translation>Superiore e inferiore</translation>
    </message>
    <message>
        <source>Floating Calendar Properties</source>
        <translation>Proprietà del calendario mobile</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Set the month for the calendar</source>
        <translation>Imposta il mese del calendario</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Set the year for the calendar</source>
        <translation>Imposta l&apos;anno del calendario</translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation>Inizio della settimana</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Select the day that the calendar week starts on</source>
        <translation>Selezionare il giorno in cui inizia la settimana del calendario</translation>
    </message>
    <message>
        <source>Set the day the week starts on - either Sunday or Monday</source>
        <translation>Imposta il giorno di inizio della settimana: domenica o lunedì</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation>Mostra l&apos;anno nel titolo</translation>
    </message>
    <message>
        <source>Check here to show the year in the title, in addition to the month</source>
        <translation>Selezionare qui per mostrare l&apos;anno nel titolo, oltre al mese</translation>
    </message>
    <message>
        <source>Header Style</source>
        <translation>Stile delle intestazioni</translation>
    </message>
    <message>
        <source>First Character</source>
        <translation>Primo carattere</translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation>Primi tre caratteri</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Parola intera</translation>
    </message>
    <message>
        <source>Set the header name style (first letter, first three letters, etc)</source>
        <translation>Imposta lo stile dei nomi nelle intestazioni (prima lettera, prime tre lettere, ecc.)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Select one of five languages to display the month and day names in</source>
        <translation>Selezionare una delle cinque lingue in cui mostrare i nomi dei mesi e dei giorni</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Carattere del titolo</translation>
    </message>
    <message>
        <source>Set the title font, including size, color and style</source>
        <translation>Imposta il carattere del titolo, incluse dimensione, colore e stile</translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation>Carattere delle intestazioni</translation>
    </message>
    <message>
        <source>Set the heaer font, including size, color and style</source>
        <translation>Imposta il carattere delle intestazioni, incluse dimensione, colore e stile</translation>
    </message>
    <message>
        <source>Cell Font</source>
        <translation>Carattere delle celle</translation>
    </message>
    <message>
        <source>Set the cell font, including size, color and style</source>
        <translation>Imposta il carattere delle celle, incluse dimensione, colore e stile</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Calendar </source>
        <translation>Calendario </translation>
    </message>
    <message>
        <source>Set the line and border style for the calendar outline</source>
        <translation>Imposta lo stile di linee e bordi per il contorno del calendario</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Set the line and border style for the headers</source>
        <translation>Imposta lo stile di linee e bordi per le intestazioni</translation>
    </message>
    <message>
        <source>Cell </source>
        <translation>Cella </translation>
    </message>
    <message>
        <source>Set the line and border style for the individual day cells</source>
        <translation>Imposta lo stile di linee e bordi per le singole celle dei giorni</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Title Background</source>
        <translation>Sfondo del titolo</translation>
    </message>
    <message>
        <source>Set the background color for the Title area of the calendar</source>
        <translation>Imposta il colore di sfondo dell&apos;area del titolo del calendario</translation>
    </message>
    <message>
        <source>Header Background </source>
        <translation>Sfondo delle intestazioni </translation>
    </message>
    <message>
        <source>Set the background color for the Header part of the calendar (where the day names are)</source>
        <translation>Imposta il colore di sfondo della parte delle intestazioni del calendario (dove si trovano i nomi dei giorni)</translation>
    </message>
    <message>
        <source>Body Background </source>
        <translation>Sfondo del corpo </translation>
    </message>
    <message>
        <source>Set the background color for the body of the calendar (day cell area)</source>
        <translation>Imposta il colore di sfondo del corpo del calendario (area delle celle dei giorni)</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation>Fare clic qui per impostare il colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>UpperRight</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>UpperLeft</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation>Imposta l&apos;orientamento dell&apos;ombra</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation>Imposta la profondità (in pixel) dell&apos;ombra</translation>
    </message>
    <message>
        <source>Click to bring up Windows Help</source>
        <translation>Fare clic per aprire la guida</translation>
    </message>
</context>
<context>
    <name>TFloatingPalette</name>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>ICL Files</source>
        <translation>File ICL</translation>
    </message>
    <message>
        <source>DLL Files</source>
        <translation>File DLL</translation>
    </message>
    <message>
        <source>EXE Files</source>
        <translation>File EXE</translation>
    </message>
    <message>
        <source>ICO Files</source>
        <translation>File ICO</translation>
    </message>
    <message>
        <source>NIL Files</source>
        <translation>File NIL</translation>
    </message>
    <message>
        <source>ICL and ICO Files</source>
        <translation>File ICL e ICO</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation>Varie n. 1</translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation>Varie n. 2</translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation>Set di icone aggiuntivi</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>No Bonus Sets Found!

Further icon sets are icon libraries (.icl files) in the folder &quot;%1&quot;. Copy libraries there, or make your own from icon files with the command mvicl, then start the program again; each library appears under &quot;Bonus Icon Sets&quot;.</source>
        <translation>Nessun set aggiuntivo trovato!

Gli altri set di icone sono librerie di icone (file .icl) nella cartella «%1». Copiare lì le librerie, oppure crearne di proprie da file di icone con il comando mvicl, quindi riavviare il programma; ogni libreria compare sotto «Set di icone aggiuntivi».</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation>Nessuna icona trovata in %1</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Grassetto corsivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;ile carattere:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Effects:</source>
        <translation>Effetti:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>C&amp;olore:</translation>
    </message>
</context>
<context>
    <name>TGBaseLabel</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>3D Effects</source>
        <translation>Effetti 3D</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
</context>
<context>
    <name>TGBasePanel</name>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Objects</source>
        <translation>
            <numerusform>Taglia %n oggetto</numerusform>
            <numerusform>Taglia %n oggetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Objects</source>
        <translation>
            <numerusform>Elimina %n oggetto</numerusform>
            <numerusform>Elimina %n oggetti</numerusform>
        </translation>
    </message>
    <message>
        <source>The objects on the clipboard cannot be pasted: the file %1 is damaged or unreadable (%2).</source>
        <translation>Impossibile incollare gli oggetti degli appunti: il file %1 è danneggiato o illeggibile (%2).</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Lock All</source>
        <translation>Blocca tutto</translation>
    </message>
    <message>
        <source>Unlock All</source>
        <translation>Sblocca tutto</translation>
    </message>
    <message>
        <source>Mark All Selectable</source>
        <translation>Rendi tutto selezionabile</translation>
    </message>
    <message>
        <source>Mark All Unselectable</source>
        <translation>Rendi tutto non selezionabile</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
</context>
<context>
    <name>TGFlatCalendar</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
</context>
<context>
    <name>TGFont3DEffects</name>
    <message>
        <source>Text 3D Effects</source>
        <translation>Effetti 3D del testo</translation>
    </message>
    <message>
        <source>Shadow Direction</source>
        <translation>Direzione dell&apos;ombra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Choose the direction in which the shadow falls behind the text</source>
        <translation>Scegliere la direzione in cui l&apos;ombra cade dietro il testo</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Choose the colour of the shadow</source>
        <translation>Scegliere il colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation>Profondità dell&apos;ombra</translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the shadow lies from the text</source>
        <translation>Scegliere la distanza, in pixel, dell&apos;ombra dal testo</translation>
    </message>
    <message>
        <source>Highlight Direction</source>
        <translation>Direzione della luce</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Choose the direction in which the highlight lies from the text</source>
        <translation>Scegliere la direzione in cui si trova la luce rispetto al testo</translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation>Colore della luce</translation>
    </message>
    <message>
        <source>Choose the colour of the highlight</source>
        <translation>Scegliere il colore della luce</translation>
    </message>
    <message>
        <source>Highlight Depth</source>
        <translation>Profondità della luce</translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the highlight lies from the text</source>
        <translation>Scegliere la distanza, in pixel, della luce dal testo</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Scegliere il colore del testo</translation>
    </message>
</context>
<context>
    <name>TGGraphicControl</name>
    <message>
        <source>Bring To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Unselectable</source>
        <translation>Non selezionabile</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centra orizzontalmente</translation>
    </message>
</context>
<context>
    <name>TGHandle</name>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
</context>
<context>
    <name>TGImage</name>
    <message>
        <source>Load Image From Disk</source>
        <translation>Carica immagine dal disco</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Stretch to Fit</source>
        <translation>Adatta alle dimensioni</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Dimensione automatica</translation>
    </message>
</context>
<context>
    <name>TGImageBrowser</name>
    <message>
        <source>Load Image File </source>
        <translation>Carica file immagine </translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Opzioni </translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Stretch image to max display size</source>
        <translation>Adatta l&apos;immagine alla dimensione massima di visualizzazione</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Dimensione automatica</translation>
    </message>
    <message>
        <source>AutoSize TImage</source>
        <translation>Dimensione automatica dell&apos;immagine</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Errore durante il caricamento del file!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TGPLabel</name>
    <message>
        <source>No Rotation</source>
        <translation>Nessuna rotazione</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 gradi</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 gradi</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 gradi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
</context>
<context>
    <name>TGPRichBaseLabel</name>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>TGSuperText</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
</context>
<context>
    <name>TGetHolidays</name>
    <message>
        <source>Holidays</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>Co&amp;untry:</source>
        <translation>&amp;Paese:</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stati Uniti</translation>
    </message>
    <message>
        <source>United Kingdom (England and Wales)</source>
        <translation>Regno Unito (Inghilterra e Galles)</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
</context>
<context>
    <name>TGetLabelText</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Enter Text</source>
        <translation>Inserire il testo</translation>
    </message>
    <message>
        <source>Type the text of the label here</source>
        <translation>Digitare qui il testo dell&apos;etichetta</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Mervane Help</source>
        <translation>Guida di Mervane</translation>
    </message>
    <message>
        <source>Help topic %1</source>
        <translation>Argomento della guida %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;This help page has not been written yet.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Help contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Questa pagina della guida non è ancora stata scritta.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Sommario della guida&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>The language changes when Mervane is started again.</source>
        <translation>La lingua cambia al prossimo avvio di Mervane.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Uso: mvtool COMANDO ARGOMENTI

Comandi:
  info FILE                    mostra un file di calendario (.MVF) o un foglio
                               di stile (.MVS) in formato JSON
  build JSON OUT               scrive un file di calendario o un foglio di stile
                               da tale JSON (i campi omessi prendono i valori
                               predefiniti di una nuova pagina; una cella può
                               indicare «text» invece di «rtf»; i file vengono
                               scritti nella versione corrente)
  render FILE OUT [--zoom Z]   disegna una pagina del calendario in OUT: .png
                               come appare sullo schermo, .bmp come la scrive
                               «Salva come bitmap», .pdf come viene stampata; lo
                               zoom Z di .png e .bmp va da 0.2 a 1.0
                               (predefinito 1.0)
  year SOURCE YEAR OUT.pdf [--from MONTH] [--months N] [--recurring FILE]
       [--events FILE.ics]... [--png DIR] [--no-objects]
                               una pagina stampata per ogni mese (12 a partire
                               da gennaio, per impostazione predefinita) con
                               l&apos;aspetto di SOURCE (.MVS o .MVF) e i suoi
                               oggetti (nessuno con --no-objects), con i giorni
                               riempiti dal file delle date ricorrenti (il file
                               MVRECUR.DAX dell&apos;utente, se esiste) e dai file
                               iCalendar; gli eventi che non è possibile
                               collocare vengono indicati sullo standard error;
                               --png scrive anche DIR/YYYY-MM.png per ogni mese
  holidays COUNTRY             mostra le festività di un paese come date
                               ricorrenti, cioè le righe di MVRECUR.DAX nella
                               sua codifica:
                               mvtool holidays DE &gt; MVRECUR.DAX
  holidays --list              elenca i paesi che hanno festività
  --help                       mostra questo testo
  --version                    mostra la versione

Gli oggetti di un file che non è possibile leggere (di un tipo che questa
versione non conosce, danneggiati o oltre i %1 che una pagina può contenere)
vengono omessi da ciò che mostrano info e render; una riga sullo standard
error ne indica i tipi.
</translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out (%2)</source>
        <translation>%1: alcuni oggetti non sono stati letti e vengono omessi (%2)</translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out: %2 (%3)</source>
        <translation>%1: alcuni oggetti non sono stati letti e vengono omessi: %2 (%3)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>%1: not JSON: %2 at offset %3</source>
        <translation>%1: non è JSON: %2 alla posizione %3</translation>
    </message>
    <message>
        <source>%1: expected a JSON object</source>
        <translation>%1: atteso un oggetto JSON</translation>
    </message>
    <message>
        <source>--zoom needs a number, such as 0.5</source>
        <translation>--zoom richiede un numero, ad esempio 0.5</translation>
    </message>
    <message>
        <source>render needs FILE and OUT</source>
        <translation>render richiede FILE e OUT</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 needs a whole number</source>
        <translation>%1 richiede un numero intero</translation>
    </message>
    <message>
        <source>year: unknown option &apos;%1&apos;</source>
        <translation>year: opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>year needs SOURCE, YEAR and OUT.pdf</source>
        <translation>year richiede SOURCE, YEAR e OUT.pdf</translation>
    </message>
    <message>
        <source>YEAR needs a whole number, such as 2027</source>
        <translation>YEAR richiede un numero intero, ad esempio 2027</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation>%1: atteso un file di output con estensione .pdf</translation>
    </message>
    <message>
        <source>--png: %1 is not a folder</source>
        <translation>--png: %1 non è una cartella</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Omesso: %1</translation>
    </message>
    <message>
        <source>holidays needs COUNTRY or --list</source>
        <translation>holidays richiede COUNTRY o --list</translation>
    </message>
    <message>
        <source>no holidays for country &apos;%1&apos; (known: %2)</source>
        <translation>nessuna festività per il paese «%1» (noti: %2)</translation>
    </message>
    <message>
        <source>Cannot write the holidays: %1</source>
        <translation>Impossibile scrivere le festività: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nessun output</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando specificato</translation>
    </message>
    <message>
        <source>info needs FILE</source>
        <translation>info richiede FILE</translation>
    </message>
    <message>
        <source>build needs JSON and OUT</source>
        <translation>build richiede JSON e OUT</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>The picture data ends before its class name.</source>
        <translation>I dati dell&apos;immagine terminano prima del nome della classe.</translation>
    </message>
    <message>
        <source>The picture data is shorter than its size says.</source>
        <translation>I dati dell&apos;immagine sono più corti di quanto indichi la loro dimensione.</translation>
    </message>
    <message>
        <source>The picture data is longer than its size says.</source>
        <translation>I dati dell&apos;immagine sono più lunghi di quanto indichi la loro dimensione.</translation>
    </message>
    <message>
        <source>The metafile in the picture data is neither a placeable WMF nor an EMF.</source>
        <translation>Il metafile nei dati dell&apos;immagine non è né un WMF posizionabile né un EMF.</translation>
    </message>
    <message>
        <source>The bitmap in the picture data cannot be read.</source>
        <translation>Impossibile leggere la bitmap nei dati dell&apos;immagine.</translation>
    </message>
    <message>
        <source>The icon in the picture data cannot be read.</source>
        <translation>Impossibile leggere l&apos;icona nei dati dell&apos;immagine.</translation>
    </message>
    <message>
        <source>The picture data holds a graphic of the unknown class &quot;%1&quot;.</source>
        <translation>I dati dell&apos;immagine contengono un elemento grafico della classe sconosciuta «%1».</translation>
    </message>
</context>
<context>
    <name>TQtUiServices</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TRichTextLabelEditor</name>
    <message>
        <source>Rich Text Editor</source>
        <translation>Editor di testo formattato</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Type and format the text of the label here</source>
        <translation>Digitare e formattare qui il testo dell&apos;etichetta</translation>
    </message>
</context>
<context>
    <name>TSelectRecurringDates</name>
    <message>
        <source>Select Recurring Dates To Use</source>
        <translation>Seleziona le date ricorrenti da usare</translation>
    </message>
</context>
<context>
    <name>TSetTimeDialog</name>
    <message>
        <source>  Hour</source>
        <translation>  Ora</translation>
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
        <translation>  Minuti</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Set Time As: %1</source>
        <translation>Imposta l&apos;ora: %1</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Mervane</source>
        <translation>Informazioni su Mervane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation>Versione a 64 bit</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>Versione a 32 bit</translation>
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
        <translation>Carica immagine per la texture</translation>
    </message>
    <message>
        <source>Click here to select a drive</source>
        <translation>Fare clic qui per selezionare un&apos;unità</translation>
    </message>
    <message>
        <source>Click here to select a directory</source>
        <translation>Fare clic qui per selezionare una cartella</translation>
    </message>
    <message>
        <source>Click here to select a file</source>
        <translation>Fare clic qui per selezionare un file</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Errore durante il caricamento del file!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TSuperTextGetSymbol</name>
    <message>
        <source>Symbol Selector</source>
        <translation>Selettore di simboli</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Carattere</translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation>Selezionare un carattere di simboli</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation>Copia il simbolo selezionato nell&apos;etichetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation>Nessun carattere di simboli installato</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>TSuperTextProperties</name>
    <message>
        <source>SuperText Properties</source>
        <translation>Proprietà SuperText</translation>
    </message>
    <message>
        <source>Enter the text here</source>
        <translation>Inserire qui il testo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Select the surface type</source>
        <translation>Selezionare il tipo di superficie</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>Riempimento sfumato</translation>
    </message>
    <message>
        <source>Surface Type</source>
        <translation>Tipo di superficie</translation>
    </message>
    <message>
        <source>Click here to set the font color</source>
        <translation>Fare clic qui per impostare il colore del carattere</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>Load Texture</source>
        <translation>Carica texture</translation>
    </message>
    <message>
        <source>Click here to browse/load a new image for the texture surface</source>
        <translation>Fare clic qui per sfogliare/caricare una nuova immagine per la superficie texture</translation>
    </message>
    <message>
        <source>Set the direction of the gradient fill from one of these options</source>
        <translation>Impostare la direzione del riempimento sfumato scegliendo una di queste opzioni</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Verso l&apos;alto</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verso il basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Verso sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Verso destra</translation>
    </message>
    <message>
        <source>Fill Direction</source>
        <translation>Direzione del riempimento</translation>
    </message>
    <message>
        <source>Click here to set the &apos;From&apos; gradient color</source>
        <translation>Fare clic qui per impostare il colore «iniziale» della sfumatura</translation>
    </message>
    <message>
        <source>From Color</source>
        <translation>Colore iniziale</translation>
    </message>
    <message>
        <source>Click here to set the &apos;To&apos; gradient color</source>
        <translation>Fare clic qui per impostare il colore «finale» della sfumatura</translation>
    </message>
    <message>
        <source>To Color</source>
        <translation>Colore finale</translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation>Fare clic qui per impostare il colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation>Imposta l&apos;orientamento dell&apos;ombra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Down and Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Down and Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Shadow Orientation</source>
        <translation>Orientamento dell&apos;ombra</translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation>Imposta la profondità (in pixel) dell&apos;ombra</translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation>Profondità dell&apos;ombra</translation>
    </message>
    <message>
        <source>Click here to set the outline color</source>
        <translation>Fare clic qui per impostare il colore del contorno</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Colore del contorno</translation>
    </message>
    <message>
        <source>Select the style of outline. 

NOTE: If the width of the outline is more than 1, the style will always be solid.</source>
        <translation>Selezionare lo stile del contorno. 

NOTA: se lo spessore del contorno è maggiore di 1, lo stile sarà sempre continuo.</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>OutLine Style</source>
        <translation>Stile del contorno</translation>
    </message>
    <message>
        <source>Select the width of the outline</source>
        <translation>Selezionare lo spessore del contorno</translation>
    </message>
    <message>
        <source>Outline Width</source>
        <translation>Spessore del contorno</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Seleziona carattere</translation>
    </message>
    <message>
        <source>Click here to change the font</source>
        <translation>Fare clic qui per cambiare il carattere</translation>
    </message>
    <message>
        <source>Click the up or down arrow to increase or decrease the font size by 5 points</source>
        <translation>Fare clic sulla freccia su o giù per aumentare o diminuire la dimensione del carattere di 5 punti</translation>
    </message>
    <message>
        <source>Select Symbol</source>
        <translation>Seleziona simbolo</translation>
    </message>
    <message>
        <source>Click here to select a symbol from one of the Windows symbol fonts (Wingdings, etc)</source>
        <translation>Fare clic qui per selezionare un simbolo da uno dei caratteri di simboli di Windows (Wingdings, ecc.)</translation>
    </message>
    <message>
        <source>Please enter some text</source>
        <translation>Inserire del testo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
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
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TUserTitleForm</name>
    <message>
        <source>User Defined Title</source>
        <translation>Titolo personalizzato</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter calendar title (leave blank for default):</source>
        <translation>Inserire il titolo del calendario (lasciare vuoto per quello predefinito):</translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>TWhatsThisMenu</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>Che cos&apos;è?</translation>
    </message>
</context>
<context>
    <name>TYearDialog</name>
    <message>
        <source>&amp;Fill from recurring dates</source>
        <translation>Riempi con le &amp;date ricorrenti</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Keep the page&apos;s objects on every page</source>
        <translation>&amp;Mantieni gli oggetti della pagina in ogni pagina</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>First &amp;month:</source>
        <translation>&amp;Primo mese:</translation>
    </message>
    <message>
        <source>&amp;Number of months:</source>
        <translation>&amp;Numero di mesi:</translation>
    </message>
    <message>
        <source>&amp;Events from iCalendar files (.ics):</source>
        <translation>&amp;Eventi dai file iCalendar (.ics):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation>Aggiungi eventi</translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation>File iCalendar</translation>
    </message>
</context>
<context>
    <name>TYearPages</name>
    <message>
        <source>--from: expected a month from 1 to 12</source>
        <translation>--from: atteso un mese da 1 a 12</translation>
    </message>
    <message>
        <source>--months: expected a number from 1 to %1</source>
        <translation>--months: atteso un numero da 1 a %1</translation>
    </message>
    <message>
        <source>YEAR: expected a year from %1 to %2 for every month made</source>
        <translation>YEAR: atteso un anno da %1 a %2 per ogni mese creato</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Pagina %1 di %2: %3</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation>%1: atteso un file di output con estensione .pdf</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>Utility</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There are no installed printers.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation>Non ci sono stampanti installate.<byte value="xd"/>
Impossibile eseguire le operazioni relative alla stampante</translation>
    </message>
    <message>
        <source>There is no default printer selected.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation>Non è selezionata alcuna stampante predefinita.<byte value="xd"/>
Impossibile eseguire le operazioni relative alla stampante</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Mervane is already running: its window was brought forward.</source>
        <translation>Mervane è già in esecuzione: la sua finestra è stata portata in primo piano.</translation>
    </message>
    <message>
        <source>Mervane is already running: %1 was handed to its window.</source>
        <translation>Mervane è già in esecuzione: %1 è stato passato alla sua finestra.</translation>
    </message>
</context>
<context>
    <name>mvtool</name>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>atteso un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>expected an array of %1 names</source>
        <translation>atteso un array di %1 nomi</translation>
    </message>
    <message>
        <source>%1 is not a day of %2/%3</source>
        <translation>%1 non è un giorno di %2/%3</translation>
    </message>
    <message>
        <source>cell %1 is given twice</source>
        <translation>la cella %1 è indicata due volte</translation>
    </message>
    <message>
        <source>missing; expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>mancante; atteso «%1» o «%2»</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>atteso «%1» o «%2»</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .png, .bmp or .pdf</source>
        <translation>%1: atteso un file di output con estensione .png, .bmp o .pdf</translation>
    </message>
    <message>
        <source>--zoom: expected a factor from %1 to %2</source>
        <translation>--zoom: atteso un fattore da %1 a %2</translation>
    </message>
    <message>
        <source>--zoom: a PDF is printed at full size</source>
        <translation>--zoom: un PDF viene stampato a grandezza naturale</translation>
    </message>
    <message>
        <source>a font needs a name</source>
        <translation>un carattere richiede un nome</translation>
    </message>
    <message>
        <source>%1 is not a size from %2 to %3 points</source>
        <translation>%1 non è una dimensione da %2 a %3 punti</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a known identifier</source>
        <translation>«%1» non è un identificatore noto</translation>
    </message>
    <message>
        <source>%1 is not a margin in hundredths of an inch from 0 to %2</source>
        <translation>%1 non è un margine in centesimi di pollice da 0 a %2</translation>
    </message>
    <message>
        <source>the layout %1 is printed %2</source>
        <translation>il layout %1 viene stampato con orientamento %2</translation>
    </message>
    <message>
        <source>%1 is not a start of the week: 1 Sunday, 2 Monday</source>
        <translation>%1 non è un inizio della settimana valido: 1 domenica, 2 lunedì</translation>
    </message>
</context>
</TS>
