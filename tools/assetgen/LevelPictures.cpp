// LevelPictures: pieces cut at the level's board size, the solution picture, and the carousel's
// "still to do" (scrambled) and "resolved" pictures.
#include "LevelPictures.h"

#include <cmath>
#include <string>

#include "Filters.h"
#include "Parallel.h"
#include "Widgets.h"

namespace assetgen {
namespace {

std::string Folder(int index) {
    return "Images/diff_1/lvl" + std::to_string(index + 1);
}
std::string MenuKey(int index, const char* suffix) {
    return "Menu/LevelsPage/LevelsPictures/lvl" + std::to_string(index + 1) + suffix;
}

// The picture with a few tiles swapped (and, where the level turns pieces, some turned), parted
// by dark gaps: the player sees the painting, and sees that it is not finished.
Canvas Scrambled(const Canvas& picture, const LevelSpec& level, int index, TextPainter& text,
                 float density) {
    const int size = kCarouselPicture;
    const int g = level.boardSize <= 3 ? 3 : 4;
    auto pixels = [density](int design) {
        return static_cast<int>(std::lround(static_cast<float>(design) * density));
    };
    // The tiles are cut and laid in whole pixels of the density.
    const int tile = pixels(size / g);
    const Canvas small = picture.Resized(tile * g, tile * g);
    Canvas out(size, size, Color::Hex(0x2b2630), density);
    Rng rng(static_cast<std::size_t>(7000 + index));
    std::vector<int> order(static_cast<std::size_t>(g * g));
    for (int i = 0; i < g * g; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    // A few swaps of neighbouring tiles: enough to look unsolved, while every tile stays near its
    // place, so that the picture is still recognised.
    for (int s = 0; s < g - 1; ++s) {
        const int a = rng.Below(g * g);
        const bool across = rng.Chance(0.5) && a % g < g - 1;
        const int b = across ? a + 1 : (a + g < g * g ? a + g : a - g);
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
    if (order[0] == 0 && order[1] == 1) {
        std::swap(order[0], order[1]);
    }
    const int gap = pixels(2);
    const int offset = pixels((size - size / g * g) / 2);
    for (int i = 0; i < g * g; ++i) {
        const int src = order[static_cast<std::size_t>(i)];
        Canvas piece = small.Crop((src % g) * tile, (src / g) * tile, tile, tile);
        if (level.withRotation && rng.Chance(0.4)) {
            piece = piece.Rotated(1 + rng.Below(3));
        }
        const Canvas part = piece.Crop(gap, gap, tile - 2 * gap, tile - 2 * gap);
        out.Draw(part, offset + (i % g) * tile + gap, offset + (i / g) * tile + gap);
    }
    LevelBadge(out, text, level.boardSize, level.withRotation, false);
    return out;
}

Canvas Resolved(const Canvas& picture, const LevelSpec& level, TextPainter& text, float density) {
    Canvas out = Canvas::AtDensity(picture, density);
    LevelBadge(out, text, level.boardSize, level.withRotation, true);
    return out;
}

// Writes the pieces and the solution picture; returns the painting at carousel size for the
// menu pictures, or an empty canvas when they are not wanted.
Canvas GenerateGamePictures(AssetTree& tree, const LevelSpec& level, int index, float density) {
    const std::string folder = Folder(index);
    const bool wantMenu = tree.WantsAnyUnder(MenuKey(index, "_"));
    if (!tree.WantsAnyUnder(folder + "/") && !wantMenu) {
        return {};
    }
    const Canvas picture = PaintLevel(level, index, density);
    const int n = level.boardSize;
    const int piece = PieceSize(n, density);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Column i, row j.
            const std::string key = folder + "/k" + std::to_string(i + 1) + std::to_string(j + 1);
            if (tree.Wants(key)) {
                tree.Picture(key, picture.Crop(i * piece, j * piece, piece, piece), PieceSize(n),
                             PieceSize(n));
            }
        }
    }
    if (tree.Wants(folder + "/preview")) {
        const int side = static_cast<int>(std::lround(kPreviewSize * density));
        tree.Picture(folder + "/preview", picture.Resized(side, side), kPreviewSize, kPreviewSize);
    }
    const int carousel = static_cast<int>(std::lround(kCarouselPicture * density));
    return wantMenu ? picture.Resized(carousel, carousel) : Canvas{};
}

}  // namespace

int PieceSize(int boardSize, float density) {
    if (density == 1.0f) {
        return PieceSize(boardSize);
    }
    return static_cast<int>(std::lround(density * kDesignWidth / static_cast<float>(boardSize)));
}

Canvas PaintLevel(const LevelSpec& level, int index, float density) {
    const int side = level.boardSize * PieceSize(level.boardSize, density);
    Canvas canvas(side, side, kBlack);
    Painter painter(canvas, static_cast<float>(side) / kDesignWidth);
    Rng rng(1000 + 7919ull * static_cast<unsigned long long>(index));
    level.paint(painter, rng);
    return canvas;
}

void GenerateLevelPictures(AssetTree& tree, TextPainter& text, const std::vector<LevelSpec>& levels,
                           int threads, float density) {
    // Each level on a thread of its own, from the painting to its carousel pictures.
    ParallelFor(levels.size(), threads, [&](size_t i) {
        const int index = static_cast<int>(i);
        const Canvas small = GenerateGamePictures(tree, levels[i], index, density);
        if (tree.Wants(MenuKey(index, "_stucked"))) {
            tree.Picture(MenuKey(index, "_stucked"),
                         Scrambled(small, levels[i], index, text, density), kCarouselPicture,
                         kCarouselPicture);
        }
        if (tree.Wants(MenuKey(index, "_resolved"))) {
            tree.Picture(MenuKey(index, "_resolved"), Resolved(small, levels[i], text, density),
                         kCarouselPicture, kCarouselPicture);
        }
    });
}

}  // namespace assetgen
