#pragma once
// Builds the texts of a reduced fraction from X_frac over R1B_frac.
namespace fw {

void format_fraction_text();
void gcd_lcm();

}  // namespace fw
