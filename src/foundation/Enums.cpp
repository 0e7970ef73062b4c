// Enums: enumerator names.
#include "foundation/Enums.h"

#include <array>
#include <cctype>
#include <type_traits>

namespace pellmark {
namespace {

// Translates enumerators to their names and back. Both directions use the same tables, in which an
// entry's index is the enumerator's value, so a table must change together with its enum. A value
// outside its table gives an empty name, and an unknown name gives nullopt.
constexpr std::array kRotationNames{"ROT_0", "ROT_90", "ROT_180", "ROT_270"};
constexpr std::array kTouchNames{"PRESSED", "RELEASED", "TAP", "DRAG", "NOTHING"};
constexpr std::array kStateNames{"LOCKED", "LOCKED_BUT_WITH_INFORMATION", "OPEN", "RESOLVED"};
constexpr std::array kWindowNames{"None", "MainMenu", "OtherGames", "Levels", "SplashScreen"};

// Each table lists the names in value order, from 0 on.
template <class Names, class Enum>
const char* NameAt(const Names& names, Enum value) {
    const auto i = static_cast<std::underlying_type_t<Enum>>(value);
    // The index is still signed here, so a negative value is caught before the cast to size_t.
    // State 3 gives RESOLVED; 4 and -1 give the empty string.
    return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : "";
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // std::toupper needs a value that fits unsigned char, and a plain char may be negative.
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

const char* ToString(BlockRotation rotation) {
    return NameAt(kRotationNames, rotation);
}
const char* ToString(MyTouchEventType type) {
    return NameAt(kTouchNames, type);
}
const char* ToString(LevelSaveDataState state) {
    return NameAt(kStateNames, state);
}
const char* ToString(EWindowName name) {
    return NameAt(kWindowNames, name);
}

std::optional<BlockRotation> BlockRotationFromName(std::string_view name) {
    for (size_t i = 0; i < kRotationNames.size(); ++i) {
        if (name == kRotationNames[i]) {
            return static_cast<BlockRotation>(i);
        }
    }
    return std::nullopt;
}

// open and Open both give OPEN, but the whole name must match.
std::optional<LevelSaveDataState> LevelSaveDataStateFromName(std::string_view name) {
    for (size_t i = 0; i < kStateNames.size(); ++i) {
        if (EqualsIgnoreCase(name, kStateNames[i])) {
            return static_cast<LevelSaveDataState>(i);
        }
    }
    return std::nullopt;
}

}  // namespace pellmark
