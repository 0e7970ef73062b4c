// HeadlessRun: the script from a file or, line by line as it arrives, from standard input;
// nothing but `state` lines goes to standard output.
#include "platform/sdl/HeadlessRun.h"

#include <fstream>
#include <iostream>

#include "platform/ScriptRunner.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlLibraries.h"

namespace pellmark::sdl {

int HeadlessRun::Run() {
    std::ifstream file;
    const bool fromStdin = *m_options.script == "-";
    if (!fromStdin) {
        file.open(*m_options.script);
        if (!file) {
            std::cerr << "pellmark: cannot read the script \"" << *m_options.script << "\"\n";
            return 2;
        }
    }
    SdlLibraries libraries;
    GameSession session(m_options, m_assetsRoot, m_log, m_content);
    OffscreenCanvas canvas(m_options.screenWidth, m_options.screenHeight, session.DefaultFontFile(),
                           m_log);
    ScriptRunner runner(session.GetEngine(), std::cout, std::cerr,
                        [&canvas](const DrawList& frame, const std::string& shotFile) {
                            canvas.Render(frame);
                            canvas.SavePng(shotFile);
                        });
    runner.StopWhen([&session] { return session.App().QuitRequested(); });
    session.Start();
    if (session.App().QuitRequested()) {
        return 0;
    }
    if (fromStdin) {
        return runner.Run(std::cin);
    }
    return runner.Run(file);
}

}  // namespace pellmark::sdl
