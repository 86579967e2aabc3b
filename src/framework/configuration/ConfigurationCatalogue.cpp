/*
 * Builds the assets in two passes: each row's JSON file is read into an object, then the overrides
 * change those objects in place. A temporary manager gives the overrides their lookup by type.
 */
#include "framework/configuration/ConfigurationCatalogue.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/json/Json.h"
#include "engine/resources/Resources.h"
#include "framework/configuration/ConfigurationManager.h"

namespace TessoraCore::Configuration {

std::vector<ConfigurationAsset> ConfigurationCatalogue::Load() const {
    std::vector<ConfigurationAsset> assets;
    for (const ConfigurationRow& row : _rows) {
        const auto path = fmt::format("{}/{}.json", ConfigurationManager::ConfigurationPath, row.Type.Name());
        const auto text = Resources::TryLoadText(path);
        if (!text) continue;
        try {
            assets.push_back({row.Type, row.Read(ParseJson(*text))});
        } catch (const JsonError& error) {
            Log::Error("Cannot read {}: {}", path, error.what());
        }
    }

    // The manager copies only the shared pointers, so what an override changes through it shows in
    // `assets` as well. Overrides run in the order they were added, after all files are read.
    const ConfigurationManager loaded(assets);
    for (const auto& change : _overrides) change(loaded);
    return assets;
}

}  // namespace TessoraCore::Configuration
