#include "platform/Lines.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// On a device of more than one device pixel to a pixel (a screen at 150 % or 200 %), a solid
// line of at most a pixel's width is drawn as the pixels it covers at 100 %: QPainter would
// draw a cosmetic pen one device pixel thin and centre a one-pixel pen on the pixel's edge, half
// a pixel above or left of where the line belongs. At one device pixel to a pixel (the bitmap
// export, pictures recorded for print) lines are QPainter's, as they have always been.
bool FillsPixels(const QPainter& canvas)
{
    const QPaintDevice* device = canvas.device();
    const QPen pen = canvas.pen();
    return device && device->devicePixelRatio() > 1.0 && pen.style() == Qt::SolidLine && pen.widthF() <= 1.0;
}

} // namespace

void DrawLine(QPainter& canvas, QPoint from, QPoint to)
{
    Q_ASSERT(from.x() == to.x() || from.y() == to.y());
    if (from == to)
        return;
    const QPoint back(Sign(to.x() - from.x()), Sign(to.y() - from.y()));
    if (FillsPixels(canvas))
        canvas.fillRect(QRect(from, to - back).normalized(), canvas.pen().brush());
    else
        canvas.drawLine(from, to - back);
}

void DrawRectangle(QPainter& canvas, const TRect& rect)
{
    if (rect.IsEmpty())
        return;
    if (FillsPixels(canvas)) {
        const QBrush pen = canvas.pen().brush();
        const QRect whole = rect.ToQRect();
        if (canvas.brush().style() != Qt::NoBrush)
            canvas.fillRect(whole, canvas.brush());
        canvas.fillRect(QRect(whole.left(), whole.top(), whole.width(), 1), pen);
        canvas.fillRect(QRect(whole.left(), whole.bottom(), whole.width(), 1), pen);
        canvas.fillRect(QRect(whole.left(), whole.top(), 1, whole.height()), pen);
        canvas.fillRect(QRect(whole.right(), whole.top(), 1, whole.height()), pen);
        return;
    }
    // A QRect outline covers x .. x + width, one more than the rectangle's width.
    canvas.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}
