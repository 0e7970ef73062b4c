// ValueForms: the value forms of the catalogue and the save files, read leniently (surrounding
// white space, any letter case where allowed) and written in one fixed form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Enums.h"

namespace pellmark {

// Every integer in the catalogue and the save files fits a 16-bit signed integer.
constexpr int kSmallestStoredInt = -32768;
constexpr int kLargestStoredInt = 32767;

// Strips the white space XML text may carry around a value (space, tab, line breaks).
std::string_view TrimValueSpace(std::string_view text);

// Decimal digits with an optional sign, within -32768 … 32767.
std::optional<int> ParseStoredInt(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseStoredBool(std::string_view text);
// A lock-state name in any letter case.
std::optional<LevelSaveDataState> ParseStoredState(std::string_view text);
// A rotation name exactly as the enumerator is spelled.
std::optional<BlockRotation> ParseStoredRotation(std::string_view text);

}  // namespace pellmark
