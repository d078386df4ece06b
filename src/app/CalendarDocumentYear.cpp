// The document's year of pages: Save Year As PDF and Print Year.

#include "app/CalendarDocument.h"

#include "app/YearDialog.h"
#include "calendar/CalendarPanel32.h"
#include "calendar/DetachedPage.h"
#include "platform/MervaneError.h"
#include "platform/ProgramFolders.h"
#include "platformui/PrinterDriver.h"
#include "platformui/UiServices.h"
#include "platformui/Utility.h"
#include "print/ReportPrinter.h"
#include "recurring/RecurringDatesFile.h"
#include "year/YearPages.h"

#include <QFileInfo>
#include <QPrinter>

#include <optional>

namespace {

QString Caption(TYearOutput output)
{
    return output == TYearOutput::Pdf ? TCalendarDocument::tr("Save Year As PDF") : TCalendarDocument::tr("Print Year");
}

// Shows each page on `progress` before it is made.
TYearProgress ShownOn(TProgress& progress)
{
    return [&progress](int page, int, const QString& text) { return progress.Show(page - 1, text); };
}

} // namespace

void TCalendarDocument::MakeYear(TYearOutput output, QStringList& eventFiles)
{
    emit CommitPendingEdits();
    if (output == TYearOutput::Printer && !CheckPrinters())
        return;
    TYearDialog dialog(DialogParent());
    dialog.setWindowTitle(Caption(output));
    TYearChoice choice;
    choice.Year = m_Page->MainCalYear();
    choice.EventFiles = eventFiles;
    dialog.SetChoice(choice);
    CenterDialog(dialog);
    if (UiServices().ExecDialog(dialog) != QDialog::Accepted)
        return;
    choice = dialog.Choice();
    eventFiles = choice.EventFiles;

    TYearJob job;
    job.Design = m_Page->Snapshot();
    if (!choice.KeepObjects)
        job.Design.Objects.clear();
    job.Year = choice.Year;
    job.FromMonth = choice.FromMonth;
    job.Months = choice.Months;
    if (choice.FillFromRecurring && QFileInfo::exists(RecurringDatesFileName()))
        job.RecurringFile = RecurringDatesFileName();
    job.EventFiles = choice.EventFiles;

    std::optional<TYearPages> pages;
    try {
        pages.emplace(job);
    } catch (const std::exception& error) {
        ShowInfo(tr("Unable to make the pages.\r%1").arg(QString::fromStdString(error.what())));
        return;
    }
    if (output == TYearOutput::Pdf)
        SaveYearAsPdf(*pages, choice.Year);
    else
        PrintYear(*pages, choice.Year);
}

void TCalendarDocument::SaveYearAsPdf(const TYearPages& pages, int year)
{
    const QString base = m_FileName.isEmpty() ? tr("Calendar") : QFileInfo(m_FileName).completeBaseName();
    TFileDialogRequest request;
    request.Title = Caption(TYearOutput::Pdf);
    request.Filter = tr("PDF File") + "|*.PDF";
    request.DefaultExtension = "pdf";
    request.InitialFolder = UserFilesFolder();
    request.OverwritePrompt = true;
    request.FileName = QString("%1 %2.pdf").arg(base).arg(year);
    const QString chosen = UiServices().GetSaveFileName(request);
    if (chosen.isEmpty())
        return;
    const std::unique_ptr<TProgress> progress = UiServices().StartProgress(request.Title, pages.Count());
    try {
        if (pages.SavePdf(chosen, ShownOn(*progress)))
            ReportLeftOut(pages);
    } catch (const std::exception& error) {
        ShowInfo(tr("Unable to save %1.\r%2").arg(chosen, QString::fromStdString(error.what())));
    }
}

void TCalendarDocument::PrintYear(const TYearPages& pages, int year)
{
    QPrinter& printer = Printer();
    if (!UiServices().PrintDialog(printer))
        return;
    pages.UsePaper(printer);
    const QMarginsF unprintable = UnprintableMargins(printer);
    if (!CheckPrinterMargins({unprintable.left(), unprintable.top(), unprintable.right(), unprintable.bottom()}))
        return;
    // A job a printer has begun cannot be taken back: the pages are made first, and Cancel
    // while they are made sends nothing.
    std::vector<std::unique_ptr<TDetachedPage>> made;
    {
        const std::unique_ptr<TProgress> progress =
            UiServices().StartProgress(Caption(TYearOutput::Printer), pages.Count());
        made = pages.MakePages(ShownOn(*progress));
    }
    if (made.empty())
        return;
    BusyCursor();
    QString failure;
    try {
        // The job's title in the printer's queue.
        const QString name = m_FileName.isEmpty() ? QString("Mervane") : QFileInfo(m_FileName).fileName();
        printer.setDocName(QString("%1 %2").arg(name).arg(year));
        TReportPrinter report(printer);
        report.OnPrint = [&](TReportPrinter& r) { TYearPages::PrintPages(r, made); };
        report.Execute();
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    }
    NormalCursor();
    if (!failure.isEmpty())
        ShowInfo(tr("Unable to print the year.\r%1").arg(failure));
    else
        ReportLeftOut(pages);
}

void TCalendarDocument::ReportLeftOut(const TYearPages& pages)
{
    if (!pages.Skipped().isEmpty())
        ShowInfo(tr("Events that could not be placed were left out:\r%1").arg(pages.Skipped().join("\r")));
}
