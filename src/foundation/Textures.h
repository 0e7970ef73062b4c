// Textures and Sounds: resource paths of the game scene's pictures and of the sound effects.
#pragma once

#include <array>

namespace pellmark {

// The paths carry no file extension. A new picture needs its constant, an entry in All and a
// larger array size there: an extra entry without the larger size fails to compile, while a larger
// size without the entry leaves a null pointer at the end of the array.
struct Textures {
    static constexpr const char* BoardBgd = "board/tlo";
    static constexpr const char* Board_net = "board/board_net";
    // Game loads this picture ahead of the others, because the tray's height, which limits how
    // large the board's cells may be, comes from it.
    static constexpr const char* BlocksPanel_bgd = "BlocksPanel/bgd";
    static constexpr const char* BlocksPanel_BlockBgd = "BlocksPanel/blockPanel_bgd";
    // Game loads this once to measure it and uses it again for the frame item. A frame taller than
    // the tray takes half the difference from the board's room: 120 against 100 costs 10 pixels.
    static constexpr const char* BlocksPanel_PreviewBgd = "BlocksPanel/preview_bgd";
    static constexpr const char* Block_ActiveBorder = "block/block_activeBorder";
    static constexpr const char* Block_Shadow = "block/block_shadow";
    // The right-turn button, which sits at the frame's left side.
    static constexpr const char* Block_RotateLeft_Released = "block/block_rotateLeft_released";
    static constexpr const char* Block_RotateLeft_Pressed = "block/block_rotateLeft_pressed";
    // The left-turn button, which sits at the frame's right side.
    static constexpr const char* Block_RotateRight_Released = "block/block_rotateRight_released";
    static constexpr const char* Block_RotateRight_Pressed = "block/block_rotateRight_pressed";
    // This path has no folder in front, unlike the other pictures here.
    static constexpr const char* PromptPanel_Bgd = "promptDialog";
    static constexpr const char* NextLevel_Bgd = "nextLevelPanel/nextLevelPanel_bgd";
    static constexpr const char* NextLevel_BtnNextLevel =
        "nextLevelPanel/nextLevelPanel_btnNextLevel_released";
    static constexpr const char* NextLevel_BtnNextLevelPressed =
        "nextLevelPanel/nextLevelPanel_btnNextLevel_pressed";
    static constexpr const char* NextLevel_BtnBack =
        "nextLevelPanel/nextLevelPanel_btnBack_released";
    static constexpr const char* NextLevel_BtnBackPressed =
        "nextLevelPanel/nextLevelPanel_btnBack_pressed";
    static constexpr const char* RateTheApp_Bgd = "rateAppPanel/rate_dialog";
    static constexpr const char* RateTheApp_BtnRate = "rateAppPanel/btn_rate_released";
    static constexpr const char* RateTheApp_BtnRatePressed = "rateAppPanel/btn_rate_pressed";
    // The path says later where the constant says DontRate, so a search for the constant's wording
    // does not find the picture.
    static constexpr const char* RateTheApp_BtnDontRate = "rateAppPanel/btn_later_released";
    static constexpr const char* RateTheApp_BtnDontRate_Pressed = "rateAppPanel/btn_later_pressed";

    // Every path above, for the asset checks; the per-level pieces and solution pictures come on
    // top.
    static constexpr std::array<const char*, 22> All = {
        BoardBgd,
        Board_net,
        BlocksPanel_bgd,
        BlocksPanel_BlockBgd,
        BlocksPanel_PreviewBgd,
        Block_ActiveBorder,
        Block_Shadow,
        Block_RotateLeft_Released,
        Block_RotateLeft_Pressed,
        Block_RotateRight_Released,
        Block_RotateRight_Pressed,
        PromptPanel_Bgd,
        NextLevel_Bgd,
        NextLevel_BtnNextLevel,
        NextLevel_BtnNextLevelPressed,
        NextLevel_BtnBack,
        NextLevel_BtnBackPressed,
        RateTheApp_Bgd,
        RateTheApp_BtnRate,
        RateTheApp_BtnRatePressed,
        RateTheApp_BtnDontRate,
        RateTheApp_BtnDontRate_Pressed,
    };
};

// There is no All list here, so a check that walks Textures::All does not reach these paths, and a
// renamed sound file has to be matched here by hand.
struct Sounds {
    static constexpr const char* PickUpBlock = "sounds/podniesionyKlocek";
    static constexpr const char* PutBlock = "sounds/polozonyKlocek";
    static constexpr const char* LevelResolved = "sounds/levelRozwiazany";
    static constexpr const char* WorldClick = "sounds/klikWSwiat";
    static constexpr const char* ButtonClick = "sounds/klikWPrzycisk";
};

}  // namespace pellmark
