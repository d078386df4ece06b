// The language of the program's texts: chosen from the preference and the user's languages, the
// real program started under LANGUAGE, and the main window in German (its menus, their letters,
// a message with a file name in it) and back in English.

#include "MainWindowFixture.h"

#include "app/FloatingPalette.h"
#include "platform/Language.h"
#include "app/SingleInstance.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void ChoosesTheFirstLanguageSpoken_data();
    void ChoosesTheFirstLanguageSpoken();
    void ProgramSpeaksTheLanguageOfItsStart_data();
    void ProgramSpeaksTheLanguageOfItsStart();
    void MainWindowInGerman();
    void MessageOfADamagedFileInGerman();
    void EnglishAgainWithoutTheTranslation();
    void LanguageChosenIsKeptForTheNextStart();
};

void TestLanguage::ChoosesTheFirstLanguageSpoken_data()
{
    QTest::addColumn<QString>("preference");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German system") << "" << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian, as LANGUAGE writes it") << "" << QStringList{"de_AT"} << "de";
    QTest::newRow("French system") << "" << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Spanish system") << "" << QStringList{"es-ES"} << "es";
    QTest::newRow("Italian system") << "" << QStringList{"it-IT"} << "it";
    QTest::newRow("English system") << "" << QStringList{"en-US"} << "en";
    QTest::newRow("no translation: English") << "" << QStringList{"sv-SE", "sv"} << "en";
    QTest::newRow("second language translated") << "" << QStringList{"sv-SE", "it-IT"} << "it";
    QTest::newRow("English before a translated one") << "" << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("C locale") << "" << QStringList{"C"} << "en";
    QTest::newRow("none") << "" << QStringList{} << "en";
    QTest::newRow("preference over the system") << "it" << QStringList{"de-DE"} << "it";
    QTest::newRow("English preferred") << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("unknown preference: the system's") << "sv" << QStringList{"de-DE"} << "de";
}

void TestLanguage::ChoosesTheFirstLanguageSpoken()
{
    QFETCH(QString, preference);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(ChooseLanguage(preference, uiLanguages), expected);
}

void TestLanguage::ProgramSpeaksTheLanguageOfItsStart_data()
{
    QTest::addColumn<QString>("language");   // LANGUAGE of the start
    QTest::addColumn<QString>("preference"); // Language in its MV.ini
    QTest::addColumn<QString>("line");       // what it prints

    const QString german = "Mervane läuft bereits: Sein Fenster wurde nach vorn geholt.\n";
    const QString english = "Mervane is already running: its window was brought forward.\n";
    QTest::newRow("German") << "de"
                            << "" << german;
    QTest::newRow("German after Swedish") << "sv:de_DE"
                                          << "" << german;
    QTest::newRow("English") << "en"
                             << "" << english;
    QTest::newRow("Swedish: no translation") << "sv"
                                             << "" << english;
    QTest::newRow("English preferred") << "de"
                                       << "en" << english;
    QTest::newRow("German preferred") << "sv"
                                      << "de" << german;
}

void TestLanguage::ProgramSpeaksTheLanguageOfItsStart()
{
    QFETCH(QString, language);
    QFETCH(QString, preference);
    QFETCH(QString, line);
    // A copy of the real program in a folder of its own, which is then its data folder too, so
    // that its MV.ini is this test's. It is started as a user whose running instance is this test:
    // it says so, in its language, and ends.
    QTemporaryDir dir;
    const QString program = dir.filePath("mervane");
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/mervane", program));
    TIniFile(dir.filePath("MV.ini")).WriteString("Interface", "Language", preference);
    const QString user = "test-" + QUuid::createUuid().toString(QUuid::Id128);
    TSingleInstance first("Mervane-" + user);
    QVERIFY(first.BecomeFirstInstance());
    QSignalSpy activations(&first, &TSingleInstance::ActivationRequested);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("USER", user);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LANGUAGE", language);
    second.setProcessEnvironment(environment);
    second.start(program, {});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()), line);
    QVERIFY(activations.wait(5000));
}

