// ValueForms: the edges of the stored integer, boolean and name forms.
#include "data/ValueForms.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

// An empty value means that the text must be refused, which is different from reading it as 0.
struct IntCase {
    const char* text;
    std::optional<int> value;
};

TEST(ValueForms, IntegersAreSixteenBitDecimalsWithSpaceAround) {
    // The limits are tested on both sides: 32767 and -32768 pass, one step further fails. Leading
    // zeros stay decimal, so "007" is 7, and one sign is allowed but not two. A number too long
    // for any integer type must be refused, not wrapped round or cut to the limit.
    const IntCase cases[] = {
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {" 7 ", 7},
        {"\t\n7\r\n", 7},
        {"+7", 7},
        {"007", 7},
        {"-0", 0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"7.0", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"+-1", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(ParseStoredInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ValueForms, BooleansAreTrueOrFalseInAnyCase) {
    // Space around the word is dropped, but the whole word must match: "truee" fails although it
    // starts with "true", and "1" is not taken for true.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"true", true},      {"TRUE", true},     {" tRuE\n", true},
        {"False", false},    {"FALSE", false},   {"yes", std::nullopt},
        {"1", std::nullopt}, {"", std::nullopt}, {"truee", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseStoredBool(text), value) << '"' << text << '"';
    }
}

TEST(ValueForms, StateNamesIgnoreCaseButRotationNamesDoNot) {
    EXPECT_EQ(ParseStoredState("open"), LevelSaveDataState::OPEN);
    EXPECT_EQ(ParseStoredState("Locked_But_With_Information"),
              LevelSaveDataState::LOCKED_BUT_WITH_INFORMATION);
    EXPECT_EQ(ParseStoredState(" RESOLVED "), LevelSaveDataState::RESOLVED);
    // A number is refused even where it could be the value of a state: the files hold names.
    EXPECT_EQ(ParseStoredState("2"), std::nullopt);
    EXPECT_EQ(ParseStoredState("OPENED"), std::nullopt);

    EXPECT_EQ(ParseStoredRotation("ROT_90"), BlockRotation::ROT_90);
    EXPECT_EQ(ParseStoredRotation(" ROT_270 "), BlockRotation::ROT_270);
    // Case matters here, unlike for states, although space around the name is dropped for both.
    EXPECT_EQ(ParseStoredRotation("rot_90"), std::nullopt);
    EXPECT_EQ(ParseStoredRotation("1"), std::nullopt);
}

}  // namespace
}  // namespace pellmark
