#pragma once
// The tick count the page objects read, set by a test, and a drag of the selection handle as a
// hand makes it: the pointer comes to rest, the button goes down, time passes, the pointer moves.

#include "objects/GHandle.h"
#include "objects/TickCount.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QtTest>

// Holds the tick count from its construction to its end, when the real clock is back.
struct TTestClock {
    quint32 Tick = 100000;

    TTestClock() { OverrideTickCount(Tick); }
    ~TTestClock() { OverrideTickCount(0); }
    TTestClock(const TTestClock&) = delete;
    TTestClock& operator=(const TTestClock&) = delete;

    void Advance(quint32 ms)
    {
        Tick += ms;
        OverrideTickCount(Tick);
    }
};

// A drag of `handle` with the left button by `distance`, from `from` in the handle's coordinates.
inline void DragSelectionHandle(TGHandle& handle, TTestClock& clock, QPoint from, QPoint distance)
{
    // The pointer comes over the handle first: where it rests chooses moving or resizing.
    QMouseEvent hover(QEvent::MouseMove, from, handle.mapToGlobal(from), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&handle, &hover);
    QTest::mousePress(&handle, Qt::LeftButton, {}, from);
    clock.Advance(500);
    QTest::mouseMove(&handle, from + distance);
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, from + distance);
    clock.Advance(1000);
}
