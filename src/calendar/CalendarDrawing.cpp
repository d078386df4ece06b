#include "calendar/CalendarDrawing.h"

#include "calendar/CalendarDates.h"
#include "calendar/PlannerLabels.h"
#include "platform/Lines.h"
#include "platform/ScreenPpi.h"
#include "platform/TextFit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Where a text sits in its box, across and down.
enum class TPlace { Start, Middle, End };

// A font of the record as the print engine sets it: its points in whole dots of the canvas.
QFont PrinterFont(const TDrawFont& font, int dpiY)
{
    QFont printed(font.Name);
    printed.setPointSizeF(font.Size > 0 ? font.Size : 1);
    printed.setBold(font.Style & FontStyleBit(fsBold));
    printed.setItalic(font.Style & FontStyleBit(fsItalic));
    printed.setUnderline(font.Style & FontStyleBit(fsUnderline));
    printed.setPixelSize(std::max(1, int(std::lround(printed.pointSizeF() * dpiY / 72.0))));
    return printed;
}

// A painter with the rules of its kind of canvas, for the texts, fills and lines of a calendar.
class TCalendarCanvas {
public:
    TCalendarCanvas(QPainter& painter, const TCalendarDrawRules& rules)
        : m_Painter(painter)
        , m_Rules(rules)
    {
    }

    const TCalendarDrawRules& Rules() const { return m_Rules; }

    // Texts set their font and colour for themselves and leave the painter as it was.
    void SelectFont(const TDrawFont& font)
    {
        m_Font = m_Rules.PrintedTexts ? PrinterFont(font, m_Rules.DpiY) : ScreenFont(font);
        m_FontColor = ColorToQColor(font.Color);
    }

    // The height of a line in the current font as the screen measures it: whole pixels.
    int TextHeight() const { return QFontMetrics(m_Font).height(); }
    // The line height and descent of the current font as the print engine measures them: inches.
    double LineHeightInches() const { return QFontMetricsF(m_Font).height() / m_Rules.DpiY; }
    double DescentInches() const { return QFontMetricsF(m_Font).descent() / m_Rules.DpiY; }

    void Text(const TRect& box, const QString& text, TPlace across, TPlace down)
    {
        if (text.isEmpty())
            return;
        if (m_Rules.PrintedTexts)
            PrintedText(box, text, across, down, 0);
        else
            ScreenText(box, text, across, down);
    }

    // Text at the top of `box`, ending `inches` inside its right edge.
    void TextEndingInside(const TRect& box, const QString& text, double inches)
    {
        if (text.isEmpty())
            return;
        if (m_Rules.PrintedTexts) {
            PrintedText(box, text, TPlace::End, TPlace::Start, inches);
            return;
        }
        TRect inside = box;
        inside.Right -= int(std::lround(inches * m_Rules.DpiX));
        ScreenText(inside, text, TPlace::End, TPlace::Start);
    }

    void Fill(const TRect& rect, TColor color)
    {
        if (!rect.IsEmpty())
            m_Painter.fillRect(rect.ToQRect(), ColorToQColor(color));
    }

    // A background that may be left as the paper.
    void FillBackground(const TRect& rect, TColor color)
    {
        if (!(m_Rules.WhiteIsPaper && color == clWhite))
            Fill(rect, color);
    }

    void Border(const TRect& rect, TCalBorderStyle style) { DrawBorder(m_Painter, rect, style); }

    // MoveTo (x1, y1), LineTo (x2, y2): the end point stays undrawn.
    void Line(int x1, int y1, int x2, int y2) { DrawLine(m_Painter, {x1, y1}, {x2, y2}); }

    void UseBlackPen()
    {
        m_Painter.setPen(QPen(Qt::black, 0)); // the thinnest line: one device pixel
    }

private:
    // Single-line text clipped to `box`, aligned in it; the background stays.
    void ScreenText(const TRect& box, const QString& text, TPlace across, TPlace down)
    {
        if (box.IsEmpty())
            return;
        int alignment = Qt::TextSingleLine;
        alignment |= across == TPlace::Middle ? Qt::AlignHCenter
                     : across == TPlace::End  ? Qt::AlignRight
                                              : Qt::AlignLeft;
        alignment |= down == TPlace::Middle ? Qt::AlignVCenter : down == TPlace::End ? Qt::AlignBottom : Qt::AlignTop;
        const TLineAnchor anchor = across == TPlace::Middle ? TLineAnchor::Middle
                                   : across == TPlace::End  ? TLineAnchor::End
                                                            : TLineAnchor::Start;
        m_Painter.save();
        m_Painter.setFont(m_Font);
        m_Painter.setPen(m_FontColor);
        m_Painter.setClipRect(box.ToQRect(), Qt::IntersectClip);
        m_Painter.drawText(box.ToQRect(), alignment, VisibleLine(text, box.Width(), anchor));
        m_Painter.restore();
    }

