// ParseFloat: reads a whole decimal number the same way whatever the locale and the C++ library.
#pragma once

#include <optional>
#include <string_view>

namespace pellmark {

// The value of `text` when all of it is one number ("-1.5", "2", ".5", "3e2"); null for an empty
// text, a leading '+' or space, trailing characters, "inf", "nan", hex or a value out of range.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace pellmark
