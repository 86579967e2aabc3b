/*
 * Keeps one footer height for the run, bounded, stored for the next run and announced on the bus.
 * The constructor takes the stored or default height, `PostInit` drops it to zero when there is no
 * footer unit, and the first footer load replaces it with the banner's real height. Both
 * corrections go through `SetFooterHeight`.
 */
#include "ads/height/BannerHeightProvider.h"

#include <algorithm>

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
    // A height that fits no screen of this device is damage, set aside and told once.
    const int mostHeight = std::max(Screen::Width(), Screen::Height());
    _footerHeight = Bounded(PreferenceStore::GetInt(CachedFooterHeightKey, firstHeight, {0, mostHeight}));
    _mediator.Send(FooterHeightChanged(_footerHeight));
    _mediator.Listen(this, &BannerHeightProvider::OnAdLoaded);
}

void BannerHeightProvider::PostInit() {
    if (_ads.FooterAdUnitId().empty()) SetFooterHeight(0);
}

void BannerHeightProvider::SetFooterHeight(int height) {
    height = Bounded(height);
    // An unchanged height is neither stored nor announced. With 150 kept, a banner of 168 causes
    // one write and one round of announcements; a banner of 150 causes none. The field is set
    // first, so a listener that reads `FooterHeight` gets the new value.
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