    // Text shortened to fit the width of `box` and placed by the font's line, measured in inches
    // as the print engine measures it; centred down means centred on a box of 1.4 line heights.
    // A text placed at the end ends `endInset` inches inside the box.
    void PrintedText(const TRect& box, const QString& text, TPlace across, TPlace down, double endInset)
    {
        const double dpiX = m_Rules.DpiX, dpiY = m_Rules.DpiY;
        const QFontMetricsF metrics(m_Font);
        const QString fitted = FitText(metrics, text, box.Width() - endInset * dpiX);
        if (fitted.isEmpty())
            return;
        const double lineHeight = metrics.height() / dpiY;
        double top = box.Top / dpiY;
        if (down == TPlace::Middle) {
            const double lineBox = 1.4 * lineHeight;
            const double lineBoxTop = (box.Top + box.Bottom) / 2.0 / dpiY - lineBox / 2;
            top = lineBoxTop + (lineBox - lineHeight) / 2;
        } else if (down == TPlace::End) {
            top = box.Bottom / dpiY - lineHeight;
        }
        const double width = metrics.horizontalAdvance(fitted) / dpiX;
        double left = box.Left / dpiX;
        if (across == TPlace::Middle)
            left = (box.Left + box.Right) / 2.0 / dpiX - width / 2;
        else if (across == TPlace::End)
            left = box.Right / dpiX - endInset - width;
        m_Painter.save();
        m_Painter.setFont(m_Font);
        m_Painter.setPen(m_FontColor);
        m_Painter.drawText(QPointF(left * dpiX, (top + metrics.ascent() / dpiY) * dpiY), fitted);
        m_Painter.restore();
    }

    QPainter& m_Painter;
    const TCalendarDrawRules& m_Rules;
    QFont m_Font;
    QColor m_FontColor;
};

// The height of the day-name band under a month's title, in the headers font.
int HeadersBandHeight(const TCalendarCanvas& canvas, const TCalendarDrawRecord& record)
{
    const TCalendarDrawRules& rules = canvas.Rules();
    if (rules.BandsFromLineHeight)
        return int(1.5 * canvas.LineHeightInches() * rules.DpiY);
    const int emHeight = std::abs(MulDiv(record.HeadersFont.Size, rules.DpiY, 72));
    return int(1.5 * emHeight);
}

// The height of the band a day number takes at the top of its cell, in the cell font.
int NumberBandHeight(const TCalendarCanvas& canvas)
{
    const TCalendarDrawRules& rules = canvas.Rules();
    if (rules.BandsFromLineHeight)
        return int((canvas.LineHeightInches() + canvas.DescentInches()) * rules.DpiY);
    return canvas.TextHeight();
}

// The height of a planner's title band, in the title font.
int PlannerTitleBandHeight(const TCalendarCanvas& canvas)
{
    const TCalendarDrawRules& rules = canvas.Rules();
    if (rules.BandsFromLineHeight)
        return int(1.6 * canvas.LineHeightInches() * rules.DpiY);
    return canvas.TextHeight();
}

// The cell lines of the month grid `grid`, whose columns are `columnWidth` and rows `rowHeight`
// apart: lines across the grid, or each cell outlined on its own.
void DrawCellLines(TCalendarCanvas& canvas, const TCalendarDrawRecord& record, const TRect& grid, int columnWidth,
                   int rowHeight)
{
    const int l = grid.Left, dt = grid.Top, r = grid.Right, b = grid.Bottom;
    if (canvas.Rules().OutlineEachCell) {
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 7; ++j) {
                const TRect outline{l + j * columnWidth, dt + i * rowHeight, j == 6 ? r : l + (j + 1) * columnWidth,
                                    i == 5 ? b : dt + (i + 1) * rowHeight};
                canvas.Border(outline, record.CellBorder);
            }
        }
        return;
    }
    canvas.UseBlackPen();
    if (record.CellBorder == cbNone)
        return;
    const int i0 = record.CellBorder == cbBottom ? 1 : 0;
    const int i1 = record.CellBorder == cbTop ? 5 : 6;
    for (int i = i0; i <= i1; ++i) {
        const int y = i == 6 ? b : dt + rowHeight * i;
        canvas.Line(l, y, r, y);
    }
    if (record.CellBorder == cbAll) {
        for (int j = 0; j <= 7; ++j) {
            const int x = j == 7 ? r : l + columnWidth * j;
            canvas.Line(x, dt, x, b);
        }
    }
}

