// What the windows between hands and games ask of the ads.
#pragma once

#include "base/Handle.h"
#include "base/Handler.h"
#include "framework/contracts/ads/AdTypes.h"
#include "framework/contracts/ads/AdVisibilityBan.h"

class SceneObject;

namespace EuchreGame::UI {

using TessoraCore::Ads::Types::InterstitialShowEvent;
using TessoraCore::Ads::Visibility::AdVisibilityBan;

namespace WindowAds {

void BanFooter(const AdVisibilityBan& ban);
/// True when the ban was in force.
bool UnbanFooter(const AdVisibilityBan& ban);

/// Over the reference, and again whenever the reference moves on the screen, as when its window is laid out anew after
/// a change of screen, until `HideMrec`.
void ShowMrec(SceneObject& reference);
void HideMrec();

/// `onDone` runs whether or not an ad was shown, unless its owner is gone.
void ShowInterstitial(InterstitialShowEvent moment, Handler<> onDone);

}  // namespace WindowAds
}  // namespace EuchreGame::UI
