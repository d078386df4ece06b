#include "platform/Lines.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// On a device of more than one device pixel to a pixel (a screen at 150 % or 200 %), a solid
// line of at most a pixel's width is drawn as pixels filled: QPainter would draw a cosmetic pen
// one device pixel thin and centre a one-pixel pen on the pixel's edge, half a pixel above or
// left of where the line belongs. At one device pixel to a pixel (the bitmap export, pictures
// recorded for print) lines are QPainter's, as they have always been.
qreal FillRatio(const QPainter& canvas)
{
    const QPaintDevice* device = canvas.device();
    const QPen pen = canvas.pen();
    if (!device || device->devicePixelRatio() <= 1.0 || pen.style() != Qt::SolidLine || pen.widthF() > 1.0)
        return 0;
    return device->devicePixelRatio();
}

// The pixels `pixels` of a horizontal or vertical line. Along the line they are filled as any
// rectangle is; across it they are the whole number of device pixels nearest to one pixel, so
// that every line is as wide as every other at fractional ratios too, starting where the pixel
// starts (or, `fromEnd`, ending where it ends: the right and bottom sides of an outline).
void FillLine(QPainter& canvas, const QRect& pixels, bool horizontal, bool fromEnd, qreal ratio)
{
    const int weight = std::max(1, qRound(ratio));
    const int first = horizontal ? pixels.top() : pixels.left();
    const int start = fromEnd ? qRound((first + 1) * ratio) - weight : qRound(first * ratio);
    const qreal across = start / ratio;
    const qreal width = weight / ratio;
    const QRectF line = horizontal ? QRectF(pixels.left(), across, pixels.width(), width)
                                   : QRectF(across, pixels.top(), width, pixels.height());
    canvas.fillRect(line, canvas.pen().brush());
}

} // namespace

void DrawLine(QPainter& canvas, QPoint from, QPoint to)
{
    Q_ASSERT(from.x() == to.x() || from.y() == to.y());
    if (from == to)
        return;
    const QPoint back(Sign(to.x() - from.x()), Sign(to.y() - from.y()));
    if (const qreal ratio = FillRatio(canvas))
        FillLine(canvas, QRect(from, to - back).normalized(), from.y() == to.y(), false, ratio);
    else
        canvas.drawLine(from, to - back);
}

void DrawRectangle(QPainter& canvas, const TRect& rect)
{
    if (rect.IsEmpty())
        return;
    if (const qreal ratio = FillRatio(canvas)) {
        const QRect whole = rect.ToQRect();
        if (canvas.brush().style() != Qt::NoBrush)
            canvas.fillRect(whole, canvas.brush());
        FillLine(canvas, QRect(whole.left(), whole.top(), whole.width(), 1), true, false, ratio);
        FillLine(canvas, QRect(whole.left(), whole.bottom(), whole.width(), 1), true, true, ratio);
        FillLine(canvas, QRect(whole.left(), whole.top(), 1, whole.height()), false, false, ratio);
        FillLine(canvas, QRect(whole.right(), whole.top(), 1, whole.height()), false, true, ratio);
        return;
    }
    // A QRect outline covers x .. x + width, one more than the rectangle's width.
    canvas.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}
