<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CalendarOutput</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Click to accept and return to the previous screen</source>
        <translation>Haga clic para aceptar y volver a la pantalla anterior</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Click to cancel and return to the previous screen</source>
        <translation>Haga clic para cancelar y volver a la pantalla anterior</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Click to bring up Windows Help for the program</source>
        <translation>Haga clic para abrir la ayuda del programa</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>¿Qué es esto?</translation>
    </message>
</context>
<context>
    <name>IcsEvents</name>
    <message>
        <source>not a valid date or time</source>
        <translation>no es una fecha u hora válida</translation>
    </message>
    <message>
        <source>not a valid duration</source>
        <translation>no es una duración válida</translation>
    </message>
    <message>
        <source>not a valid recurrence rule</source>
        <translation>no es una regla de repetición válida</translation>
    </message>
    <message>
        <source>holds a carriage return inside the line</source>
        <translation>contiene un retorno de carro dentro de la línea</translation>
    </message>
    <message>
        <source>holds a zero byte; this is not a text file</source>
        <translation>contiene un byte cero; no es un archivo de texto</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>expected BEGIN:VCALENDAR</source>
        <translation>se esperaba BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>components nest too deep</source>
        <translation>los componentes están anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>END:%1 without its BEGIN</source>
        <translation>END:%1 sin su BEGIN</translation>
    </message>
    <message>
        <source>END:%1 where BEGIN:%2 of line %3 is open</source>
        <translation>END:%1 mientras está abierto BEGIN:%2 de la línea %3</translation>
    </message>
    <message>
        <source>text outside BEGIN:VCALENDAR and END:VCALENDAR</source>
        <translation>texto fuera de BEGIN:VCALENDAR y END:VCALENDAR</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>BEGIN:%1 is never ended</source>
        <translation>BEGIN:%1 nunca se cierra</translation>
    </message>
    <message>
        <source>no BEGIN:VCALENDAR; this is not an iCalendar file</source>
        <translation>no hay BEGIN:VCALENDAR; no es un archivo iCalendar</translation>
    </message>
    <message>
        <source>unknown time zone %1</source>
        <translation>zona horaria desconocida %1</translation>
    </message>
    <message>
        <source>DTEND must be a date when DTSTART is, else a date and time</source>
        <translation>DTEND debe ser una fecha cuando DTSTART lo es y, si no, una fecha y hora</translation>
    </message>
    <message>
        <source>the event ends before it starts</source>
        <translation>el evento termina antes de empezar</translation>
    </message>
    <message>
        <source>a negative duration</source>
        <translation>una duración negativa</translation>
    </message>
    <message>
        <source>a period of RDATE must be given in dates and times</source>
        <translation>un período de RDATE debe indicarse en fechas y horas</translation>
    </message>
    <message>
        <source>a period of RDATE ends before it starts</source>
        <translation>un período de RDATE termina antes de empezar</translation>
    </message>
    <message>
        <source>a rule repeating every hour, minute or second with BY parts is not supported</source>
        <translation>no se admite una regla que se repite cada hora, minuto o segundo con partes BY</translation>
    </message>
    <message>
        <source>a recurrence rule that cannot be followed</source>
        <translation>una regla de repetición que no se puede seguir</translation>
    </message>
    <message>
        <source>the recurrence rules of the file together repeat too often to reach %1</source>
        <translation>las reglas de repetición del archivo, en conjunto, se repiten con demasiada frecuencia para llegar a %1</translation>
    </message>
    <message>
        <source>the recurrence rule repeats too often to reach %1</source>
        <translation>la regla de repetición se repite con demasiada frecuencia para llegar a %1</translation>
    </message>
    <message>
        <source>no DTSTART</source>
        <translation>no hay DTSTART</translation>
    </message>
    <message>
        <source>more events than a calendar can show</source>
        <translation>más eventos de los que puede mostrar un calendario</translation>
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
        <translation>%1 (línea %2): %3</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB; not read</source>
        <translation>%1: ocupa más de %2 MB; no se ha leído</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>RecurringDatesFile</name>
    <message>
        <source>It holds a zero byte at offset %1, which no text file does.</source>
        <translation>Contiene un byte cero en la posición %1, algo que no tiene ningún archivo de texto.</translation>
    </message>
    <message>
        <source>It starts as UTF-8 text but holds bytes that are not UTF-8.</source>
        <translation>Empieza como texto UTF-8, pero contiene bytes que no son UTF-8.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>Ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>No se puede leer %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>No se puede guardar %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to delete %1.<byte value="xd"/>%2</source>
        <translation>No se puede eliminar %1.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>RecurringText</name>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1 of Each Month</source>
        <translation>%1 de cada mes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation>cada mes</translation>
    </message>
    <message>
        <source>%1 Day %2</source>
        <translation>%1 día de %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation>Pascua ortodoxa</translation>
    </message>
    <message>
        <source>Easter</source>
        <translation>Pascua</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
</context>
<context>
    <name>StreamErrors</name>
    <message>
        <source>Invalid stream format</source>
        <translation>Formato de flujo no válido</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>No se ha encontrado la clase %1</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Ruta de propiedad no válida</translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation>La propiedad no existe</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error al leer el flujo</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error al escribir el flujo</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Ya existe un componente llamado %1</translation>
    </message>
    <message>
        <source>A page holds at most %1 objects</source>
        <translation>Una página admite como máximo %1 objetos</translation>
    </message>
