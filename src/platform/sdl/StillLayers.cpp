// StillLayers: the common start of consecutive draw lists, and when it is worth holding.
#include "platform/sdl/StillLayers.h"

#include <algorithm>

namespace pellmark::sdl {
namespace {

std::size_t CommonStart(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

}  // namespace

// The previous frame is replaced on every path, so the comparison with it has to come first.
StillLayers::Plan StillLayers::Next(const DrawList& frame) {
    const std::size_t common = CommonStart(frame.commands, m_previous.commands);
    // Two equal lengths in a row mean three frames share that start: lengths 0, 5, 5 make the
    // third frame steady at 5.
    const bool steady = common == m_previousCommon;
    m_previousCommon = common;
    m_previous = frame;

    const bool heldStillFits =
        !m_held.empty() && CommonStart(m_held, frame.commands) == m_held.size();
    // A picture that fits gives way only to a longer steady start, so it grows but is not redrawn
    // at the same length.
    if (heldStillFits && !(steady && common > m_held.size())) {
        return {m_held.size(), false};
    }
    if (steady && common >= kMinHeld) {
        m_held.assign(frame.commands.begin(),
                      frame.commands.begin() + static_cast<std::ptrdiff_t>(common));
        return {common, true};
    }
    // Only an empty or outdated picture gets here.
    m_held.clear();
    return {};
}

void StillLayers::Forget() {
    m_held.clear();
    m_previous.Clear();
    m_previousCommon = 0;
}

}  // namespace pellmark::sdl
