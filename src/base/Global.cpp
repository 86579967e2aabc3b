/*
 * Keeps a stack of clearing functions, one pushed for each slot filled, and runs them from the
 * top.
 */
#include "base/Global.h"

#include <vector>

namespace {

std::vector<void (*)()>& FilledSlots() {
    static std::vector<void (*)()> slots;
    return slots;
}

}  // namespace

void GlobalSlots::Clear() {
    const std::scoped_lock lock(Mutex());
    auto& slots = FilledSlots();
    while (!slots.empty()) {  // a destructor may fill a slot again
        const auto clear = slots.back();
        // Popped before the call, because the call may push onto this same vector.
        slots.pop_back();
        clear();
    }
}

std::recursive_mutex& GlobalSlots::Mutex() {
    // Recursive, since a constructor or destructor run under the lock may itself fill a slot.
    static std::recursive_mutex mutex;
    return mutex;
}

void GlobalSlots::Remember(void (*clear)()) {
    FilledSlots().push_back(clear);
}
