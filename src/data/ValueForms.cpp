// ValueForms: parsing of stored integers, booleans and enumerator names.
#include "data/ValueForms.h"

#include <cctype>

namespace pellmark {
namespace {

// A fixed set rather than std::isspace, so the result does not depend on the locale.
bool IsValueSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string_view TrimValueSpace(std::string_view text) {
    while (!text.empty() && IsValueSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsValueSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Surrounding space is dropped, then one sign, then only digits may follow: "+7" gives 7, while
// "", "-", "+-7" and "1 2" give nothing.
std::optional<int> ParseStoredInt(std::string_view text) {
    text = TrimValueSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // The limit is 32768, one above the largest positive value, because the sign is applied
        // later: "-32768" has to pass here. A plain "32768" passes too and is turned away by the
        // range check below.
        if (value > -static_cast<long>(kSmallestStoredInt)) {
            return std::nullopt;  // stops long digit strings before they can overflow
        }
    }
    if (negative) {
        value = -value;
    }
    if (value < kSmallestStoredInt || value > kLargestStoredInt) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<bool> ParseStoredBool(std::string_view text) {
    std::string word(TrimValueSpace(text));
    for (char& c : word) {
        // std::tolower is undefined for negative values, which a plain char can hold for bytes
        // above 127, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (word == "true" || word == "false") {
        return word == "true";
    }
    return std::nullopt;
}

std::optional<LevelSaveDataState> ParseStoredState(std::string_view text) {
    return LevelSaveDataStateFromName(TrimValueSpace(text));
}

std::optional<BlockRotation> ParseStoredRotation(std::string_view text) {
    return BlockRotationFromName(TrimValueSpace(text));
}

}  // namespace pellmark
