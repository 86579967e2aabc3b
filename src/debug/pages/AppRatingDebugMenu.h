// The developer page that shows the rating record, and brings up each rating prompt by hand.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "engagement/rating/AppRatingModule.h"

namespace Tessora::Modules::AppRating {

class AppRatingDebugMenu final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    AppRatingDebugMenu(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                       TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, AppRatingModule& appRating,
                       TessoraCore::Configuration::IConfigurationManager& configs)
        : DebugMenuPage(debugSystem, refs), _appRating(appRating), _config(configs.Get<AppRatingConfiguration>()) {}

    static constexpr std::string_view Title = "App Rating";

private:
    void BuildPage() override;
    /// Its button closes the menu first, which would cover the prompt.
    void AddPromptButton(std::string label, std::function<void()> show);
    std::string GetData() const;

    AppRatingModule& _appRating;
    const AppRatingConfiguration& _config;
};

}  // namespace Tessora::Modules::AppRating
