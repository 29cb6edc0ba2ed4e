/*
 * Holds the storage for the lesson's globals; reset_funcella_globals puts each of these sixteen
 * back to 0 or the empty text.
 */
#include "lessons/funcella/funcella_globals.h"

namespace funcella {

Num KIRITORI;
Num TEIHEN;
Num OKUYUKI;
Num TKAI1;
Text CCC2_s;
Num AKEHABA;
Num II;
Text R_s;
Text PP1_s;
Text GX3_s;
Text D_s;
Text AAA_s;
Num answer_box_x;
Num answer_box_y;
Num right_column_y;
Num SOSU1;

// LT2 is not touched here: it has no storage in this file, being the framework's GX3 array.
void reset_funcella_globals() {
    KIRITORI = 0;
    TEIHEN = 0;
    OKUYUKI = 0;
    TKAI1 = 0;
    CCC2_s.clear();
    AKEHABA = 0;
    II = 0;
    R_s.clear();
    PP1_s.clear();
    GX3_s.clear();
    D_s.clear();
    AAA_s.clear();
    answer_box_x = 0;
    answer_box_y = 0;
    right_column_y = 0;
    SOSU1 = 0;
}

}  // namespace funcella
