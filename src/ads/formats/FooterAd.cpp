/*
 * Drives the banner that the mediation supplies and tells the bus of its loads, revenue and
 * visibility. Requests may come before `Initialize`: the wish and the side are kept, and applied
 * once there is a banner. Showing goes through the ban check and then `SetVisibility`, where the
 * base class makes the change.
 */
#include "ads/formats/FooterAd.h"

#include <utility>

#include "core/native/Native.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/ads/AdMessages.h"

namespace Tessora::Modules::Advertisement::Types {

using namespace TessoraCore::Ads;
using TessoraCore::Mediator::FooterToggled;

FooterAd::FooterAd(IMediator& mediator, BanManager& banManager)
    : AVisibilityControl(banManager, AdType::Footer), _mediator(mediator) {}

void FooterAd::Initialize(MediationBanner& banner, std::string adUnitId, bool showOnInitialize) {
    _mediationBanner = &banner;
    _adUnitId = std::move(adUnitId);
    banner.PutOnBottom();
    banner.OnAdLoaded.Add(this, &FooterAd::OnAdLoaded);
    banner.OnPaidEvent.Add(this, &FooterAd::OnPaidEvent);
    if (_unitWantsToBeShown.value_or(showOnInitialize)) ShowOnSide(_isOnTop);
}

bool FooterAd::Show() {
    // Noted before the ban check, so that a refused request is still remembered as a wish.
    _unitWantsToBeShown = true;
    if (!IsAdUnitAllowedToBeShown()) return false;
    const bool didAppear = SetVisibility(true);
    using enum FooterToggled::FooterPosition;
    _mediator.Send(FooterToggled(didAppear ? FooterToggled::FooterState::Show : FooterToggled::FooterState::Hide,
                                 _isOnTop ? Top : Bottom));
    return didAppear;
}

bool FooterAd::ShowOnSide(bool isOnTop) {
    _isOnTop = isOnTop;
    // Without a banner only the side is stored; `Initialize` passes it on when it shows the
    // footer.
    if (_mediationBanner) _mediationBanner->PutOnSide(isOnTop);
    return Show();
}

void FooterAd::Hide() {
    _unitWantsToBeShown = false;
    SetVisibility(false);
}

bool FooterAd::SetVisibility(bool isVisible) {
    if (!ChangeVisibility(_mediationBanner, isVisible)) return false;
    // Sent only for a change that took place, and not for hiding.
    if (isVisible) _mediator.Send(AdOpened{AdType::Footer});
    return true;
}

void FooterAd::OnAdLoaded() {
    // Measured at the first load only; from then on `IsLoaded` is true. Later loads keep the size
    // but are still announced below.
    if (!_adSizeInPixels) {
        _adSizeInPixels = {_mediationBanner->GetWidthInPixels(), _mediationBanner->GetHeightInPixels()};
        // The conversion of one pixel serves as the scale for both axes: at 0.5, 640 by 100 pixels
        // become 320 by 50 dp.
        _adSizeInDp = *_adSizeInPixels * TessoraCore::Utilities::Native::ConvertPixelsToDp(1);
    }
    _mediator.Send(AdLoaded{AdType::Footer, LoadedAdapterName(), _mediationBanner->LoadedCreativeId()});
}

void FooterAd::OnPaidEvent(std::int64_t micros, const std::string& currency, const std::string& adapter) {
    _mediator.Send(AdPaid(AdType::Footer, micros, adapter, _adUnitId, currency));
}

}  // namespace Tessora::Modules::Advertisement::Types
