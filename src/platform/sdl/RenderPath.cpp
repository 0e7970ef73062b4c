// RenderPath: the software renderer where GL has no device to run on, SDL's choice elsewhere.
#include "platform/sdl/RenderPath.h"

#include <system_error>

namespace pellmark::sdl {

RenderPath RenderPath::Choose(const char* userDriver, const std::string& firstDriver,
                              bool machineHasGpu) {
    // An empty name counts as none given and falls through to the checks below.
    if (userDriver != nullptr && *userDriver != '\0') {
        return {userDriver, WindowFlagsFor(userDriver)};
    }
    if (!machineHasGpu) {
        return {"software", 0};
    }
    // SDL still picks the driver itself, so the flags rest on its first driver being the one it
    // takes.
    return {"", WindowFlagsFor(firstDriver)};
}

Uint32 RenderPath::WindowFlagsFor(const std::string& driver) {
    // The prefix also covers the OpenGL ES drivers, such as "opengles2".
    if (driver.starts_with("opengl")) {
        return SDL_WINDOW_OPENGL;
    }
    if (driver == "metal") {
        return SDL_WINDOW_METAL;
    }
    return 0;
}

bool RenderPath::MachineHasGpu([[maybe_unused]] const std::filesystem::path& dri) {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    // With the error code passed in, a missing directory yields no entries instead of throwing, so
    // the answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator(dri, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

}  // namespace pellmark::sdl
