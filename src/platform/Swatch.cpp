#include "platform/Swatch.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace {

// Draws the swatch for whatever device pixels Qt asks for, rather than stretching one picture.
class TSwatchEngine : public QIconEngine {
public:
    TSwatchEngine(const QColor& fill, const QColor& frame, QSize size)
        : m_Fill(fill)
        , m_Frame(frame)
        , m_Size(size)
    {
    }

    // Never larger than the swatch's size; smaller in the same proportions.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_Size.width() <= size.width() && m_Size.height() <= size.height())
            return m_Size;
        return m_Size.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels, `scale` device pixels to a pixel.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(actualSize((QSizeF(size) / scale).toSize(), mode, state) * scale);
        pixmap.fill(m_Frame);
        // The frame is a pixel wide at every ratio, in whole device pixels on every side alike.
        const int frame = std::max(1, qRound(scale));
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect().adjusted(frame, frame, -frame, -frame), m_Fill);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap shown = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        shown.setDevicePixelRatio(ratio);
        const QSize size = shown.deviceIndependentSize().toSize();
        painter->drawPixmap(rect.x() + (rect.width() - size.width()) / 2,
                            rect.y() + (rect.height() - size.height()) / 2, shown);
    }

    QIconEngine* clone() const override { return new TSwatchEngine(*this); }

private:
    QColor m_Fill;
    QColor m_Frame;
    QSize m_Size;
};

} // namespace

QIcon SwatchIcon(const QColor& fill, const QColor& frame, QSize size)
{
    return QIcon(new TSwatchEngine(fill, frame, size));
}
