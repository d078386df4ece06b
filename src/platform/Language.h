#pragma once
// The language of the program's texts. At start it is chosen from the preference or, for the
// system's choice, from the user's languages in order (on Linux LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG decide them), English when none of them has a translation. The translations are the
// program's own (carried as resources under :/translations/) and Qt's for its standard dialogs
// and buttons.

#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the program speaks: English and those with a translation, as codes ("en", "de").
QStringList ProgramLanguages();

// The language for `preference` ("" for the system's choice, else one of ProgramLanguages(); an
// unknown code counts as "") and the user's languages as QLocale::uiLanguages() gives them
// ("de-DE", "de"): the first of those the program speaks, "en" when it speaks none.
QString ChooseLanguage(const QString& preference, const QStringList& uiLanguages);

// The translations of one language, installed into the application while this object lives (a
// QTranslator leaves the application as it is destroyed).
class TLanguageTranslations {
public:
    // Installs the translations of `language`; for "en" none. A language whose translation cannot
    // be loaded leaves the texts English.
    explicit TLanguageTranslations(const QString& language);

    // True when the program's own translation was installed.
    bool Installed() const { return m_ProgramInstalled; }

private:
    QTranslator m_Program;
    QTranslator m_Qt;
    bool m_ProgramInstalled = false;
};
