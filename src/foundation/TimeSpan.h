// TimeSpan: a frame's elapsed time in whole milliseconds, as the game-scene items read it.
#pragma once

namespace pellmark {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(int ms) { return TimeSpan(ms); }

    // The whole span, however long: a frame of 5 s counts 5000 ms.
    constexpr int TotalMilliseconds() const { return m_totalMs; }

private:
    constexpr explicit TimeSpan(int ms) : m_totalMs(ms) {}
    int m_totalMs = 0;
};

// The longest step the game scene's items take at once. A longer frame (a loaded phone, a
// throttled page) is counted whole, in steps of this length and a last shorter one, so that the
// tray's row, whose momentum shrinks by 2.5 × the step's seconds, never overshoots, and queued
// turns run one after the other within the frame.
inline constexpr int kLongestStepMs = 100;

}  // namespace pellmark
