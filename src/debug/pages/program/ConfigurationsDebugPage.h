// A developer page with the present values of every configuration asset.
#pragma once

#include <string>
#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "framework/configuration/ConfigurationManager.h"

namespace TessoraCore::DebugSystem::Pages {

class ConfigurationsDebugPage final : public DebugMenuPage {
public:
    ConfigurationsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                            Configuration::ConfigurationManager& configurations)
        : DebugMenuPage(debugSystem, refs), _configurations(configurations) {}

    static constexpr std::string_view Title = "Config Manager";

private:
    // Hands over FormatConfigurations as a callback, not as finished text.
    void BuildPage() override;
    std::string FormatConfigurations() const;

    // Not owned: the manager must outlive the page, and the callback reads it through this
    // reference.
    const Configuration::ConfigurationManager& _configurations;
    // Tied to the search field by BuildPage and read anew at each formatting.
    std::string _searchFilter;
};

}  // namespace TessoraCore::DebugSystem::Pages
