/*
 * Adds the four numbered rows about proportion to a PageModel: each function opens its row with
 * row(), `gap` below the row before, and fills it with same() pieces, so rows appear in the order
 * the functions are called.
 */
#include "tests/linora/summary_rows.h"

namespace linora_testing {

using testing_support::PageModel;

void add_definition_rows(PageModel& model, float gap) {
    model.row(0, gap, "① yがxの関数で、");
    // The first argument is 0 for the joining words and 3 or 5 for the terms between them.
    model.same(5, "y=ax");
    model.same(0, "と表されるとき、");
    model.same(5, "yはxに比例する");
    model.same(0, "という。");
}

void add_constant_name_row(PageModel& model, float gap) {
    model.row(0, gap, "② ");
    model.same(3, "y=ax");
    model.same(0, "の");
    model.same(3, "a");
    model.same(0, "を");
}

void add_doubling_row(PageModel& model, float gap) {
    model.row(0, gap, "③ xの値が");
    model.same(3, "2倍、3倍…");
    model.same(0, "になると、yの値も");
    model.same(3, "2倍、3倍…");
    model.same(0, "…になる。");
}

void add_constant_ratio_row(PageModel& model, float gap) {
    model.row(0, gap, "④ x≠0のとき、");
    model.same(3, "ﾀy/xﾀ");
    model.same(0, "の値は");
    model.same(5, "一定で、比例定数");
    model.same(0, "になる。　");
    model.same(5, "ﾀy/xﾀ=a");
}

}  // namespace linora_testing
