/*
 * Sums the revenue of every ad type and counts the paid interstitials, and signals once both have
 * reached their thresholds. The values live in memory and in inter25.dat: construction loads them,
 * taking over an older file if there is one, and each impression either saves the new sums or
 * writes cleared ones and then sends. Writes are done on the spot, so their success decides at
 * once whether the signal goes. After a wipe of the local data, impressions are ignored.
 */
#include "ads/revenue/aggregators/LightweightInterstitialBasedPaidEventsAggregator.h"

#include <utility>
#include <vector>

#include "ads/configuration/AdsConstants.h"
#include "base/Files.h"
#include "base/HandledException.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "base/json/Serialization.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {
namespace {

namespace fs = std::filesystem;
using namespace TessoraCore::Analytics;
using TessoraCore::Ads::AdsConstants::MicroDollarsToDollars;
using Aggregator = LightweightInterstitialBasedPaidEventsAggregator;

constexpr std::string_view LegacyFileName = "inter25";

/// Gives whether the step succeeded.
bool Try(IMediator& mediator, std::string_view failure, const auto& step) {
    // Filesystem errors derive from std::runtime_error, so a failed read or write is reported and
    // the game goes on with what it has. Exceptions of other kinds, such as std::bad_alloc, pass
    // through.
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        TessoraCore::Mediator::MediatorExtensions::LogException(mediator, HandledException(error, failure));
        return false;
    }
}

void RemoveLegacyFile(const fs::path& file) {
    try {
        RemoveFile(file);
    } catch (const fs::filesystem_error& error) {
        // Logging is enough, since TryMigrateData tries the deletion again at the next launch.
        Log::Error("[LTV] The migrated file was not deleted: {}", error.code().message());
    }
}

}  // namespace

Inter25Values Aggregator::AggregatorData::LoadData(const fs::path& dataPath, IMediator& mediator) {
    // Declared outside the step, so that what was read before a failure is still returned: a file
    // that ends after the revenue yields that revenue and no triggers.
    Inter25Values data;
    Try(mediator, "[LTV] LightweightInterstitialBasedPaidEventsAggregator failed to load saved data.", [&] {
        if (const auto migrated = TryMigrateData(dataPath, mediator)) {
            // Taken over before the save, so that the migrated values count in this session even
            // if the save fails.
            data = *migrated;
            SaveData(dataPath, data, mediator);
            // Only once what replaces it is on disk; otherwise the next launch migrates it again.
            if (IsThere(dataPath / FileName)) RemoveLegacyFile(dataPath / LegacyFileName);
        } else if (IsThere(dataPath / FileName)) {
            ReadInter25(ReadFile(dataPath / FileName), data);
        }
    });
    return data;
}

bool Aggregator::AggregatorData::SaveData(const fs::path& dataPath, const Inter25Values& data, IMediator& mediator) {
    return Try(mediator, "[LTV] LightweightInterstitialBasedPaidEventsAggregator failed to save its data.",
               [&] { WriteFile(dataPath / FileName, WriteInter25(data)); });
}

std::optional<Inter25Values> Aggregator::AggregatorData::TryMigrateData(const fs::path& dataPath, IMediator& mediator) {
    const fs::path file = dataPath / LegacyFileName;
    if (!IsThere(file)) return std::nullopt;
    // A launch has migrated it already but could not delete it, and the sums have moved on since.
    if (IsThere(dataPath / FileName)) {
        RemoveLegacyFile(file);
        // With nothing migrated, LoadData goes on to read inter25.dat. Migrating again would
        // replace its newer sums with the old ones.
        return std::nullopt;
    }

    Inter25Values data;
    // The assignment happens only when the whole file has been read, so a damaged one gives zeros
    // and no partial sum. The zeros are returned as a migrated result, which LoadData then saves.
    Try(mediator, "[LTV] Failed to load aggregator data from binary file, resetting to zero.",
        [&] { data = ReadLegacyInter25(ReadFile(file)); });
    return data;
}

// The path must be read from _dataPath, as the parameter has been moved from. Members are
// initialised in the order of their declaration, so _dataPath has to stay declared before
// _aggregatorData.
Aggregator::LightweightInterstitialBasedPaidEventsAggregator(IMediator& mediator, fs::path dataPath)
    : _dataPath(std::move(dataPath)),
      _mediator(mediator),
      _aggregatorData(AggregatorData::LoadData(_dataPath, mediator)) {
    mediator.InvokeAndListen(this, [this](const TessoraCore::DeleteAccount::LocalDataWiped&) { _isWiped = true; });
}

void Aggregator::UpdateConfiguration(const AggregatorsRcData& configuration) {
    _countThreshold = configuration.Inter25TriggerCount;
    // Without a configured amount the revenue threshold is zero, and the count of interstitials
    // decides alone.
    _valueThreshold = configuration.Inter25Threshold.value_or(Decimal());
    _shouldSendToFacebook = configuration.Inter25ToFacebook;
    Log::Info(Format("[LTV] {0} read the threshold \"{1}\" as ${2}", TypeName<Aggregator>(),
                     configuration.Inter25Threshold, _valueThreshold));
}

std::string Aggregator::PrintData() const {
    return SerializeJson(_aggregatorData, JsonLayout::Pretty);
}

void Aggregator::AggregateEvent(std::int64_t valueMicros, AdType adType, std::string_view) {
    // A later impression would otherwise write the file again after the wipe.
    if (_isWiped) return;
    _aggregatorData.Revenue += MicroDollarsToDollars(valueMicros);
    // With thresholds of 2 and $0.03, an interstitial of 20000 micro-dollars gives $0.02 and 1,
    // and another ad type's 15000 gives $0.035 and still 1. The next interstitial, of 5000, makes
    // it $0.04 and 2, and $0.04 is sent.
    if (adType == AdType::Interstitial) _aggregatorData.Triggers = SaturatingAdd(_aggregatorData.Triggers, 1);
    if (!IsDue()) {
        AggregatorData::SaveData(_dataPath, _aggregatorData, _mediator);
        return;
    }
    // Cleared on disk before it goes, so that no kill in between has the same revenue sent again. While the file
    // cannot be written, the values wait for the next impression.
    const Inter25Values due = std::exchange(_aggregatorData, {});
    // The exchange has left default values behind, so this writes zeros, while the sum to report
    // survives in the local copy.
    if (AggregatorData::SaveData(_dataPath, _aggregatorData, _mediator)) {
        Send(due.Revenue);
    } else {
        _aggregatorData = due;
    }
}

bool Aggregator::IsDue() const {
    return _aggregatorData.Triggers >= _countThreshold && _aggregatorData.Revenue >= _valueThreshold;
}

// Since nothing is cleared, a second call sends the same revenue again. AggregateEvent does not go
// through here, but clears and sends by itself.
bool Aggregator::TryEvaluateAndSendEvent(bool force) const {
    if (!IsDue() && !force) return false;
    Send(_aggregatorData.Revenue);
    return true;
}

void Aggregator::Send(const Decimal& revenue) const {
    const std::vector<TsParameter> parameters{{"value", revenue.ToDouble()}, {"currency", "USD"}};
    // The parameters are passed as they are, not moved, because the Facebook event below may need
    // them too.
    _mediator.Send(AnalyticsEvent(std::string(FirebaseEventName), TargetProviders::Firebase, parameters));
    if (_shouldSendToFacebook) {
        _mediator.Send(AnalyticsEvent(std::string(FacebookEventName), TargetProviders::Facebook, parameters));
    }
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
