/*
 * Keeps the assets in a map keyed by their exact type. The constructor fills it through
 * `Register`, so both ways in follow the same rule for duplicates.
 */
#include "framework/configuration/ConfigurationManager.h"

#include <utility>

#include <fmt/format.h>

namespace TessoraCore::Configuration {

ConfigurationManager::ConfigurationManager(std::span<const ConfigurationAsset> assets) {
    for (const ConfigurationAsset& asset : assets) Register(asset);
}

void ConfigurationManager::Register(ConfigurationAsset asset) {
    _configurationTypeMap.insert_or_assign(asset.Type, std::move(asset.Values));
}

AConfigurationScriptable& ConfigurationManager::Get(TypeId type) const {
    const auto found = _configurationTypeMap.find(type);
    if (found == _configurationTypeMap.end()) {
        throw ConfigurationManagerException(fmt::format("No configuration registered for type: {0}", type.FullName()));
    }
    // The reference does not keep the asset alive: registering another of this type drops the
    // map's share of the old one.
    return *found->second;
}

bool ConfigurationManager::IsConfigurationEnabled(std::optional<TypeId> type) const {
    // `contains` is tested first because `Get` throws for a type without an asset.
    return !type || (_configurationTypeMap.contains(*type) && Get(*type).IsEnabled());
}

}  // namespace TessoraCore::Configuration