</context>
<context>
    <name>TCalendarDocument</name>
    <message>
        <source>Calendar File</source>
        <translation>Archivo de calendario</translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation>Archivo iCalendar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Unable to restore the calendar.<byte value="xd"/>%1</source>
        <translation>No se puede restaurar el calendario.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open Calendar File</source>
        <translation>Abrir archivo de calendario</translation>
    </message>
    <message>
        <source>Must be a Calendar file (*.MVF)</source>
        <translation>Debe ser un archivo de calendario (*.MVF)</translation>
    </message>
    <message>
        <source>File %1 no longer exists</source>
        <translation>El archivo %1 ya no existe</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar file.<byte value="xd"/>%2</source>
        <translation>No se puede abrir %1. Puede que <byte value="xd"/>esté dañado o que no sea un archivo de calendario.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved.<byte value="xd"/>%2</source>
        <translation>Algunos objetos de %1 no se han podido leer y faltarán cuando se guarde el calendario.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Some objects of %1 could not be read and will be missing when the calendar is saved: %2.<byte value="xd"/>%3</source>
        <translation>Algunos objetos de %1 no se han podido leer y faltarán cuando se guarde el calendario: %2.<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Save Calendar File</source>
        <translation>Guardar archivo de calendario</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>No se puede guardar %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Cancel all changes?</source>
        <translation>¿Cancelar todos los cambios?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>User Title</source>
        <translation>Título personalizado</translation>
    </message>
    <message>
        <source>Clear All Cells</source>
        <translation>Borrar todas las celdas</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>No se puede leer %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>No predefined dates match the current month</source>
        <translation>Ninguna fecha predefinida coincide con el mes actual</translation>
    </message>
    <message>
        <source>Fill Calendar</source>
        <translation>Rellenar el calendario</translation>
    </message>
    <message>
        <source>Import Events</source>
        <translation>Importar eventos</translation>
    </message>
    <message>
        <source>No events of %1 fall on the days of the current page</source>
        <translation>Ningún evento de %1 cae en los días de la página actual</translation>
    </message>
    <message>
        <source>Events of %1<byte value="xd"/>Written: %2<byte value="xd"/>Skipped, already in the calendar: %3</source>
        <translation>Eventos de %1<byte value="xd"/>Escritos: %2<byte value="xd"/>Omitidos por estar ya en el calendario: %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>Skipped, cannot be placed: %1<byte value="xd"/>%2</source>
        <translation><byte value="xd"/>Omitidos por no poder colocarse: %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Left Margin is possibly outside of Printer printable area</source>
        <translation>Puede que el margen izquierdo quede fuera del área imprimible de la impresora</translation>
    </message>
    <message>
        <source>Top Margin is possibly outside of Printer printable area</source>
        <translation>Puede que el margen superior quede fuera del área imprimible de la impresora</translation>
    </message>
    <message>
        <source>Right Margin is possibly outside of Printer printable area</source>
        <translation>Puede que el margen derecho quede fuera del área imprimible de la impresora</translation>
    </message>
    <message>
        <source>Bottom Margin is possibly outside of Printer printable area</source>
        <translation>Puede que el margen inferior quede fuera del área imprimible de la impresora</translation>
    </message>
    <message>
        <source>Margin Warning:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Print anyways?</source>
        <translation>Advertencia de margen:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>¿Imprimir de todos modos?</translation>
    </message>
    <message>
        <source>Margin Warning</source>
        <translation>Advertencia de margen</translation>
    </message>
    <message>
        <source>Unable to print the calendar.<byte value="xd"/>%1</source>
        <translation>No se puede imprimir el calendario.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!<byte value="xd"/><byte value="xd"/>Note: this design contains complex shapes or text.<byte value="xd"/>Please be patient while the printer produces its<byte value="xd"/>output...</source>
        <translation>¡El trabajo de impresión se ha completado y enviado a la impresora!<byte value="xd"/><byte value="xd"/>Nota: este diseño contiene formas o texto complejos.<byte value="xd"/>Tenga paciencia mientras la impresora genera el<byte value="xd"/>resultado...</translation>
    </message>
    <message>
        <source>Print job completed and sent to printer!</source>
        <translation>¡El trabajo de impresión se ha completado y enviado a la impresora!</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Save Calendar As Bitmap</source>
        <translation>Guardar el calendario como mapa de bits</translation>
    </message>
    <message>
        <source>Bitmap File</source>
        <translation>Archivo de mapa de bits</translation>
    </message>
    <message>
        <source>Save Calendar As PDF</source>
        <translation>Guardar el calendario como PDF</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Save Year As PDF</source>
        <translation>Guardar el año como PDF</translation>
    </message>
    <message>
        <source>Print Year</source>
        <translation>Imprimir el año</translation>
    </message>
    <message>
        <source>Unable to make the pages.<byte value="xd"/>%1</source>
        <translation>No se pueden crear las páginas.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Unable to print the year.<byte value="xd"/>%1</source>
        <translation>No se puede imprimir el año.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Events that could not be placed were left out:<byte value="xd"/>%1</source>
        <translation>Se han omitido los eventos que no se podían colocar:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>TCalendarMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New </source>
        <translation>&amp;Nuevo </translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save </source>
        <translation>&amp;Guardar </translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Save As PD&amp;F...</source>
        <translation>Guardar como PD&amp;F...</translation>
    </message>
    <message>
        <source>Save As &amp;Bitmap </source>
        <translation>Guardar como mapa de &amp;bits </translation>
    </message>
    <message>
        <source>Save &amp;Year As PDF...</source>
        <translation>Guardar &amp;el año como PDF...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>User Defined Title</source>
        <translation>Título personalizado</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <translation>&amp;Descartar cambios</translation>
    </message>
    <message>
        <source>Clear &amp;All Cell Contents</source>
        <translation>Borrar el contenido de &amp;todas las celdas</translation>
    </message>
    <message>
        <source>&amp;Default Editor Font</source>
        <translation>F&amp;uente predeterminada del editor</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>Fill Calendar with Recurring Dates</source>
        <translation>Rellenar el calendario con las fechas periódicas</translation>
    </message>
    <message>
        <source>Edit Recurring Dates</source>
        <translation>Editar las fechas periódicas</translation>
    </message>
    <message>
        <source>&amp;Import Events (.ics)...</source>
        <translation>Impo&amp;rtar eventos (.ics)...</translation>
    </message>
    <message>
        <source>P&amp;rint Calendar</source>
        <translation>Imprimir el &amp;calendario</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Prin&amp;t Year...</source>
        <translation>Imprimir e&amp;l año...</translation>
    </message>
    <message>
        <source>Print Set&amp;up</source>
        <translation>C&amp;onfigurar la impresora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>En &amp;línea</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Show Hints</source>
        <translation>&amp;Mostrar sugerencias</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Set/change Properties for the calendar</source>
        <translation>Establecer o cambiar las propiedades del calendario</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the calendar</source>
        <translation>Imprimir el calendario</translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation>Mostrar herramienta de iconos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Selection tool</source>
        <translation>Herramienta de selección</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation>Herramienta de texto</translation>
    </message>
    <message>
        <source>Clip Art</source>
        <translation>Imágenes prediseñadas</translation>
    </message>
    <message>
        <source>Clip Art Tool</source>
        <translation>Herramienta de imágenes prediseñadas</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Texto enriquecido</translation>
    </message>
    <message>
        <source>Rich Text tool <byte value="xd"/>Mixed fonts, colors and styles</source>
        <translation>Herramienta de texto enriquecido <byte value="xd"/>Fuentes, colores y estilos combinados</translation>
    </message>
    <message>
        <source>SuperText</source>
        <translation>SuperText</translation>
    </message>
    <message>
        <source>SuperText tool <byte value="xd"/>Special Effects Text - fill with gradients or bitmaps</source>
        <translation>Herramienta SuperText <byte value="xd"/>Texto con efectos especiales: relleno con degradados o mapas de bits</translation>
    </message>
    <message>
        <source>Mini Calendar</source>
        <translation>Minicalendario</translation>
    </message>
    <message>
        <source>Floating Calendar tool <byte value="xd"/>Mini Calendar that you can place anywhere</source>
        <translation>Herramienta de calendario flotante <byte value="xd"/>Minicalendario que se puede colocar en cualquier lugar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save changes to the calendar</source>
        <translation>Guardar los cambios del calendario</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel all changes</source>
        <translation>Cancelar todos los cambios</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a command and its shortcut</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation>Ocultar herramienta de iconos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day and month</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <translation>Escribir en el %1</translation>
    </message>
    <message>
        <source>Drop Icon in %1</source>
        <translation>Soltar icono en el %1</translation>
    </message>
