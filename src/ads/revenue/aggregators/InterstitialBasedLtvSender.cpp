/*
 * Counts paid interstitials and, at the threshold, reports the lifetime revenue, which it asks of
 * the custom event library rather than summing it here. AggregateEvent raises the count, then
 * either saves it or has TryEvaluateAndSendEvent clear it and send. The constructor loads the
 * stored count, so counting goes on across launches.
 */
#include "ads/revenue/aggregators/InterstitialBasedLtvSender.h"

#include "ads/configuration/AdsConstants.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "core/storage/StoredRecords.h"
#include "engine/storage/MarkThenDo.h"
#include "framework/bus/messages/AnalyticsEvent.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

using namespace TessoraCore::Analytics;
using TessoraCore::Ads::AdsConstants::MicroDollarsToDollars;
using TessoraCore::CustomEventsLib::ICustomEventLib;
using TessoraCore::Mediator::IMediator;
using TessoraCore::Storage::LoadOrEmpty;

InterstitialBasedLtvSender::InterstitialBasedLtvSender(IMediator& mediator, const ICustomEventLib& cel)
    : _aggregatorData(LoadOrEmpty<AggregatorData>(mediator, AggregatorData::DataKey)), _cel(cel), _mediator(mediator) {}

void InterstitialBasedLtvSender::UpdateConfiguration(const AggregatorsRcData& configuration) {
    // Nothing is evaluated here. When the threshold falls from 10 to 5 at a count of 7, the report
    // waits for the next paid interstitial.
    _countThreshold = configuration.InterLtvTriggerCount;
    Log::Info("[LTV] {0} updated threshold to {1}", TypeName<InterstitialBasedLtvSender>(), _countThreshold);
}

void InterstitialBasedLtvSender::ClearData() {
    _aggregatorData = {};
    DataCache::RemoveData(AggregatorData::DataKey);
}

std::string InterstitialBasedLtvSender::PrintData() const {
    return SerializeJson(_aggregatorData, JsonLayout::Pretty);
}

void InterstitialBasedLtvSender::AggregateEvent(std::int64_t, AdType adType, std::string_view) {
    if (adType != AdType::Interstitial) return;
    _aggregatorData.InterstitialCount = SaturatingAdd(_aggregatorData.InterstitialCount, 1);
    // The count is saved only when no report has started, because a report removes the record, and
    // a save would bring it back.
    if (!TryEvaluateAndSendEvent()) DataCache::SaveData(AggregatorData::DataKey, _aggregatorData);
}

bool InterstitialBasedLtvSender::TryEvaluateAndSendEvent() {
    if (_aggregatorData.InterstitialCount < _countThreshold) return false;

    // The count is cleared on disk before the events go, so that no kill in between has them sent again.
    const double ltv = MicroDollarsToDollars(_cel.CumulativeLtv()).ToDouble();
    // The revenue is copied into the task, so the events carry the amount at which the count fell
    // due, even if more is earned before they go.
    _sends.Start(MarkThenDo([this] { ClearData(); }, [this, ltv] { SendEvent(ltv); }));
    return true;
}

void InterstitialBasedLtvSender::SendEvent(double ltv) const {
    const std::string name(EventName);
    _mediator.Send(AnalyticsEvent(name, TargetProviders::Firebase, {{"value", ltv}, {"currency", "USD"}}));
    // AppsFlyer has its own parameter names, and gets the amount as text where Firebase gets a
    // number.
    _mediator.Send(
        AnalyticsEvent(name, TargetProviders::AppsFlyer, {{"af_revenue", ToText(ltv)}, {"af_currency", "USD"}}));
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
