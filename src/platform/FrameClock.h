// FrameClock: frame delta and time since start, advanced by the engine once per frame.
#pragma once

#include "platform/Input.h"

namespace pellmark {

class FrameClock : public IClock {
public:
    void Advance(float deltaSeconds) {
        m_delta = deltaSeconds;
        m_time += static_cast<double>(deltaSeconds);
    }
    float DeltaTime() const override { return m_delta; }
    float TimeSinceStart() const override { return static_cast<float>(m_time); }
    double PreciseTimeSinceStart() const { return m_time; }

private:
    float m_delta = 0.0f;
    double m_time = 0.0;
};

}  // namespace pellmark
