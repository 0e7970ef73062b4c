// WindowedRun: the game in a window of a fixed size, played with the mouse or by touch, until the
// window is closed or the game quits.
#pragma once

#include <string>

#include "platform/AppServices.h"
#include "platform/LaunchOptions.h"

namespace pellmark::sdl {

class WindowedRun {
  public:
    WindowedRun(const LaunchOptions& options, std::string assetsRoot, ILog& log)
        : m_options(options), m_assetsRoot(std::move(assetsRoot)), m_log(log) {}

    // The exit status: 0 when the window was closed or the game quit, 1 when there is no
    // display to open a window on. Throws std::runtime_error when SDL cannot make the window.
    int Run();

  private:
    const LaunchOptions& m_options;
    std::string m_assetsRoot;
    ILog& m_log;
};

}  // namespace pellmark::sdl
