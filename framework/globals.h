#pragma once
// Program-wide state of the shell and the text engine.
//
// The lessons and the framework pass parameters and results through these globals: a caller
// sets them just before a call and reads the results right after. Every number starts at 0 and
// every text empty; start-up sets the few that have other values. Texts are cp932 bytes.
// Names keep the lessons' own, "$" written as "_s".
//
// Some names stand for several separate variables. Each has its own storage here:
//   name   | this header                         | elsewhere
//   X      | X_frac: numerator of the fraction   | the axes' upper y bound (figures)
//          |   text builder                      |
//   R1B    | R1B_frac: its denominator           | the axes' x step (figures)
//   Y      | Y_frac: the builder's copy of the   | the kind of a function graph and the bulge
//          |   denominator                       |   of a dotted arc (figures)
//   DS     | DS_frac: reduced denominator        |
//   RAB    | RAB_frac: reduced numerator         |
//   H      | H: character position shared by the | H_gcd: product of the inputs of gcd_lcm
//          |   text routines and strip_markup    |
//   AINP   | AINP: value of the typed answer     | the label offset of figures
//   U$     | U_s: the builder's fraction chain   | U_s_arr: the text forms of GX3()
#include <string>

#include "framework/core/arrays.h"
#include "framework/core/numbers.h"

