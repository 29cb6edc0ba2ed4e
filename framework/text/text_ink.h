#pragma once
// The drawing calls of the text engine, and the measuring mode in which they draw nothing.
//
// A text is measured by laying it out with the same code that draws it. While a
// MeasuringScope is alive these calls leave no ink and no draw-log entry, so nothing measured
// ever reaches the page; font and draw-width changes still go to the runtime, so measuring
// leaves the pen state and every global exactly as drawing would.
#include <vector>

#include "framework/globals.h"
#include "framework/runtime/page.h"

namespace fw {

class MeasuringScope {
public:
    MeasuringScope();
    ~MeasuringScope();
    MeasuringScope(const MeasuringScope&) = delete;
    MeasuringScope& operator=(const MeasuringScope&) = delete;
};

// True while some text is being measured.
bool measuring();

// Each draws in the text colour YMOTO, unless a text is being measured.
void ink_text(float x, float y, const Text& text, int h, int v);
void ink_line(float x1, float y1, float x2, float y2);
void ink_polyline(const std::vector<rt::Point>& points, rt::PolyForm form);

}  // namespace fw
