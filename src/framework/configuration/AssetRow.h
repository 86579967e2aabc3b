// Makes a row of the configuration catalogue. Include it from source files only.
#pragma once

#include <concepts>
#include <memory>

#include "base/json/Serialization.h"
#include "framework/configuration/ConfigurationCatalogue.h"

namespace TessoraCore::Configuration {

template <std::derived_from<AConfigurationScriptable> T>
ConfigurationRow Asset() {
    const auto read = [](const Json& json) -> std::shared_ptr<AConfigurationScriptable> {
        auto values = std::make_shared<T>();
        FromJson(json, *values);
        return values;
    };
    return {TypeId::Of<T>(), read};
}

}  // namespace TessoraCore::Configuration
