// Decides when the player is asked to rate the app, and asks.
#pragma once

#include <functional>

#include "framework/contracts/rating/StoredData.h"

namespace Tessora::Modules::AppRating {

/// The "fake" rating is the app's own view, which comes before the platform's dialog.
class IAppRating {
public:
    virtual ~IAppRating() = default;

    /// Runs the rating check, in an app that chooses the moment itself.
    virtual void TriggerEvent() = 0;
    virtual void PassGamePromotionPopup(std::function<void()> showPromotion) = 0;
    virtual bool TryShowFakeAppRating() = 0;

    /// At once, with no rule checked.
    virtual void ShowFakeAppRating() = 0;
    virtual void SaveData() = 0;
    virtual void ShowNativeRatingPopup() = 0;
    virtual StoredData& Data() = 0;
};

}  // namespace Tessora::Modules::AppRating
