// The type cache's answers, each a look-up in a map that is built once.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/TypeId.h"
#include "framework/typecache/SerializedTypeCache.h"

namespace TessoraCore::RuntimeTypeCache {

/// A type that nothing is recorded for has an empty answer. Whatever no longer resolves is left out, except among the
/// derived types, where it keeps its place.
class DeserializedTypeCache {
public:
    explicit DeserializedTypeCache(const Serialized::SerializedTypeCache& cache);

    std::span<const std::optional<TypeId>> GetTypesDerivedFrom(TypeId parentType) const;
    std::span<const TypeId> GetTypesWithAttribute(TypeId attributeType) const;
    std::span<const MemberInfo> GetMethodsWithAttribute(TypeId attributeType) const;
    std::span<const MemberInfo> GetPropertiesWithAttribute(TypeId attributeType) const;
    std::span<const MemberInfo> GetFieldsWithAttribute(TypeId attributeType) const;

private:
    template <class T>
    using Answers = std::map<TypeId, std::vector<T>>;

    Answers<std::optional<TypeId>> _typesDerivedFromType;
    Answers<TypeId> _typesWithAttribute;
    Answers<MemberInfo> _methodsWithAttribute;
    Answers<MemberInfo> _propertiesWithAttribute;
    Answers<MemberInfo> _fieldsWithAttribute;
};

}  // namespace TessoraCore::RuntimeTypeCache
