#pragma once
// A run of months (a year, or any run up to ten years) with the look of one page: one printed
// page per month through the program's print pass, the day cells filled from recurring dates and
// iCalendar files. The program's "Save Year As PDF" and "Print Year" and `mvtool year` make the
// same pages. Every input is read and checked when the pages are set up, before any is made.

#include "calendar/PageSnapshot.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class TCalendarPanel32;
class TDetachedPage;
class TReportPrinter;

struct TYearJob {
    // The page whose look every month takes: its settings, title rule and fonts, and its
    // objects on every page. Its cell texts show only in its own month.
    TPageSnapshot Design;
    int Year = 0;           // of the first month
    int FromMonth = 1;      // 1..12
    int Months = 12;        // 1..MaxMonths; months after December run into the next years
    QString RecurringFile;  // the recurring dates that fill the days; empty: none
    QStringList EventFiles; // .ics
};

// Told of each page before it is made: its number from 1, the count and a line for the user
// ("Page 3 of 12: March 2027"). Returns false to stop.
using TYearProgress = std::function<bool(int page, int pages, const QString& text)>;

class TYearPages {
public:
    static constexpr int MaxMonths = 120;

    // Checks the job and reads its recurring dates and events; fails with EMervaneError naming
    // the value or file at fault.
    explicit TYearPages(TYearJob job);

    int Count() const { return int(m_Months.size()); }
    // "March 2027" in the user's language.
    QString Title(int index) const;
    // The events of the iCalendar files that could not be placed, each named with the reason.
    const QStringList& Skipped() const { return m_Skipped; }
    // The paper and orientation of the design on `device`: every page takes them.
    void UsePaper(QPagedPaintDevice& device) const;
    // Makes `page` (new, without a window) the page of month `index`.
    void Prepare(TCalendarPanel32& page, int index) const;
    // Prints the pages on the report's running job, a new sheet between two, each made as it
    // is printed; false when `progress` stopped it (the pages printed before stay on the job).
    bool Print(TReportPrinter& report, const TYearProgress& progress) const;
    // Makes every page before any is printed, for a job that cannot be taken back once it has
    // begun (a printer's); none when `progress` stopped it.
    std::vector<std::unique_ptr<TDetachedPage>> MakePages(const TYearProgress& progress) const;
    // Prints pages MakePages made on the report's running job, a new sheet between two.
    static void PrintPages(TReportPrinter& report, const std::vector<std::unique_ptr<TDetachedPage>>& pages);
    // Writes every page into one PDF, whole or not at all: false when `progress` stopped it,
    // and then no file is left. Fails with EMervaneError.
    bool SavePdf(const QString& fileName, const TYearProgress& progress) const;

private:
    // Tells `progress` of page `index` before it is made; false when it stops the job.
    bool GoesOn(const TYearProgress& progress, int index) const;

    TYearJob m_Job;
    QList<QDate> m_Months;               // the first day of each
    QMap<QDate, QStringList> m_DayTexts; // what each day's cell gets, in order
    QStringList m_Skipped;
};
