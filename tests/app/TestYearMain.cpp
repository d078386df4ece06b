// Save Year As PDF through the real main window: a page with a text label and a month of cell
// text, two recurring dates and an .ics of five events make twelve pages, each with the label,
// and the dates and events in the cells of their days (found by where pdftotext puts their
// words); Cancel during the progress leaves no file; the page on screen stays as it was; the
// event files are remembered in MV.ini.

#include "../common/PdfTools.h"
#include "MainWindowFixture.h"

#include "app/CalendarMain.h"
#include "calendar/CalendarPanel32.h"
#include "objects/GPLabel.h"
#include "platform/IniFile.h"
#include "recurring/RecurringDatesFile.h"
#include "recurring/RecurringRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

class TOwner : public TComponent {
public:
    TOwner()
        : TComponent(nullptr)
    {
    }
    QString ClassName() const override { return "TOwner"; }
};

// January 2027 with "Inauguration" on the 20th and the label "Motto" above the grid.
void WriteDesign(const QString& fileName)
{
    TOwner owner;
    TCalendarPanel32 page(&owner);
    page.ResetToDefaults();
    page.SetCalendarLayout(LOFullCalendarLS);
    page.SetMainCalMonth(1);
    page.SetMainCalYear(2027);
    page.SetZoom(1.0f);
    page.RenderToBitmap();
    TWPRtfStorage storage(nullptr);
    storage.RtfText().Document().setPlainText("Inauguration");
    page.SetCellRtf(page.CellOfDay(20), storage);
    auto* label = new TGPLabel(&owner);
    label->Loaded();
    label->SetCaption("Motto");
    page.PlaceObject(*label, QRect(40, 20, 120, 30));
    label->Layout();
    page.SaveToFile(fileName);
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Answers the year dialog: 12 months from January 2027, the recurring dates, `ics` added through
// Add..., the objects kept; then `pdf` in the save dialog.
std::function<int(QDialog&)> ChooseYear(TScriptedUiServices& ui, const QString& ics, const QString& pdf)
{
    return [&ui, ics, pdf](QDialog& dialog) {
        dialog.findChild<QComboBox*>("FromMonth")->setCurrentIndex(0);
        dialog.findChild<QSpinBox*>("Year")->setValue(2027);
        dialog.findChild<QSpinBox*>("Months")->setValue(12);
        dialog.findChild<QCheckBox*>("FillFromRecurring")->setChecked(true);
        dialog.findChild<QCheckBox*>("KeepObjects")->setChecked(true);
        ui.AnswerFileName(ics);
        QTest::mouseClick(dialog.findChild<QPushButton*>("AddButton"), Qt::LeftButton);
        ui.AnswerFileName(pdf);
        QTest::mouseClick(dialog.findChild<QPushButton*>("okbutton"), Qt::LeftButton);
        return dialog.result();
    };
}

} // namespace

class TestYearMain : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_Fixture.reset(); }
    void TwelvePagesCarryLabelDatesAndEvents_data();
    void TwelvePagesCarryLabelDatesAndEvents();
    void CancelLeavesNoFile();
    void DamagedEventFileMakesNoPages();
    void RemovedEventFileIsForgotten();

private:
    TMainWindowFixture* m_F = nullptr;
    QString m_Design;
    QString m_Ics;
    QString m_Pdf;
    std::unique_ptr<TMainWindowFixture> m_Fixture;
};

void TestYearMain::init()
{
    m_Fixture = std::make_unique<TMainWindowFixture>();
    m_F = m_Fixture.get();
    m_Design = m_F->Path("design.MVF");
    WriteDesign(m_Design);
    QCOMPARE(WriteRecurringDatesFile(RecurringDatesFileName(),
                                     {MakeRecord("Rent", "@0015"), MakeRecord("Birthday", "@0704")}),
             QString());
    m_Ics = m_F->Path("events.ics");
    WriteFile(m_Ics, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mervane tests//EN\r\n"
                     "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270214\r\nSUMMARY:Valentine\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270309T180000\r\nSUMMARY:Concert\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20270520\r\nDTEND;VALUE=DATE:20270522\r\n"
                     "SUMMARY:Fair\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:4\r\nDTSTART:20270830T071500\r\nSUMMARY:Flight\r\nEND:VEVENT\r\n"
                     "BEGIN:VEVENT\r\nUID:5\r\nDTSTART;VALUE=DATE:20271111\r\nSUMMARY:Lantern\r\nEND:VEVENT\r\n"
                     "END:VCALENDAR\r\n");
    m_Pdf = m_F->Path("year.pdf");
}

void TestYearMain::TwelvePagesCarryLabelDatesAndEvents_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("days");
    QTest::newRow("the page's own cell text in its own month") << 1 << "Inauguration" << QStringList{"20"};
    QTest::newRow("not in the other months") << 2 << "Inauguration" << QStringList{};
    QTest::newRow("recurring every month") << 6 << "Rent" << QStringList{"15"};
    QTest::newRow("recurring once a year") << 7 << "Birthday" << QStringList{"4"};
    QTest::newRow("not in other months") << 8 << "Birthday" << QStringList{};
    QTest::newRow("all-day event") << 2 << "Valentine" << QStringList{"14"};
    QTest::newRow("timed event") << 3 << "Concert" << QStringList{"9"};
    QTest::newRow("its time before it") << 3 << "6:00" << QStringList{"9"};
    QTest::newRow("two-day event") << 5 << "Fair" << QStringList{"20", "21"};
    QTest::newRow("morning event") << 8 << "Flight" << QStringList{"30"};
    QTest::newRow("in November") << 11 << "Lantern" << QStringList{"11"};
}

