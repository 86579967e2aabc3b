// The module that keeps the bans on each ad type, for as long as the app runs.
#pragma once

#include <map>
#include <vector>

#include "framework/contracts/ads/IAdVisibilityBanManager.h"

namespace TessoraCore::Ads::Visibility {

class AdVisibilityBanManager final : public IAdVisibilityBanManager {
public:
    BanEvent& OnVisibilityBanAdded() override { return _onVisibilityBanAdded; }
    BanEvent& OnVisibilityBanRemoved() override { return _onVisibilityBanRemoved; }

    bool CanBeShown(Types::AdType type) const override { return BansOn(type).empty(); }
    bool AddBan(Types::AdType type, const AdVisibilityBan& ban) override;
    bool RemoveBan(Types::AdType type, const AdVisibilityBan& ban) override;
    void RemoveAllBans(Types::AdType type) override;

    /// The oldest first.
    std::vector<AdVisibilityBan> BansOn(Types::AdType type) const;

private:
    std::map<Types::AdType, std::vector<AdVisibilityBan>> _banMap;
    BanEvent _onVisibilityBanAdded;
    BanEvent _onVisibilityBanRemoved;
};

}  // namespace TessoraCore::Ads::Visibility
