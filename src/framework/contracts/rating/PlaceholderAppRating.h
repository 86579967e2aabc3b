// The rating prompt while it is switched off.
#pragma once

#include "framework/contracts/rating/IAppRating.h"

namespace Tessora::Modules::AppRating {

class PlaceholderAppRating final : public IAppRating {
public:
    void TriggerEvent() override {}
    // `showPromotion` is dropped without being called.
    void PassGamePromotionPopup(std::function<void()>) override {}
    bool TryShowFakeAppRating() override { return false; }
    void ShowFakeAppRating() override {}
    void SaveData() override {}
    void ShowNativeRatingPopup() override {}
    // The interface returns a reference, so a real record must stand behind it. Changes to it last
    // as long as this object, as `SaveData` writes nothing.
    StoredData& Data() override { return _data; }

private:
    StoredData _data;
};

}  // namespace Tessora::Modules::AppRating
