// RandomPlayer: a seeded player from outside the game. It drives the shipped game's session
// through the script runner with random bursts of presses, drags, releases, taps, back keys and
// frame lengths from 0 ms to 5 s, reads nothing but the `state` lines, and checks after every
// gesture what a player relies on, and after every motion of a press that a piece it holds is
// under the finger. All it sends is kept as a script; a failing run is cut down
// to the gestures the failure needs, so that a short script replays it in the game's binary.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>
#include <vector>

namespace pellmark::sdl::test {

struct PlayerRun {
    int width = 480;
    int height = 800;
    int level = 0;
    // Seeds the game's generators and the player's own choices.
    std::uint64_t seed = 1;
    int bursts = 10;
    // The back key among the gestures: it leaves the level, and the player comes back by the
    // levels window's picture. The menu's pictures make such a run slower.
    bool backKey = false;
};

class RandomPlayer {
public:
    explicit RandomPlayer(const PlayerRun& run);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // Plays every burst; the first rule found broken, or an empty string.
    std::string Play();
    // The command line and the script that replay the failure (the shortest found), or the
    // whole run when nothing failed.
    std::string Replay() const;

private:
    // What the player does between two looks at the state: script lines, or frames without a
    // touch until everything rests.
    struct Step {
        std::vector<std::string> lines;
        bool settle = false;
    };
    class Playthrough;

    // One gesture of a random kind, or a pause, chosen from the state.
    std::vector<std::string> Gesture(const nlohmann::json& state);
    // Runs the steps in a fresh session up to the first failure; the number of steps run.
    size_t RunSteps(const std::vector<Step>& steps, std::string& error,
                    std::vector<std::string>& script) const;
    // Drops every step the failure does not need, one at a time; the failure of the shortest
    // run.
    std::string Shrink(std::vector<Step> steps, std::string error);

    // Random choices.
    int Uniform(int from, int to);
    bool Chance(double p);
    // A frame length in milliseconds: mostly a phone's, sometimes none, a hitch up to 1 s or a
    // stall of 1 to 5 s.
    int FrameLength();
    // A point worth touching: a piece, a cell, the tray's band, a button, or anywhere.
    std::pair<int, int> Target(const nlohmann::json& state);
    std::pair<int, int> PieceCentre(const nlohmann::json& state, bool inTray);

    PlayerRun m_run;
    std::mt19937_64 m_rng;
    std::vector<std::string> m_script;
};

}  // namespace pellmark::sdl::test
