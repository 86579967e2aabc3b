// The one implementation of the configuration registry.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "framework/configuration/IConfigurationManager.h"

namespace TessoraCore::Configuration {

class ConfigurationManager final : public IConfigurationManager {
public:
    static constexpr std::string_view ConfigurationPath = "Configurations";

    /// Shares the assets with whoever else holds them. Of two of one type, the later wins.
    explicit ConfigurationManager(std::span<const ConfigurationAsset> assets = {});

    using IConfigurationManager::Get;
    using IConfigurationManager::IsConfigurationEnabled;
    using IConfigurationManager::Register;

    void Register(ConfigurationAsset asset) override;
    AConfigurationScriptable& Get(TypeId type) const override;
    bool IsConfigurationEnabled(std::optional<TypeId> type) const override;

    const auto& ConfigurationTypeMap() const { return _configurationTypeMap; }

private:
    std::map<TypeId, std::shared_ptr<AConfigurationScriptable>> _configurationTypeMap;
};

}  // namespace TessoraCore::Configuration
