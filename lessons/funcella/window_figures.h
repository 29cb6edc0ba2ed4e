#pragma once
// The sliding window of 130 cm height: two panes side by side between the six points 1 to 6
// of GY5()/t0014() (in px), the left pane opened by AKEHABA units of CCC2 px.
namespace funcella {

// Both panes closed, and the "130cm" mark along the left edge.
void draw_window_frame();
// The opening over the panes; unless it is 0, its area label and its width mark (CCC2_s)
// below the window, whose strip is cleared first.
void draw_window_opening();

}  // namespace funcella