</context>
<context>
    <name>TCalendarPanel32</name>
    <message>
        <source>Enter text...</source>
        <translation>Introduzca el texto...</translation>
    </message>
</context>
<context>
    <name>TCalendarProperties</name>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fonts &amp;&amp; Colors</source>
        <translation>Fuentes &amp;&amp; colores</translation>
    </message>
    <message>
        <source>Mini Fonts &amp;&amp; Colors</source>
        <translation>Fuentes &amp;&amp; colores mini</translation>
    </message>
    <message>
        <source>Header Styles</source>
        <translation>Estilos de encabezado</translation>
    </message>
    <message>
        <source>Line Styles</source>
        <translation>Estilos de línea</translation>
    </message>
    <message>
        <source>Day Planner</source>
        <translation>Agenda diaria</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>1 Month Calendar </source>
        <translation>Calendario de 1 mes </translation>
    </message>
    <message>
        <source>1 Month Calendar, 2 Mini Calendars</source>
        <translation>Calendario de 1 mes, 2 minicalendarios</translation>
    </message>
    <message>
        <source>1 Month Calendar, 6 Mini Calendars Before &amp; After </source>
        <translation>Calendario de 1 mes, 6 minicalendarios antes y después </translation>
    </message>
    <message>
        <source>1 Month Calendar, 12 Mini Calendars After </source>
        <translation>Calendario de 1 mes, 12 minicalendarios después </translation>
    </message>
    <message>
        <source>6 Month Calendar (Mini Calendars)</source>
        <translation>Calendario de 6 meses (minicalendarios)</translation>
    </message>
    <message>
        <source>12 Month Calendar (Mini Calendars)</source>
        <translation>Calendario de 12 meses (minicalendarios)</translation>
    </message>
    <message>
        <source>24 Month Calendar (Mini Calendars)</source>
        <translation>Calendario de 24 meses (minicalendarios)</translation>
    </message>
    <message>
        <source>48 Month Calendar (Mini Calendars)</source>
        <translation>Calendario de 48 meses (minicalendarios)</translation>
    </message>
    <message>
        <source>60 Month Calendar (Mini Calendars)</source>
        <translation>Calendario de 60 meses (minicalendarios)</translation>
    </message>
    <message>
        <source>One Week Planner</source>
        <translation>Agenda semanal</translation>
    </message>
    <message>
        <source>Two Week Planner</source>
        <translation>Agenda de dos semanas</translation>
    </message>
    <message>
        <source>Day Planner (10 hours) </source>
        <translation>Agenda diaria (10 horas) </translation>
    </message>
    <message>
        <source>Day Planner (15 hours) </source>
        <translation>Agenda diaria (15 horas) </translation>
    </message>
    <message>
        <source>First Character</source>
        <translation>Primera letra</translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation>Tres primeras letras</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Headers &amp; Cells</source>
        <translation>Encabezados y celdas</translation>
    </message>
    <message>
        <source>Cells Only</source>
        <translation>Solo celdas</translation>
    </message>
    <message>
        <source>Boxed</source>
        <translation>En cuadros</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>¼ Inch</source>
        <translation>¼ pulgada</translation>
    </message>
    <message>
        <source>½ Inch</source>
        <translation>½ pulgada</translation>
    </message>
    <message>
        <source>¾ Inch</source>
        <translation>¾ pulgada</translation>
    </message>
    <message>
        <source>1 Inch</source>
        <translation>1 pulgada</translation>
    </message>
    <message>
        <source>1¼ Inch</source>
        <translation>1¼ pulgadas</translation>
    </message>
    <message>
        <source>1½ Inch</source>
        <translation>1½ pulgadas</translation>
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
        <translation>Propiedades del calendario</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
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
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Select Month &amp;&amp; Year</source>
        <translation>Seleccionar mes &amp;&amp; año</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation>La semana empieza el</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation>Mostrar el año en el título</translation>
    </message>
    <message>
        <source>Show Year in Mini Title</source>
        <translation>Mostrar el año en el título del minicalendario</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Title font:</source>
        <translation>Fuente del título:</translation>
    </message>
    <message>
        <source>Title background:</source>
        <translation>Fondo del título:</translation>
    </message>
    <message>
        <source>Day headers font:</source>
        <translation>Fuente de los encabezados de día:</translation>
    </message>
    <message>
        <source>Day headers background:</source>
        <translation>Fondo de los encabezados de día:</translation>
    </message>
    <message>
        <source>Day numbers font:</source>
        <translation>Fuente de los números de día:</translation>
    </message>
    <message>
        <source>Mini title font:</source>
        <translation>Fuente del título del minicalendario:</translation>
    </message>
    <message>
        <source>Mini day headers font:</source>
        <translation>Fuente de los encabezados de día del minicalendario:</translation>
    </message>
    <message>
        <source>Mini day headers background:</source>
        <translation>Fondo de los encabezados de día del minicalendario:</translation>
    </message>
    <message>
        <source>Mini day numbers font:</source>
        <translation>Fuente de los números de día del minicalendario:</translation>
    </message>
    <message>
        <source>Mini calendar background:</source>
        <translation>Fondo del minicalendario:</translation>
    </message>
    <message>
        <source>Calendar day headers:</source>
        <translation>Encabezados de día del calendario:</translation>
    </message>
    <message>
        <source>Mini calendar day headers:</source>
        <translation>Encabezados de día del minicalendario:</translation>
    </message>
    <message>
        <source>Calendar lines:</source>
        <translation>Líneas del calendario:</translation>
    </message>
    <message>
        <source>Mini calendar lines:</source>
        <translation>Líneas del minicalendario:</translation>
    </message>
    <message>
        <source>Starting Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>*(Note: This setting only applies if you have selected one of the two Day Planners from the Layout tab)</source>
        <translation>*(Nota: este ajuste solo se aplica si ha seleccionado una de las dos agendas diarias en la pestaña Diseño)</translation>
    </message>
    <message>
        <source>Month names:</source>
        <translation>Nombres de los meses:</translation>
    </message>
    <message>
        <source>Day names (Sunday first):</source>
        <translation>Nombres de los días (empezando por el domingo):</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Use Inches</source>
        <translation>Usar pulgadas</translation>
    </message>
    <message>
        <source>Use Millimeters</source>
        <translation>Usar milímetros</translation>
    </message>
    <message>
        <source>This is an example calendar</source>
        <translation>Este es un calendario de ejemplo</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save As Style Sheet</source>
        <translation>&amp;Guardar como hoja de estilo</translation>
    </message>
    <message>
        <source>&amp;Load Style Sheet</source>
        <translation>Ca&amp;rgar hoja de estilo</translation>
    </message>
    <message>
        <source>&amp;Default Style</source>
        <translation>Estilo &amp;predeterminado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Select Starting Date</source>
        <translation>Seleccionar la fecha de inicio</translation>
    </message>
    <message>
        <source>Save As Calendar Style Sheet</source>
        <translation>Guardar como hoja de estilo de calendario</translation>
    </message>
    <message>
        <source>Calendar Style Sheet</source>
        <translation>Hoja de estilo de calendario</translation>
    </message>
    <message>
        <source>Must save as a Calendar Style Sheet (*.MVS)</source>
        <translation>Debe guardarse como hoja de estilo de calendario (*.MVS)</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>No se puede guardar %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Open Calendar Style Sheet</source>
        <translation>Abrir hoja de estilo de calendario</translation>
    </message>
    <message>
        <source>Must be a Calendar Style Sheet (*.MVS)</source>
        <translation>Debe ser una hoja de estilo de calendario (*.MVS)</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly <byte value="xd"/>corrupted, possibly not a Calendar Style file.<byte value="xd"/>%2</source>
        <translation>No se puede abrir %1. Puede que <byte value="xd"/>esté dañado o que no sea un archivo de estilo de calendario.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Warning: changing to this type of layout<byte value="xd"/>will erase all text and icons from the current<byte value="xd"/>calendar. Proceed?</source>
        <translation>Advertencia: al cambiar a este tipo de diseño<byte value="xd"/>se borrarán todos los textos e iconos del calendario<byte value="xd"/>actual. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
