/*
 * For each loaded ad, sends the crash reporter two keys, one for the adapter and one for the
 * creative, under names that depend on the ad type. A later load of the same type uses the same
 * two names, so its values take the place of the earlier ones.
 */
#include "ads/reporting/AdsCrashlyticsKeysHandler.h"

#include <algorithm>

#include "base/text/Strings.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace Tessora::Modules::Advertisement::Events {
namespace {

using TessoraCore::Ads::Types::AdsMediationType;
using TessoraCore::Ads::Types::AdType;
using TessoraCore::Firebase::Crashlytics::CustomKey;

struct CrashKeys {
    AdType Type;
    const char* Adapter;
    const char* Creative;
};

// OnAdLoaded finds its row by Type and relies on there being one for each type that loads. A
// Footer load, for example, sets ts-last-footer and last_loaded_creative_banner.
constexpr CrashKeys KeysByType[] = {
    {AdType::Footer, "ts-last-footer", "last_loaded_creative_banner"},
    {AdType::Mrec, "ts-last-mrec", "last_loaded_creative_mrec"},
    {AdType::Interstitial, "ts-last-interstitial", "last_loaded_creative_interstitial"},
    {AdType::Rewarded, "ts-last-rewarded", "last_loaded_creative_rewarded"},
};

}  // namespace

AdsCrashlyticsKeysHandler::AdsCrashlyticsKeysHandler(TessoraCore::Mediator::IMediator& mediator,
                                                     Mediation::MediationManager& mediation)
    : _mediator(mediator), _mediation(mediation) {
    mediator.Listen(this, &AdsCrashlyticsKeysHandler::OnAdLoaded);
}

void AdsCrashlyticsKeysHandler::OnAdLoaded(const TessoraCore::Ads::AdLoaded& ad) {
    const AdsMediationType platform = _mediation.MediationType();
    // Loads from any other network leave the keys as they were.
    if (platform != AdsMediationType::Admob && platform != AdsMediationType::Max) return;

    const CrashKeys& keys = *std::ranges::find(KeysByType, ad.AdType, &CrashKeys::Type);
    _mediator.Send(CustomKey(keys.Adapter, StripNamespace(ad.AdapterClassName)));
    _mediator.Send(CustomKey(keys.Creative, ad.CreativeId));
}

}  // namespace Tessora::Modules::Advertisement::Events
