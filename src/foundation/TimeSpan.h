// TimeSpan: a frame's elapsed time in whole milliseconds, as the game-scene items read it.
#pragma once

namespace pellmark {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(int ms) { return TimeSpan(ms); }

    // The millisecond component, 0 … 999: a span of 1000 ms or more contributes only the rest.
    constexpr int Milliseconds() const { return m_totalMs % 1000; }
    constexpr int TotalMilliseconds() const { return m_totalMs; }

private:
    constexpr explicit TimeSpan(int ms) : m_totalMs(ms) {}
    int m_totalMs = 0;
};

}  // namespace pellmark