</context>
<context>
    <name>TColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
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
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra de desplazamiento</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Título activo</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Título inactivo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Marco de ventana</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texto de menú</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texto de ventana</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texto de título</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Borde activo</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Borde inactivo</translation>
    </message>
    <message>
        <source>App Workspace</source>
        <translation>Espacio de trabajo de la aplicación</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texto resaltado</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Cara de botón</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Sombra de botón</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Texto atenuado</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texto de botón</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texto de título inactivo</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Resalte de botón</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Sombra oscura 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Luz 3D</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texto de información</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fondo de información</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Otro</translation>
    </message>
</context>
<context>
    <name>TEditRecurringDateFormula</name>
    <message>
        <source>Recurring Date - Formulas</source>
        <translation>Fecha periódica - Fórmulas</translation>
    </message>
    <message>
        <source>Day of the &amp;Month</source>
        <translation>Día del &amp;mes</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Day of the Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Marque aquí para elegir un recordatorio periódico <byte value="xd"/>de tipo «Día del mes»</translation>
    </message>
    <message>
        <source>Select the day of the month (1-31)</source>
        <translation>Seleccione el día del mes (1-31)</translation>
    </message>
    <message>
        <source>Day of the &amp;Week</source>
        <translation>Día de la &amp;semana</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;Days of the Week&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Marque aquí para elegir un recordatorio periódico <byte value="xd"/>de tipo «Día de la semana»</translation>
    </message>
    <message>
        <source>Check to use this reminder on this day of <byte value="xd"/>each week</source>
        <translation>Marque para usar este recordatorio este día de <byte value="xd"/>cada semana</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>All Days</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Check to include all days</source>
        <translation>Marque para incluir todos los días</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Especial</translation>
    </message>
    <message>
        <source>Check here to choose a &apos;nth Day of Month&apos; <byte value="xd"/>style Repeating Reminder</source>
        <translation>Marque aquí para elegir un recordatorio periódico <byte value="xd"/>de tipo «Enésimo día del mes»</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.º</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.º</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Select the occurrance: First, 2nd, 3rd, 4th, 5th<byte value="xd"/>or Last</source>
        <translation>Seleccione la aparición: 1.º, 2.º, 3.º, 4.º, 5.º<byte value="xd"/>o último</translation>
    </message>
    <message>
        <source>Day (any day)</source>
        <translation>Día (cualquier día)</translation>
    </message>
    <message>
        <source>Select the weekday (Sun-Sat), or select  &quot;Day&quot; <byte value="xd"/>for any day.</source>
        <translation>Seleccione el día de la semana (dom-sáb) o seleccione «Día» <byte value="xd"/>para cualquier día.</translation>
    </message>
    <message>
        <source>&amp;Easter-based</source>
        <translation>Según la &amp;Pascua</translation>
    </message>
    <message>
        <source>Check here to choose a day counted from Easter <byte value="xd"/>(Ascension, Whit Monday, carnival)</source>
        <translation>Marque aquí para elegir un día contado desde la Pascua <byte value="xd"/>(Ascensión, lunes de Pentecostés, carnaval)</translation>
    </message>
    <message>
        <source>Easter (Western)</source>
        <translation>Pascua (occidental)</translation>
    </message>
    <message>
        <source>Orthodox Easter</source>
        <translation>Pascua ortodoxa</translation>
    </message>
    <message>
        <source>Select Western Easter or Orthodox Easter</source>
        <translation>Seleccione la Pascua occidental o la Pascua ortodoxa</translation>
    </message>
    <message>
        <source>Select the days after Easter (1 to %1), or before it<byte value="xd"/>(-1 to -%1)</source>
        <translation>Seleccione los días después de Pascua (de 1 a %1) o antes<byte value="xd"/>(de -1 a -%1)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Recurring event (birthday, anniversary, etc)</source>
        <translation>Evento periódico (cumpleaños, aniversario, etc.)</translation>
    </message>
    <message>
        <source>Each Month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Select the month, or choose &quot;of Each Month&quot;<byte value="xd"/>for all months</source>
        <translation>Seleccione el mes o elija «Cada mes»<byte value="xd"/>para todos los meses</translation>
    </message>
    <message>
        <source>Invalid day of month entered </source>
        <translation>El día del mes introducido no es válido </translation>
    </message>
    <message>
        <source>Invalid month entered </source>
        <translation>El mes introducido no es válido </translation>
    </message>
    <message>
        <source>Invalid value entered for Special category</source>
        <translation>El valor introducido para la categoría Especial no es válido</translation>
    </message>
    <message>
        <source>Enter the days from Easter, -%1 to %1</source>
        <translation>Introduzca los días desde Pascua, de -%1 a %1</translation>
    </message>
    <message>
        <source>You must select at least one day for this <byte value="xd"/>reminder to occur on</source>
        <translation>Debe seleccionar al menos un día en que <byte value="xd"/>se produzca este recordatorio</translation>
    </message>
