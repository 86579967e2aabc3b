/*
 * Turns the parsed remote value into a map from app id to a shown flag, and refuses any other
 * shape by throwing.
 */
#include "engagement/promotion/providers/SortingProviderRemoteData.h"

#include "base/json/Json.h"
#include "base/text/Format.h"

namespace Tessora::Modules::CrossPromotion::SortingProviders {

SortingProviderRemoteData SortingProviderRemoteData::FromStored(const Json& json) {
    if (!json.is_object()) throw JsonError(Format("Expected Dictionary in {0}", WriteJson(json)));
    SortingProviderRemoteData data;
    for (const auto& game : json.items()) {
        // One bad value rejects the whole record: in {"a": true, "b": 1} the throw at b discards a
        // as well.
        if (!game.value().is_boolean()) throw JsonError(Format("Expected a boolean for {0}", game.key()));
        data.Games.emplace(game.key(), game.value().get<bool>());
    }
    return data;
}

Json SortingProviderRemoteData::ToStored() const {
    throw JsonError("Cannot serialize SortingProviderRemoteData");
}

}  // namespace Tessora::Modules::CrossPromotion::SortingProviders
