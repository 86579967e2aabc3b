// The configuration types of an app, and how their assets are loaded.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/TypeId.h"
#include "base/json/JsonFwd.h"
#include "framework/configuration/IConfigurationManager.h"

namespace TessoraCore::Configuration {

/// Made by `Asset<T>()`.
struct ConfigurationRow {
    TypeId Type;
    std::shared_ptr<AConfigurationScriptable> (*Read)(const Json& json);
};

class ConfigurationCatalogue {
public:
    ConfigurationCatalogue() = default;
    explicit ConfigurationCatalogue(std::vector<ConfigurationRow> rows) : _rows(std::move(rows)) {}

    /// Changes an asset's values once its file has been read. The type must have a row and a file.
    template <class T>
    void Override(std::function<void(T&)> change) {
        _overrides.emplace_back([change](const IConfigurationManager& assets) { change(assets.Get<T>()); });
    }

    /// A row without a file has no asset, which switches its modules off. So does a damaged file, which is logged.
    std::vector<ConfigurationAsset> Load() const;

private:
    std::vector<ConfigurationRow> _rows;
    std::vector<std::function<void(const IConfigurationManager&)>> _overrides;
};

}  // namespace TessoraCore::Configuration