</context>
<context>
    <name>TEditRecurringDates</name>
    <message>
        <source>Recurring Dates</source>
        <translation>Fechas periódicas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>%2</source>
        <translation>No se puede leer %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save %1.<byte value="xd"/>%2</source>
        <translation>No se puede guardar %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>This entry cannot be edited</source>
        <translation>Esta entrada no se puede editar</translation>
    </message>
    <message>
        <source>Edit Recurring Date Formula</source>
        <translation>Editar la fórmula de fecha periódica</translation>
    </message>
    <message>
        <source>[Enter event]</source>
        <translation>[Introduzca el evento]</translation>
    </message>
    <message>
        <source>Add Recurring Date</source>
        <translation>Añadir fecha periódica</translation>
    </message>
</context>
<context>
    <name>TFlatCalendarEditor</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Top &amp; Bottom</source>
        <translation>Superior e inferior</translation>
    </message>
    <message>
        <source>Floating Calendar Properties</source>
        <translation>Propiedades del calendario flotante</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Set the month for the calendar</source>
        <translation>Establezca el mes del calendario</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Set the year for the calendar</source>
        <translation>Establezca el año del calendario</translation>
    </message>
    <message>
        <source>Week Starts On</source>
        <translation>La semana empieza el</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Select the day that the calendar week starts on</source>
        <translation>Seleccione el día en que empieza la semana del calendario</translation>
    </message>
    <message>
        <source>Set the day the week starts on - either Sunday or Monday</source>
        <translation>Establezca el día en que empieza la semana: domingo o lunes</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Show Year in Title</source>
        <translation>Mostrar el año en el título</translation>
    </message>
    <message>
        <source>Check here to show the year in the title, in addition to the month</source>
        <translation>Marque aquí para mostrar el año en el título, además del mes</translation>
    </message>
    <message>
        <source>Header Style</source>
        <translation>Estilo de encabezado</translation>
    </message>
    <message>
        <source>First Character</source>
        <translation>Primera letra</translation>
    </message>
    <message>
        <source>First Three Characters</source>
        <translation>Tres primeras letras</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>Set the header name style (first letter, first three letters, etc)</source>
        <translation>Establezca el estilo de los nombres del encabezado (primera letra, tres primeras letras, etc.)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select one of five languages to display the month and day names in</source>
        <translation>Seleccione uno de los cinco idiomas en que se muestran los nombres de los meses y los días</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Fuente del título</translation>
    </message>
    <message>
        <source>Set the title font, including size, color and style</source>
        <translation>Establezca la fuente del título, incluidos el tamaño, el color y el estilo</translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation>Fuente del encabezado</translation>
    </message>
    <message>
        <source>Set the heaer font, including size, color and style</source>
        <translation>Establezca la fuente del encabezado, incluidos el tamaño, el color y el estilo</translation>
    </message>
    <message>
        <source>Cell Font</source>
        <translation>Fuente de las celdas</translation>
    </message>
    <message>
        <source>Set the cell font, including size, color and style</source>
        <translation>Establezca la fuente de las celdas, incluidos el tamaño, el color y el estilo</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Calendar </source>
        <translation>Calendario </translation>
    </message>
    <message>
        <source>Set the line and border style for the calendar outline</source>
        <translation>Establezca el estilo de línea y de borde del contorno del calendario</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Set the line and border style for the headers</source>
        <translation>Establezca el estilo de línea y de borde de los encabezados</translation>
    </message>
    <message>
        <source>Cell </source>
        <translation>Celda </translation>
    </message>
    <message>
        <source>Set the line and border style for the individual day cells</source>
        <translation>Establezca el estilo de línea y de borde de cada celda de día</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Title Background</source>
        <translation>Fondo del título</translation>
    </message>
    <message>
        <source>Set the background color for the Title area of the calendar</source>
        <translation>Establezca el color de fondo del área del título del calendario</translation>
    </message>
    <message>
        <source>Header Background </source>
        <translation>Fondo del encabezado </translation>
    </message>
    <message>
        <source>Set the background color for the Header part of the calendar (where the day names are)</source>
        <translation>Establezca el color de fondo del encabezado del calendario (donde están los nombres de los días)</translation>
    </message>
    <message>
        <source>Body Background </source>
        <translation>Fondo del cuerpo </translation>
    </message>
    <message>
        <source>Set the background color for the body of the calendar (day cell area)</source>
        <translation>Establezca el color de fondo del cuerpo del calendario (área de las celdas de los días)</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation>Haga clic aquí para establecer el color de la sombra</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>UpperRight</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>UpperLeft</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation>Establezca la orientación de la sombra</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation>Establezca la profundidad (en píxeles) de la sombra</translation>
    </message>
    <message>
        <source>Click to bring up Windows Help</source>
        <translation>Haga clic para abrir la ayuda</translation>
    </message>
</context>
<context>
    <name>TFloatingPalette</name>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>ICL Files</source>
        <translation>Archivos ICL</translation>
    </message>
    <message>
        <source>DLL Files</source>
        <translation>Archivos DLL</translation>
    </message>
    <message>
        <source>EXE Files</source>
        <translation>Archivos EXE</translation>
    </message>
    <message>
        <source>ICO Files</source>
        <translation>Archivos ICO</translation>
    </message>
    <message>
        <source>NIL Files</source>
        <translation>Archivos NIL</translation>
    </message>
    <message>
        <source>ICL and ICO Files</source>
        <translation>Archivos ICL e ICO</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation>Varios n.º 1</translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation>Varios n.º 2</translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation>Conjuntos de iconos adicionales</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Otros...</translation>
    </message>
    <message>
        <source>No Bonus Sets Found!

Further icon sets are icon libraries (.icl files) in the folder &quot;%1&quot;. Copy libraries there, or make your own from icon files with the command mvicl, then start the program again; each library appears under &quot;Bonus Icon Sets&quot;.</source>
        <translation>¡No se han encontrado conjuntos adicionales!

Los demás conjuntos de iconos son bibliotecas de iconos (archivos .icl) de la carpeta «%1». Copie allí las bibliotecas, o cree las suyas a partir de archivos de icono con la orden mvicl, y vuelva a iniciar el programa; cada biblioteca aparece en «Conjuntos de iconos adicionales».</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation>No se han encontrado iconos en %1</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>T&amp;amaño:</translation>
    </message>
    <message>
        <source>Effects:</source>
        <translation>Efectos:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
