#include "ads/revenue/aggregators/FacebookPaidEventsAggregator.h"

#include "ads/configuration/AdsConstants.h"
#include "base/Maths.h"
#include "core/storage/StoredRecords.h"
#include "framework/contracts/facebook/LogPurchase.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

using TessoraCore::Ads::AdsConstants::MicroDollarsToDollars;
using TessoraCore::Facebook::LogPurchase;
using TessoraCore::Storage::LoadOrEmpty;

FacebookPaidEventsAggregator::FacebookPaidEventsAggregator(TessoraCore::Mediator::IMediator& mediator)
    : _data(LoadOrEmpty<PaidData>(mediator, PaidData::PrefsKey)), _mediator(mediator) {}

void FacebookPaidEventsAggregator::UpdateConfiguration(const AggregatorsRcData& configuration) {
    SetThreshold(TypeName<FacebookPaidEventsAggregator>(), configuration.FbAggregatorThreshold, DefaultThreshold());
}

void FacebookPaidEventsAggregator::ClearData() {
    _data = {};
    DataCache::RemoveData(PaidData::PrefsKey);
}

std::string FacebookPaidEventsAggregator::PrintData() const {
    return SerializeJson(_data, JsonLayout::Pretty);
}

void FacebookPaidEventsAggregator::Add(std::int64_t valueMicros, AdType, std::string_view) {
    _data.TotalMicros = SaturatingAdd(_data.TotalMicros, valueMicros);
}

void FacebookPaidEventsAggregator::Store() const {
    DataCache::SaveData(PaidData::PrefsKey, _data);
}

void FacebookPaidEventsAggregator::SendEvent() const {
    _mediator.Send(
        LogPurchase(MicroDollarsToDollars(_data.TotalMicros), "USD", {{"source", "FacebookPaidEventsAggregator"}}));
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
