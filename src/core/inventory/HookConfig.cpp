#include "core/inventory/HookConfig.h"

#include <fmt/format.h>

#include "base/json/Serialization.h"

namespace TessoraCore::Inventory {

Json HookConfig::ToStored() const {
    return {{"ItemId", ItemId}, {"Hook", Hook}, {"Data", Data.empty() ? "{}" : Data}};
}

HookConfig HookConfig::FromStored(const Json& stored) {
    if (stored.is_null()) return {};
    const auto member = [&stored](const char* name) -> const Json& {
        if (!stored.contains(name)) throw JsonError(fmt::format("A hook has no \"{}\".", name));
        return stored[name];
    };
    return {.ItemId = FromJson<std::string>(member("ItemId")),
            .Hook = FromJson<std::string>(member("Hook")),
            .Data = WriteJson(member("Data"))};
}

}  // namespace TessoraCore::Inventory