// A day number at the upper right of its cell's square; returns the square the cell keeps.
TRect DrawUpperRightNumber(TCalendarCanvas& canvas, TRect square, const QString& number)
{
    const TCalendarDrawRules& rules = canvas.Rules();
    if (rules.NumberedCellsKeepSquare) {
        canvas.TextEndingInside(square, number, 0.05);
        return square;
    }
    square.Left += 4;
    square.Right -= 5;
    canvas.Text(square, number, TPlace::End, TPlace::Start);
    return square;
}

} // namespace

TCalendarDrawRules TCalendarDrawRules::Screen()
{
    TCalendarDrawRules rules;
    rules.DpiX = rules.DpiY = ScreenPpi();
    return rules;
}

TCalendarDrawRules TCalendarDrawRules::Printer(int dpiX, int dpiY)
{
    TCalendarDrawRules rules;
    rules.DpiX = dpiX;
    rules.DpiY = dpiY;
    rules.PrintedTexts = true;
    rules.BandsFromLineHeight = true;
    rules.OutlineEachCell = true;
    rules.NumbersAtTop = true;
    rules.NumberedCellsKeepSquare = true;
    rules.WhiteIsPaper = true;
    rules.CentreRowLabels = true;
    // 4 screen pixels, scaled to the printer.
    rules.PlannerCellInset = std::max(1, 4 * dpiX / 96);
    return rules;
}

QFont ScreenFont(const TDrawFont& font)
{
    TFont described;
    described.SetName(font.Name);
    described.SetSize(font.Size);
    described.SetStyle(font.Style);
    return described.ToQFont();
}

QString FitText(const QFontMetricsF& metrics, const QString& text, double width)
{
    const qsizetype most = qsizetype(std::ceil(std::max(width, 0.0))) + 1;
    return FittingPrefix(text, width, most,
                         [&metrics](const QString& part) { return metrics.horizontalAdvance(part); });
}

void DrawBorder(QPainter& canvas, const TRect& r, TCalBorderStyle style)
{
    canvas.setPen(QPen(Qt::black, 0)); // the thinnest line: one device pixel
    const auto line = [&canvas](int x1, int y1, int x2, int y2) { DrawLine(canvas, {x1, y1}, {x2, y2}); };
    if (style == cbAll) {
        // Round the rectangle: each line starts where the last one left its end undrawn.
        line(r.Left, r.Top, r.Right, r.Top);
        line(r.Right, r.Top, r.Right, r.Bottom);
        line(r.Right, r.Bottom, r.Left, r.Bottom);
        line(r.Left, r.Bottom, r.Left, r.Top);
        return;
    }
    if (style == cbTop || style == cbTopBottom)
        line(r.Left, r.Top, r.Right, r.Top);
    if (style == cbBottom || style == cbTopBottom)
        line(r.Left, r.Bottom, r.Right, r.Bottom);
}

QString MonthTitle(const TCalendarDrawRecord& record, const QString& titleOverride)
{
    if (!titleOverride.isEmpty())
        return titleOverride;
    if (record.TitleShowYear)
        return record.MonthName(record.Month) + " " + QString::number(record.Year);
    return record.MonthName(record.Month);
}

void DrawMonth(QPainter& painter, TCalendarDrawRecord& record, const QString& titleOverride,
               const TCalendarDrawRules& rules)
{
    TCalendarCanvas canvas(painter, rules);
    const int pos = FirstDayPosition(record.Month, record.Year, record.StartOfWeek);
    const int days = DaysInMonth(record.Month, record.Year);
    const TRect full = record.CalendarRect;
    const int l = full.Left, t = full.Top, r = full.Right - 1, b = full.Bottom - 1;

    canvas.Fill(full, record.BackgroundColor);

    // Title band.
    const int titleHeight = std::max(int(0.17 * (b - t)), record.MinTitleHeight);
    const int tb = t + 1 + titleHeight;
    canvas.FillBackground({l, t + 1, r, tb + 1}, record.TitleBGColor);
    record.TitleRect = {l, t + 1, r, tb};
    canvas.SelectFont(record.TitleFont);
    canvas.Text(record.TitleRect, MonthTitle(record, titleOverride), TPlace::Middle, TPlace::Middle);

    // Day-name headers.
    const int cw = (r - l) / 7;
    canvas.SelectFont(record.HeadersFont);
    const int ht = tb + 1;
    const int hb = ht + HeadersBandHeight(canvas, record);
    record.DaysHeaderRect = {l, ht, r, hb};
    canvas.Fill({l, ht, r, hb + 1}, record.HeadersBGColor);
    canvas.Border(record.DaysHeaderRect, record.HeadersBorder);
    for (int c = 0; c < 7; ++c) {
        const QString name = record.DayName(DayNameIndexOfColumn(c, record.StartOfWeek));
        canvas.Text({l + c * cw + 1, ht, l + c * cw + cw - 1, hb}, HeaderText(name, record.HeadersStyle),
                    TPlace::Middle, TPlace::Middle);
    }

    // Cell lines.
    const int dt = hb;
    const int rh = (b - dt) / 6;
    DrawCellLines(canvas, record, {l, dt, r, b}, cw, rh);

    // Day numbers and cell records.
    canvas.SelectFont(record.CellFont);
    const bool upperRight = record.NumberPosition == cnpUpperRight;
    const TPlace centredNumberDown = rules.NumbersAtTop ? TPlace::Start : TPlace::Middle;
    const int numberBand = NumberBandHeight(canvas);
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 7; ++j) {
            TRect square{l + j * cw + 1, dt + i * rh + 1, l + j * cw + cw - 1, dt + i * rh + rh - 1};
            int n = 7 * i + j + 2 - pos;
            if (n < 1 || n > days)
                n = 0;
            const QString number = n > 0 ? QString::number(n) : QString();
            if (upperRight)
                square = DrawUpperRightNumber(canvas, square, number);
            else if (n > 0)
                canvas.Text(square, number, TPlace::Middle, centredNumberDown);
            const QDate date = n > 0 ? QDate(record.Year, record.Month, n) : QDate();
            record.Cells[7 * i + j] = TCellRecord::MonthCell(square, date, upperRight, numberBand);
        }
    }

    canvas.Border({l, t, r, b}, record.CalendarBorder);
}

