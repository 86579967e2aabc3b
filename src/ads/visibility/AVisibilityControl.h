// The base of an ad unit that a ban hides, and that comes back by itself when the last ban is lifted.
#pragma once

#include <optional>

#include "base/Handle.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"

namespace Tessora::Modules::Advertisement::Visibility {

class AVisibilityControl : public Trackable {
public:
    using AdType = TessoraCore::Ads::Types::AdType;
    using BanManager = TessoraCore::Ads::Visibility::IAdVisibilityBanManager;

    AVisibilityControl(BanManager& banManager, AdType type);
    virtual ~AVisibilityControl() = default;

    bool CurrentlyVisible() const { return _currentlyVisible; }
    /// The last explicit request to show or hide, if there has been one. Bans leave it alone.
    std::optional<bool> UnitWantsToBeShown() const { return _unitWantsToBeShown; }
    bool IsAdUnitAllowedToBeShown() const { return _banManager.CanBeShown(_type); }

    /// True when that changed what is on the screen.
    virtual bool SetVisibility(bool isVisible) = 0;

protected:
    /// Hides the unit for good. For the derived class's destructor, the last place that can reach `SetVisibility`.
    void Cleanup();

    /// What `SetVisibility` does for either unit: records and passes on a change, once there is a wrapper to tell.
    template <class Wrapper>
    bool ChangeVisibility(Wrapper* wrapper, bool isVisible) {
        if (isVisible == _currentlyVisible || !wrapper) return false;
        _currentlyVisible = isVisible;
        wrapper->SetShown(isVisible);
        return true;
    }

    BanManager& _banManager;
    bool _currentlyVisible = false;
    std::optional<bool> _unitWantsToBeShown;

private:
    void OnBanAdded(AdType type, const TessoraCore::Ads::Visibility::AdVisibilityBan& ban);
    void OnBanRemoved(AdType type, const TessoraCore::Ads::Visibility::AdVisibilityBan& ban);

    AdType _type;
};

}  // namespace Tessora::Modules::Advertisement::Visibility
