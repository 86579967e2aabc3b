// Reading files that people write by hand, where an unknown name is a slip that should not pass unnoticed.
#pragma once

#include "base/json/Serialization.h"

namespace Desktop {

/// Throws JsonError for a member of `given` that `known` lacks, in nested objects too.
void RefuseUnknownMembers(const Json& given, const Json& known);

/// Takes enumerators by name only.
template <Described T>
T FromStrictJson(const Json& json) {
    if (!json.is_object()) throw JsonError("expected an object");
    T record = FromJson<T>(json, JsonEnums::NamesOnly);
    RefuseUnknownMembers(json, ToJson(record));
    return record;
}

}  // namespace Desktop
