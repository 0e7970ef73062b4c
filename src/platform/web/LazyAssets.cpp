// LazyAssets: the page's Module.pellmarkAssets answers which files are there and fetches the rest.
#include "platform/web/LazyAssets.h"

#include <emscripten.h>

#include <variant>

#include "platform/sdl/SdlResources.h"

namespace pellmark::web {

bool LazyAssets::FileThere(const std::string& file) {
    return EM_ASM_INT({ return Module.pellmarkAssets.there(UTF8ToString($0)) ? 1 : 0; },
                      file.c_str()) != 0;
}

bool LazyAssets::FileHere(const std::string& file) {
    return EM_ASM_INT({ return Module.pellmarkAssets.has(UTF8ToString($0)) ? 1 : 0; },
                      file.c_str()) != 0;
}

void LazyAssets::FileSoon(const std::string& file) {
    EM_ASM({ Module.pellmarkAssets.soon(UTF8ToString($0)); }, file.c_str());
}

// Goes through the whole frame even after a missing file, so one pass asks the page for every
// picture it lacks. WebMainLoop::Frame gets here only once Waiting has returned false, so
// m_awaited starts empty and the result speaks for this frame alone.
bool LazyAssets::FrameReady(const DrawList& frame) {
    for (const DrawCommand& command : frame.commands) {
        const auto* draw = std::get_if<TextureDraw>(&command);
        const auto* texture = draw ? dynamic_cast<const sdl::SdlTexture*>(draw->texture) : nullptr;
        // A texture of another class or without a file name has nothing to fetch, so it never
        // holds a frame back.
        if (texture == nullptr || texture->File().empty() || m_there.contains(texture)) {
            continue;
        }
        if (FileThere(texture->File())) {
            m_there.insert(texture);
        } else {
            m_awaited.insert(texture->File());
        }
    }
    Tell();
    return m_awaited.empty();
}

bool LazyAssets::SwitchReady(const std::string& scene) {
    return EM_ASM_INT({ return Module.pellmarkAssets.switchReady(UTF8ToString($0)) ? 1 : 0; },
                      scene.c_str()) != 0;
}

bool LazyAssets::Waiting() {
    // FileThere also makes the page fetch what is still missing, so each poll repeats the request
    // until the file has come.
    std::erase_if(m_awaited, [](const std::string& file) { return FileThere(file); });
    if (!m_heldScene.empty() && SwitchReady(m_heldScene)) {
        m_heldScene.clear();
    }
    Tell();
    return !m_awaited.empty() || !m_heldScene.empty();
}

bool LazyAssets::HoldSceneSwitch(const std::string& next) {
    m_heldScene = SwitchReady(next) ? "" : next;
    Tell();
    if (!m_heldScene.empty()) {
        return true;
    }
    // The switch goes ahead: the page lets the last scene's level pictures go, and each picture
    // is asked for again when it is next drawn.
    EM_ASM({ Module.pellmarkAssets.sceneSwitched(); });
    // An entry left behind would make FrameReady skip the question for a picture whose file the
    // page has let go.
    m_there.clear();
    return false;
}

void LazyAssets::Tell() {
    const bool waiting = !m_awaited.empty() || !m_heldScene.empty();
    // The page hears of changes only: with no scene held, awaited files going from 0 to 2 to 1 to
    // 0 send one true and one false.
    if (waiting != m_toldWaiting) {
        m_toldWaiting = waiting;
        EM_ASM({ Module.pellmarkAssets.waiting($0 ? true : false); }, waiting ? 1 : 0);
    }
}

}  // namespace pellmark::web
