// SdlSeamTest: SDL stays inside the back-end; the game and its unit tests never include it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace pellmark::sdl::test {
namespace {

TEST(SdlSeamTest, OnlyTheBackEndAndTheAppIncludeSdl) {
    // An SDL header, or a back-end header that would bring SDL along.
    const std::regex sdlInclude(
        R"(^\s*#\s*include\s*[<"]((SDL2/)?SDL[^">]*|platform/sdl/[^">]*)[">])");
    const std::filesystem::path root = PELLMARK_SOURCE_DIR;
    std::vector<std::string> offenders;
    for (const char* folder : {"src", "tests"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto relative = std::filesystem::relative(entry.path(), root).generic_string();
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp") ||
                relative.starts_with("src/platform/sdl/") ||
                relative.starts_with("src/platform/web/") ||
                relative.starts_with("tests/platform/sdl/")) {
                continue;
            }
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (std::regex_search(line, sdlInclude)) {
                    offenders.push_back(relative + ":" + std::to_string(number) + ": " + line);
                }
            }
        }
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace pellmark::sdl::test
