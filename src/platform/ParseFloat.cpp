// ParseFloat: strtof on a copy whose decimal point is the C library's current one, since some C++
// libraries have no floating-point std::from_chars and strtof follows the process's locale; no
// string stream, which would bring the C++ library's whole locale machinery into the web build.
#include "platform/ParseFloat.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pellmark {

std::optional<float> ParseFloat(std::string_view text) {
    // Digits, one sign and one exponent at most as strtof reads them; no spaces, '+' in front,
    // "inf", "nan" or hex, which strtof would take as well.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
        text[0] == '+') {
        return std::nullopt;
    }
    std::string copy(text);
    const char point = *std::localeconv()->decimal_point;
    std::replace(copy.begin(), copy.end(), '.', point);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || (errno == ERANGE && std::isinf(value))) {
        return std::nullopt;
    }
    return value;
}

}  // namespace pellmark
