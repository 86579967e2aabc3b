#include "framework/distractions/UserDistractionsModule.h"

#include <utility>

#include <fmt/format.h>

namespace TessoraCore::UserDistractions {

void UserDistractionsModule::EnqueueDistraction(DistractionAction action, int priority) {
    auto free = static_cast<std::uint32_t>(priority);
    while (_distractions.contains(free)) ++free;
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
        const auto entry = _distractions.find(priority);
        if (entry != _distractions.end() && entry->second == action) _distractions.erase(entry);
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
