// PaintingsStub: temporary placeholders.
#include "Paintings.h"

namespace assetgen {
// The macro defines a painting function that fills the picture with a gradient from the given
// colour to dark grey, then draws ten white circles down the diagonal, their centres running from
// 40 to 445. The random source is left unnamed because nothing is drawn from it, so a picture
// depends on its colour alone.
#define STUB(name, c)                                                               \
    void name(Painter& p, Rng&) {                                                   \
        p.FillAll(Gradient({Color::Hex(c), Color::Hex(0x202020)}, 0, 0, 480, 480)); \
        for (int i = 0; i < 10; ++i)                                                \
            p.Circle(40 + i * 45, 40 + i * 45, 20, kWhite);                         \
    }
STUB(PaintMountainLake, 0x336699)
STUB(PaintRedRoofVillage, 0x993333)
STUB(PaintLighthousePoint, 0x339999)
STUB(PaintAutumnPath, 0xcc7722)
STUB(PaintBalloons, 0x77aa33)
STUB(PaintHarbourDawn, 0xdd9977)
STUB(PaintDesertMoon, 0xccaa66)
STUB(PaintWinterCabin, 0xaabbdd)
STUB(PaintCityLights, 0x222266)
STUB(PaintIslandAfternoon, 0x33bbaa)
STUB(PaintPlanesAndLines, 0xdd5544)
STUB(PaintCirclesAtNoon, 0xeecc44)
STUB(PaintNightWaves, 0x113355)
STUB(PaintGardenMosaic, 0x55aa55)
STUB(PaintStillLifePears, 0x886644)
STUB(PaintRibbons, 0xaa44aa)
STUB(PaintRainbowArcs, 0xee7744)
STUB(PaintStainedGlass, 0x4466cc)
STUB(PaintKoiPond, 0x227766)
}  // namespace assetgen