</context>
<context>
    <name>TGBaseLabel</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>3D Effects</source>
        <translation>Efectos 3D</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>TGBasePanel</name>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n Objects</source>
        <translation>
            <numerusform>Cortar %n objeto</numerusform>
            <numerusform>Cortar %n objetos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Objects</source>
        <translation>
            <numerusform>Eliminar %n objeto</numerusform>
            <numerusform>Eliminar %n objetos</numerusform>
        </translation>
    </message>
    <message>
        <source>The objects on the clipboard cannot be pasted: the file %1 is damaged or unreadable (%2).</source>
        <translation>No se pueden pegar los objetos del portapapeles: el archivo %1 está dañado o no se puede leer (%2).</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Lock All</source>
        <translation>Bloquear todo</translation>
    </message>
    <message>
        <source>Unlock All</source>
        <translation>Desbloquear todo</translation>
    </message>
    <message>
        <source>Mark All Selectable</source>
        <translation>Marcar todo como seleccionable</translation>
    </message>
    <message>
        <source>Mark All Unselectable</source>
        <translation>Marcar todo como no seleccionable</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>TGFlatCalendar</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
</context>
<context>
    <name>TGFont3DEffects</name>
    <message>
        <source>Text 3D Effects</source>
        <translation>Efectos 3D del texto</translation>
    </message>
    <message>
        <source>Shadow Direction</source>
        <translation>Dirección de la sombra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Choose the direction in which the shadow falls behind the text</source>
        <translation>Elija la dirección en la que cae la sombra detrás del texto</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>Choose the colour of the shadow</source>
        <translation>Elija el color de la sombra</translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation>Profundidad de la sombra</translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the shadow lies from the text</source>
        <translation>Elija a qué distancia del texto, en píxeles, queda la sombra</translation>
    </message>
    <message>
        <source>Highlight Direction</source>
        <translation>Dirección del resalte</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Choose the direction in which the highlight lies from the text</source>
        <translation>Elija la dirección en la que queda el resalte respecto al texto</translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation>Color del resalte</translation>
    </message>
    <message>
        <source>Choose the colour of the highlight</source>
        <translation>Elija el color del resalte</translation>
    </message>
    <message>
        <source>Highlight Depth</source>
        <translation>Profundidad del resalte</translation>
    </message>
    <message>
        <source>Choose how far, in pixels, the highlight lies from the text</source>
        <translation>Elija a qué distancia del texto, en píxeles, queda el resalte</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de la fuente</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Elija el color del texto</translation>
    </message>
</context>
<context>
    <name>TGGraphicControl</name>
    <message>
        <source>Bring To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Unselectable</source>
        <translation>No seleccionable</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
</context>
<context>
    <name>TGHandle</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
</context>
<context>
    <name>TGImage</name>
    <message>
        <source>Load Image From Disk</source>
        <translation>Cargar imagen desde el disco</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Stretch to Fit</source>
        <translation>Ajustar al tamaño</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Tamaño automático</translation>
    </message>
</context>
<context>
    <name>TGImageBrowser</name>
    <message>
        <source>Load Image File </source>
        <translation>Cargar archivo de imagen </translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Opciones </translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Stretch image to max display size</source>
        <translation>Ajustar la imagen al tamaño máximo de visualización</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Tamaño automático</translation>
    </message>
    <message>
        <source>AutoSize TImage</source>
        <translation>Tamaño automático de TImage</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>¡Error al cargar el archivo!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TGPLabel</name>
    <message>
        <source>No Rotation</source>
        <translation>Sin rotación</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 grados</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 grados</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 grados</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
</context>
<context>
    <name>TGPRichBaseLabel</name>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>TGSuperText</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
</context>
<context>
    <name>TGetHolidays</name>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Co&amp;untry:</source>
        <translation>&amp;País:</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>United Kingdom (England and Wales)</source>
        <translation>Reino Unido (Inglaterra y Gales)</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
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
        <translation>España</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <source>Enter Text</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Type the text of the label here</source>
        <translation>Escriba aquí el texto de la etiqueta</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Mervane Help</source>
        <translation>Ayuda de Mervane</translation>
    </message>
    <message>
        <source>Help topic %1</source>
        <translation>Tema de ayuda %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;This help page has not been written yet.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Help contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Esta página de ayuda aún no se ha escrito.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;index.html&quot;&gt;Contenido de la ayuda&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes when Mervane is started again.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Mervane.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Uso: mvtool ORDEN ARGUMENTOS

Órdenes:
  info FILE                    mostrar un archivo de calendario (.MVF) o una
                               hoja de estilo (.MVS) como JSON
  build JSON OUT               escribir un archivo de calendario o una hoja de
                               estilo a partir de ese JSON (los campos omitidos
                               toman los valores predeterminados de una página
                               nueva; una celda puede indicar «text» en lugar
                               de «rtf»; los archivos se escriben en la versión
                               actual)
  render FILE OUT [--zoom Z]   dibujar una página de calendario en OUT: .png
                               tal como se ve en pantalla, .bmp tal como lo
                               escribe «Guardar como mapa de bits», .pdf tal
                               como se imprime; Z es el zoom de .png y .bmp,
                               de 0.2 a 1.0 (predeterminado: 1.0)
  year SOURCE YEAR OUT.pdf [--from MONTH] [--months N] [--recurring FILE]
       [--events FILE.ics]... [--png DIR] [--no-objects]
                               una página impresa por mes (12 a partir de enero
                               de forma predeterminada) con el aspecto de
                               SOURCE (.MVS o .MVF) y sus objetos (ninguno con
                               --no-objects), con los días rellenados con el
                               archivo de fechas periódicas (el MVRECUR.DAX del
                               usuario, si existe) y con archivos iCalendar;
                               los eventos que no se pueden colocar se indican
                               en la salida de error estándar; --png también
                               escribe DIR/YYYY-MM.png para cada mes
  holidays COUNTRY             mostrar los festivos de un país como fechas
                               periódicas, las líneas de MVRECUR.DAX en su
                               codificación:
                               mvtool holidays DE &gt; MVRECUR.DAX
  holidays --list              listar los países que tienen festivos
  --help                       mostrar este texto
  --version                    mostrar la versión

