// The bans that several places share, and banning both in-layout units at once.
#pragma once

#include "framework/contracts/ads/IAdVisibilityBanManager.h"

namespace TessoraCore::Ads::Visibility {

extern const AdVisibilityBan MrecVisibleBan;
extern const AdVisibilityBan FullscreenAdVisibilityBan;
extern const AdVisibilityBan AppLostFocusBan;
extern const AdVisibilityBan SettingsAdVisibilityBan;

void BanFooterAndMrec(IAdVisibilityBanManager& manager, const AdVisibilityBan& ban);
void UnbanFooterAndMrec(IAdVisibilityBanManager& manager, const AdVisibilityBan& ban);

void AddSettingsBan(IAdVisibilityBanManager& manager);
void RemoveSettingsBan(IAdVisibilityBanManager& manager);

}  // namespace TessoraCore::Ads::Visibility
