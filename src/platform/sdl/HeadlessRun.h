// HeadlessRun: a scripted run without a window or sound device; frames advance as the script
// says and `shot` draws the last frame into a PNG.
#pragma once

#include <string>

#include "platform/AppServices.h"
#include "platform/LaunchOptions.h"

namespace pellmark::sdl {

class HeadlessRun {
  public:
    HeadlessRun(const LaunchOptions& options, std::string assetsRoot, ILog& log)
        : m_options(options), m_assetsRoot(std::move(assetsRoot)), m_log(log) {}

    // The exit status: 0 at the end of the script, at `quit` or when the game quits; 2 for a
    // malformed line or a script that cannot be read; 1 when a command fails.
    int Run();

  private:
    const LaunchOptions& m_options;
    std::string m_assetsRoot;
    ILog& m_log;
};

}  // namespace pellmark::sdl
