// Closed polygons through the vertex table R1A(), with a label outside every corner.
#include "framework/core/errors.h"
#include "framework/core/text_ops.h"
#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"

namespace fw {
namespace {

// The vertex table holds vertices 1 to 10.
constexpr Num kMostVertices = 10;

// The index of the vertex `ahead` places after vertex i, wrapping once past the last one.
Num vertex_after(Num i, Num ahead) {
    const Num index = i + ahead;
    return index > HABA ? index - HABA : index;
}

// Labels vertex i with the text, placed by label_at_angle outside its corner: the direction
// halves the sweep from the vertex after the next to the next vertex.
void label_vertex(Num i, const Text& text) {
    TA1 = vertex_after(i, 1);
    TA2 = vertex_after(i, 2);
    P2 = R1A(1, i);
    IB8 = R1A(2, i);
    ZY0 = R1A(1, TA1);
    A21 = R1A(2, TA1);
    FMAESU = R1A(1, TA2);
    t0000 = R1A(2, TA2);
    GGX = -1;
    SIZE1 = N3;  // label_at_angle clears it after every label
    ZX1_s = text;
    label_at_angle();
}

// The character whose code is the given one (one byte below 256, else a double-byte pair).
Text character_of_code(int code) {
    if (code < 256) return Text(1, static_cast<char>(code));
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The code of the first character of a text: its byte, or lead * 256 + trail for a
// double-byte character.
int first_character_code(const Text& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (is_lead_byte(lead) && text.size() > 1) return lead * 256 + static_cast<unsigned char>(text[1]);
    return lead;
}

}  // namespace

void draw_polygon() {
    if (HABA > kMostVertices) raise_error(kTooManyItems);
    rt::Runtime& page = rt::runtime();
    const float width = page.draw_width();
    counted_loop(A1, 1, HABA, [&] {
        TA1 = A1 == HABA ? 1 : A1 + 1;
        page.set_draw_width(static_cast<float>(whole_number(XW)));
        page.line(R1A(1, A1), R1A(2, A1), R1A(1, TA1), R1A(2, TA1), whole_number(NO));
    });
    N3 = SIZE1;
    if (ZX1_s == "1") {
        label_vertices_from_list();
    } else if (!ZX1_s.empty()) {
        label_vertices_by_letter();
    }
    ZX1_s.clear();
    page.set_draw_width(width);
}

void label_vertices_by_letter() {
    TA3 = static_cast<Num>(first_character_code(ZX1_s));
    counted_loop(A1, 1, HABA, [] {
        label_vertex(A1, character_of_code(whole_number(TA3 + A1 - 1)));
    });
}

void label_vertices_from_list() {
    counted_loop(KJ1, 1, HABA, [] { label_vertex(KJ1, X_s(KJ1)); });
}

}  // namespace fw
