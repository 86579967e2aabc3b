/*
 * Counts occurrences of named events against their targets and says when one is due. The counts
 * are loaded once, then changed in memory and saved at each counted event.
 */
#include "ads/formats/CustomInterstitialShowEvents.h"

#include <utility>

#include "core/storage/StoredRecords.h"

namespace Tessora::Modules::Advertisement::Events {

CustomInterstitialShowEvents::CustomInterstitialShowEvents(EventCounts targetEventCounters,
                                                           TessoraCore::Mediator::IMediator& mediator)
    : TargetEventCounters(std::move(targetEventCounters)) {
    _cache = TessoraCore::Storage::LoadOrEmpty<Data>(mediator, DataKey);
}

bool CustomInterstitialShowEvents::RegisterEvent(const std::string& eventName) {
    const auto target = TargetEventCounters.find(eventName);
    // Leaves before `operator[]` below could add an entry for a name without a target.
    if (target == TargetEventCounters.end()) return false;
    int& count = _cache.EventCounters[eventName];
    if (count < target->second) ++count;  // the target may have come down since the count was stored
    // With a target of 3, the calls give counts 1, 2, 3, and the third is due. A stored 4 is not
    // raised, but is due at once.
    const bool isDue = count >= target->second;
    if (isDue) count = 0;
    Save();
    return isDue;
}

void CustomInterstitialShowEvents::Save() const {
    DataCache::SaveData(DataKey, _cache);
}

}  // namespace Tessora::Modules::Advertisement::Events
