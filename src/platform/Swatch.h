#pragma once
// The little colour squares of colour lists and menus: the colour inside a one-pixel frame,
// sharp on screens at 100 %, 150 %, 200 % and more.

#include <QColor>
#include <QIcon>
#include <QSize>

// An icon of `size` pixels filled with `fill` inside a one-pixel frame in `frame`, drawn at the
// device pixels it is shown in, so that the frame stays sharp and keeps its weight.
QIcon SwatchIcon(const QColor& fill, const QColor& frame, QSize size);
