// RenderPathTest: the renderer the window asks SDL for, and the flags its window is made with.
#include "platform/sdl/RenderPath.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

// Each row gives the user's driver, SDL's first driver and whether there is a GPU. A named driver
// wins even without a GPU; otherwise a GPU leaves the name empty, and no GPU means software. The
// window flags follow the driver that will be used: "software" gets 0 even when the first driver
// is "opengl".
TEST(RenderPathTest, ChoiceByWhatTheUserNamedAndWhatTheMachineHas) {
    struct Case {
        const char* what;
        // Null when the user named no driver; an empty string must give the same result.
        const char* userDriver;
        std::string firstDriver;
        bool gpu;
        RenderPath expected;
    };
    const Case cases[] = {
        {"a GPU: SDL's choice, with its GL window",
         nullptr,
         "opengl",
         true,
         {"", SDL_WINDOW_OPENGL}},
        {"a GPU with GLES", nullptr, "opengles2", true, {"", SDL_WINDOW_OPENGL}},
        {"a GPU, SDL's first driver needs no flags", nullptr, "direct3d", true, {"", 0}},
        {"no GPU: the software renderer on a plain window",
         nullptr,
         "opengl",
         false,
         {"software", 0}},
        {"the user's driver is kept", "opengl", "opengl", false, {"opengl", SDL_WINDOW_OPENGL}},
        {"the user's software driver", "software", "opengl", true, {"software", 0}},
        {"an empty setting names nothing", "", "opengl", true, {"", SDL_WINDOW_OPENGL}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RenderPath::Choose(c.userDriver, c.firstDriver, c.gpu), c.expected) << c.what;
    }
}

#if defined(__linux__) && !defined(__ANDROID__)
// A temporary directory stands in for the device directory, so the result does not depend on the
// machine running the test. It fills up step by step: missing, empty, an unrelated entry, then a
// render node beside it. The node is an ordinary empty file, so its name is enough to count.
TEST(RenderPathTest, AGpuIsADriDeviceNode) {
    const pellmark::test::TempDir dri;
    EXPECT_FALSE(RenderPath::MachineHasGpu(dri / "missing"));
    EXPECT_FALSE(RenderPath::MachineHasGpu(dri.Path()));
    pellmark::test::WriteWholeFile(dri / "by-path", "");
    EXPECT_FALSE(RenderPath::MachineHasGpu(dri.Path()));
    pellmark::test::WriteWholeFile(dri / "renderD128", "");
    EXPECT_TRUE(RenderPath::MachineHasGpu(dri.Path()));
}
#endif

}  // namespace
}  // namespace pellmark::sdl::test
