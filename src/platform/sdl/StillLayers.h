// StillLayers: decides how much of a frame can be copied from a picture of its still layers: the
// commands at the start of the draw list that earlier frames drew the same way. While one piece
// is dragged over a board, only what moves is drawn anew.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/DrawList.h"

namespace pellmark::sdl {

class StillLayers {
public:
    // How to draw one frame: first, when `redraw` is set, draw its first `held` commands into the
    // held picture; then copy the held picture (when `held` > 0) and draw the rest on top.
    struct Plan {
        std::size_t held = 0;
        bool redraw = false;
        friend bool operator==(const Plan&, const Plan&) = default;
    };

    // Fewer still commands than this are drawn directly: the copy would cost about as much.
    static constexpr std::size_t kMinHeld = 2;

    // The plan for the next frame drawn. The held picture is made of the commands that three
    // frames in a row began with, so that a change that comes every frame never costs a redraw.
    Plan Next(const DrawList& frame);
    // The held picture is lost (the renderer's targets were reset); the next plan starts over.
    void Forget();
    // The commands the held picture shows.
    const std::vector<DrawCommand>& Held() const { return m_held; }

private:
    std::vector<DrawCommand> m_held;
    DrawList m_previous;
    // The length of the start that the previous frame shared with the one before it.
    std::size_t m_previousCommon = 0;
};

}  // namespace pellmark::sdl
