#include "framework/distractions/UserDistractionsModule.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace TessoraCore::UserDistractions {

void UserDistractionsModule::EnqueueDistraction(DistractionAction action, int priority) {
    auto free = static_cast<std::uint32_t>(priority);
    // A negative request matches nothing: it joins those of its value, behind them, and above every other. Raising the
    // highest positive one by one makes it negative.
    while (free <= std::numeric_limits<std::int32_t>::max() && _distractions.contains(free)) ++free;
    _distractions.emplace(free, std::move(action));
}

void UserDistractionsModule::DequeueDistraction(const DistractionAction& action) {
    std::erase_if(_distractions, [&action](const auto& entry) { return entry.second == action; });
}

void UserDistractionsModule::DistractUser() {
    const auto offered = _distractions;  // an action may change the queue
    for (const auto& [priority, action] : offered) {
        if (!action()) continue;
        // If it has dequeued itself, another may have taken its priority.
        const auto [first, last] = _distractions.equal_range(priority);
        const auto entry = std::find_if(first, last, [&action](const auto& queued) { return queued.second == action; });
        if (entry != last) _distractions.erase(entry);
        return;
    }
}

std::string UserDistractionsModule::LogOfDistractions() const {
    std::string log;
    for (const auto& [priority, action] : _distractions) {
        log += fmt::format("Priority: {0} Name: {1}\n", priority, action.Name());
    }
    return log;
}

}  // namespace TessoraCore::UserDistractions