void TestYearMain::TwelvePagesCarryLabelDatesAndEvents()
{
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(QStringList, days);
    TMainWindowFixture& f = *m_F;
    TCalendarMain& main = f.Start(m_Design);
    const TPageSnapshot before = f.Page().Snapshot();
    f.Ui.AnswerDialog(ChooseYear(f.Ui, m_Ics, m_Pdf));
    f.Trigger("mnuSaveYearAsPdf");
    QVERIFY2(f.Ui.Unexpected.isEmpty(), qPrintable(f.Ui.Unexpected.join("; ")));
    QVERIFY2(f.Ui.Messages.isEmpty(), qPrintable(f.Ui.Messages.value(0).Text));
    QCOMPARE(f.Ui.FileRequests.last().FileName, "design 2027.pdf");
    QCOMPARE(f.Ui.ProgressShown.size(), 12);
    QCOMPARE(f.Ui.ProgressShown.last(), "Save Year As PDF: Page 12 of 12: December 2027");

    QCOMPARE(PdfPages(m_Pdf), 12);
    for (int k = 1; k <= 12; ++k)
        QVERIFY2(PdfText(m_Pdf, {"-f", QString::number(k), "-l", QString::number(k)}).contains("Motto"),
                 qPrintable(QString("no label on page %1").arg(k)));
    QCOMPARE(DaysOfWord(PdfWords(m_Pdf, page), word), days);

    // The page on screen is as it was, and not modified.
    QVERIFY(f.Page().Snapshot() == before);
    QVERIFY(!main.Modified());
    // The event file is offered again next time.
    QCOMPARE(TIniFile(IniFileName()).ReadString("Year", "Event1", ""), m_Ics);
}

void TestYearMain::CancelLeavesNoFile()
{
    TMainWindowFixture& f = *m_F;
    TCalendarMain& main = f.Start(m_Design);
    const TPageSnapshot before = f.Page().Snapshot();
    f.Ui.CancelProgressAtStep = 3;
    f.Ui.AnswerDialog(ChooseYear(f.Ui, m_Ics, m_Pdf));
    f.Trigger("mnuSaveYearAsPdf");
    QVERIFY(f.Ui.Unexpected.isEmpty());
    QCOMPARE(f.Ui.ProgressShown.size(), 4);
    QVERIFY(!QFile::exists(m_Pdf));
    QVERIFY(QDir(QFileInfo(m_Pdf).path()).entryList({"year*"}).isEmpty());
    QVERIFY(f.Ui.Messages.isEmpty());
    QVERIFY(f.Page().Snapshot() == before);
    QVERIFY(!main.Modified());
}

void TestYearMain::DamagedEventFileMakesNoPages()
{
    TMainWindowFixture& f = *m_F;
    f.Start(m_Design);
    WriteFile(m_Ics, "not a calendar\r\n");
    f.Ui.AnswerDialog(ChooseYear(f.Ui, m_Ics, m_Pdf));
    f.Trigger("mnuSaveYearAsPdf");
    QCOMPARE(f.Ui.Messages.size(), 1);
    QVERIFY2(f.Ui.Messages[0].Text.startsWith("Unable to make the pages.\r" + m_Ics + ", line 1:"),
             qPrintable(f.Ui.Messages[0].Text));
    QVERIFY(!QFile::exists(m_Pdf));
    QVERIFY(f.Ui.ProgressShown.isEmpty());
}

// The dialog offers the files of the last year; one removed is not offered again.
void TestYearMain::RemovedEventFileIsForgotten()
{
    TMainWindowFixture& f = *m_F;
    const QString other = f.Path("other.ics");
    TIniFile(IniFileName()).WriteInteger("Year", "Events", 2);
    TIniFile(IniFileName()).WriteString("Year", "Event1", m_Ics);
    TIniFile(IniFileName()).WriteString("Year", "Event2", other);
    f.Start(m_Design);
    QStringList offered;
    f.Ui.AnswerDialog([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("EventFiles");
        for (int row = 0; row < list->count(); ++row)
            offered += list->item(row)->text();
        auto* remove = dialog.findChild<QPushButton*>("RemoveButton");
        const bool disabledWithoutChoice = !remove->isEnabled();
        list->setCurrentRow(1);
        QTest::mouseClick(remove, Qt::LeftButton);
        // Cancelled in the save dialog: the choice of files is kept all the same.
        f.Ui.AnswerFileName("");
        QTest::mouseClick(dialog.findChild<QPushButton*>("okbutton"), Qt::LeftButton);
        return disabledWithoutChoice ? dialog.result() : int(QDialog::Rejected);
    });
    f.Trigger("mnuSaveYearAsPdf");
    QVERIFY(f.Ui.Unexpected.isEmpty());
    QCOMPARE(offered, (QStringList{m_Ics, other}));
    QCOMPARE(TIniFile(IniFileName()).ReadInteger("Year", "Events", -1), 1);
    QCOMPARE(TIniFile(IniFileName()).ReadString("Year", "Event1", ""), m_Ics);
    QVERIFY(f.Ui.ProgressShown.isEmpty());
}

QTEST_MAIN(TestYearMain)
#include "TestYearMain.moc"
