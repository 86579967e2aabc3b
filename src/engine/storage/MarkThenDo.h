// How something done once only is ordered against the mark that says it was done, and how that mark is read.
#pragma once

#include <functional>
#include <string_view>

#include "engine/tasks/Task.h"

/// Runs `mark` at once, waits until what it stored is on disk, and only then runs `act`, so that no kill can have it
/// done twice. In a run that can never keep the mark (see `PreferenceStore::Kept`), `act` is not run at all. Gives
/// whether it ran.
Task<bool> MarkThenDo(std::function<void()> mark, std::function<void()> act);

/// What a reading of a stored mark found.
enum class StoredMark {
    Unset,       ///< Nothing is stored.
    Set,         ///< The mark is there, and says so.
    Unreadable,  ///< Something is there, but it is not a mark that the app writes, or lacks a part that it always has.
};

/// Whether the mark under `key` says that what it guards has been done. A mark that is there but cannot be read, or
/// that the launch found and the store has set aside since, counts as set, since doing the thing again is worse than
/// not doing it; that is logged here, naming `what`, and the caller stores the mark afresh, so that it is told once.
/// Nothing of the run may have removed the key itself.
bool CountsAsSet(std::string_view key, StoredMark reading, std::string_view what);
