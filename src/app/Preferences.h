#pragma once
// The program's preferences as MV.ini keeps them: the page zoom, the zoom of the properties
// dialog's preview, the default editor font, the icon library and visibility of the icon tool,
// whether tool tips show, the iCalendar files a year of pages takes its events from, and the language of the
// program's texts (read once at start, so a change shows after a restart). The main window loads them at
// creation and saves them whenever one of them changes and when it closes. Missing keys, values that are not numbers
// and values out of range give the defaults.

#include "richtext/WPDefaultFont.h"

#include <QString>
#include <QStringList>

class TIniFile;

struct TPreferences {
    int MainZoomPercent = 60;
    int PropertiesZoomPercent = 30;
    TWPDefaultFont DefaultFont;
    QString IconFile; // full path; ResourceFolder() + "MISC1.ICL" unless stored
    bool IconToolVisible = true;
    bool HintsOn = true;
    QStringList YearEventFiles;
    QString Language; // empty: the system's choice; else one of ProgramLanguages()

    // Event files a year of pages remembers.
    static constexpr int MaxYearEventFiles = 32;

    void Load(const TIniFile& ini);
    // Writes the file once; false when it could not be written (the old file is then whole).
    bool Save(TIniFile& ini) const;
};
