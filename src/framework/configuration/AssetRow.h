// Makes a row of the configuration catalogue. Include it from source files only.
#pragma once

#include <concepts>
#include <memory>

#include "base/json/Serialization.h"
#include "framework/configuration/ConfigurationCatalogue.h"
#include "framework/configuration/FieldOutline.h"

namespace TessoraCore::Configuration {

// Gives any described configuration an outline without the type itself knowing of it. `Of<T>` is
// named explicitly so that the outline carries the name and fields of `T`, not of this wrapper.
template <class T>
struct OutlinedAsset final : T, IOutlined {
    FieldOutline Outline() const override { return *FieldOutline::Of<T>(*this); }
};

template <std::derived_from<AConfigurationScriptable> T>
ConfigurationRow Asset() {
    // Captures nothing, which lets it convert to the plain function pointer in the row.
    const auto read = [](const Json& json) -> std::shared_ptr<AConfigurationScriptable> {
        auto values = std::make_shared<OutlinedAsset<T>>();
        FromJson(json, static_cast<T&>(*values));
        return values;
    };
    return {TypeId::Of<T>(), read};
}

}  // namespace TessoraCore::Configuration
