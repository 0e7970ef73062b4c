// HeadlessRun: the script from a file or, line by line as it arrives, from standard input;
// nothing but `state` lines goes to standard output.
#include "platform/sdl/HeadlessRun.h"

#include <fstream>
#include <iostream>

#include "platform/ScriptRunner.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/StopSignals.h"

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
    GameSession session(m_options, m_assetsRoot, m_log, m_content, m_saveFolder);
    // A shot shows the whole screen, with the play area in its middle.
    OffscreenCanvas canvas(m_options.screenWidth, m_options.screenHeight, session.DefaultFontFile(),
                           m_log, {session.Area().width, session.Area().height});
    ScriptRunner runner(session.GetEngine(), std::cout, std::cerr,
                        [&canvas](const DrawList& frame, const std::string& shotFile) {
                            canvas.Render(frame);
                            canvas.SavePng(shotFile);
                        });
    StopSignals signals;
    runner.StopWhen(
        [&session, &signals] { return session.App().QuitRequested() || signals.Received(); });
    session.Start();
    int status = 0;
    if (!session.App().QuitRequested()) {
        status = runner.Run(fromStdin ? static_cast<std::istream&>(std::cin) : file);
    }
    // However the run ends, the player's half-done board is kept, as when a phone app goes away.
    session.GetEngine().Suspend();
    return signals.Received() ? signals.ExitStatus() : status;
}

}  // namespace pellmark::sdl
