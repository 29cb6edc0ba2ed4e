#pragma once
// funcella's own small-label renderer: the framework's rules, and a "^" that raises the next
// character (the exponent of "(cm^2)"). Installed at start-up in the framework's place.
namespace funcella {

void draw_small_text();

}  // namespace funcella
