#include "ads/height/BannerHeightProvider.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Maths.h"
#include "core/native/Native.h"
#include "engine/app/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/ads/AdsConfiguration.h"
#include "platform/BannerBound.h"

namespace Tessora::Modules::Advertisement::Helpers::BannerHeight {

using namespace TessoraCore;
using namespace TessoraCore::Ads;
using Mediator::FooterHeightChanged;

BannerHeightProvider::BannerHeightProvider(IAds& ads, Configuration::IConfigurationManager& configurations,
                                           Mediator::IMediator& mediator)
    : _ads(ads), _mediator(mediator) {
    const bool startsAtZero = configurations.Get<Configurations::AdsConfiguration>().StartWithZeroHeightFooter;
    const int firstHeight = startsAtZero ? 0 : TruncateToInt(Utilities::Native::AdDefaultHeightInPx());
    _footerHeight = PreferenceStore::GetInt(CachedFooterHeightKey, firstHeight);
    if (_footerHeight < 0 || _footerHeight > std::max(Screen::Width(), Screen::Height())) {
        Log::Warning("The stored footer height of {} pixels fits no screen of this device, and is not used.",
                     _footerHeight);
        _footerHeight = firstHeight;
    }
    _footerHeight = Bounded(_footerHeight);
    _mediator.Send(FooterHeightChanged(_footerHeight));
    _mediator.Listen(this, &BannerHeightProvider::OnAdLoaded);
}

void BannerHeightProvider::PostInit() {
    if (_ads.FooterAdUnitId().empty()) SetFooterHeight(0);
}

void BannerHeightProvider::SetFooterHeight(int height) {
    height = Bounded(height);
    if (height == _footerHeight) return;
    _footerHeight = height;
    PreferenceStore::SetInt(CachedFooterHeightKey, height);
    _mediator.Send(FooterHeightChanged(height));
    _onFooterHeightChanged.Raise(height);
}

int BannerHeightProvider::Bounded(int height) {
    return std::clamp(height, 0, Platform::BannerBound::MostHeight());
}

void BannerHeightProvider::OnAdLoaded(const AdLoaded& loaded) {
    if (loaded.AdType != Types::AdType::Footer) return;
    SetFooterHeight(_ads.FooterAdUnitId().empty() ? 0 : TruncateToInt(_ads.FooterSizeInPixels().Y));
    _mediator.Unlisten(this, &BannerHeightProvider::OnAdLoaded);
}

}  // namespace Tessora::Modules::Advertisement::Helpers::BannerHeight
