/*
 * Passes the windows' wishes about the footer, the rectangle and the interstitials on to the ad
 * services. Only the rectangle needs state here: `ShowMrec` puts a follower on the reference
 * object, records it in a global handle and places the rectangle once, after which the follower
 * places it again by itself. `HideMrec` reads that handle to know which follower to stop.
 */
#include "screens/windows/WindowAds.h"

#include <utility>

#include "base/Global.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"
#include "framework/contracts/ads/IAds.h"
#include "framework/modules/Services.h"

namespace EuchreGame::UI::WindowAds {

using TessoraCore::Services;
using TessoraCore::Ads::InterstitialAdState;
using TessoraCore::Ads::Types::AdType;

void BanFooter(const AdVisibilityBan& ban) {
    Services::AdVisibilityBanManager()->AddBan(AdType::Footer, ban);
}

bool UnbanFooter(const AdVisibilityBan& ban) {
    return Services::AdVisibilityBanManager()->RemoveBan(AdType::Footer, ban);
}

namespace {

/// Places the rectangle again when its reference has moved on the screen.
class MrecFollower final : public Component {
public:
    // Stores the point first, because the check in the next late frames compares with the place
    // that was last asked for.
    void Place() {
        _placedAt = PointOnScreen();
        Services::Ads()->ShowMrec(Handle<SceneObject>(Object()), /*isCanvasOverlay=*/false);
    }

protected:
    void OnLateFrame() override {
        // Compares points on the screen and not in the world, so a camera that moves under a
        // resting object also leads to a new placement.
        if (PointOnScreen() != _placedAt) Place();
    }

private:
    Vec2 PointOnScreen() const { return Camera::Main()->WorldToScreen(Pose().Position()); }

    Vec2 _placedAt;
};

/// The follower of the rectangle that is shown; none while it is hidden.
Handle<MrecFollower>& Following() {
    return Global<Handle<MrecFollower>>::Get();
}

}  // namespace

void ShowMrec(SceneObject& reference) {
    MrecFollower* follower = reference.Find<MrecFollower>();
    // A follower stays on its object after `HideMrec`, merely disabled, so it is reused and
    // enabled again instead of adding a second one.
    if (!follower) follower = &reference.Add<MrecFollower>();
    follower->SetEnabled(true);
    Following() = Handle<MrecFollower>(*follower);
    follower->Place();
}

void HideMrec() {
    // Empties the shared handle in the same step, so a second call finds no follower and just
    // repeats the hide request.
    if (const Handle<MrecFollower> follower = std::exchange(Following(), {})) follower->SetEnabled(false);
    Services::Ads()->HideMrec();
}

void ShowInterstitial(InterstitialShowEvent moment, Handler<> onDone) {
    // The ad's final state is dropped, so `onDone` cannot tell a shown ad from a missing one. An
    // empty handler is allowed.
    Services::Ads()->ShowInterstitial(moment, [onDone = std::move(onDone)](InterstitialAdState) {
        if (onDone) onDone();
    });
}

}  // namespace EuchreGame::UI::WindowAds
