// Filters: whole-canvas effects: blur, shadows, and the grain and brush texture that make the
// flat shapes of the paintings read as paint on canvas.
#pragma once

#include <cstdint>

#include "Canvas.h"

namespace assetgen {

// Approximate Gaussian blur of colour and alpha (three box passes); radius in canvas pixels.
void Blur(Canvas& c, float radius);

// A soft shadow of the canvas's alpha, offset and blurred, in a new canvas of the same size.
Canvas ShadowOf(const Canvas& c, float dx, float dy, float radius, Color color);

// Fine random speckle, amount in colour units (about 0.02 is subtle).
void Grain(Canvas& c, std::uint32_t seed, float amount);

// Streaky light and dark variation along a direction (radians), like brush marks; scale is the
// stroke width in canvas pixels.
void BrushTexture(Canvas& c, std::uint32_t seed, float amount, float scale, float angle);

// Darkens towards the edges.
void Vignette(Canvas& c, float amount);

}  // namespace assetgen
