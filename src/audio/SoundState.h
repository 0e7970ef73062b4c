// SoundState: what a scripted run hears, as the `state` object of either scene shows it.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pellmark {

// "sounds": the effects played since the last look, by name (looking forgets them); "song": the
// current song's index, whether the songs source plays, and the song's position in seconds.
void DescribeSounds(nlohmann::json& state);

}  // namespace pellmark
