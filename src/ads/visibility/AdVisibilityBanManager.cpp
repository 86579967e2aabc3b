/*
 * Keeps a list of bans for each ad type and raises an event after each real change, so a handler
 * that asks `CanBeShown` sees the new state.
 */
#include "ads/visibility/AdVisibilityBanManager.h"

#include <algorithm>

namespace TessoraCore::Ads::Visibility {

using Types::AdType;

bool AdVisibilityBanManager::AddBan(AdType type, const AdVisibilityBan& ban) {
    auto& bans = _banMap[type];
    // A repeated ban is not counted twice: one `RemoveBan` lifts it, however often it was added.
    if (std::ranges::find(bans, ban) != bans.end()) return false;
    bans.push_back(ban);
    _onVisibilityBanAdded.Raise(type, ban);
    return true;
}

bool AdVisibilityBanManager::RemoveBan(AdType type, const AdVisibilityBan& ban) {
    if (std::erase(_banMap[type], ban) == 0) return false;
    _onVisibilityBanRemoved.Raise(type, ban);
    return true;
}

void AdVisibilityBanManager::RemoveAllBans(AdType type) {
    // `BansOn` returns a copy, so `RemoveBan` can erase from the stored list during the loop.
    for (const AdVisibilityBan& ban : BansOn(type)) RemoveBan(type, ban);
}

std::vector<AdVisibilityBan> AdVisibilityBanManager::BansOn(AdType type) const {
    const auto found = _banMap.find(type);
    return found == _banMap.end() ? std::vector<AdVisibilityBan>() : found->second;
}

}  // namespace TessoraCore::Ads::Visibility
