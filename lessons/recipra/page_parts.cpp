/*
 * Provides the drawing parts shared by several lesson sections: the two-step reveal of definition
 * ②, the y texts of an inverse-proportion value table, and the rows of a table of x = -6 to 6
 * whose columns may differ in width.
 */
#include "lessons/recipra/page_parts.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/shell/key_waits.h"
#include "framework/text/number_texts.h"
#include "lessons/recipra/recipra_globals.h"

namespace recipra {

using namespace fw;

void constant_definition(Num gap) {
    new_row(0, gap, "② ");
    same_row(3, "y=ﾀa/xﾀ");
    same_row(0, "の");
    same_row(3, "a");
    same_row(0, "を");
    wait_key();
    same_row(5, "比例定数");
    same_row(0, "という。");
}

Text inverse_value_text(Num a, Num x) {
    if (x == 0) return "*";
    return printable_number(divide(a, x));
}

Num column_width(const ColumnWidths& widths, Num x) {
    // Adding 6 maps x = -6 to element 0 and x = 6 to element 12; at() throws std::out_of_range for
    // any x outside that range.
    return widths.at(static_cast<std::size_t>(whole_number(x) + 6));
}

void draw_value_table_row(const ColumnWidths& widths, Num border, Num top, const Text& header,
                          const std::function<Text()>& column_text) {
    table_cell_at(GY5(11), top, 54, 0, header, border);
    table_cell_at(GX3(1), top, 54, 0, "…", border);
    // column_text is called once per column while A1 holds that column's x, so it can read A1.
    counted_loop(A1, -6, 6, [&] { table_cell_at(GX3(1), top, column_width(widths, A1), 0, column_text(), border); });
    table_cell_at(GX3(1), top, 54, 0, "…", border);
}

}  // namespace recipra
