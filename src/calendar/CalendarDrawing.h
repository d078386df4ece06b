#pragma once
// Draws a calendar: the month grid with title, day-name headers, numbered cells and borders (also
// every mini month), and the planner pages. The same routines draw the page image, an exported
// bitmap, the PDF and the printed page; what the screen and the printer do differently is a set
// of rules each of them fills. Coordinates are the canvas's device units. The routines write the
// cell geometry, title and header rectangles into the record.

#include "calendar/CalendarDrawRecord.h"

class QFontMetricsF;
class QPainter;
struct TPlannerLabels;

// How a calendar is drawn on one kind of canvas. The screen's rules draw the page image and the
// exported bitmap; the printer's draw the PDF and the paper.
struct TCalendarDrawRules {
    // The canvas's dots per inch.
    int DpiX = 96;
    int DpiY = 96;
    // Texts set as the print engine sets them: fonts sized in whole dots for the canvas, texts
    // shortened from their end until they fit their box and placed by the font's measured line,
    // a vertically centred text centred on a box of 1.4 line heights. Otherwise texts are set as
    // on the screen: fonts sized for the screen, texts clipped to their box and aligned in it.
    bool PrintedTexts = false;
    // Bands measured by the line height of their font: the day-name header band 1.5 line heights
    // (else 1.5 em heights), a planner's title band 1.6 line heights with the title at its top
    // (else one line, the title centred), the day number's band a line height and a descent
    // (else a line height).
    bool BandsFromLineHeight = false;
    // Each cell of the month grid outlined on its own in the cell border style, rather than by
    // lines across the whole grid.
    bool OutlineEachCell = false;
    // Centred day numbers at the top of their cell, rather than in its middle.
    bool NumbersAtTop = false;
    // A cell with its number at the upper right keeps its whole square, the number ending 0.05
    // inch inside the right edge. Otherwise the cell itself is narrowed, by 4 dots at the left and
    // 5 at the right, and the number ends at its new right edge.
    bool NumberedCellsKeepSquare = false;
    // White title and planner-label backgrounds left as the paper, not filled.
    bool WhiteIsPaper = false;
    // Each planner row label centred in its half of the row; otherwise the upper label stands on
    // the middle of the row and the lower one hangs from it.
    bool CentreRowLabels = false;
    // How far a planner cell's text stays inside the cell's lines, in dots.
    int PlannerCellInset = 4;

    // The page image and the exported bitmap: screen pixels.
    static TCalendarDrawRules Screen();
    // The PDF or paper page of a printer of this resolution.
    static TCalendarDrawRules Printer(int dpiX, int dpiY);
};

void DrawBorder(QPainter& canvas, const TRect& rect, TCalBorderStyle style);
void DrawMonth(QPainter& canvas, TCalendarDrawRecord& record, const QString& titleOverride,
               const TCalendarDrawRules& rules);
void DrawWeekPlanner(QPainter& canvas, TCalendarDrawRecord& record, const QString& titleOverride,
                     const TCalendarDrawRules& rules);
void DrawDayPlanner(QPainter& canvas, TCalendarDrawRecord& record, const QString& titleOverride,
                    const TCalendarDrawRules& rules);
void DrawPlannerRows(QPainter& canvas, TCalendarDrawRecord& record, int rowCount, const TPlannerLabels& labels,
                     const TCalendarDrawRules& rules);

// The month title: the override, else month name with or without the year.
QString MonthTitle(const TCalendarDrawRecord& record, const QString& titleOverride);

// A font of the record as drawn on the screen.
QFont ScreenFont(const TDrawFont& font);

// `text` cut one character at a time from its end until it is at most `width` dots wide in the
// font of `metrics`.
QString FitText(const QFontMetricsF& metrics, const QString& text, double width);
