// GameRun: a run of the game from its command line to its exit status; the windowed and the
// headless runs are the two kinds.
#pragma once

#include <string>

#include "platform/AppServices.h"
#include "platform/GameContent.h"
#include "platform/LaunchOptions.h"
#include "platform/sdl/SaveFolder.h"

namespace pellmark::sdl {

class GameRun {
public:
    // The content is the game's scenes; it must outlive the run.
    GameRun(const LaunchOptions& options, std::string assetsRoot, ILog& log,
            const GameContent& content)
        : m_options(options), m_assetsRoot(std::move(assetsRoot)), m_log(log), m_content(content) {}
    virtual ~GameRun() = default;
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Plays the run through; the exit status of the program.
    virtual int Run() = 0;

    // The run's saves go through the folder it holds, which must outlive the run.
    void SaveThrough(SaveFolder& folder) { m_saveFolder = &folder; }

protected:
    const LaunchOptions& m_options;
    std::string m_assetsRoot;
    ILog& m_log;
    const GameContent& m_content;
    SaveFolder* m_saveFolder = nullptr;
};

}  // namespace pellmark::sdl
