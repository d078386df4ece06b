#include "objects/ScreenCursor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {

int g_ScreenCursor = crDefault;

// A hand drawn on a 32x32 transparent image: palm and thumb, and either one raised finger
// (pointing) or four bent finger tips (grabbing). Drawn in those 32 x 32 pixels at `ratio`
// device pixels to a pixel, so that it is sharp on screens at 150 % or 200 %.
QPixmap HandImage(bool pointing, qreal ratio)
{
    QPixmap image(qCeil(32 * ratio), qCeil(32 * ratio));
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8, 14, 16, 14), 4, 4);   // palm
    hand.addRoundedRect(QRectF(3, 15, 8, 5), 2.5, 2.5); // thumb
    if (pointing) {
        hand.addRoundedRect(QRectF(12, 2, 5, 16), 2.5, 2.5);
    } else {
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(9 + i * 4, 10, 4, 7), 2, 2);
    }
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::white);
    painter.drawPath(hand.simplified());
    return image;
}

// The hot spot `spot` (in the hand's 32 x 32 pixels) as the platform takes it for a picture of
// `ratio` device pixels to a pixel: X11 takes it in the picture's device pixels (Qt passes it on
// unscaled; measured under Xvfb at QT_SCALE_FACTOR=2), the other platforms in pixels.
QPoint HotSpot(QPoint spot, qreal ratio)
{
    return QGuiApplication::platformName() == "xcb" ? (QPointF(spot) * ratio).toPoint() : spot;
}

// The hand cursor at the highest device pixel ratio of the screens, drawn again only when that
// changes (a screen added or rescaled).
QCursor HandCursor(bool pointing)
{
    struct TDrawn {
        qreal Ratio = 0;
        QCursor Cursor;
    };
    static TDrawn drawn[2];
    TDrawn& hand = drawn[pointing];
    const qreal ratio = qGuiApp->devicePixelRatio();
    if (hand.Ratio != ratio) {
        const QPoint spot = HotSpot(pointing ? QPoint(14, 2) : QPoint(16, 16), ratio);
        hand = {ratio, QCursor(HandImage(pointing, ratio), spot.x(), spot.y())};
    }
    return hand.Cursor;
}

} // namespace

QCursor CursorFromId(int id)
{
    switch (id) {
    case GrabCursor: return HandCursor(false);
    case HandPointCursor: return HandCursor(true);
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case -11:
    case -17: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case -13:
    case -18: return Qt::ForbiddenCursor;
    case -14: return Qt::SplitHCursor;
    case -15: return Qt::SplitVCursor;
    case -16: return Qt::DragCopyCursor;
    case -19: return Qt::BusyCursor;
    case -20: return Qt::WhatsThisCursor;
    case -21: return Qt::PointingHandCursor;
    case -22: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

void SetScreenCursor(int id)
{
    g_ScreenCursor = id;
    if (id == crDefault) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(CursorFromId(id));
    } else {
        QGuiApplication::setOverrideCursor(CursorFromId(id));
    }
}

int ScreenCursor()
{
    return g_ScreenCursor;
}
