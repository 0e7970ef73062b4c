// ClassLevelState: the game's class-level state (singletons, remembered choices), put back as a
// fresh process has it, so that the next test or session starts clean.
#pragma once

namespace pellmark::test {

// The singletons and the fields that outlive a scene; not the screen metrics.
void ResetClassLevelState();

}  // namespace pellmark::test
