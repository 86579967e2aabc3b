#include "ads/formats/CustomInterstitialShowEvents.h"

#include <exception>
#include <utility>

#include "base/Log.h"
#include "core/storage/DataCache.h"
#include "framework/bus/MediatorExtensions.h"

namespace Tessora::Modules::Advertisement::Events {

CustomInterstitialShowEvents::CustomInterstitialShowEvents(EventCounts targetEventCounters,
                                                           TessoraCore::Mediator::IMediator& mediator)
    : TargetEventCounters(std::move(targetEventCounters)) {
    try {
        _cache = DataCache::LoadData<Data>(DataKey).value_or(Data());
    } catch (const std::exception& error) {
        Log::Error("[TSAds] Could not read {}: {}", DataKey, error.what());
        TessoraCore::Mediator::MediatorExtensions::LogException(mediator, std::current_exception());
    }
}

bool CustomInterstitialShowEvents::RegisterEvent(const std::string& eventName) {
    const auto target = TargetEventCounters.find(eventName);
    if (target == TargetEventCounters.end()) return false;
    int& count = _cache.EventCounters[eventName];
    const bool isDue = count >= target->second || ++count >= target->second;  // a stored count may be any number
    if (isDue) count = 0;
    return isDue;
}

void CustomInterstitialShowEvents::Save() const {
    DataCache::SaveData(DataKey, _cache);
}

}  // namespace Tessora::Modules::Advertisement::Events
