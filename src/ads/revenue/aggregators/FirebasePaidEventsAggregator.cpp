#include "ads/revenue/aggregators/FirebasePaidEventsAggregator.h"

#include <utility>
#include <vector>

#include "ads/configuration/AdsConstants.h"
#include "base/Maths.h"
#include "base/text/Strings.h"
#include "core/storage/StoredRecords.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/ApplicationMessages.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

using namespace TessoraCore::Analytics;
using TessoraCore::Ads::AdsConstants::TypeToString;
using TessoraCore::GlobalEvents::OnApplicationQuit;
using TessoraCore::Storage::LoadOrEmpty;

FirebasePaidEventsAggregator::FirebasePaidEventsAggregator(TessoraCore::Mediator::IMediator& mediator)
    : _data(LoadOrEmpty<PaidData>(mediator, PaidData::PrefsKey)), _mediator(mediator) {
    mediator.Listen(this, [this](const OnApplicationQuit&) { TryEvaluateAndSendEvent(true); });
}

std::string FirebasePaidEventsAggregator::EnsureClassNameOnly(std::string_view className) {
    const std::string name = StripNamespace(className);
    return name.empty() ? "unknown" : name;
}

void FirebasePaidEventsAggregator::UpdateConfiguration(const AggregatorsRcData& configuration) {
    SetThreshold(TypeName<FirebasePaidEventsAggregator>(), configuration.FirebaseThreshold);
}

void FirebasePaidEventsAggregator::ClearData() {
    _data = {};
    DataCache::RemoveData(PaidData::PrefsKey);
}

std::string FirebasePaidEventsAggregator::PrintData() const {
    return SerializeJson(_data, JsonLayout::Pretty);
}

void FirebasePaidEventsAggregator::Add(std::int64_t valueMicros, AdType adType, std::string_view adapterClassName) {
    for (std::int64_t* sum : {&_data.TotalMicros, &_data.PerNetwork[EnsureClassNameOnly(adapterClassName)],
                              &_data.PerType[std::string(TypeToString(adType))]}) {
        *sum = SaturatingAdd(*sum, valueMicros);
    }
}

void FirebasePaidEventsAggregator::Store() const {
    DataCache::SaveData(PaidData::PrefsKey, _data);
}

void FirebasePaidEventsAggregator::SendEvent() const {
    std::vector<TsParameter> parameters{{std::string(TotalParameterKey), _data.TotalMicros}};
    for (const auto& [type, micros] : _data.PerType) parameters.emplace_back(type, micros);
    for (const auto& [network, micros] : _data.PerNetwork) parameters.emplace_back(network, micros);
    _mediator.Send(AnalyticsEvent(std::string(FirebasePaidEventId), TargetProviders::Firebase, std::move(parameters)));
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
