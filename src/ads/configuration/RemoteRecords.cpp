/*
 * Reads a mediation type from its stored name or number, and builds ad unit ids from a publisher
 * part and a unit part under the common prefix.
 */
#include "ads/configuration/RemoteRecords.h"

#include <fmt/format.h>

#include "base/json/Json.h"

namespace TessoraCore::Ads::RemoteConfiguration {

namespace {

std::string UnitIdOf(std::string_view publisher, std::string_view unit) {
    return fmt::format("{}{}/{}", CommonAdIdPrefix, publisher, unit);
}

}  // namespace

Json RemoteMediationType::ToStored() const {
    return EnumName(Value);
}

RemoteMediationType RemoteMediationType::FromStored(const Json& stored) {
    for (const auto& [type, name] : Enumerators<Types::AdsMediationType>) {
        // The name has to match exactly; a number matches the enumerator's value.
        if (stored == Json(name) || stored == Json(static_cast<int>(type))) return {type};
    }
    return {};
}

std::string PbMaxWaterfallData::AdUnitId() const {
    return UnitIdOf(Vendor, Item);
}

std::string PbMaxFloorWaterfallData::AdUnitId() const {
    // With an empty part, or a prefix already there, `Item1` is returned as it is; "12" and "34"
    // give "ca-app-pub-12/34".
    const bool isWholeId = Item1.empty() || Item2.empty() || Item1.starts_with(CommonAdIdPrefix);
    return isWholeId ? Item1 : UnitIdOf(Item1, Item2);
}

}  // namespace TessoraCore::Ads::RemoteConfiguration
