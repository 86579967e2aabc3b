/*
 * Compares the remote sample rate with a threshold kept in the device's preferences, and reports
 * the outcome as a user property whenever settings arrive.
 */
#include "analytics/filtering/SampleFiltering.h"

#include <string>

#include "base/Globals.h"
#include "base/Maths.h"
#include "base/text/Format.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace TessoraCore::Analytics {

using Firebase::RemoteConfig::RemoteConfigExtensions;

SampleFiltering::SampleFiltering(Firebase::RemoteConfig::IRemoteConfig& remoteConfig, Mediator::IMediator& mediator)
    : _mediator(mediator), _deviceSamplingThreshold(LoadSampleRate()) {
    // Hooked last, since the handler needs the mediator, the threshold and the settings to be
    // ready.
    RemoteConfigExtensions::ExecuteAndHook<AnalyticsRemoteData>(remoteConfig, AnalyticsRemoteData::ConfigKey,
                                                                {this, &SampleFiltering::OnConfigFetched});
}

float SampleFiltering::LoadSampleRate() {
    if (const auto stored = PreferenceStore::FindFloat(SampleRatePrefsKey, {0, 1})) return *stored;
    const float rate = GenerateSampleRate();
    PreferenceStore::SetFloat(SampleRatePrefsKey, rate);
    return rate;
}

// Rounding leaves three decimals, so 0.4567 becomes 0.457. A draw rounded up to 1 still passes at
// a rate of 1, as the comparison is inclusive.
float SampleFiltering::GenerateSampleRate() {
    return static_cast<float>(RoundHalfToEven(Globals::Random().NextDouble(), SampleRateDecimalRoundingDigits));
}

void SampleFiltering::OnConfigFetched(const AnalyticsRemoteData& data) {
    // Stored before the report, which reads the new rate.
    _rcData = data;
    _mediator.Send(UserProperty(std::string(AnalyticsSampleEnabledUserProperty), ToText(ShouldSendSampledEvents())));
}

}  // namespace TessoraCore::Analytics
