#include "analytics/variation/RemoteConfigVariation.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/storage/MarkThenDo.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/contracts/firebase/FirebaseResponses.h"

namespace Tessora::AnalyticsSystem {

using namespace TessoraCore::Analytics;
using TessoraCore::Firebase::FirebaseProviderReady;

RemoteConfigVariation::RemoteConfigVariation(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                                             TessoraCore::Mediator::IMediator& mediator)
    : _remoteConfig(remoteConfig), _mediator(mediator), _lastVariant(LoadVariant()) {
    UpdateVariationAsync();
    remoteConfig.OnConfigFetched().Add(this, &RemoteConfigVariation::UpdateVariationAsync);
}

std::optional<std::string> RemoteConfigVariation::LoadVariant() const {
    if (!PreferenceStore::HasKey(DataKey)) return std::nullopt;
    if (std::string stored = PreferenceStore::GetString(DataKey); !stored.empty()) return stored;
    // A mark that is there but cannot be read counts as set: the variant of now is not reported again.
    std::string variant = ReadVariant();
    Log::Warning("The stored variant cannot be read; the variant {0} counts as reported.", Log::Quote(variant));
    SaveVariant(variant);
    return variant;
}

void RemoteConfigVariation::SaveVariant(std::string_view variant) {
    PreferenceStore::SetString(DataKey, variant);
}

std::string RemoteConfigVariation::BuildEventName(std::string_view variant) {
    return Format("{0}_{1}", EventKey, variant);
}

std::string RemoteConfigVariation::ReadVariant() const {
    const std::string variant = _remoteConfig.GetString(RemoteConfigKey);
    return variant.empty() ? std::string(EventValueDefault) : variant;
}

void RemoteConfigVariation::UpdateVariationAsync() {
    const std::string variant = ReadVariant();
    _mediator.Send(UserProperty(std::string(VariationUserProperty), BuildEventName(variant)));
    if (variant == _lastVariant) return;

    _lastVariant = variant;
    _unreported.push_back(variant);
    if (_reporting.IsDone()) _reporting = ReportVariants();
}

Task<> RemoteConfigVariation::ReportVariants() {
    co_await _mediator.Request<FirebaseProviderReady>();
    // One at a time: a listener may bring yet another variant, which goes after this one.
    while (!_unreported.empty()) {
        const std::string variant = _unreported.front();
        _unreported.erase(_unreported.begin());
        // A run that cannot keep the mark sends none.
        if (!co_await MarkThenDo([&variant] { SaveVariant(variant); },
                                 [this, &variant] {
                                     _mediator.Send(AnalyticsEvent(BuildEventName(variant), TargetProviders::Firebase));
                                 })) {
            co_return;
        }
    }
}

}  // namespace Tessora::AnalyticsSystem
