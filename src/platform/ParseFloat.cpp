// ParseFloat: the classic "C" locale on a string stream, since some C++ libraries have no
// floating-point std::from_chars and strtof follows the process's locale.
#include "platform/ParseFloat.h"

#include <cctype>
#include <locale>
#include <sstream>
#include <string>

namespace pellmark {

std::optional<float> ParseFloat(std::string_view text) {
    // The stream would also take a leading '+' or space; the numbers we read never have them.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.')) {
        return std::nullopt;
    }
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float value = 0.0f;
    in >> std::noskipws >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace pellmark
