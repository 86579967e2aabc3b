/*
 * Turns the type table into names and back, entry by entry in the same order, which keeps the
 * indices held by the records valid.
 */
#include "framework/typecache/TypeStore.h"

#include <algorithm>

#include "framework/typecache/TypeRegistry.h"

namespace TessoraCore::RuntimeTypeCache::Serialized {

int TypeStore::AddOrGet(TypeId type) {
    auto found = std::ranges::find(_types, std::optional(type));
    // Takes the iterator that emplace returns, since growth may invalidate the old one.
    if (found == _types.end()) found = _types.emplace(found, type);
    return static_cast<int>(found - _types.begin());
}

TypeStore::Stored TypeStore::ToStored() const {
    Stored stored;
    for (const auto& type : _types) stored.SerializedTypeAqns.emplace_back(type ? type->FullName() : "");
    return stored;
}

TypeStore TypeStore::FromStored(const Stored& stored) {
    TypeStore store;
    // An unresolved name still fills its slot; dropping it would shift the later indices.
    for (const auto& name : stored.SerializedTypeAqns) store._types.push_back(TypeRegistry::Current().Resolve(name));
    return store;
}

}  // namespace TessoraCore::RuntimeTypeCache::Serialized
