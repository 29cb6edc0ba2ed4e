// Drawing the graph of y = 6/x (5001 samples) on the real Cairo page, as the inverse
// proportion pages draw it, and drawing that page again when the window is resized; a frame
// of the window lasts 16.7 ms.
#include <benchmark/benchmark.h>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/globals.h"
#include "framework/runtime/offscreen_runtime.h"

namespace {

void set_up_axes() {
    fw::reset_shell_globals();
    fw::reset_figure_globals();
    fw::A41 = 880;
    fw::I_axes = 50;
    fw::JJ = 0;
    fw::YI2 = 10;
    fw::B4 = 0;
    fw::X_axes = 8;
    fw::CCC2 = 30;
    fw::NO = 1;
    fw::draw_axes();
}

void draw_inverse_proportion_graph() {
    fw::JJ = 0;
    fw::YI2 = 10;
    fw::Y_graph = 1;
    fw::C = 6;
    fw::YOKO = 0;
    fw::TKAI2 = 3;
    fw::ZX1_s = "y=ﾀ6/xﾀ";
    fw::JYOU = -150;
    fw::AINP_label = -100;
    fw::draw_function_graph();
}

void run(benchmark::State& state, bool with_page) {
    rt::OffscreenRuntime runtime(with_page);
    rt::install_runtime(&runtime);
    runtime.set_draw_width(3);
    set_up_axes();
    for (auto _ : state) draw_inverse_proportion_graph();
    rt::install_runtime(nullptr);
}

// The whole cost on the page: sampling, clipping and the one stroke that paints the dots.
void BM_InverseProportionGraphOnThePage(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_InverseProportionGraphOnThePage)->Unit(benchmark::kMillisecond);

// The same without painting, to tell the sampling from the painting.
void BM_InverseProportionGraphWithoutPainting(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_InverseProportionGraphWithoutPainting)->Unit(benchmark::kMillisecond);

// A resize draws the page again from its record at the new size: here the axes and the graph,
// alternately at a full window's scale and at three quarters of it.
void BM_GraphPageDrawnAgainAtANewSize(benchmark::State& state) {
    rt::OffscreenRuntime runtime(true);
    rt::install_runtime(&runtime);
    runtime.set_draw_width(3);
    set_up_axes();
    draw_inverse_proportion_graph();
    double scale = 1;
    for (auto _ : state) {
        scale = scale == 1 ? 0.75 : 1;
        runtime.rescale_page(scale);
    }
    rt::install_runtime(nullptr);
}
BENCHMARK(BM_GraphPageDrawnAgainAtANewSize)->Unit(benchmark::kMillisecond);

}  // namespace
