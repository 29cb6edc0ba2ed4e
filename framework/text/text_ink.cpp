#include "framework/text/text_ink.h"

#include "framework/runtime/runtime.h"

namespace fw {
namespace {

// Measurements nest (a fraction's parts are measured while its text is measured), so this
// counts the open scopes.
int measuring_depth = 0;

int text_colour() { return whole_number(YMOTO); }

}  // namespace

MeasuringScope::MeasuringScope() { ++measuring_depth; }
MeasuringScope::~MeasuringScope() { --measuring_depth; }

bool measuring() { return measuring_depth > 0; }

void ink_text(float x, float y, const Text& text, int h, int v) {
    if (!measuring()) rt::runtime().text(x, y, text, h, v, text_colour());
}

// The text's bars end flat, where the text puts them.
void ink_line(float x1, float y1, float x2, float y2) {
    if (measuring()) return;
    rt::Runtime& runtime = rt::runtime();
    runtime.set_flat_line_ends(true);
    runtime.line(x1, y1, x2, y2, text_colour());
    runtime.set_flat_line_ends(false);
}

void ink_polyline(const std::vector<rt::Point>& points, rt::PolyForm form) {
    if (!measuring()) rt::runtime().polyline(points, text_colour(), form);
}

}  // namespace fw
