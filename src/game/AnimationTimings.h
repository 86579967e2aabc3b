// The timing state that the game flow, the table and the windows share.
#pragma once

#include "rules/configs/AnimationSpeedConfiguration.h"

namespace AnimationHelper {

/// The game controller's. Throws EmptyHandle in a scene that has none.
EuchreGame::AnimationSpeedConfiguration& AnimationConfig();

/// Set when the user is shown a bidding prompt; the next card of any seat then waits for the prompt to leave.
bool FirstPlayAfterBidding();
void SetFirstPlayAfterBidding(bool value);

}  // namespace AnimationHelper
