#include "screens/windows/WindowAds.h"

#include <utility>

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

void ShowMrec(SceneObject& reference) {
    Services::Ads()->ShowMrec(Handle<SceneObject>(reference), /*isCanvasOverlay=*/false);
}

void HideMrec() {
    Services::Ads()->HideMrec();
}

void ShowInterstitial(InterstitialShowEvent moment, Handler<> onDone) {
    Services::Ads()->ShowInterstitial(moment, [onDone = std::move(onDone)](InterstitialAdState) {
        if (onDone) onDone();
    });
}

}  // namespace EuchreGame::UI::WindowAds