void TestLanguage::MainWindowInGerman()
{
    const TLanguageTranslations german(ChooseLanguage(QString(), {"de-DE"}));
    QVERIFY(german.Installed());
    TMainWindowFixture f;
    TCalendarMain& main = f.Start();

    QStringList titles;
    for (const QAction* menu : main.menuBar()->actions())
        titles += menu->text();
    QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Online", "&Hilfe"}));
    QCOMPARE(f.Widget<QMenu>("FileMenu")->actions().first()->text(), QString("&Neu"));

    // No two items of a menu, and no two menus of the bar, share a letter.
    const auto letters = [](const QList<QAction*>& actions) {
        QStringList found;
        for (const QAction* action : actions) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            if (!mnemonic.isEmpty())
                found += mnemonic.toString();
        }
        return found;
    };
    QList<QList<QAction*>> menus{main.menuBar()->actions()};
    for (const char* menu : {"FileMenu", "EditMenu", "OnlineMenu", "HelpMenu"})
        menus += f.Widget<QMenu>(menu)->actions();
    for (const QList<QAction*>& actions : menus) {
        const QStringList found = letters(actions);
        QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), found.size());
    }

    // Alt+D opens the file menu.
    QMenu* fileMenu = f.Widget<QMenu>("FileMenu");
    QVERIFY(!fileMenu->isVisible());
    QTest::keyClick(&main, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(fileMenu->isVisible());
    fileMenu->close();
    QVERIFY(f.Ui.Unexpected.isEmpty());

    // The icon tool marks the library shown by its item, whatever the item's caption.
    f.Forms->IconTool.ShowLibrary(ResourceFolder() + "holiday.icl");
    const auto* holidays = f.Forms->IconTool.findChild<QAction*>("mnuHolidaysICL");
    QCOMPARE(holidays->text(), QString("Feiertage"));
    QVERIFY(holidays->isChecked());

    // Qt's standard buttons speak German too.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Abbrechen"));
}

void TestLanguage::MessageOfADamagedFileInGerman()
{
    const TLanguageTranslations german("de");
    TMainWindowFixture f;
    f.Start();
    const QString damaged = f.Path("beschädigt.MVF");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("TPF0 not a calendar at all");
    file.close();
    f.Ui.AnswerFileName(damaged);
    f.Trigger("Open1");
    QCOMPARE(f.Ui.FileRequests.last().Title, QString("Kalenderdatei öffnen"));
    QCOMPARE(f.Ui.FileRequests.last().Filter, QString("Kalenderdatei|*.MVF"));
    QCOMPARE(f.Ui.Messages.size(), 1);
    // The reason after the last line break comes from the file reader.
    const QString text = f.Ui.Messages[0].Text;
    QCOMPARE(text.section('\r', 0, 1),
             damaged + " kann nicht geöffnet werden. Möglicherweise \rbeschädigt, möglicherweise keine Kalenderdatei.");
    QVERIFY(!text.section('\r', 2).isEmpty());
    QVERIFY(f.Ui.Unexpected.isEmpty());
}

void TestLanguage::EnglishAgainWithoutTheTranslation()
{
    {
        const TLanguageTranslations german("de");
    }
    // Neither English nor a language without a translation installs one.
    const TLanguageTranslations english("en");
    QVERIFY(!english.Installed());
    const TLanguageTranslations swedish("sv");
    QVERIFY(!swedish.Installed());
    TMainWindowFixture f;
    TCalendarMain& main = f.Start();
    QCOMPARE(main.menuBar()->actions().first()->text(), QString("&File"));
    QCOMPARE(f.Widget<QMenu>("HelpMenu")->title(), QString("&Help"));
}

void TestLanguage::LanguageChosenIsKeptForTheNextStart()
{
    TMainWindowFixture f;
    f.Start();
    const auto choose = [&](const QString& name, QDialog::DialogCode answer) {
        f.Ui.AnswerDialog([&](QDialog& dialog) {
            // The dialog says when the choice takes effect.
            const auto* note = dialog.findChild<QLabel*>("RestartNote");
            if (!note || !note->text().contains("started again"))
                return int(QDialog::Rejected);
            auto* languages = dialog.findChild<QComboBox*>("Languages");
            languages->setCurrentIndex(languages->findText(name));
            return int(answer);
        });
        f.Trigger("mnuLanguage");
        return TIniFile(IniFileName()).ReadString("Interface", "Language", "none");
    };
    QCOMPARE(choose("Deutsch", QDialog::Accepted), QString("de"));
    QCOMPARE(choose("Italiano", QDialog::Rejected), QString("de"));
    QCOMPARE(choose("Français", QDialog::Accepted), QString("fr"));
    QCOMPARE(choose("System", QDialog::Accepted), QString(""));
    // The texts stay as they are until the next start.
    QCOMPARE(f.Widget<QMenu>("FileMenu")->title(), QString("&File"));
    QVERIFY(f.Ui.Unexpected.isEmpty());
}

QObject* NewTestLanguage()
{
    return new TestLanguage;
}

#include "TestLanguage.moc"
