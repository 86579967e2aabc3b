#include "debug/pages/analytics/AnalyticsDebugPage.h"

#include <utility>

#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace TessoraCore::Analytics {

using Firebase::RemoteConfig::RemoteConfigExtensions;

void AnalyticsDebugPage::BuildPage() {
    AddText("Are sampled events sent?", [this] { return ToText(_sampling.ShouldSendSampledEvents()); });
    AddText("Device's Sample Threshold", [this] { return ToText(_sampling.DeviceSamplingThreshold()); });
    AddText("RC Sample Rate", [this] { return ToText(_sampling.SampleRate()); });
    AddSpace();
    AddOverride("Custom Device Sampling Threshold",
                [this](float threshold) { _sampling.SetDeviceSamplingThreshold(threshold); });
    AddOverride("Custom RC Sampling Rate", [this](float rate) { _sampling.SetSampleRate(rate); });

    const auto remote =
        RemoteConfigExtensions::Deserialize<AnalyticsRemoteData>(_remoteConfig, AnalyticsRemoteData::ConfigKey, "RC");
    AddLongText("Ignored groups", Join(", ", remote.IgnoreGroups));
    AddSpace();

    AddDataLossNotice();
    AddFormatterOptions();
    AddTracker<IAnalyticsEvent>("Analytics Events tracker for this session");
}

void AnalyticsDebugPage::AddOverride(std::string label, Handler<const float&> set) {
    AddLongText(std::move(label), "Will be wiped on restart");
    AddInput<float>(DebugSystem::Utilities::InputValidations::Float, std::move(set), "Sampling Threshold")
        .ChangeKeyboardType(ContentType::Decimal);
}

}  // namespace TessoraCore::Analytics
