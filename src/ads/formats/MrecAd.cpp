/*
 * Turns requests to show or hide the rectangle into calls on its mediation wrapper, and keeps the
 * footer banned while it shows. The placing overloads first apply or store a place, then end in
 * the plain `Show()`, which checks permission. Until `Initialize` supplies the wrapper, the wish
 * and the place wait in fields, and `Initialize` replays them. The wrapper's load and payment
 * events go out as bus messages.
 */
#include "ads/formats/MrecAd.h"

#include <utility>

#include "base/Log.h"
#include "base/Maths.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/ads/VisibilityBanExtensions.h"

namespace Tessora::Modules::Advertisement::Types {

using namespace TessoraCore::Ads;
using TessoraCore::Ads::Visibility::MrecVisibleBan;

MrecAd::MrecAd(IMediator& mediator, BanManager& banManager)
    : AVisibilityControl(banManager, AdType::Mrec), _mediator(mediator) {}

void MrecAd::Initialize(MediationMrec& mrec, std::string adUnitId) {
    _mediationMrec = &mrec;
    _adUnitId = std::move(adUnitId);
    _sizeInPixels = {mrec.GetWidthInPixels(), mrec.GetHeightInPixels()};
    mrec.OnAdLoaded.Add(this, &MrecAd::OnAdLoaded);
    mrec.OnPaidEvent.Add(this, &MrecAd::OnPaidEvent);

    // The wrapper and its subscriptions are in place by now, so a replay takes the ordinary path.
    // `Hide` clears the wish, so a request withdrawn earlier is not replayed.
    if (_unitWantsToBeShown != true) return;
    if (_offsetBeforeInitializing) {
        Show(*_offsetBeforeInitializing, _shouldTransposePivotBeforeInitializing);
    } else if (_isTopBeforeInitializing) {
        ShowOnSide(*_isTopBeforeInitializing);
    } else {
        Show();
    }
}

bool MrecAd::Show() {
    // Recorded before anything can refuse, so that a request made too early survives for
    // `Initialize`. The ban and the message come only after a successful change, so a refused show
    // leaves the footer alone.
    _unitWantsToBeShown = true;
    if (!IsAdUnitAllowedToBeShown() || !SetVisibility(true)) return false;
    _banManager.AddBan(AdType::Footer, MrecVisibleBan);
    _mediator.Send(AdOpened{AdType::Mrec});
    return true;
}

bool MrecAd::ShowOnSide(bool isOnTop) {
    _isTopBeforeInitializing = isOnTop;
    if (_mediationMrec) _mediationMrec->PutOnSide(isOnTop);
    return Show();
}

bool MrecAd::Show(const SceneObject& element, bool isCanvasOverlay) {
    const Vec3 position = element.Pose().Position();
    const Vec2 point = isCanvasOverlay ? position.Xy() : Handle(Camera::Main())->WorldToScreen(position);
    return Show(TruncateToInt(point.X), TruncateToInt(point.Y), true);
}

bool MrecAd::Show(Vec2 point, bool pivotOnTopLeft) {
    return Show(RoundToInt(point.X), RoundToInt(point.Y), pivotOnTopLeft);
}

bool MrecAd::Show(int x, int y, bool shouldTransposePivotToTopLeft) {
    if (_mediationMrec) {
        // Callers count y from the bottom, the wrapper from the top: on a screen 1920 pixels high,
        // 500 becomes 1420. Without a wrapper the y is stored unflipped, because the replay passes
        // through here and flips it then.
        const int fromTop = TruncateToInt(Screen::Height() - static_cast<double>(y));
        _mediationMrec->SetPosition(x, fromTop, shouldTransposePivotToTopLeft);
    } else {
        _offsetBeforeInitializing = {static_cast<float>(x), static_cast<float>(y)};
        _shouldTransposePivotBeforeInitializing = shouldTransposePivotToTopLeft;
    }
    return Show();
}

void MrecAd::Hide() {
    _unitWantsToBeShown = false;
    SetVisibility(false);
    _banManager.RemoveBan(AdType::Footer, MrecVisibleBan);  // also when a ban had hidden the rectangle already
}

bool MrecAd::SetVisibility(bool isVisible) {
    return ChangeVisibility(_mediationMrec, isVisible);
}

void MrecAd::OnAdLoaded() {
    _isLoaded = true;
    _mediator.Send(AdLoaded{AdType::Mrec, LoadedAdapterName(), _mediationMrec->LoadedCreativeId()});
}

void MrecAd::OnPaidEvent(std::int64_t micros, const std::string& currency, const std::string& adapter) {
    Log::Info("[TSAds] MREC: PAID {} {} from network: {}", Log::Quote(currency), micros, Log::Quote(adapter));
    _mediator.Send(AdPaid(AdType::Mrec, micros, adapter, _adUnitId, currency));
}

}  // namespace Tessora::Modules::Advertisement::Types
