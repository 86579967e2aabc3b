// How something done once only is ordered against the mark that says it was done.
#pragma once

#include <functional>

#include "engine/tasks/Task.h"

/// Runs `mark` at once, waits until what it stored is on disk, and only then runs `act`, so that no kill can have it
/// done twice. In a run that can never keep the mark (see `PreferenceStore::Kept`), `act` is not run at all. Gives
/// whether it ran.
Task<bool> MarkThenDo(std::function<void()> mark, std::function<void()> act);
