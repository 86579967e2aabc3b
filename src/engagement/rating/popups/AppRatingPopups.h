// Picks the platform's rating popup. The small ones are here too.
#pragma once

#include <memory>

#include "engagement/rating/popups/IAppRatingPopup.h"
#include "framework/configuration/CoreConfiguration.h"

namespace Tessora::Modules::AppRating {

/// The system never tells what became of its prompt, so every showing counts as "later".
class AppRatingPopupIos final : public IAppRatingCustomPopup {
public:
    void ShowRatingPopup() override;
};

class AppRatingPopupEditor final : public IAppRatingPopup {
public:
    void ShowRatingPopup() override;
};

class AppRatingPopupDummy final : public IAppRatingPopup {
public:
    void ShowRatingPopup() override {}
};

class AppRatingPopupFactory {
public:
    static std::unique_ptr<IAppRatingPopup> CreateImplementation(
        const TessoraCore::CoreConfigurations::CoreConfiguration& config);
};

}  // namespace Tessora::Modules::AppRating
