// StreamLogTest: the --log file holds the lines exactly as written.
#include "platform/sdl/StreamLog.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

TEST(StreamLogTest, FileGetsEveryLineAsWrittenOnePerLine) {
    pellmark::test::TempDir dir;
    const auto file = dir / "run.log";
    {
        StreamLog log(file.string());
        log.Write("Opening URL: https://example.invalid/?a=1&b=2");
        log.Write("");
        log.Write("  spaced  ");
        // Readable while the run goes on.
        EXPECT_EQ(pellmark::test::ReadWholeFile(file),
                  "Opening URL: https://example.invalid/?a=1&b=2\n\n  spaced  \n");
    }
}

TEST(StreamLogTest, FileThatCannotBeOpenedIsAnErrorNamingIt) {
    try {
        StreamLog log(std::string("/nonexistent/dir/run.log"));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/dir/run.log"), std::string::npos);
    }
}

}  // namespace
}  // namespace pellmark::sdl::test
