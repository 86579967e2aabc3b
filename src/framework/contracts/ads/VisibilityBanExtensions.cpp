/*
 * Puts one ban on the footer and the MRec together and lifts it from both again, with the settings
 * ban as a ready-made pair of calls.
 */
#include "framework/contracts/ads/VisibilityBanExtensions.h"

namespace TessoraCore::Ads::Visibility {

using Types::AdType;

// A namespace-scope const is private to its file by default; the extern declarations in the
// included header let other files link to these.
const AdVisibilityBan MrecVisibleBan("MRec is shown.");
const AdVisibilityBan FullscreenAdVisibilityBan("Another fullscreen ad playing");
const AdVisibilityBan AppLostFocusBan("Application has lost focus.");
const AdVisibilityBan SettingsAdVisibilityBan("App in settings.");

void BanFooterAndMrec(IAdVisibilityBanManager& manager, const AdVisibilityBan& ban) {
    manager.AddBan(AdType::Footer, ban);
    manager.AddBan(AdType::Mrec, ban);
}

void UnbanFooterAndMrec(IAdVisibilityBanManager& manager, const AdVisibilityBan& ban) {
    manager.RemoveBan(AdType::Footer, ban);
    manager.RemoveBan(AdType::Mrec, ban);
}

void AddSettingsBan(IAdVisibilityBanManager& manager) {
    BanFooterAndMrec(manager, SettingsAdVisibilityBan);
}

void RemoveSettingsBan(IAdVisibilityBanManager& manager) {
    UnbanFooterAndMrec(manager, SettingsAdVisibilityBan);
}

}  // namespace TessoraCore::Ads::Visibility
