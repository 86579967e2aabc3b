// Decides whether this device is among those that send sampled events.
#pragma once

#include <string_view>

#include "analytics/filtering/AnalyticsRemoteData.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace TessoraCore::Analytics {

/// Each installation draws a threshold once, so a given rate picks the same devices at every launch.
class SampleFiltering : public Trackable {
public:
    static constexpr int SampleRateDecimalRoundingDigits = 3;
    static constexpr std::string_view SampleRatePrefsKey = "analytics_sample_rate";
    static constexpr std::string_view AnalyticsSampleEnabledUserProperty = "analytics_sampling";

    SampleFiltering(Firebase::RemoteConfig::IRemoteConfig& remoteConfig, Mediator::IMediator& mediator);

    bool ShouldSendSampledEvents() const { return SampleRate() > 0 && SampleRate() >= _deviceSamplingThreshold; }

    // The setters are for testers: they store nothing and report nothing.
    float DeviceSamplingThreshold() const { return _deviceSamplingThreshold; }
    void SetDeviceSamplingThreshold(float threshold) { _deviceSamplingThreshold = threshold; }
    float SampleRate() const { return _rcData.SampleRate; }
    void SetSampleRate(float rate) { _rcData.SampleRate = rate; }

private:
    static float LoadSampleRate();
    static float GenerateSampleRate();
    void OnConfigFetched(const AnalyticsRemoteData& data);

    Mediator::IMediator& _mediator;
    float _deviceSamplingThreshold;
    AnalyticsRemoteData _rcData;
};

}  // namespace TessoraCore::Analytics
