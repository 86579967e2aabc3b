/*
 * Flattens a JSON object one level deep: each member's value is written back as JSON text, so a
 * nested object stays a single entry and a string keeps its quotes.
 */
#include "analytics/remoteconfig/RemoteConfigDefaultsJson.h"

#include "base/json/Json.h"

namespace Tessora::Modules::Firebase::RemoteConfig_ {

RemoteConfigDefaultsJson RemoteConfigDefaultsJson::FromStored(const Json& document) {
    if (!document.is_object()) throw JsonError("Expected Dictionary in " + WriteJson(document));
    RemoteConfigDefaultsJson defaults;
    for (const auto& member : document.items()) defaults.Entries[member.key()] = WriteJson(member.value());
    return defaults;
}

Json RemoteConfigDefaultsJson::ToStored() const {
    throw JsonError("Cannot serialize RemoteConfigDefaultsJSON");
}

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
