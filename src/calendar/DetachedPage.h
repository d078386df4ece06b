#pragma once
// A page of its own, away from the program's main window, that mvtool and the year of pages
// read, draw and print: it carries, as the main window does, the hidden master editor through
// which rich-text labels draw.

#include "calendar/CalendarPanel32.h"
#include "objects/GPRichBaseLabel.h"

class TDetachedPage : public TCalendarPanel32 {
public:
    TDetachedPage()
        : TCalendarPanel32(nullptr)
    {
        CreateMasterRichText(*this);
    }
};
