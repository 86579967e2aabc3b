// Keeps the bans in force: an ad type may be on screen only while it has none.
#pragma once

#include "base/Event.h"
#include "framework/contracts/ads/AdTypes.h"
#include "framework/contracts/ads/AdVisibilityBan.h"

namespace TessoraCore::Ads::Visibility {

class IAdVisibilityBanManager {
public:
    using BanEvent = Event<Types::AdType, const AdVisibilityBan&>;

    virtual ~IAdVisibilityBanManager() = default;

    virtual BanEvent& OnVisibilityBanAdded() = 0;
    virtual BanEvent& OnVisibilityBanRemoved() = 0;

    virtual bool CanBeShown(Types::AdType type) const = 0;

    // These give true, and raise their event, only when they changed something.
    virtual bool AddBan(Types::AdType type, const AdVisibilityBan& ban) = 0;
    virtual bool RemoveBan(Types::AdType type, const AdVisibilityBan& ban) = 0;

    virtual void RemoveAllBans(Types::AdType type) = 0;
};

}  // namespace TessoraCore::Ads::Visibility
