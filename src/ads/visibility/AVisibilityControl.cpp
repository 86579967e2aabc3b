/*
 * Ties one ad unit's visibility to the bans on its type: the constructor subscribes two handlers
 * to the ban manager, and `Cleanup` hides the unit and unsubscribes them.
 */
#include "ads/visibility/AVisibilityControl.h"

namespace Tessora::Modules::Advertisement::Visibility {

using TessoraCore::Ads::Visibility::AdVisibilityBan;

AVisibilityControl::AVisibilityControl(BanManager& banManager, AdType type) : _banManager(banManager), _type(type) {
    _banManager.OnVisibilityBanAdded().Add(this, &AVisibilityControl::OnBanAdded);
    _banManager.OnVisibilityBanRemoved().Add(this, &AVisibilityControl::OnBanRemoved);
}

void AVisibilityControl::Cleanup() {
    SetVisibility(false);
    _banManager.OnVisibilityBanAdded().Remove(this, &AVisibilityControl::OnBanAdded);
    _banManager.OnVisibilityBanRemoved().Remove(this, &AVisibilityControl::OnBanRemoved);
}

void AVisibilityControl::OnBanAdded(AdType type, const AdVisibilityBan&) {
    if (type == _type) SetVisibility(false);
}

void AVisibilityControl::OnBanRemoved(AdType type, const AdVisibilityBan&) {
    // With two bans in force, lifting the first changes nothing, as the type is still banned. An
    // empty optional is not equal to true, so a unit that nobody asked for stays hidden.
    if (type == _type && IsAdUnitAllowedToBeShown() && _unitWantsToBeShown == true) SetVisibility(true);
}

}  // namespace Tessora::Modules::Advertisement::Visibility
