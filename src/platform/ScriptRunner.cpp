// ScriptRunner: parsing and carrying out script lines.
#include "platform/ScriptRunner.h"

#include <charconv>
#include <cmath>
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

// The most frames one command may run; far beyond any script, and a count a long holds.
constexpr float kMaxFrames = 1'000'000'000.0f;

// The whole word has to be consumed, so "12px" is refused, and so is a leading plus sign, which
// from_chars does not accept.
float Number(const std::string& word) {
    float value = 0.0f;
    const auto* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        throw ScriptError("not a number: \"" + word + "\"");
    }
    return value;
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
        if (ms < 0.0f) {
            throw ScriptError("the frame delta cannot be negative");
        }
        m_deltaMs = ms;
    } else if (cmd == "frame") {
        ExpectArgs(words, 0, 1);
        const float n = words.size() > 1 ? Number(words[1]) : 1.0f;
        // The range test comes before the cast to long below. 2.5 differs from its truncation 2
        // and is refused.
        if (n < 0.0f || n > kMaxFrames || n != std::trunc(n)) {
            throw ScriptError("the frame count must be a whole number from 0 to 1000000000");
        }
        for (long i = 0; i < static_cast<long>(n) && !Stopped(); ++i) {
            Frame();
        }
    } else if (cmd == "down" || cmd == "move") {
        ExpectArgs(words, 2, 2);
        // Both coordinates are parsed before the pointer moves, and the move comes before the
        // press, so the press lands at the new position.
        m_engine.Input().MovePointer({Number(words[1]), Number(words[2])});
        if (cmd == "down") {
            m_engine.Input().Press();
        }
        Frame();
    } else if (cmd == "up") {
        ExpectArgs(words, 0, 2);
        // The range check above lets one argument through, so it is refused here.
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
        // Cuts trailing blanks and the carriage return of a script with Windows line ends; blanks
        // inside the name stay.
        file.erase(file.find_last_not_of(" \t\r") + 1);
        m_shot(m_engine.LastFrame(), file);
    } else if (cmd == "state") {
        ExpectArgs(words, 0, 0);
        m_stateOut << m_engine.State().dump() << std::endl;
    } else if (cmd == "quit") {
        ExpectArgs(words, 0, 0);
        return false;
    } else {
        throw ScriptError("unknown command \"" + cmd + "\"");
    }
    return !Stopped();
}

}  // namespace pellmark
