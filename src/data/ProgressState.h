// ProgressState: what a scripted run sees of the player's progress in its `state` object.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pellmark {

// Adds "progress": {"sound", "music", "lastSongIndex", "appRated", "unsaved" (a failed write
// left something in memory only), "levels": [state names of world 0]} once the progress record
// exists; creates neither the record nor the singleton.
void DescribeProgress(nlohmann::json& state);

}  // namespace pellmark