Los objetos de un archivo que no se pueden leer (de un tipo que esta versión no
conoce, dañados o que superan los %1 que admite una página) se omiten en
lo que muestran info y render; una línea en la salida de error estándar indica
sus tipos.
</translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out (%2)</source>
        <translation>%1: algunos objetos no se han podido leer y se omiten (%2)</translation>
    </message>
    <message>
        <source>%1: some objects could not be read and are left out: %2 (%3)</source>
        <translation>%1: algunos objetos no se han podido leer y se omiten: %2 (%3)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>%1: not JSON: %2 at offset %3</source>
        <translation>%1: no es JSON: %2 en la posición %3</translation>
    </message>
    <message>
        <source>%1: expected a JSON object</source>
        <translation>%1: se esperaba un objeto JSON</translation>
    </message>
    <message>
        <source>--zoom needs a number, such as 0.5</source>
        <translation>--zoom necesita un número, como 0.5</translation>
    </message>
    <message>
        <source>render needs FILE and OUT</source>
        <translation>render necesita FILE y OUT</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 needs a whole number</source>
        <translation>%1 necesita un número entero</translation>
    </message>
    <message>
        <source>year: unknown option &apos;%1&apos;</source>
        <translation>year: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>year needs SOURCE, YEAR and OUT.pdf</source>
        <translation>year necesita SOURCE, YEAR y OUT.pdf</translation>
    </message>
    <message>
        <source>YEAR needs a whole number, such as 2027</source>
        <translation>YEAR necesita un número entero, como 2027</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation>%1: se esperaba un archivo de salida terminado en .pdf</translation>
    </message>
    <message>
        <source>--png: %1 is not a folder</source>
        <translation>--png: %1 no es una carpeta</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source>holidays needs COUNTRY or --list</source>
        <translation>holidays necesita COUNTRY o --list</translation>
    </message>
    <message>
        <source>no holidays for country &apos;%1&apos; (known: %2)</source>
        <translation>no hay festivos para el país «%1» (conocidos: %2)</translation>
    </message>
    <message>
        <source>Cannot write the holidays: %1</source>
        <translation>No se pueden escribir los festivos: %1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>no hay salida</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>info needs FILE</source>
        <translation>info necesita FILE</translation>
    </message>
    <message>
        <source>build needs JSON and OUT</source>
        <translation>build necesita JSON y OUT</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>The picture data ends before its class name.</source>
        <translation>Los datos de la imagen terminan antes del nombre de su clase.</translation>
    </message>
    <message>
        <source>The picture data is shorter than its size says.</source>
        <translation>Los datos de la imagen son más cortos de lo que indica su tamaño.</translation>
    </message>
    <message>
        <source>The picture data is longer than its size says.</source>
        <translation>Los datos de la imagen son más largos de lo que indica su tamaño.</translation>
    </message>
    <message>
        <source>The metafile in the picture data is neither a placeable WMF nor an EMF.</source>
        <translation>El metarchivo de los datos de la imagen no es ni un WMF colocable ni un EMF.</translation>
    </message>
    <message>
        <source>The bitmap in the picture data cannot be read.</source>
        <translation>No se puede leer el mapa de bits de los datos de la imagen.</translation>
    </message>
    <message>
        <source>The icon in the picture data cannot be read.</source>
        <translation>No se puede leer el icono de los datos de la imagen.</translation>
    </message>
    <message>
        <source>The picture data holds a graphic of the unknown class &quot;%1&quot;.</source>
        <translation>Los datos de la imagen contienen un gráfico de la clase desconocida «%1».</translation>
    </message>
</context>
<context>
    <name>TQtUiServices</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TRichTextLabelEditor</name>
    <message>
        <source>Rich Text Editor</source>
        <translation>Editor de texto enriquecido</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Type and format the text of the label here</source>
        <translation>Escriba aquí el texto de la etiqueta y dele formato</translation>
    </message>
</context>
<context>
    <name>TSelectRecurringDates</name>
    <message>
        <source>Select Recurring Dates To Use</source>
        <translation>Seleccionar las fechas periódicas que se usarán</translation>
    </message>
</context>
<context>
    <name>TSetTimeDialog</name>
    <message>
        <source>  Hour</source>
        <translation>  Hora</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>a. m.</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>p. m.</translation>
    </message>
    <message>
        <source>  Minute</source>
        <translation>  Minuto</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Set Time As: %1</source>
        <translation>Establecer la hora: %1</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Mervane</source>
        <translation>Acerca de Mervane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation>Versión de 64 bits</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>Versión de 32 bits</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TSuperTextBrushImageBrowser</name>
    <message>
        <source>Load Texture Image</source>
        <translation>Cargar imagen de textura</translation>
    </message>
    <message>
        <source>Click here to select a drive</source>
        <translation>Haga clic aquí para seleccionar una unidad</translation>
    </message>
    <message>
        <source>Click here to select a directory</source>
        <translation>Haga clic aquí para seleccionar una carpeta</translation>
    </message>
    <message>
        <source>Click here to select a file</source>
        <translation>Haga clic aquí para seleccionar un archivo</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>¡Error al cargar el archivo!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TSuperTextGetSymbol</name>
    <message>
        <source>Symbol Selector</source>
        <translation>Selector de símbolos</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation>Seleccione una fuente de símbolos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation>Copiar el símbolo seleccionado en la etiqueta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation>No hay fuentes de símbolos instaladas</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>TSuperTextProperties</name>
    <message>
        <source>SuperText Properties</source>
        <translation>Propiedades de SuperText</translation>
    </message>
    <message>
        <source>Enter the text here</source>
        <translation>Introduzca aquí el texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Select the surface type</source>
        <translation>Seleccione el tipo de superficie</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>Relleno degradado</translation>
    </message>
    <message>
        <source>Surface Type</source>
        <translation>Tipo de superficie</translation>
    </message>
    <message>
        <source>Click here to set the font color</source>
        <translation>Haga clic aquí para establecer el color de la fuente</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de la fuente</translation>
    </message>
    <message>
        <source>Load Texture</source>
        <translation>Cargar textura</translation>
    </message>
    <message>
        <source>Click here to browse/load a new image for the texture surface</source>
        <translation>Haga clic aquí para buscar y cargar una imagen nueva para la superficie de textura</translation>
    </message>
    <message>
        <source>Set the direction of the gradient fill from one of these options</source>
        <translation>Establezca la dirección del relleno degradado con una de estas opciones</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Fill Direction</source>
        <translation>Dirección del relleno</translation>
    </message>
    <message>
        <source>Click here to set the &apos;From&apos; gradient color</source>
        <translation>Haga clic aquí para establecer el color «inicial» del degradado</translation>
    </message>
    <message>
        <source>From Color</source>
        <translation>Color inicial</translation>
    </message>
    <message>
        <source>Click here to set the &apos;To&apos; gradient color</source>
        <translation>Haga clic aquí para establecer el color «final» del degradado</translation>
    </message>
    <message>
        <source>To Color</source>
        <translation>Color final</translation>
    </message>
    <message>
        <source>Click here to set the shadow color</source>
        <translation>Haga clic aquí para establecer el color de la sombra</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>Set the shadow orientation</source>
        <translation>Establezca la orientación de la sombra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Down and Right</source>
        <translation>Abajo y a la derecha</translation>
    </message>
    <message>
        <source>Down and Left</source>
        <translation>Abajo y a la izquierda</translation>
    </message>
    <message>
        <source>Shadow Orientation</source>
        <translation>Orientación de la sombra</translation>
    </message>
    <message>
        <source>Set the depth (in pixels) of the shadow</source>
        <translation>Establezca la profundidad (en píxeles) de la sombra</translation>
    </message>
    <message>
        <source>Shadow Depth</source>
        <translation>Profundidad de la sombra</translation>
    </message>
    <message>
        <source>Click here to set the outline color</source>
        <translation>Haga clic aquí para establecer el color del contorno</translation>
    </message>
    <message>
        <source>Outline Color</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Select the style of outline. 

