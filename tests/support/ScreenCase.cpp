// ScreenCase: how a screen shows in a test's output and name.
#include "support/ScreenCase.h"

namespace pellmark::test {

void PrintTo(const ScreenCase& screen, std::ostream* os) {
    *os << screen.width << "x" << screen.height;
}

std::string ScreenName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace pellmark::test
