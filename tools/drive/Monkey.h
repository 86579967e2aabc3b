// A player who does anything at all, to shake out what no script thought of.
#pragma once

#include "base/Random.h"
#include "engine/app/Engine.h"

namespace Drive {

/// Leaves alone the controls that are meant to delete the account, quit, crash or hang. Gives the number of actions
/// made, which is below `count` only when the app has quit all the same.
int PlayLikeAMonkey(Engine& engine, Random& chance, int count);

}  // namespace Drive
