// ScriptRunner: plays a scripted headless run, one command a line, against an engine.
//
//   dt MS          frame delta in milliseconds for the following frames, 0 to 3600000
//                  (default 16)
//   frame [N]      run N frames (default 1, at most 1000000000) with the input unchanged
//   down X Y       press the pointer at (X, Y), screen pixels from the top left; one frame
//   move X Y       move the pointer; one frame
//   up             release the pointer; one frame
//   back down|up   hold or let go of the back key; one frame
//   shot FILE      write the last frame as a PNG
//   state          print the state as one line of JSON
//   quit           end the run
// Blank lines and lines starting with # are ignored. Numbers are decimal and finite: "nan" and
// "inf" are malformed.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "platform/Engine.h"

namespace pellmark {

class ScriptRunner {
public:
    using ShotWriter = std::function<void(const DrawList& frame, const std::string& file)>;

    ScriptRunner(Engine& engine, std::ostream& stateOut, std::ostream& errors, ShotWriter shot)
        : m_engine(engine), m_stateOut(stateOut), m_errors(errors), m_shot(std::move(shot)) {}

    // Runs lines as they arrive. Returns the exit status: 0 at the end of the script or at
    // `quit`, 2 at a malformed line (named on the error stream with its number).
    int Run(std::istream& script);

    // Carries out one line; false when the run should end. Throws ScriptError for a bad line.
    bool Execute(const std::string& line);

    float DeltaSeconds() const { return m_deltaMs / 1000.0f; }

    // Asked after every frame: true ends the run with status 0 after that frame (the game quit).
    void StopWhen(std::function<bool()> stop) { m_stop = std::move(stop); }

private:
    void Frame() { m_engine.RunFrame(DeltaSeconds()); }
    bool Stopped() const { return m_stop && m_stop(); }

    Engine& m_engine;
    std::ostream& m_stateOut;
    std::ostream& m_errors;
    ShotWriter m_shot;
    std::function<bool()> m_stop;
    float m_deltaMs = 16.0f;
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace pellmark