NOTE: If the width of the outline is more than 1, the style will always be solid.</source>
        <translation>Seleccione el estilo del contorno. 

NOTA: si el grosor del contorno es mayor que 1, el estilo siempre será continuo.</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Línea de guiones</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Línea de guion y punto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Línea de guion y dos puntos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sin línea</translation>
    </message>
    <message>
        <source>OutLine Style</source>
        <translation>Estilo del contorno</translation>
    </message>
    <message>
        <source>Select the width of the outline</source>
        <translation>Seleccione el grosor del contorno</translation>
    </message>
    <message>
        <source>Outline Width</source>
        <translation>Grosor del contorno</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Seleccionar fuente</translation>
    </message>
    <message>
        <source>Click here to change the font</source>
        <translation>Haga clic aquí para cambiar la fuente</translation>
    </message>
    <message>
        <source>Click the up or down arrow to increase or decrease the font size by 5 points</source>
        <translation>Haga clic en la flecha arriba o abajo para aumentar o reducir el tamaño de la fuente en 5 puntos</translation>
    </message>
    <message>
        <source>Select Symbol</source>
        <translation>Seleccionar símbolo</translation>
    </message>
    <message>
        <source>Click here to select a symbol from one of the Windows symbol fonts (Wingdings, etc)</source>
        <translation>Haga clic aquí para seleccionar un símbolo de una de las fuentes de símbolos de Windows (Wingdings, etc.)</translation>
    </message>
    <message>
        <source>Please enter some text</source>
        <translation>Introduzca algún texto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>TTickListDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TUserTitleForm</name>
    <message>
        <source>User Defined Title</source>
        <translation>Título personalizado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter calendar title (leave blank for default):</source>
        <translation>Introduzca el título del calendario (déjelo en blanco para usar el predeterminado):</translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TWhatsThisMenu</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>¿Qué es esto?</translation>
    </message>
</context>
<context>
    <name>TYearDialog</name>
    <message>
        <source>&amp;Fill from recurring dates</source>
        <translation>&amp;Rellenar con las fechas periódicas</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Keep the page&apos;s objects on every page</source>
        <translation>&amp;Conservar los objetos de la página en todas las páginas</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>First &amp;month:</source>
        <translation>Primer &amp;mes:</translation>
    </message>
    <message>
        <source>&amp;Number of months:</source>
        <translation>&amp;Número de meses:</translation>
    </message>
    <message>
        <source>&amp;Events from iCalendar files (.ics):</source>
        <translation>&amp;Eventos de archivos iCalendar (.ics):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation>Añadir eventos</translation>
    </message>
    <message>
        <source>iCalendar File</source>
        <translation>Archivo iCalendar</translation>
    </message>
</context>
<context>
    <name>TYearPages</name>
    <message>
        <source>--from: expected a month from 1 to 12</source>
        <translation>--from: se esperaba un mes del 1 al 12</translation>
    </message>
    <message>
        <source>--months: expected a number from 1 to %1</source>
        <translation>--months: se esperaba un número del 1 al %1</translation>
    </message>
    <message>
        <source>YEAR: expected a year from %1 to %2 for every month made</source>
        <translation>YEAR: se esperaba un año del %1 al %2 para todos los meses creados</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3</source>
        <translation>Página %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .pdf</source>
        <translation>%1: se esperaba un archivo de salida terminado en .pdf</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>Utility</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>There are no installed printers.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation>No hay impresoras instaladas.<byte value="xd"/>
No se pueden realizar operaciones relacionadas con la impresora</translation>
    </message>
    <message>
        <source>There is no default printer selected.<byte value="xd"/>
Unable to perform printer related operations</source>
        <translation>No hay ninguna impresora predeterminada seleccionada.<byte value="xd"/>
No se pueden realizar operaciones relacionadas con la impresora</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Mervane is already running: its window was brought forward.</source>
        <translation>Mervane ya se está ejecutando: se ha traído su ventana al frente.</translation>
    </message>
    <message>
        <source>Mervane is already running: %1 was handed to its window.</source>
        <translation>Mervane ya se está ejecutando: se ha pasado %1 a su ventana.</translation>
    </message>
</context>
<context>
    <name>mvtool</name>
    <message>
        <source>expected a whole number from %1 to %2</source>
        <translation>se esperaba un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>expected an array of %1 names</source>
        <translation>se esperaba una matriz de %1 nombres</translation>
    </message>
    <message>
        <source>%1 is not a day of %2/%3</source>
        <translation>%1 no es un día de %2/%3</translation>
    </message>
    <message>
        <source>cell %1 is given twice</source>
        <translation>la celda %1 aparece dos veces</translation>
    </message>
    <message>
        <source>missing; expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>falta; se esperaba «%1» o «%2»</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>se esperaba «%1» o «%2»</translation>
    </message>
    <message>
        <source>%1: expected an output file ending in .png, .bmp or .pdf</source>
        <translation>%1: se esperaba un archivo de salida terminado en .png, .bmp o .pdf</translation>
    </message>
    <message>
        <source>--zoom: expected a factor from %1 to %2</source>
        <translation>--zoom: se esperaba un factor de %1 a %2</translation>
    </message>
    <message>
        <source>--zoom: a PDF is printed at full size</source>
        <translation>--zoom: un PDF se imprime a tamaño completo</translation>
    </message>
    <message>
        <source>a font needs a name</source>
        <translation>una fuente necesita un nombre</translation>
    </message>
    <message>
        <source>%1 is not a size from %2 to %3 points</source>
        <translation>%1 no es un tamaño de %2 a %3 puntos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a known identifier</source>
        <translation>«%1» no es un identificador conocido</translation>
    </message>
    <message>
        <source>%1 is not a margin in hundredths of an inch from 0 to %2</source>
        <translation>%1 no es un margen en centésimas de pulgada de 0 a %2</translation>
    </message>
    <message>
        <source>the layout %1 is printed %2</source>
        <translation>el diseño %1 se imprime en %2</translation>
    </message>
    <message>
        <source>%1 is not a start of the week: 1 Sunday, 2 Monday</source>
        <translation>%1 no es un inicio de semana válido: 1 domingo, 2 lunes</translation>
    </message>
</context>
</TS>
