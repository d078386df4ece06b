#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QStringList ProgramLanguages()
{
    return {"en", "de", "fr", "es", "it"};
}

QString ChooseLanguage(const QString& preference, const QStringList& uiLanguages)
{
    const QStringList spoken = ProgramLanguages();
    if (spoken.contains(preference))
        return preference;
    for (const QString& uiLanguage : uiLanguages) {
        // "de-DE", "de_AT" and "de" all name German; "C" and "POSIX" name no language.
        const QString code = uiLanguage.section('-', 0, 0).section('_', 0, 0).toLower();
        if (spoken.contains(code))
            return code;
    }
    return "en";
}

TLanguageTranslations::TLanguageTranslations(const QString& language)
{
    if (language == "en")
        return;
    if (m_Program.load(":/translations/mervane_" + language + ".qm"))
        m_ProgramInstalled = QCoreApplication::installTranslator(&m_Program);
    // Qt's standard dialogs and buttons; without Qt's translation they stay English.
    if (m_Qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_Qt);
}
