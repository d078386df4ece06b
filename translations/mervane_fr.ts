<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CalendarOutput</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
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
        <translation>Cliquez pour valider et revenir à l&apos;écran précédent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click to cancel and return to the previous screen</source>
        <translation>Cliquez pour annuler et revenir à l&apos;écran précédent</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click to bring up Windows Help for the program</source>
        <translation>Cliquez pour afficher l&apos;aide du programme</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Qu&apos;est-ce que c&apos;est&#xa0;?</translation>
    </message>
</context>
<context>
    <name>IcsEvents</name>
    <message>
        <source>not a valid date or time</source>
        <translation>date ou heure non valide</translation>
    </message>
    <message>
        <source>not a valid duration</source>
        <translation>durée non valide</translation>
    </message>
    <message>
        <source>not a valid recurrence rule</source>
        <translation>règle de récurrence non valide</translation>
    </message>
    <message>
        <source>holds a carriage return inside the line</source>
        <translation>contient un retour chariot à l&apos;intérieur de la ligne</translation>
    </message>
    <message>
        <source>holds a zero byte; this is not a text file</source>
        <translation>contient un octet nul&#xa0;; ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>expected BEGIN:VCALENDAR</source>
        <translation>BEGIN:VCALENDAR attendu</translation>
    </message>
    <message>
        <source>components nest too deep</source>
        <translation>composants imbriqués trop profondément</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>END:%1 without its BEGIN</source>
        <translation>END:%1 sans son BEGIN</translation>
    </message>
    <message>
        <source>END:%1 where BEGIN:%2 of line %3 is open</source>
        <translation>END:%1 alors que BEGIN:%2 de la ligne %3 est ouvert</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR</source>
        <translation>texte en dehors de BEGIN:VCALENDAR et END:VCALENDAR</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>BEGIN:%1 is never ended</source>
        <translation>BEGIN:%1 n&apos;est jamais terminé</translation>
    </message>
    <message>
        <source>no BEGIN:VCALENDAR; this is not an iCalendar file</source>
        <translation>aucun BEGIN:VCALENDAR&#xa0;; ce n&apos;est pas un fichier iCalendar</translation>
    </message>
    <message>
        <source>unknown time zone %1</source>
        <translation>fuseau horaire inconnu %1</translation>
    </message>
    <message>
        <source>DTEND must be a date when DTSTART is, else a date and time</source>
        <translation>DTEND doit être une date si DTSTART en est une, sinon une date et une heure</translation>
    </message>
    <message>
        <source>the event ends before it starts</source>
        <translation>l&apos;événement se termine avant de commencer</translation>
    </message>
    <message>
        <source>a negative duration</source>
        <translation>une durée négative</translation>
    </message>
    <message>
        <source>a period of RDATE must be given in dates and times</source>
        <translation>une période de RDATE doit être donnée en dates et heures</translation>
    </message>
    <message>
        <source>a period of RDATE ends before it starts</source>
        <translation>une période de RDATE se termine avant de commencer</translation>
    </message>
    <message>
        <source>a rule repeating every hour, minute or second with BY parts is not supported</source>
        <translation>une règle répétée chaque heure, minute ou seconde avec des parties BY n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>a recurrence rule that cannot be followed</source>
        <translation>une règle de récurrence impossible à suivre</translation>
    </message>
    <message>
        <source>the recurrence rules of the file together repeat too often to reach %1</source>
        <translation>les règles de récurrence du fichier se répètent ensemble trop souvent pour atteindre %1</translation>
    </message>
    <message>
        <source>the recurrence rule repeats too often to reach %1</source>
        <translation>la règle de récurrence se répète trop souvent pour atteindre %1</translation>
    </message>
    <message>
        <source>no DTSTART</source>
        <translation>aucun DTSTART</translation>
    </message>
    <message>
        <source>more events than a calendar can show</source>
        <translation>plus d&apos;événements qu&apos;un calendrier ne peut en afficher</translation>
    </message>
    <message>
        <source>UID %1</source>
        <translation>UID %1</translation>
    </message>
    <message>
        <source>An event</source>
        <translation>Un événement</translation>
    </message>
    <message>
        <source>%1 (line %2): %3</source>
        <translation>%1 (ligne %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not read</source>
        <translation>%1&#xa0;: plus de %2 Mo&#xa0;; non lu</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecurringDatesFile</name>
    <message>
        <source>It holds a zero byte at offset %1, which no text file does.</source>
        <translation>Il contient un octet nul à la position %1, ce qu&apos;aucun fichier texte ne contient.</translation>
    </message>
    <message>
        <source>It starts as UTF-8 text but holds bytes that are not UTF-8.</source>
        <translation>Il commence comme du texte UTF-8 mais contient des octets qui ne sont pas de l&apos;UTF-8.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>Il dépasse %1 octets.</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>Impossible de lire %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;enregistrer %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to delete %1.<byte value="xd"/>%2</source>
        <translation>Impossible de supprimer %1.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>RecurringText</name>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1er</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1 of Each Month</source>
        <translation>Le %1 de chaque mois</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation>chaque mois</translation>
    </message>
    <message>
        <source>%1 Day %2</source>
        <translation>%1 jour de %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation>Pâques orthodoxe</translation>
    </message>
    <message>
        <source>Easter</source>
        <translation>Pâques</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
</context>
<context>
    <name>StreamErrors</name>
    <message>
        <source>Invalid stream format</source>
        <translation>Format de flux non valide</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Classe %1 introuvable</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Chemin de propriété non valide</translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation>La propriété n&apos;existe pas</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture du flux</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Un composant nommé %1 existe déjà</translation>
    </message>
    <message>
        <source>A page holds at most %1 objects</source>
        <translation>Une page contient au plus %1 objets</translation>
    </message>
</context>
<context>
    <name>TCalendarDocument</name>
    <message>
        <source>Calendar File</source>
        <translation>Fichier calendrier</translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation>Fichier iCalendar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Unable to restore the calendar.<byte value="xd"/>%1</source>
        <translation>Impossible de restaurer le calendrier.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open Calendar File</source>
        <translation>Ouvrir un fichier calendrier</translation>
    </message>
    <message>
        <source>Must be a Calendar file (*.MVF)</source>
        <translation>Doit être un fichier calendrier (*.MVF)</translation>
    </message>
    <message>
        <source>File %1 no longer exists</source>
        <translation>Le fichier %1 n&apos;existe plus</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar file.<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;ouvrir %1. Fichier peut-être <byte value="xd"/>endommagé, ou qui n&apos;est pas un fichier calendrier.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved.<byte value="xd"/>%2</source>
        <translation>Certains objets de %1 n&apos;ont pas pu être lus et manqueront lors de l&apos;enregistrement du calendrier.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved: %2.<byte value="xd"/>%3</source>
        <translation>Certains objets de %1 n&apos;ont pas pu être lus et manqueront lors de l&apos;enregistrement du calendrier&#xa0;: %2.<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Save Calendar File</source>
        <translation>Enregistrer le fichier calendrier</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;enregistrer %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Cancel all changes?</source>
        <translation>Annuler toutes les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>User Title</source>
        <translation>Titre personnalisé</translation>
    </message>
    <message>
        <source>Clear All Cells</source>
        <translation>Effacement de toutes les cellules</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>Impossible de lire %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No predefined dates match the current month</source>
        <translation>Aucune date prédéfinie ne correspond au mois en cours</translation>
    </message>
    <message>
        <source>Fill Calendar</source>
        <translation>Remplissage du calendrier</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importer des événements</translation>
    </message>
    <message>
        <source>No events of %1 fall on the days of the current page</source>
        <translation>Aucun événement de %1 ne tombe sur les jours de la page en cours</translation>
    </message>
    <message>
        <source>Events of %1<byte value="xd"/>Written: %2<byte value="xd"/>Skipped, already in the calendar: %3</source>
        <translation>Événements de %1<byte value="xd"/>Écrits&#xa0;: %2<byte value="xd"/>Ignorés, déjà dans le calendrier&#xa0;: %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>Skipped, cannot be placed: %1<byte value="xd"/>%2</source>
        <translation><byte value="xd"/>Ignorés, impossibles à placer&#xa0;: %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Left Margin is possibly outside of Printer printable area</source>
        <translation>La marge gauche est peut-être hors de la zone imprimable de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Top Margin is possibly outside of Printer printable area</source>
        <translation>La marge supérieure est peut-être hors de la zone imprimable de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Right Margin is possibly outside of Printer printable area</source>
        <translation>La marge droite est peut-être hors de la zone imprimable de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Bottom Margin is possibly outside of Printer printable area</source>
        <translation>La marge inférieure est peut-être hors de la zone imprimable de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Margin Warning:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Print anyways?</source>
        <translation>Avertissement sur les marges&#xa0;:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Imprimer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Margin Warning</source>
        <translation>Avertissement sur les marges</translation>
    </message>
    <message>
        <source>Unable to print the calendar.<byte value="xd"/>%1</source>
        <translation>Impossible d&apos;imprimer le calendrier.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!<byte value="xd"/><byte value="xd"/>Note: this design contains complex shapes or text.<byte value="xd"/>Please be patient while the printer produces its<byte value="xd"/>output...</source>
        <translation>Travail d&apos;impression terminé et envoyé à l&apos;imprimante&#xa0;!<byte value="xd"/><byte value="xd"/>Remarque&#xa0;: ce modèle contient des formes ou du texte complexes.<byte value="xd"/>Veuillez patienter pendant que l&apos;imprimante produit<byte value="xd"/>le résultat...</translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!</source>
        <translation>Travail d&apos;impression terminé et envoyé à l&apos;imprimante&#xa0;!</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save Calendar As Bitmap</source>
        <translation>Enregistrer le calendrier en bitmap</translation>
    </message>
    <message>
        <source>Bitmap File</source>
        <translation>Fichier bitmap</translation>
    </message>
    <message>
        <source>Save Calendar As PDF</source>
        <translation>Enregistrer le calendrier en PDF</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Save Year As PDF</source>
        <translation>Enregistrer l&apos;année en PDF</translation>
    </message>
    <message>
        <source>Print Year</source>
        <translation>Imprimer une année</translation>
    </message>
    <message>
        <source>Unable to make the pages.<byte value="xd"/>%1</source>
        <translation>Impossible de créer les pages.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Unable to print the year.<byte value="xd"/>%1</source>
        <translation>Impossible d&apos;imprimer l&apos;année.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Events that could not be placed were left out:<byte value="xd"/>%1</source>
        <translation>Les événements impossibles à placer ont été omis&#xa0;:<byte value="xd"/>%1</translation>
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
        <translation>Visiter notre site Internet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Show Hints</source>
        <translation>Afficher les &amp;info-bulles</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Set/change Properties for the calendar</source>
        <translation>Définir/modifier les propriétés du calendrier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the calendar</source>
        <translation>Imprimer le calendrier</translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation>Afficher l&apos;outil Icônes</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Selection tool</source>
        <translation>Outil de sélection</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation>Outil Texte</translation>
    </message>
    <message>
        <source>Clip Art</source>
        <translation>Clipart</translation>
    </message>
    <message>
        <source>Clip Art Tool</source>
        <translation>Outil Clipart</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Texte enrichi</translation>
    </message>
    <message>
        <source>Rich Text tool <byte value="xd"/>Mixed fonts, colors and styles</source>
        <translation>Outil Texte enrichi <byte value="xd"/>Polices, couleurs et styles mélangés</translation>
    </message>
    <message>
        <source>SuperText</source>
        <translation>SuperText</translation>
    </message>
    <message>
        <source>SuperText tool <byte value="xd"/>Special Effects Text - fill with gradients or bitmaps</source>
        <translation>Outil SuperText <byte value="xd"/>Texte à effets spéciaux - remplissage par dégradés ou images bitmap</translation>
    </message>
    <message>
        <source>Mini Calendar</source>
        <translation>Mini-calendrier</translation>
    </message>
    <message>
        <source>Floating Calendar tool <byte value="xd"/>Mini Calendar that you can place anywhere</source>
        <translation>Outil Calendrier flottant <byte value="xd"/>Mini-calendrier à placer n&apos;importe où</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>En&amp;registrer</translation>
    </message>
    <message>
        <source>Save changes to the calendar</source>
        <translation>Enregistrer les modifications du calendrier</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel all changes</source>
        <translation>Annuler toutes les modifications</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its shortcut</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation>Masquer l&apos;outil Icônes</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day and month</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <translation>Saisie dans la case du %1</translation>
    </message>
    <message>
        <source>Drop Icon in %1</source>
        <translation>Dépôt d&apos;une icône dans la case du %1</translation>
    </message>
</context>
<context>
    <name>TCalendarPanel32</name>
    <message>
        <source>Enter text...</source>
        <translation>Saisir du texte...</translation>
    </message>
</context>
<context>
    <name>TCalendarProperties</name>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fonts &amp;&amp; Colors</source>
        <translation>Polices &amp;&amp; couleurs</translation>
    </message>
    <message>
        <source>Mini Fonts &amp;&amp; Colors</source>
        <translation>Polices &amp;&amp; couleurs (mini)</translation>
    </message>
    <message>
        <source>Header Styles</source>
        <translation>Styles d&apos;en-tête</translation>
    </message>
    <message>
        <source>Line Styles</source>
        <translation>Styles de ligne</translation>
    </message>
    <message>
        <source>Day Planner</source>
        <translation>Agenda journalier</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>1 Month Calendar </source>
        <translation>Calendrier 1 mois </translation>
    </message>
    <message>
        <source>1 Month Calendar, 2 Mini Calendars</source>
        <translation>Calendrier 1 mois, 2 mini-calendriers</translation>
    </message>
    <message>
        <source>1 Month Calendar, 6 Mini Calendars Before &amp; After </source>
        <translation>Calendrier 1 mois, 6 mini-calendriers avant et après </translation>
    </message>
    <message>
        <source>1 Month Calendar, 12 Mini Calendars After </source>
        <translation>Calendrier 1 mois, 12 mini-calendriers après </translation>
    </message>
    <message>
        <source>6 Month Calendar (Mini Calendars)</source>
        <translation>Calendrier 6 mois (mini-calendriers)</translation>
    </message>
    <message>
        <source>12 Month Calendar (Mini Calendars)</source>
        <translation>Calendrier 12 mois (mini-calendriers)</translation>
    </message>
    <message>
        <source>24 Month Calendar (Mini Calendars)</source>
        <translation>Calendrier 24 mois (mini-calendriers)</translation>
    </message>
    <message>
        <source>48 Month Calendar (Mini Calendars)</source>
        <translation>Calendrier 48 mois (mini-calendriers)</translation>
    </message>
    <message>
        <source>60 Month Calendar (Mini Calendars)</source>
        <translation>Calendrier 60 mois (mini-calendriers)</translation>
    </message>
    <message>
        <source>One Week Planner</source>
        <translation>Agenda 1 semaine</translation>
    </message>
    <message>
        <source>Two Week Planner</source>
        <translation>Agenda 2 semaines</translation>
    </message>
    <message>
        <source>Day Planner (10 hours) </source>
        <translation>Agenda journalier (10 heures) </translation>
    </message>
    <message>
        <source>Day Planner (15 hours) </source>
        <translation>Agenda journalier (15 heures) </translation>
    </message>
    <message>
        <source>First Character</source>
        <translation>Premier caractère</translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation>Trois premiers caractères</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Headers &amp; Cells</source>
        <translation>En-têtes et cellules</translation>
    </message>
    <message>
        <source>Cells Only</source>
        <translation>Cellules seulement</translation>
    </message>
    <message>
        <source>Boxed</source>
        <translation>Encadré</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>¼ Inch</source>
        <translation>¼ pouce</translation>
    </message>
    <message>
        <source>½ Inch</source>
        <translation>½ pouce</translation>
    </message>
    <message>
        <source>¾ Inch</source>
        <translation>¾ pouce</translation>
    </message>
    <message>
        <source>1 Inch</source>
        <translation>1 pouce</translation>
    </message>
    <message>
        <source>1¼ Inch</source>
        <translation>1¼ pouce</translation>
    </message>
    <message>
        <source>1½ Inch</source>
        <translation>1½ pouce</translation>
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
        <translation>Propriétés du calendrier</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Select Month &amp;&amp; Year</source>
        <translation>Mois &amp;&amp; année</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation>Début de la semaine</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation>Afficher l&apos;année dans le titre</translation>
    </message>
    <message>
        <source>Show Year in Mini Title</source>
        <translation>Afficher l&apos;année dans le titre des mini-calendriers</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Title font:</source>
        <translation>Police du titre&#xa0;:</translation>
    </message>
    <message>
        <source>Title background:</source>
        <translation>Arrière-plan du titre&#xa0;:</translation>
    </message>
    <message>
        <source>Day headers font:</source>
        <translation>Police des en-têtes de jours&#xa0;:</translation>
    </message>
    <message>
        <source>Day headers background:</source>
        <translation>Arrière-plan des en-têtes de jours&#xa0;:</translation>
    </message>
    <message>
        <source>Day numbers font:</source>
        <translation>Police des numéros de jours&#xa0;:</translation>
    </message>
    <message>
        <source>Mini title font:</source>
        <translation>Police du titre (mini)&#xa0;:</translation>
    </message>
    <message>
        <source>Mini day headers font:</source>
        <translation>Police des en-têtes de jours (mini)&#xa0;:</translation>
    </message>
    <message>
        <source>Mini day headers background:</source>
        <translation>Arrière-plan des en-têtes de jours (mini)&#xa0;:</translation>
    </message>
    <message>
        <source>Mini day numbers font:</source>
        <translation>Police des numéros de jours (mini)&#xa0;:</translation>
    </message>
    <message>
        <source>Mini calendar background:</source>
        <translation>Arrière-plan du mini-calendrier&#xa0;:</translation>
    </message>
    <message>
        <source>Calendar day headers:</source>
        <translation>En-têtes de jours du calendrier&#xa0;:</translation>
    </message>
    <message>
        <source>Mini calendar day headers:</source>
        <translation>En-têtes de jours du mini-calendrier&#xa0;:</translation>
    </message>
    <message>
        <source>Calendar lines:</source>
        <translation>Lignes du calendrier&#xa0;:</translation>
    </message>
    <message>
        <source>Mini calendar lines:</source>
        <translation>Lignes du mini-calendrier&#xa0;:</translation>
    </message>
    <message>
        <source>Starting Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>*(Note: This setting only applies if you have selected one of the two Day Planners from the Layout tab)</source>
        <translation>*(Remarque&#xa0;: ce réglage ne s&apos;applique que si vous avez choisi l&apos;un des deux agendas journaliers dans l&apos;onglet Disposition)</translation>
    </message>
    <message>
        <source>Month names:</source>
        <translation>Noms des mois&#xa0;:</translation>
    </message>
    <message>
        <source>Day names (Sunday first):</source>
        <translation>Noms des jours (dimanche en premier)&#xa0;:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut&#xa0;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite&#xa0;:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas&#xa0;:</translation>
    </message>
    <message>
        <source>Use Inches</source>
        <translation>Utiliser les pouces</translation>
    </message>
    <message>
        <source>Use Millimeters</source>
        <translation>Utiliser les millimètres</translation>
    </message>
    <message>
        <source>This is an example calendar</source>
        <translation>Ceci est un exemple de calendrier</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Save As Style Sheet</source>
        <translation>Enregistrer comme feuille de &amp;style</translation>
    </message>
    <message>
        <source>&amp;Load Style Sheet</source>
        <translation>&amp;Charger une feuille de style</translation>
    </message>
    <message>
        <source>&amp;Default Style</source>
        <translation>Style par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Select Starting Date</source>
        <translation>Choisir la date de début</translation>
    </message>
    <message>
        <source>Save As Calendar Style Sheet</source>
        <translation>Enregistrer comme feuille de style de calendrier</translation>
    </message>
    <message>
        <source>Calendar Style Sheet</source>
        <translation>Feuille de style de calendrier</translation>
    </message>
    <message>
        <source>Must save as a Calendar Style Sheet (*.MVS)</source>
        <translation>Doit être enregistré comme feuille de style de calendrier (*.MVS)</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;enregistrer %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Open Calendar Style Sheet</source>
        <translation>Ouvrir une feuille de style de calendrier</translation>
    </message>
    <message>
        <source>Must be a Calendar Style Sheet (*.MVS)</source>
        <translation>Doit être une feuille de style de calendrier (*.MVS)</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar Style file.<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;ouvrir %1. Fichier peut-être <byte value="xd"/>endommagé, ou qui n&apos;est pas un fichier de style de calendrier.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Warning: changing to this type of layout<byte value="xd"/>will erase all text and icons from the current<byte value="xd"/>calendar. Proceed?</source>
        <translation>Attention&#xa0;: passer à ce type de disposition<byte value="xd"/>effacera tout le texte et toutes les icônes du<byte value="xd"/>calendrier actuel. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
</context>
<context>
    <name>TColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Barre de titre active</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Barre de titre inactive</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cadre de fenêtre</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texte de menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texte de barre de titre</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordure active</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordure inactive</translation>
    </message>
    <message>
        <source>App Workspace</source>
        <translation>Espace de travail de l&apos;application</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surbrillance</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texte en surbrillance</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face de bouton</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombre de bouton</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Texte grisé</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texte de bouton</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texte de barre de titre inactive</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Surbrillance de bouton</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ombre foncée 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Clair 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texte d&apos;info-bulle</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Arrière-plan d&apos;info-bulle</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Autre</translation>
    </message>
</context>
<context>
    <name>TEditRecurringDateFormula</name>
    <message>
        <source>Recurring Date - Formulas</source>
        <translation>Date récurrente - Formules</translation>
    </message>
    <message>
        <source>Day of the &amp;Month</source>
        <translation>&amp;Jour du mois</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Day of the Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Cochez ici pour choisir un rappel périodique <byte value="xd"/>de type «&#xa0;Jour du mois&#xa0;»</translation>
    </message>
    <message>
        <source>Select the day of the month (1-31)</source>
        <translation>Choisissez le jour du mois (1-31)</translation>
    </message>
    <message>
        <source>Day of the &amp;Week</source>
        <translation>Jour de la se&amp;maine</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Days of the Week&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Cochez ici pour choisir un rappel périodique <byte value="xd"/>de type «&#xa0;Jours de la semaine&#xa0;»</translation>
    </message>
    <message>
        <source>Check to use this reminder on this day of <byte value="xd"/>each week</source>
        <translation>Cochez pour utiliser ce rappel ce jour-là <byte value="xd"/>chaque semaine</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>All Days</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Check to include all days</source>
        <translation>Cochez pour inclure tous les jours</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Spécial</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;nth Day of Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Cochez ici pour choisir un rappel périodique <byte value="xd"/>de type «&#xa0;n-ième jour du mois&#xa0;»</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Select the occurrance: First, 2nd, 3rd, 4th, 5th<byte value="xd"/>or Last</source>
        <translation>Choisissez l&apos;occurrence&#xa0;: 1er, 2e, 3e, 4e, 5e<byte value="xd"/>ou dernier</translation>
    </message>
    <message>
        <source>Day (any day)</source>
        <translation>Jour (n&apos;importe lequel)</translation>
    </message>
    <message>
        <source>Select the weekday (Sun-Sat), or select  &quot;Day&quot; <byte value="xd"/>for any day.</source>
        <translation>Choisissez le jour de la semaine (Dim-Sam), ou choisissez «&#xa0;Jour&#xa0;» <byte value="xd"/>pour n&apos;importe quel jour.</translation>
    </message>
    <message>
        <source>&amp;Easter-based</source>
        <translation>Relatif à &amp;Pâques</translation>
    </message>
    <message>
        <source>Check here to choose a day counted from Easter <byte value="xd"/>(Ascension, Whit Monday, carnival)</source>
        <translation>Cochez ici pour choisir un jour compté à partir de Pâques <byte value="xd"/>(Ascension, lundi de Pentecôte, carnaval)</translation>
    </message>
    <message>
        <source>Easter (Western)</source>
        <translation>Pâques (occidentale)</translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation>Pâques orthodoxe</translation>
    </message>
    <message>
        <source>Select Western Easter or Orthodox Easter</source>
        <translation>Choisissez Pâques occidentale ou Pâques orthodoxe</translation>
    </message>
    <message>
        <source>Select the days after Easter (1 to %1), or before it<byte value="xd"/>(-1 to -%1)</source>
        <translation>Choisissez le nombre de jours après Pâques (1 à %1) ou avant<byte value="xd"/>(-1 à -%1)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Recurring event (birthday, anniversary, etc)</source>
        <translation>Événement récurrent (anniversaire, fête, etc.)</translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Select the month, or choose &quot;of Each Month&quot;<byte value="xd"/>for all months</source>
        <translation>Choisissez le mois, ou «&#xa0;Chaque mois&#xa0;»<byte value="xd"/>pour tous les mois</translation>
    </message>
    <message>
        <source>Invalid day of month entered </source>
        <translation>Jour du mois saisi non valide </translation>
    </message>
    <message>
        <source>Invalid month entered </source>
        <translation>Mois saisi non valide </translation>
    </message>
    <message>
        <source>Invalid value entered for Special category</source>
        <translation>Valeur saisie non valide pour la catégorie Spécial</translation>
    </message>
    <message>
        <source>Enter the days from Easter, -%1 to %1</source>
        <translation>Saisissez le nombre de jours par rapport à Pâques, de -%1 à %1</translation>
    </message>
    <message>
        <source>You must select at least one day for this <byte value="xd"/>reminder to occur on</source>
        <translation>Vous devez choisir au moins un jour <byte value="xd"/>où ce rappel aura lieu</translation>
    </message>
</context>
<context>
    <name>TEditRecurringDates</name>
    <message>
        <source>Recurring Dates</source>
        <translation>Dates récurrentes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>Impossible de lire %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;enregistrer %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>This entry cannot be edited</source>
        <translation>Cette entrée ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>Edit Recurring Date Formula</source>
        <translation>Modifier la formule de date récurrente</translation>
    </message>
    <message>
        <source>[Enter event]</source>
        <translation>[Saisir l&apos;événement]</translation>
    </message>
    <message>
        <source>Add Recurring Date</source>
        <translation>Ajouter une date récurrente</translation>
    </message>
</context>
<context>
    <name>TFlatCalendarEditor</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Top &amp; Bottom</source>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <source>Floating Calendar Properties</source>
        <translation>Propriétés du calendrier flottant</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Set the month for the calendar</source>
        <translation>Définissez le mois du calendrier</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Set the year for the calendar</source>
        <translation>Définissez l&apos;année du calendrier</translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation>Début de la semaine</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Select the day that the calendar week starts on</source>
        <translation>Choisissez le jour où commence la semaine du calendrier</translation>
    </message>
    <message>
        <source>Set the day the week starts on - either Sunday or Monday</source>
        <translation>Définissez le jour où commence la semaine&#xa0;: dimanche ou lundi</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation>Afficher l&apos;année dans le titre</translation>
    </message>
    <message>
        <source>Check here to show the year in the title, in addition to the month</source>
        <translation>Cochez ici pour afficher l&apos;année dans le titre, en plus du mois</translation>
    </message>
    <message>
        <source>Header Style</source>
        <translation>Style d&apos;en-tête</translation>
    </message>
    <message>
        <source>First Character</source>
        <translation>Premier caractère</translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation>Trois premiers caractères</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Set the header name style (first letter, first three letters, etc)</source>
        <translation>Définissez le style des noms d&apos;en-tête (première lettre, trois premières lettres, etc.)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select one of five languages to display the month and day names in</source>
        <translation>Choisissez l&apos;une des cinq langues d&apos;affichage des noms des mois et des jours</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Set the title font, including size, color and style</source>
        <translation>Définissez la police du titre, y compris la taille, la couleur et le style</translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation>Police de l&apos;en-tête</translation>
    </message>
    <message>
        <source>Set the heaer font, including size, color and style</source>
        <translation>Définissez la police de l&apos;en-tête, y compris la taille, la couleur et le style</translation>
    </message>
    <message>
        <source>Cell Font</source>
        <translation>Police des cellules</translation>
    </message>
    <message>
        <source>Set the cell font, including size, color and style</source>
        <translation>Définissez la police des cellules, y compris la taille, la couleur et le style</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordures</translation>
    </message>
    <message>
        <source>Calendar </source>
        <translation>Calendrier </translation>
    </message>
    <message>
        <source>Set the line and border style for the calendar outline</source>
        <translation>Définissez le style des lignes et de la bordure du contour du calendrier</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Set the line and border style for the headers</source>
        <translation>Définissez le style des lignes et de la bordure des en-têtes</translation>
    </message>
    <message>
        <source>Cell </source>
        <translation>Cellule </translation>
    </message>
    <message>
        <source>Set the line and border style for the individual day cells</source>
        <translation>Définissez le style des lignes et de la bordure de chaque cellule de jour</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Title Background</source>
        <translation>Arrière-plan du titre</translation>
    </message>
    <message>
        <source>Set the background color for the Title area of the calendar</source>
        <translation>Définissez la couleur d&apos;arrière-plan de la zone de titre du calendrier</translation>
    </message>
    <message>
        <source>Header Background </source>
        <translation>Arrière-plan de l&apos;en-tête </translation>
    </message>
    <message>
        <source>Set the background color for the Header part of the calendar (where the day names are)</source>
        <translation>Définissez la couleur d&apos;arrière-plan de l&apos;en-tête du calendrier (où figurent les noms des jours)</translation>
    </message>
    <message>
        <source>Body Background </source>
        <translation>Arrière-plan du corps </translation>
    </message>
    <message>
        <source>Set the background color for the body of the calendar (day cell area)</source>
        <translation>Définissez la couleur d&apos;arrière-plan du corps du calendrier (zone des cellules de jours)</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation>Cliquez ici pour définir la couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>UpperRight</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>UpperLeft</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation>Définissez l&apos;orientation de l&apos;ombre</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation>Définissez la profondeur (en pixels) de l&apos;ombre</translation>
    </message>
    <message>
        <source>Click to bring up Windows Help</source>
        <translation>Cliquez pour afficher l&apos;aide</translation>
    </message>
</context>
<context>
    <name>TFloatingPalette</name>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>ICL Files</source>
        <translation>Fichiers ICL</translation>
    </message>
    <message>
        <source>DLL Files</source>
        <translation>Fichiers DLL</translation>
    </message>
    <message>
        <source>EXE Files</source>
        <translation>Fichiers EXE</translation>
    </message>
    <message>
        <source>ICO Files</source>
        <translation>Fichiers ICO</translation>
    </message>
    <message>
        <source>NIL Files</source>
        <translation>Fichiers NIL</translation>
    </message>
    <message>
        <source>ICL and ICO Files</source>
        <translation>Fichiers ICL et ICO</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation>Divers n° 1</translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation>Divers n° 2</translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation>Jeux d&apos;icônes supplémentaires</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <source>No Bonus Sets Found!

Further icon sets are icon libraries (.icl files) in the folder &quot;%1&quot;. Copy libraries there, or make your own from icon files with the command mvicl, then start the program again; each library appears under &quot;Bonus Icon Sets&quot;.</source>
        <translation>Aucun jeu supplémentaire trouvé&#xa0;!

Les jeux d&apos;icônes supplémentaires sont des bibliothèques d&apos;icônes (fichiers .icl) placées dans le dossier «&#xa0;%1&#xa0;». Copiez-y des bibliothèques, ou créez les vôtres à partir de fichiers d&apos;icônes avec la commande mvicl, puis redémarrez le programme&#xa0;; chaque bibliothèque apparaît sous «&#xa0;Jeux d&apos;icônes supplémentaires&#xa0;».</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation>Aucune icône trouvée dans %1</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Gras italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle de police&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Effects:</source>
        <translation>Effets&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TGBaseLabel</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>3D Effects</source>
        <translation>Effets 3D</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
</context>
<context>
    <name>TGBasePanel</name>
    <message>
        <source>Create</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Objects</source>
        <translation>
            <numerusform>Couper %n objet</numerusform>
            <numerusform>Couper %n objets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Objects</source>
        <translation>
            <numerusform>Supprimer %n objet</numerusform>
            <numerusform>Supprimer %n objets</numerusform>
        </translation>
    </message>
    <message>
        <source>The objects on the clipboard cannot be pasted: the file %1 is damaged or unreadable (%2).</source>
        <translation>Impossible de coller les objets du presse-papiers&#xa0;: le fichier %1 est endommagé ou illisible (%2).</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Lock All</source>
        <translation>Tout verrouiller</translation>
    </message>
    <message>
        <source>Unlock All</source>
        <translation>Tout déverrouiller</translation>
    </message>
    <message>
        <source>Mark All Selectable</source>
        <translation>Rendre tout sélectionnable</translation>
    </message>
    <message>
        <source>Mark All Unselectable</source>
        <translation>Rendre tout non sélectionnable</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>TGFlatCalendar</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>TGFont3DEffects</name>
    <message>
        <source>Text 3D Effects</source>
        <translation>Effets 3D du texte</translation>
    </message>
    <message>
        <source>Shadow Direction</source>
        <translation>Direction de l&apos;ombre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Choose the direction in which the shadow falls behind the text</source>
        <translation>Choisissez la direction dans laquelle l&apos;ombre tombe derrière le texte</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Choose the colour of the shadow</source>
        <translation>Choisissez la couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation>Profondeur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the shadow lies from the text</source>
        <translation>Choisissez à quelle distance, en pixels, l&apos;ombre se trouve du texte</translation>
    </message>
    <message>
        <source>Highlight Direction</source>
        <translation>Direction de la surbrillance</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Choose the direction in which the highlight lies from the text</source>
        <translation>Choisissez la direction dans laquelle la surbrillance se trouve par rapport au texte</translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation>Couleur de la surbrillance</translation>
    </message>
    <message>
        <source>Choose the colour of the highlight</source>
        <translation>Choisissez la couleur de la surbrillance</translation>
    </message>
    <message>
        <source>Highlight Depth</source>
        <translation>Profondeur de la surbrillance</translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the highlight lies from the text</source>
        <translation>Choisissez à quelle distance, en pixels, la surbrillance se trouve du texte</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de la police</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Choisissez la couleur du texte</translation>
    </message>
</context>
<context>
    <name>TGGraphicControl</name>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Unselectable</source>
        <translation>Non sélectionnable</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
</context>
<context>
    <name>TGHandle</name>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionnement</translation>
    </message>
</context>
<context>
    <name>TGImage</name>
    <message>
        <source>Load Image From Disk</source>
        <translation>Charger une image depuis le disque</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Stretch to Fit</source>
        <translation>Étirer pour ajuster</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Taille automatique</translation>
    </message>
</context>
<context>
    <name>TGImageBrowser</name>
    <message>
        <source>Load Image File </source>
        <translation>Charger un fichier image </translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Options </translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Stretch image to max display size</source>
        <translation>Étirer l&apos;image à la taille d&apos;affichage maximale</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>AutoSize TImage</source>
        <translation>Taille automatique de l&apos;image</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Erreur lors du chargement du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TGPLabel</name>
    <message>
        <source>No Rotation</source>
        <translation>Aucune rotation</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 degrés</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 degrés</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 degrés</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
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
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>TGSuperText</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>TGetHolidays</name>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Co&amp;untry:</source>
        <translation>&amp;Pays&#xa0;:</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>United Kingdom (England and Wales)</source>
        <translation>Royaume-Uni (Angleterre et pays de Galles)</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
    </message>
</context>
<context>
    <name>TGetLabelText</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Enter Text</source>
        <translation>Saisir le texte</translation>
    </message>
    <message>
        <source>Type the text of the label here</source>
        <translation>Saisissez ici le texte de l&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Mervane Help</source>
        <translation>Aide de Mervane</translation>
    </message>
    <message>
        <source>Help topic %1</source>
        <translation>Rubrique d&apos;aide %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;This help page has not been written yet.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Help contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Cette page d&apos;aide n&apos;a pas encore été rédigée.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Sommaire de l&apos;aide&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The language changes when Mervane is started again.</source>
        <translation>La langue change au prochain démarrage de Mervane.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Utilisation&#xa0;: mvtool COMMANDE ARGUMENTS

Commandes&#xa0;:
  info FILE                    affiche en JSON un fichier calendrier (.MVF)
                               ou une feuille de style (.MVS)
  build JSON OUT               écrit un fichier calendrier ou une feuille de
                               style à partir d&apos;un tel JSON (les champs omis
                               prennent les valeurs par défaut d&apos;une nouvelle
                               page&#xa0;; une cellule peut donner «&#xa0;text&#xa0;» au lieu
                               de «&#xa0;rtf&#xa0;»&#xa0;; les fichiers sont écrits dans la
                               version actuelle)
  render FILE OUT [--zoom Z]   dessine une page de calendrier dans OUT&#xa0;: .png
                               tel qu&apos;affiché à l&apos;écran, .bmp tel que l&apos;écrit
                               «&#xa0;Enregistrer en bitmap&#xa0;», .pdf tel qu&apos;imprimé&#xa0;;
                               Z est le zoom du .png et du .bmp, de 0.2 à 1.0
                               (1.0 par défaut)
  year SOURCE YEAR OUT.pdf [--from MONTH] [--months N] [--recurring FILE]
       [--events FILE.ics]... [--png DIR] [--no-objects]
                               une page imprimée par mois (12 à partir de
                               janvier par défaut) avec l&apos;aspect de SOURCE
                               (.MVS ou .MVF) et ses objets (aucun avec
                               --no-objects), les jours remplis à partir du
                               fichier des dates récurrentes (le MVRECUR.DAX
                               de l&apos;utilisateur s&apos;il existe) et des fichiers
                               iCalendar&#xa0;; les événements impossibles à placer
                               sont signalés sur la sortie d&apos;erreur standard&#xa0;;
                               --png écrit aussi un DIR/YYYY-MM.png par mois
  holidays COUNTRY             affiche les jours fériés d&apos;un pays sous forme de
                               dates récurrentes, les lignes de MVRECUR.DAX
                               dans son encodage&#xa0;:
                               mvtool holidays DE &gt; MVRECUR.DAX
  holidays --list              liste les pays qui ont des jours fériés
  --help                       affiche ce texte
  --version                    affiche la version

Les objets d&apos;un fichier qui ne peuvent pas être lus (d&apos;un type que cette
version ne connaît pas, endommagés, ou au-delà des %1 que contient une page)
sont omis de ce qu&apos;affichent info et render&#xa0;; une ligne sur la sortie d&apos;erreur
standard indique leurs types.
</translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out (%2)</source>
        <translation>%1&#xa0;: certains objets n&apos;ont pas pu être lus et sont omis (%2)</translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out: %2 (%3)</source>
        <translation>%1&#xa0;: certains objets n&apos;ont pas pu être lus et sont omis&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>%1: not JSON: %2 at offset %3</source>
        <translation>%1&#xa0;: pas du JSON&#xa0;: %2 à la position %3</translation>
    </message>
    <message>
        <source>%1: expected a JSON object</source>
        <translation>%1&#xa0;: objet JSON attendu</translation>
    </message>
    <message>
        <source>--zoom needs a number, such as 0.5</source>
        <translation>--zoom nécessite un nombre, par exemple 0.5</translation>
    </message>
    <message>
        <source>render needs FILE and OUT</source>
        <translation>render nécessite FILE et OUT</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <source>%1 needs a whole number</source>
        <translation>%1 nécessite un nombre entier</translation>
    </message>
    <message>
        <source>year: unknown option &apos;%1&apos;</source>
        <translation>year&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>year needs SOURCE, YEAR and OUT.pdf</source>
        <translation>year nécessite SOURCE, YEAR et OUT.pdf</translation>
    </message>
    <message>
        <source>YEAR needs a whole number, such as 2027</source>
        <translation>YEAR nécessite un nombre entier, par exemple 2027</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation>%1&#xa0;: un fichier de sortie se terminant par .pdf est attendu</translation>
    </message>
    <message>
        <source>--png: %1 is not a folder</source>
        <translation>--png&#xa0;: %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Omis&#xa0;: %1</translation>
    </message>
    <message>
        <source>holidays needs COUNTRY or --list</source>
        <translation>holidays nécessite COUNTRY ou --list</translation>
    </message>
    <message>
        <source>no holidays for country &apos;%1&apos; (known: %2)</source>
        <translation>aucun jour férié pour le pays «&#xa0;%1&#xa0;» (connus&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Cannot write the holidays: %1</source>
        <translation>Impossible d&apos;écrire les jours fériés&#xa0;: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>aucune sortie</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>info needs FILE</source>
        <translation>info nécessite FILE</translation>
    </message>
    <message>
        <source>build needs JSON and OUT</source>
        <translation>build nécessite JSON et OUT</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>The picture data ends before its class name.</source>
        <translation>Les données de l&apos;image se terminent avant le nom de leur classe.</translation>
    </message>
    <message>
        <source>The picture data is shorter than its size says.</source>
        <translation>Les données de l&apos;image sont plus courtes que la taille indiquée.</translation>
    </message>
    <message>
        <source>The picture data is longer than its size says.</source>
        <translation>Les données de l&apos;image sont plus longues que la taille indiquée.</translation>
    </message>
    <message>
        <source>The metafile in the picture data is neither a placeable WMF nor an EMF.</source>
        <translation>Le métafichier des données de l&apos;image n&apos;est ni un WMF placeable ni un EMF.</translation>
    </message>
    <message>
        <source>The bitmap in the picture data cannot be read.</source>
        <translation>Le bitmap des données de l&apos;image est illisible.</translation>
    </message>
    <message>
        <source>The icon in the picture data cannot be read.</source>
        <translation>L&apos;icône des données de l&apos;image est illisible.</translation>
    </message>
    <message>
        <source>The picture data holds a graphic of the unknown class &quot;%1&quot;.</source>
        <translation>Les données de l&apos;image contiennent un graphique de la classe inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TQtUiServices</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TRichTextLabelEditor</name>
    <message>
        <source>Rich Text Editor</source>
        <translation>Éditeur de texte enrichi</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Type and format the text of the label here</source>
        <translation>Saisissez et mettez en forme ici le texte de l&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>TSelectRecurringDates</name>
    <message>
        <source>Select Recurring Dates To Use</source>
        <translation>Choisir les dates récurrentes à utiliser</translation>
    </message>
</context>
<context>
    <name>TSetTimeDialog</name>
    <message>
        <source>  Hour</source>
        <translation>  Heure</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Set Time As: %1</source>
        <translation>Définir l&apos;heure&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Mervane</source>
        <translation>À propos de Mervane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation>Version 64 bits</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>Version 32 bits</translation>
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
        <translation>Charger une image de texture</translation>
    </message>
    <message>
        <source>Click here to select a drive</source>
        <translation>Cliquez ici pour choisir un lecteur</translation>
    </message>
    <message>
        <source>Click here to select a directory</source>
        <translation>Cliquez ici pour choisir un dossier</translation>
    </message>
    <message>
        <source>Click here to select a file</source>
        <translation>Cliquez ici pour choisir un fichier</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Erreur lors du chargement du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TSuperTextGetSymbol</name>
    <message>
        <source>Symbol Selector</source>
        <translation>Sélecteur de symboles</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation>Choisissez une police de symboles</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation>Copier le symbole sélectionné dans l&apos;étiquette</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation>Aucune police de symboles installée</translation>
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
        <translation>Propriétés SuperText</translation>
    </message>
    <message>
        <source>Enter the text here</source>
        <translation>Saisissez le texte ici</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Select the surface type</source>
        <translation>Choisissez le type de surface</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Surface Type</source>
        <translation>Type de surface</translation>
    </message>
    <message>
        <source>Click here to set the font color</source>
        <translation>Cliquez ici pour définir la couleur de la police</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de la police</translation>
    </message>
    <message>
        <source>Load Texture</source>
        <translation>Charger une texture</translation>
    </message>
    <message>
        <source>Click here to browse/load a new image for the texture surface</source>
        <translation>Cliquez ici pour parcourir/charger une nouvelle image pour la surface texturée</translation>
    </message>
    <message>
        <source>Set the direction of the gradient fill from one of these options</source>
        <translation>Choisissez la direction du dégradé parmi ces options</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Fill Direction</source>
        <translation>Direction du dégradé</translation>
    </message>
    <message>
        <source>Click here to set the &apos;From&apos; gradient color</source>
        <translation>Cliquez ici pour définir la couleur «&#xa0;de départ&#xa0;» du dégradé</translation>
    </message>
    <message>
        <source>From Color</source>
        <translation>Couleur de départ</translation>
    </message>
    <message>
        <source>Click here to set the &apos;To&apos; gradient color</source>
        <translation>Cliquez ici pour définir la couleur «&#xa0;d&apos;arrivée&#xa0;» du dégradé</translation>
    </message>
    <message>
        <source>To Color</source>
        <translation>Couleur d&apos;arrivée</translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation>Cliquez ici pour définir la couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation>Définissez l&apos;orientation de l&apos;ombre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Down and Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Down and Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Shadow Orientation</source>
        <translation>Orientation de l&apos;ombre</translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation>Définissez la profondeur (en pixels) de l&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation>Profondeur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Click here to set the outline color</source>
        <translation>Cliquez ici pour définir la couleur du contour</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Select the style of outline. 

NOTE: If the width of the outline is more than 1, the style will always be solid.</source>
        <translation>Choisissez le style du contour. 

REMARQUE&#xa0;: si l&apos;épaisseur du contour est supérieure à 1, le style est toujours plein.</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Trait plein</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Tiret-point-point</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>OutLine Style</source>
        <translation>Style du contour</translation>
    </message>
    <message>
        <source>Select the width of the outline</source>
        <translation>Choisissez l&apos;épaisseur du contour</translation>
    </message>
    <message>
        <source>Outline Width</source>
        <translation>Épaisseur du contour</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Click here to change the font</source>
        <translation>Cliquez ici pour changer de police</translation>
    </message>
    <message>
        <source>Click the up or down arrow to increase or decrease the font size by 5 points</source>
        <translation>Cliquez sur la flèche haut ou bas pour augmenter ou diminuer la taille de la police de 5 points</translation>
    </message>
    <message>
        <source>Select Symbol</source>
        <translation>Choisir un symbole</translation>
    </message>
    <message>
        <source>Click here to select a symbol from one of the Windows symbol fonts (Wingdings, etc)</source>
        <translation>Cliquez ici pour choisir un symbole dans l&apos;une des polices de symboles (Wingdings, etc.)</translation>
    </message>
    <message>
        <source>Please enter some text</source>
        <translation>Veuillez saisir du texte</translation>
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
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TUserTitleForm</name>
    <message>
        <source>User Defined Title</source>
        <translation>Titre personnalisé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter calendar title (leave blank for default):</source>
        <translation>Titre du calendrier (laisser vide pour le titre par défaut)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TWhatsThisMenu</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>Qu&apos;est-ce que c&apos;est&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TYearDialog</name>
    <message>
        <source>&amp;Fill from recurring dates</source>
        <translation>&amp;Remplir avec les dates récurrentes</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Keep the page&apos;s objects on every page</source>
        <translation>&amp;Conserver les objets de la page sur chaque page</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>First &amp;month:</source>
        <translation>Premier &amp;mois&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Number of months:</source>
        <translation>&amp;Nombre de mois&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Events from iCalendar files (.ics):</source>
        <translation>É&amp;vénements des fichiers iCalendar (.ics)&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation>Ajouter des événements</translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation>Fichier iCalendar</translation>
    </message>
</context>
<context>
    <name>TYearPages</name>
    <message>
        <source>--from: expected a month from 1 to 12</source>
        <translation>--from&#xa0;: mois de 1 à 12 attendu</translation>
    </message>
    <message>
        <source>--months: expected a number from 1 to %1</source>
        <translation>--months&#xa0;: nombre de 1 à %1 attendu</translation>
    </message>
    <message>
        <source>YEAR: expected a year from %1 to %2 for every month made</source>
        <translation>YEAR&#xa0;: année de %1 à %2 attendue pour chaque mois produit</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Page %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation>%1&#xa0;: un fichier de sortie se terminant par .pdf est attendu</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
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
        <translation>Aucune imprimante n&apos;est installée.<byte value="xd"/>
Impossible d&apos;effectuer les opérations liées à l&apos;imprimante</translation>
    </message>
    <message>
        <source>There is no default printer selected.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation>Aucune imprimante par défaut n&apos;est sélectionnée.<byte value="xd"/>
Impossible d&apos;effectuer les opérations liées à l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Mervane is already running: its window was brought forward.</source>
        <translation>Mervane est déjà en cours d&apos;exécution&#xa0;: sa fenêtre a été mise au premier plan.</translation>
    </message>
    <message>
        <source>Mervane is already running: %1 was handed to its window.</source>
        <translation>Mervane est déjà en cours d&apos;exécution&#xa0;: %1 a été transmis à sa fenêtre.</translation>
    </message>
</context>
<context>
    <name>mvtool</name>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>nombre entier de %1 à %2 attendu</translation>
    </message>
    <message>
        <source>expected an array of %1 names</source>
        <translation>tableau de %1 noms attendu</translation>
    </message>
    <message>
        <source>%1 is not a day of %2/%3</source>
        <translation>%1 n&apos;est pas un jour de %2/%3</translation>
    </message>
    <message>
        <source>cell %1 is given twice</source>
        <translation>la cellule %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>missing; expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>absent&#xa0;; «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» attendu</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» attendu</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .png, .bmp or .pdf</source>
        <translation>%1&#xa0;: un fichier de sortie se terminant par .png, .bmp ou .pdf est attendu</translation>
    </message>
    <message>
        <source>--zoom: expected a factor from %1 to %2</source>
        <translation>--zoom&#xa0;: facteur de %1 à %2 attendu</translation>
    </message>
    <message>
        <source>--zoom: a PDF is printed at full size</source>
        <translation>--zoom&#xa0;: un PDF est imprimé en taille réelle</translation>
    </message>
    <message>
        <source>a font needs a name</source>
        <translation>une police doit avoir un nom</translation>
    </message>
    <message>
        <source>%1 is not a size from %2 to %3 points</source>
        <translation>%1 n&apos;est pas une taille de %2 à %3 points</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a known identifier</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un identifiant connu</translation>
    </message>
    <message>
        <source>%1 is not a margin in hundredths of an inch from 0 to %2</source>
        <translation>%1 n&apos;est pas une marge en centièmes de pouce de 0 à %2</translation>
    </message>
    <message>
        <source>the layout %1 is printed %2</source>
        <translation>la disposition %1 est imprimée en %2</translation>
    </message>
    <message>
        <source>%1 is not a start of the week: 1 Sunday, 2 Monday</source>
        <translation>%1 n&apos;est pas un début de semaine&#xa0;: 1 dimanche, 2 lundi</translation>
    </message>
</context>
</TS>
