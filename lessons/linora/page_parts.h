#pragma once
// Texts that pages of both sections write the same way.
#include "framework/globals.h"

namespace linora {

using fw::Num;

// The properties of proportion as the summaries state them, each on a new row `gap` below the
// last, at the left margin; none of them waits.
void proportion_definition_row(Num gap);  // ① y = ax: y is proportional to x
void constant_name_row(Num gap);           // ② the a of y = ax ...
void constant_named();                     //   ... is called the constant (same row)
void doubling_row(Num gap);                // ③ x doubles, triples: so does y
void quotient_row(Num gap);                // ④ y/x is constant, equal to a

}  // namespace linora
