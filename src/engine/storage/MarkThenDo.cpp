/*
 * Puts a stored mark before each one-time action, and takes a doubtful mark as set.
 */
#include "engine/storage/MarkThenDo.h"

#include "base/Log.h"
#include "engine/storage/PreferenceStore.h"

Task<bool> MarkThenDo(std::function<void()> mark, std::function<void()> act) {
    mark();
    // `Kept` waits for the state as it is when called, so the mark has to be stored before this.
    if (!co_await PreferenceStore::Kept()) co_return false;
    act();
    co_return true;
}

bool CountsAsSet(std::string_view key, StoredMark reading, std::string_view what) {
    if (reading == StoredMark::Set) return true;
    const bool isSetAside = !PreferenceStore::HasKey(key) && PreferenceStore::HadKeyAtLaunch(key);
    if (reading == StoredMark::Unset && !isSetAside) return false;
    Log::Warning("The stored \"{}\" cannot be read, so {} counts as done already.", key, what);
    return true;
}