namespace fw {

using Text = std::string;

// --- Start-up and the answer field ---------------------------------------------------------
extern Num YMOTO;    // colour (palette index) of the next text drawn
extern Num Y5;       // x of the answer field, 1056 for the whole run
extern Num Y6;       // y of the answer field, 648 for the whole run
extern Text II1_s;   // the program's title, shown in the main menu's title line
extern Num ENZAN;    // the random seed during start-up; scratch of pages and the error page
extern Num B;        // the error code on the error page

// --- Shared arrays, dimensioned at start-up ------------------------------------------------
extern Array1<Text> TITLE_s;   // text forms of F()
extern Array1<Num> F;          // lesson work values
extern Array1<Text> A1_s;      // text forms of T(); also fixed table texts of pages
extern Array1<Num> T;          // lesson work values
extern Array2<Num> R1A;        // polygon vertices: (1, i) the x, (2, i) the y of vertex i
extern Array1<Num> GY5;        // x of figure points and table anchors
extern Array1<Num> t0014;      // y of the same points
extern Array1<Text> X_s;       // vertex labels of the polygon routine
extern Array1<Num> GX3;        // table-cell x positions kept by pages
extern Array1<Num> GY3;        // table-cell y positions kept by pages
extern Array1<Text> U_s_arr;   // text forms of GX3()
extern Array1<Text> V_s;       // text forms of GY3()

// --- Text pen and general scratch ----------------------------------------------------------
extern Text KKAI_s;  // the text to draw; the text routines leave it empty
extern Num DSM1;     // x of the pen; text routines leave it after what they drew
extern Num DSM2;     // y of the top of the text row
extern Text A_s;     // general text parameter and scratch
extern Text LT_s;    // one character being converted or drawn; scratch
extern Num N1;       // characters left or counted; scratch
extern Num SOSU;     // a position found by a search; scratch of pages too
extern Num SOSU1;    // position found in the letter table
extern Num H;        // a character position (text routines, strip_markup)
extern Num HENK;     // character counter and loop counter
extern Num BB1;      // the draw width saved by a routine on entry
extern Num BAI;      // width measured by measure_text

// --- Text rows of a lesson page (page_rows.h) -----------------------------------------------
extern Num B1;       // left margin x of the page's text
extern Num B2;       // y of the current text row
extern Num YI1;      // x where the current row continues: the pen after its last fragment

// --- Answer entry and key waits ------------------------------------------------------------
extern Text DS2_s;   // the typed answer, 0 to 10 characters
extern Num AINP;     // its value
extern Text GGY_s;   // the key that the last poll returned
extern Num GX0;      // x of the next echoed character
extern Num GX2;      // y of the next echoed character
extern Num DS4;      // pen x left by draw_plain_string; fraction pen x0
extern Num HENK2;    // text colour saved by the key waits
extern Num A;        // the entry chosen in a section's sub-menu

// --- Markup flags of the formula text renderer ---------------------------------------------
extern Num X1;        // 1: the next glyph is an exponent (also plain text's "^")
extern Num P;         // radical overline: 0 none, 1 small sign, 11 sign in a fraction, 22 large
extern Num AY;        // x where the current overline starts
extern Num TBSIYAKX;  // 1: the next glyph is small and raised
extern Num AA1;       // 1: parentheses are drawn tall
extern Num RTASKAI1;  // 1 while a fraction part is measured or drawn
extern Text t0007_s;  // the rest of a text while a fraction in it is drawn

// --- Glyph renderer working values ---------------------------------------------------------
extern Num TA6;       // glyph pen x
extern Num YT;        // glyph pen y
extern Text AIDA_s;   // copy of the text being drawn
extern Num ZX12;      // its length in characters
extern Num NAG;       // the loop bound over its characters
extern Num ZX5;       // byte length of the current character; "^" position in a denominator

// --- Stacked fraction working values -------------------------------------------------------
extern Num AY2;       // y of the fraction's pen
extern Text ZX3_s;    // numerator
extern Text TII_s;    // denominator
extern Num KAKKO;     // numerator width
extern Num KJ3;       // denominator width
extern Num ITI1;      // the wider width
extern Num BUN;       // numerator offset
extern Num BY;        // denominator offset
extern Num AX1;       // position of "!" in the fraction text
extern Num AX2;       // position of "√" in the fraction text
extern Num Y1;        // y of the bar

// --- Character tables and plain text -------------------------------------------------------
extern Text NAGA_s;   // half-width letters of the letter table
extern Text KOSUU_s;  // their full-width forms
extern Text BAIY_s;   // half-width signs of the symbol table
extern Text CCC1_s;   // their full-width forms
extern Num DS3;       // raise of the plain character being drawn, 4 or 0
extern Text R_s;      // copy of the blank-free text
extern Num DBM1;      // byte length of the text being stripped
extern Num KB8;       // byte counter
extern Num A11;       // byte length, second reading
extern Text FDS1_s;   // the byte examined
extern Num X9;        // character count in draw_plain_string
extern Num LE;        // the same, second reading

// --- Fraction text builder -----------------------------------------------------------------
extern Num X_frac;    // numerator in, reduced signed numerator out
extern Num R1B_frac;  // denominator in, reduced positive denominator out
extern Num Y_frac;    // the given denominator
extern Num KJ2;       // the given numerator
extern Num RAB_frac;  // the reduced numerator before it is copied to X_frac
extern Num DS_frac;   // the reduced denominator before it is copied to R1B_frac
extern Num DB;        // kind of result, 0 to 3
extern Num DB1;       // sign of the value, -1 or 1
extern Text YY_s;     // the given fraction
extern Text T_s;      // the value form
extern Text F_s;      // the value as a signed term
extern Text U_s;      // the chain: given fraction, "=" and value
extern Text DB_s;     // the chain as a signed term
extern Text HYOUJI_s; // T_s without markup
extern Text M_s;      // F_s without markup
extern Text DS1_s;    // n, the numerator text
extern Text E2_s;     // d, the denominator text
extern Text YAK_s;    // q, the reduced denominator text
extern Text DA1_s;    // p, the reduced numerator's magnitude text
extern Text XX_s;     // "+" for a value that is not negative
extern Num TKAI;      // greatest common divisor
extern Num TBBOYAKY;  // least common multiple
extern Num DS1;       // Euclid's working value, left equal to the divisor
extern Num TBBO;      // Euclid's working value, left 0
extern Num H_gcd;     // product of the inputs of gcd_lcm

// --- strip_markup's positions --------------------------------------------------------------
extern Num ZY5;       // position of the last "ﾀ" or "=" found

// --- Small-text measuring -------------------------------------------------------------------
extern Num AA;        // x of the caller's pen, held while a small label is measured
extern Num BB;        // y of the caller's pen, likewise
extern Text XJ1_s;    // the measured label

// Puts every global of this header back to 0, the empty text or an undimensioned array.
void reset_shell_globals();

}  // namespace fw
