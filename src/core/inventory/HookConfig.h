// Turns the granting of one item into an action.
#pragma once

#include <string>

#include "base/json/JsonFwd.h"

namespace TessoraCore::Inventory {

struct HookConfig {
    /// Reading needs all three members, and takes any value as "Data"; writing gives "Data" as a text.
    Json ToStored() const;
    static HookConfig FromStored(const Json& stored);

    std::string ItemId;
    /// The name under which the handler is registered.
    std::string Hook;
    /// The handler's own settings, as compact JSON.
    std::string Data;
};

}  // namespace TessoraCore::Inventory
