// Enums: the enumerations shared by both scenes and by the save files, with their fixed values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellmark {

// The turn of a piece in quarter turns; stored by name in the piece-positions file.
enum class BlockRotation : std::int32_t { ROT_0 = 0, ROT_90 = 1, ROT_180 = 2, ROT_270 = 3 };

// The rotation `quarterTurns` quarter turns clockwise from `from`; a negative number turns the
// other way.
constexpr BlockRotation TurnedClockwise(BlockRotation from, int quarterTurns) {
    return static_cast<BlockRotation>(((static_cast<int>(from) + quarterTurns) % 4 + 4) % 4);
}

enum class MyTouchEventType : std::int32_t {
    PRESSED = 0,
    RELEASED = 1,
    TAP = 2,
    DRAG = 3,
    NOTHING = 4
};

// Draw layer of a game-scene item; higher values lie on top.
enum class EDrawPriority : std::int32_t {
    BOARD_BORDER = 0,
    BOARD_BGD = 1,
    SOLUTION_BORDER = 2,
    BLOCK_PANEL_BGD = 3,
    BLOCK_PANEL_PLACE_FOR_BLOCK = 4,
    BOARD_NET = 5,
    BLOCK_BGD = 6,
    BLOCK_BORDER = 7,
    BLOCK_SHADOW = 8,
    PREVIEW_BGD = 9,
    PREVIEW = 10,
    BLOCK_ROTATE_BUTTON = 11,
    ACTUAL_BLOCK_BGD = 12,
    ACTUAL_BLOCK_BORDER = 13,
    BOARD_DIMNESS = 14,
    TOP_PANEL = 15,
    TOP_PANEL_TEXT = 16,
    TOP_PANEL_FLASH = 17,
    NEXT_LEVEL_BGD = 18,
    NEXT_LEVEL_BUTTONS = 19,
    NEXT_LEVEL_PREVIEW = 20,
    RATE_APP_BGD = 21,
    RATE_APP_TEXT = 22,
    RATE_APP_BUTTONS = 23,
    YES_NO_WINDOW_BGD = 24,
    YES_NO_WINDOW_BTN = 25,
    ADS = 25,
    LOGS = 26,
    NOT_DRAW = 27,
};

// The layer's number, in the order items are drawn: a higher one lies on top.
constexpr int DrawLayer(EDrawPriority priority) {
    return static_cast<int>(priority);
}

// Lock state of a level or a world; stored by name in the progress file.
enum class LevelSaveDataState : std::int32_t {
    LOCKED = 0,
    LOCKED_BUT_WITH_INFORMATION = 1,
    OPEN = 2,
    RESOLVED = 3,
};

enum class EWindowName : std::int32_t {
    None = 0,
    MainMenu = 1,
    OtherGames = 2,
    Levels = 3,
    SplashScreen = 4
};

// Names as the save files and the `state` output spell them.
const char* ToString(BlockRotation rotation);
const char* ToString(MyTouchEventType type);
const char* ToString(LevelSaveDataState state);
const char* ToString(EWindowName name);

// Exact, case-sensitive lookup of an enumerator name.
std::optional<BlockRotation> BlockRotationFromName(std::string_view name);
// Lookup that ignores letter case, as the progress file allows.
std::optional<LevelSaveDataState> LevelSaveDataStateFromName(std::string_view name);

}  // namespace pellmark
