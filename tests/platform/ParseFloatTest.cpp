// ParseFloat: whole numbers only, in the classic format even when the global locale differs.
#include "platform/ParseFloat.h"

#include <gtest/gtest.h>

#include <locale>

namespace pellmark {
namespace {

TEST(ParseFloatTest, ReadsWholeNumbersAndRejectsEverythingElse) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"0", 0.0f},     {"42", 42.0f},     {"-1.5", -1.5f}, {".5", 0.5f}, {"-.25", -0.25f},
        {"3e2", 300.0f}, {"2.5E-1", 0.25f}, {"7.", 7.0f},    {"", {}},     {" 1", {}},
        {"1 ", {}},      {"+1", {}},        {"1,5", {}},     {"1.5x", {}}, {"x", {}},
        {"-", {}},       {"1e", {}},        {"inf", {}},     {"nan", {}},  {"0x10", {}},
        {"1e60", {}},    {"--1", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseFloat(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

// A comma-decimal global locale must not change what a script's "1.5" means.
TEST(ParseFloatTest, IgnoresTheGlobalLocale) {
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const auto dot = ParseFloat("1.5");
    const auto comma = ParseFloat("1,5");
    std::locale::global(previous);
    EXPECT_EQ(dot, 1.5f);
    EXPECT_EQ(comma, std::nullopt);
}

}  // namespace
}  // namespace pellmark
