// A document of default values: a JSON object whose members become keys and texts. It is only ever read.
#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "base/json/JsonFwd.h"

namespace Tessora::Modules::Firebase::RemoteConfig_ {

struct RemoteConfigDefaultsJson {
    /// Throws JsonError for anything but an object.
    static RemoteConfigDefaultsJson FromStored(const Json& document);
    /// Always throws JsonError.
    [[noreturn]] Json ToStored() const;

    /// Each value as compact JSON, in the document's order.
    OrderedMap<std::string, std::string> Entries;
};

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
