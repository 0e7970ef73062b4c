// Paintings: the procedural pictures of the levels. Each paints a 480 × 480 design square (scaled
// to the canvas by the painter's unit) in its own palette and composition.
#pragma once

#include "Painter.h"
#include "Rng.h"

namespace assetgen {

using PaintingFn = void (*)(Painter& p, Rng& rng);

// Landscapes and scenes.
void PaintEveningHills(Painter& p, Rng& rng);
void PaintMountainLake(Painter& p, Rng& rng);
void PaintRedRoofVillage(Painter& p, Rng& rng);
void PaintLighthousePoint(Painter& p, Rng& rng);
void PaintAutumnPath(Painter& p, Rng& rng);
void PaintBalloons(Painter& p, Rng& rng);
void PaintHarbourDawn(Painter& p, Rng& rng);
void PaintDesertMoon(Painter& p, Rng& rng);
void PaintWinterCabin(Painter& p, Rng& rng);
void PaintCityLights(Painter& p, Rng& rng);
void PaintIslandAfternoon(Painter& p, Rng& rng);

// Abstractions, patterns and still lifes.
void PaintPlanesAndLines(Painter& p, Rng& rng);
void PaintCirclesAtNoon(Painter& p, Rng& rng);
void PaintNightWaves(Painter& p, Rng& rng);
void PaintGardenMosaic(Painter& p, Rng& rng);
void PaintStillLifePears(Painter& p, Rng& rng);
void PaintRibbons(Painter& p, Rng& rng);
void PaintRainbowArcs(Painter& p, Rng& rng);
void PaintStainedGlass(Painter& p, Rng& rng);
void PaintKoiPond(Painter& p, Rng& rng);

// The finishing touch shared by all paintings: brush marks and canvas grain, scaled to the canvas.
void FinishPainting(Painter& p, std::uint32_t seed, float brushAmount, float brushAngle);

}  // namespace assetgen
