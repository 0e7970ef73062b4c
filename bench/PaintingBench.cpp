// PaintingBench: what the asset generator spends on one level's painting at the 2.25× density of
// a 1080-wide screen, from the first stroke to the brush marks and grain over the whole picture.
#include <benchmark/benchmark.h>

#include "LevelPictures.h"
#include "Levels.h"

namespace {

// The argument is the level's index: a calm one, the night sea with its rows of waves, and the
// mountain lake with its snow, light and reflection.
void BM_PaintLevelAt2_25x(benchmark::State& state) {
    const auto index = static_cast<int>(state.range(0));
    const auto& level = assetgen::Levels().at(static_cast<size_t>(index));
    for (auto _ : state) {
        const assetgen::Canvas painting = assetgen::PaintLevel(level, index, 2.25f);
        benchmark::DoNotOptimize(painting.At(0, 0));
    }
    state.SetLabel(level.paintingName);
}
BENCHMARK(BM_PaintLevelAt2_25x)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
