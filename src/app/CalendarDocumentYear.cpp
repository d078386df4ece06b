// The document's year of pages: Save Year As PDF and Print Year.

#include "app/CalendarDocument.h"

#include "app/YearDialog.h"
#include "calendar/CalendarPanel32.h"
#include "platform/MervaneError.h"
#include "platform/ProgramFolders.h"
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
    return output == TYearOutput::Pdf ? QString("Save Year As PDF") : QString("Print Year");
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
        ShowInfo("Unable to make the pages.\r" + QString::fromStdString(error.what()));
        return;
    }
    bool finished = false;
    QString failure;
    if (output == TYearOutput::Pdf) {
        const QString base = m_FileName.isEmpty() ? QString("Calendar") : QFileInfo(m_FileName).completeBaseName();
        TFileDialogRequest request;
        request.Title = Caption(output);
        request.Filter = "PDF File|*.PDF";
        request.DefaultExtension = "pdf";
        request.InitialFolder = UserFilesFolder();
        request.OverwritePrompt = true;
        request.FileName = QString("%1 %2.pdf").arg(base).arg(choice.Year);
        const QString chosen = UiServices().GetSaveFileName(request);
        if (chosen.isEmpty())
            return;
        const std::unique_ptr<TProgress> progress = UiServices().StartProgress(Caption(output), pages->Count());
        try {
            finished = pages->SavePdf(chosen, ShownOn(*progress));
        } catch (const std::exception& error) {
            failure = "Unable to save " + chosen + ".\r" + QString::fromStdString(error.what());
        }
    } else {
        QPrinter& printer = Printer();
        pages->UsePaper(printer);
        if (!UiServices().PrintDialog(printer))
            return;
        pages->UsePaper(printer);
        const std::unique_ptr<TProgress> progress = UiServices().StartProgress(Caption(output), pages->Count());
        const TYearProgress shown = ShownOn(*progress);
        bool cancelled = false;
        try {
            printer.setDocName(Caption(output));
            TReportPrinter report(printer);
            report.OnPrint = [&](TReportPrinter& r) {
                finished = pages->Print(r, [&](int page, int count, const QString& text) {
                    // The pages sent so far are taken back: the job is dropped, not printed half.
                    cancelled = !shown(page, count, text);
                    if (cancelled)
                        printer.abort();
                    return !cancelled;
                });
            };
            report.Execute();
        } catch (const std::exception& error) {
            // An aborted job cannot be ended as a finished one would; that is no failure.
            if (!cancelled)
                failure = "Unable to print the year.\r" + QString::fromStdString(error.what());
        }
    }
    if (!failure.isEmpty())
        ShowInfo(failure);
    else if (finished && !pages->Skipped().isEmpty())
        ShowInfo("Events that could not be placed were left out:\r" + pages->Skipped().join("\r"));
}
