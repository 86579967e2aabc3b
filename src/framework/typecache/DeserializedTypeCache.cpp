/*
 * Turns the stored type cache into maps keyed by live types, once, in the constructor. The stored
 * entries refer to a shared type store, through which each type or member is resolved. The getters
 * then only look up a key and return a view of the stored vector.
 */
#include "framework/typecache/DeserializedTypeCache.h"

namespace TessoraCore::RuntimeTypeCache {

using namespace Serialized;

namespace {

template <class Live, class Stored>
void Resolve(const std::vector<MemberInfoWithAttribute<Stored>>& entries, const TypeStore& store,
             std::map<TypeId, std::vector<Live>>& answers) {
    for (const auto& entry : entries) {
        const auto attribute = entry.AttributeType.Deserialize(store);
        if (!attribute) continue;
        for (const Stored& match : entry.Matches) {
            // The key is added only with its first match that resolves, and entries for the same
            // attribute are merged in order.
            if (const auto live = match.Deserialize(store)) answers[*attribute].push_back(*live);
        }
    }
}

template <class T>
std::span<const T> Answer(const std::map<TypeId, std::vector<T>>& answers, TypeId key) {
    const auto found = answers.find(key);
    if (found == answers.end()) return {};
    return found->second;
}

}  // namespace

DeserializedTypeCache::DeserializedTypeCache(const SerializedTypeCache& cache) {
    const TypeStore& store = cache.TypeStore;
    for (const auto& [parentType, derivedTypes] : cache.TypesDerivedFromType) {
        const auto parent = parentType.Deserialize(store);
        if (!parent) continue;
        // An unresolved type is stored as an empty optional: of three derived types with the
        // second gone, the answer still has three places, while Resolve would keep two matches.
        // Callers must therefore check each element.
        for (const auto& derived : derivedTypes) _typesDerivedFromType[*parent].push_back(derived.Deserialize(store));
    }
    Resolve(cache.TypesWithAttribute, store, _typesWithAttribute);
    Resolve(cache.MethodsWithAttribute, store, _methodsWithAttribute);
    Resolve(cache.PropertiesWithAttribute, store, _propertiesWithAttribute);
    Resolve(cache.FieldsWithAttribute, store, _fieldsWithAttribute);
}

std::span<const std::optional<TypeId>> DeserializedTypeCache::GetTypesDerivedFrom(TypeId parentType) const {
    return Answer(_typesDerivedFromType, parentType);
}

std::span<const TypeId> DeserializedTypeCache::GetTypesWithAttribute(TypeId attributeType) const {
    return Answer(_typesWithAttribute, attributeType);
}

std::span<const MemberInfo> DeserializedTypeCache::GetMethodsWithAttribute(TypeId attributeType) const {
    return Answer(_methodsWithAttribute, attributeType);
}

std::span<const MemberInfo> DeserializedTypeCache::GetPropertiesWithAttribute(TypeId attributeType) const {
    return Answer(_propertiesWithAttribute, attributeType);
}

std::span<const MemberInfo> DeserializedTypeCache::GetFieldsWithAttribute(TypeId attributeType) const {
    return Answer(_fieldsWithAttribute, attributeType);
}

}  // namespace TessoraCore::RuntimeTypeCache
