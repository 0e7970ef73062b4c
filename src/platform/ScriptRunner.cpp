// ScriptRunner: parsing and carrying out script lines.
#include "platform/ScriptRunner.h"

#include "platform/ParseFloat.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace pellmark {
namespace {

// Splits each script line into words at white space and turns the first word into calls on the
// engine. Pointer and key commands change the input and then run one frame, so that frame sees the
// change. Run counts the lines and turns the outcome into an exit status; Execute carries out one
// line and tells by its result whether to go on. A frame delta set by one line stays in force for
// the lines after it.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// The longest frame a script may ask for: an hour. The game counts a frame's time in whole
// milliseconds of an int, which a longer one would overflow.
constexpr float kMaxDeltaMs = 3'600'000.0f;
// The most frames one command may run: hours of game time at a phone's frame rate, and still a
// run of a minute or so.
constexpr long kMaxFrames = 1'000'000;

// A finite decimal number: "nan" and "inf" would poison the clock and every position.
float Number(const std::string& word) {
    const auto value = ParseFloat(word);
    if (!value) {
        throw ScriptError("not a number: \"" + word + "\"");
    }
    return *value;
}

// A count of frames: decimal digits only, from 0 to kMaxFrames. A float would take "3.00000001"
// for 3 and round "1000000001" down to a count within the bound.
long FrameCount(const std::string& word) {
    long n = word.empty() ? -1 : 0;
    for (const char c : word) {
        if (c < '0' || c > '9' || n > kMaxFrames) {
            n = -1;
            break;
        }
        n = n * 10 + (c - '0');
    }
    if (n < 0 || n > kMaxFrames) {
        throw ScriptError("the frame count must be a whole number from 0 to 1000000");
    }
    return n;
}

// Needs at least the command word itself: with an empty list, size() - 1 would wrap round to a
// huge count.
void ExpectArgs(const std::vector<std::string>& words, size_t min, size_t max) {
    if (words.size() - 1 < min || words.size() - 1 > max) {
        throw ScriptError("wrong number of arguments for \"" + words[0] + "\"");
    }
}

}  // namespace

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            if (!Execute(line)) {
                return 0;
            }
        } catch (const ScriptError& e) {
            // ScriptError is a std::exception too, so its handler has to come first; after the
            // general one, a malformed line would end with status 1 instead of 2.
            m_errors << "script line " << number << ": " << e.what() << ": " << line << std::endl;
            return 2;
        } catch (const std::exception& e) {
            m_errors << "script line " << number << ": " << e.what() << std::endl;
            return 1;
        }
    }
    return 0;
}

bool ScriptRunner::Execute(const std::string& line) {
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) {
        return true;
    }
    const std::string& cmd = words[0];
    if (cmd == "dt") {
        ExpectArgs(words, 1, 1);
        const float ms = Number(words[1]);
        if (ms < 0.0f || ms > kMaxDeltaMs) {
            throw ScriptError("the frame delta must be from 0 to 3600000 milliseconds");
        }
        m_deltaMs = ms;
    } else if (cmd == "frame") {
        ExpectArgs(words, 0, 1);
        const long n = words.size() > 1 ? FrameCount(words[1]) : 1;
        for (long i = 0; i < n && !Stopped(); ++i) {
            Frame();
        }
    } else if (cmd == "down" || cmd == "move") {
        ExpectArgs(words, 2, 2);
        m_engine.Input().MovePointer({Number(words[1]), Number(words[2])});
        if (cmd == "down") {
            m_engine.Input().Press();
        }
        Frame();
    } else if (cmd == "up") {
        ExpectArgs(words, 0, 2);
        if (words.size() == 2) {
            throw ScriptError("\"up\" takes no position or both coordinates");
        }
        if (words.size() == 3) {
            m_engine.Input().MovePointer({Number(words[1]), Number(words[2])});
        }
        m_engine.Input().Release();
        Frame();
    } else if (cmd == "back") {
        ExpectArgs(words, 1, 1);
        if (words[1] != "down" && words[1] != "up") {
            throw ScriptError("\"back\" takes \"down\" or \"up\"");
        }
        m_engine.Input().SetBackKeyHeld(words[1] == "down");
        Frame();
    } else if (cmd == "shot") {
        if (words.size() < 2) {
            throw ScriptError("\"shot\" needs a file name");
        }
        // The file name is the rest of the line, so it may hold spaces.
        const auto start = line.find(words[1], line.find("shot") + 4);
        std::string file = line.substr(start);
        file.erase(file.find_last_not_of(" \t\r") + 1);
        m_shot(m_engine.LastFrame(), file);
    } else if (cmd == "state") {
        ExpectArgs(words, 0, 0);
        // Texts from the assets need not be UTF-8; their bad bytes become U+FFFD, so that the
        // line stays JSON.
        m_stateOut << m_engine.State().dump(-1, ' ', false,
                                            nlohmann::json::error_handler_t::replace)
                   << std::endl;
    } else if (cmd == "quit") {
        ExpectArgs(words, 0, 0);
        return false;
    } else {
        throw ScriptError("unknown command \"" + cmd + "\"");
    }
    return !Stopped();
}

}  // namespace pellmark
