#include "year/YearPages.h"

#include "calendar/CalendarDates.h"
#include "calendar/CalendarOutput.h"
#include "calendar/CalendarPanel32.h"
#include "calendar/DetachedPage.h"
#include "platform/FileCommit.h"
#include "platform/MervaneError.h"
#include "print/ReportPrinter.h"
#include "recurring/IcsEvents.h"
#include "recurring/RecurringDatesFile.h"
#include "recurring/RecurringFill.h"
#include "richtext/WPRtfStorage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTextCursor>

namespace {

void CheckJob(const TYearJob& job)
{
    if (job.FromMonth < 1 || job.FromMonth > 12)
        throw EMervaneError(QCoreApplication::translate("TYearPages", "--from: expected a month from 1 to 12"));
    if (job.Months < 1 || job.Months > TYearPages::MaxMonths)
        throw EMervaneError(QCoreApplication::translate("TYearPages", "--months: expected a number from 1 to %1")
                                .arg(TYearPages::MaxMonths));
    const int lastYear = job.Year + (job.FromMonth - 1 + job.Months - 1) / 12;
    if (job.Year < CalendarLimits::MinYear || lastYear > CalendarLimits::MaxYear)
        throw EMervaneError(
            QCoreApplication::translate("TYearPages", "YEAR: expected a year from %1 to %2 for every month made")
                .arg(CalendarLimits::MinYear)
                .arg(CalendarLimits::MaxYear));
}

QStringList RecurringRecords(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    if (!QFileInfo::exists(fileName))
        throw EMervaneError(QCoreApplication::translate("TYearPages", "Cannot open file %1").arg(fileName));
    const TRecurringDatesRead read = ReadRecurringDatesFile(fileName);
    if (!read.Ok())
        throw EMervaneError(QString("%1: %2").arg(fileName, read.Error));
    return read.Records;
}

// Appends each text as a paragraph of its own after the text the cell holds.
void AppendToCell(TCalendarPanel32& page, int cell, const QStringList& texts)
{
    TWPRtfStorage storage(nullptr);
    storage.Assign(*page.GetCellRtf(cell));
    QTextDocument& document = storage.RtfText().Document();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    for (const QString& text : texts) {
        if (!document.isEmpty())
            cursor.insertBlock();
        cursor.insertText(text);
    }
    page.SetCellRtf(cell, storage);
}

} // namespace

TYearPages::TYearPages(TYearJob job)
    : m_Job(std::move(job))
{
    CheckJob(m_Job);
    for (int k = 0; k < m_Job.Months; ++k)
        m_Months += QDate(m_Job.Year, m_Job.FromMonth, 1).addMonths(k);

    // A page may run into the month after its own (a two-week planner from the 20th); that
    // month's days are filled too.
    QList<QDate> filled = m_Months;
    if (m_Months.last().year() < CalendarLimits::MaxYear || m_Months.last().month() < 12)
        filled += m_Months.last().addMonths(1);
    const QStringList records = RecurringRecords(m_Job.RecurringFile);
    for (const QDate& month : filled) {
        for (const QString& record : records) {
            if (!OfferedInMonth(record, month.year(), month.month()))
                continue;
            const TRecurringFill fill = FillOfRecord(record, month.year(), month.month());
            for (const int day : fill.Days)
                m_DayTexts[QDate(month.year(), month.month(), day)] += fill.Text;
        }
    }
    const QDate first = filled.first();
    const QDate last = filled.last().addDays(filled.last().daysInMonth() - 1);
    for (const QString& fileName : m_Job.EventFiles) {
        const TIcsRead read = ReadIcsFile(fileName, first, last);
        if (!read.Ok())
            throw EMervaneError(read.Error);
        for (const TIcsEntry& entry : read.Entries)
            m_DayTexts[entry.Date] += IcsEntryText(entry);
        m_Skipped += read.Skipped;
    }
}

QString TYearPages::Title(int index) const
{
    const QDate month = m_Months.value(index);
    return QLocale().standaloneMonthName(month.month()) + " " + QString::number(month.year());
}

void TYearPages::UsePaper(QPagedPaintDevice& device) const
{
    UsePaperOfSettings(device, m_Job.Design.Settings);
}

void TYearPages::Prepare(TCalendarPanel32& page, int index) const
{
    const QDate month = m_Months.value(index);
    page.RestoreSnapshot(m_Job.Design, page.Snapshot());
    if (page.MainCalMonth() != month.month() || page.MainCalYear() != month.year()) {
        page.ClearAllCells();
        page.SetMainCalDay(1);
        page.SetMainCalYear(month.year());
        page.SetMainCalMonth(month.month());
    }
    // The page learns which cell shows which date as it draws; a small drawing is enough.
    page.SetZoom(0.2f);
    page.RenderToBitmap();
    for (int cell = 1; cell <= CellCount; ++cell) {
        const QStringList texts = m_DayTexts.value(page.DateOfCell(cell));
        if (!texts.isEmpty())
            AppendToCell(page, cell, texts);
    }
}

bool TYearPages::GoesOn(const TYearProgress& progress, int index) const
{
    const QString line =
        QCoreApplication::translate("TYearPages", "Page %1 of %2: %3").arg(index + 1).arg(Count()).arg(Title(index));
    return !progress || progress(index + 1, Count(), line);
}

bool TYearPages::Print(TReportPrinter& report, const TYearProgress& progress) const
{
    for (int k = 0; k < Count(); ++k) {
        if (!GoesOn(progress, k))
            return false;
        TDetachedPage page;
        Prepare(page, k);
        if (k > 0)
            report.NewPage();
        PrintPageCopies(report, page, 1);
    }
    return true;
}

std::vector<std::unique_ptr<TDetachedPage>> TYearPages::MakePages(const TYearProgress& progress) const
{
    std::vector<std::unique_ptr<TDetachedPage>> pages;
    for (int k = 0; k < Count(); ++k) {
        if (!GoesOn(progress, k))
            return {};
        pages.push_back(std::make_unique<TDetachedPage>());
        Prepare(*pages.back(), k);
    }
    return pages;
}

void TYearPages::PrintPages(TReportPrinter& report, const std::vector<std::unique_ptr<TDetachedPage>>& pages)
{
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (k > 0)
            report.NewPage();
        PrintPageCopies(report, *pages[k], 1);
    }
}

bool TYearPages::SavePdf(const QString& fileName, const TYearProgress& progress) const
{
    if (QFileInfo(fileName).suffix().toLower() != "pdf")
        throw EMervaneError(
            QCoreApplication::translate("TYearPages", "%1: expected an output file ending in .pdf").arg(fileName));
    TWholeSaveFile pdf(fileName);
    if (!pdf.open(QIODevice::WriteOnly))
        throw EMervaneError(QCoreApplication::translate("TYearPages", "Cannot create file %1").arg(fileName));
    bool finished = false;
    {
        TReportPrinter report(pdf);
        UsePaper(report.Device());
        report.OnPrint = [&](TReportPrinter& r) { finished = Print(r, progress); };
        report.Execute();
    }
    // Unfinished, the new file is dropped unwritten.
    if (!finished)
        return false;
    if (!pdf.CommitWhole())
        throw EMervaneError(
            QCoreApplication::translate("TYearPages", "Cannot write %1: %2").arg(fileName, pdf.errorString()));
    return true;
}