void DrawPlannerRows(QPainter& painter, TCalendarDrawRecord& record, int rowCount, const TPlannerLabels& labels,
                     const TCalendarDrawRules& rules)
{
    TCalendarCanvas canvas(painter, rules);
    const TRect full = record.CalendarRect;
    const int l = full.Left, t = full.Top, r = full.Right - 1, b = full.Bottom - 1;
    canvas.Fill(full, record.BackgroundColor);

    canvas.SelectFont(record.TitleFont);
    record.TitleRect = {l + 5, t + 1, r - 5, t + 1 + PlannerTitleBandHeight(canvas)};
    canvas.Text(record.TitleRect, labels.Title, TPlace::Middle,
                rules.BandsFromLineHeight ? TPlace::Start : TPlace::Middle);

    const int top = record.TitleRect.Bottom + 1;
    canvas.UseBlackPen();
    painter.setBrush(Qt::NoBrush);
    DrawRectangle(painter, {l, top, r, b});
    const int rh = (b - top) / rowCount;
    const int xc = l + int(0.15 * (r - l));
    canvas.FillBackground({l + 1, top + 1, xc, b - 1}, record.HeadersBGColor);

    canvas.SelectFont(record.HeadersFont);
    const TPlace upperDown = rules.CentreRowLabels ? TPlace::Middle : TPlace::End;
    const TPlace lowerDown = rules.CentreRowLabels ? TPlace::Middle : TPlace::Start;
    for (int k = 0; k < rowCount; ++k) {
        const int y0 = top + rh * k + 1;
        canvas.Text({l + 1, y0, xc, y0 + rh / 2}, labels.Upper.value(k), TPlace::Middle, upperDown);
        canvas.Text({l + 1, y0 + rh / 2, xc, y0 + 2 * (rh / 2)}, labels.Lower.value(k), TPlace::Middle, lowerDown);
    }

    canvas.UseBlackPen();
    canvas.Line(xc, top, xc, b);
    for (int k = 1; k < rowCount; ++k)
        canvas.Line(l, top + rh * k, r, top + rh * k);

    const int inset = rules.PlannerCellInset;
    for (int k = 0; k < rowCount && k < CellCount; ++k) {
        TCellRecord& cell = record.Cells[k];
        cell.Free = {xc + inset, top + rh * k + inset, r - inset,
                     k == rowCount - 1 ? b - inset : top + rh * (k + 1) - inset};
        cell.Whole = cell.Free;
        cell.Date = labels.Dates.value(k);
        cell.Day = cell.Date.isValid() ? cell.Date.day() : 0;
    }
}

void DrawWeekPlanner(QPainter& canvas, TCalendarDrawRecord& record, const QString& titleOverride,
                     const TCalendarDrawRules& rules)
{
    DrawPlannerRows(canvas, record, record.PlannerDays + 1, WeekPlannerLabels(record, titleOverride), rules);
}

void DrawDayPlanner(QPainter& canvas, TCalendarDrawRecord& record, const QString& titleOverride,
                    const TCalendarDrawRules& rules)
{
    DrawPlannerRows(canvas, record, record.PlannerRows + 1, DayPlannerLabels(record, titleOverride), rules);
}
