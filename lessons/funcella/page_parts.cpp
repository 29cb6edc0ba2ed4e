/*
 * Draws lesson table rows and builds the text lists that fill them: number_texts turns f(k) into
 * printable texts, counting_texts and empty_texts build on it or stand alone, and table_row lays
 * those texts out as cells.
 */
#include "lessons/funcella/page_parts.h"

#include "framework/figures/page_figures.h"
#include "framework/text/number_texts.h"
#include "lessons/funcella/funcella_globals.h"

namespace funcella {

void table_row(Num x, Num y, const Text& header, Num header_fill, Num width, const std::vector<Text>& values,
               Num value_fill, Num value_colour) {
    fw::table_cell(x, y, 152, 3, header_fill, 0, header);
    YI1 = fw::DSM1;
    B2 = fw::DSM2;
    // Value cells start right of the 152-px header and advance by width; with width 60 and seven
    // values they span x+152 to x+572.
    Num left = x + 152;
    for (const Text& value : values) {
        fw::table_cell(left, y, width, 3, value_fill, value_colour, value);
        left += width;
    }
}

std::vector<Text> number_texts(int first, int last, const std::function<Num(int)>& f) {
    std::vector<Text> texts;
    // Calls f once per k in ascending order; the list is empty when first exceeds last.
    for (int k = first; k <= last; ++k) texts.push_back(fw::printable_number(f(k)));
    return texts;
}

std::vector<Text> counting_texts(int first, int last) {
    return number_texts(first, last, [](int k) { return static_cast<Num>(k); });
}

std::vector<Text> empty_texts(int count) { return std::vector<Text>(static_cast<std::size_t>(count)); }

}  // namespace funcella
