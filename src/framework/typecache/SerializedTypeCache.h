// The stored form of the type cache: which types and members carry an attribute, and which types derive from a type.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "framework/typecache/TypeRegistry.h"
#include "framework/typecache/TypeStore.h"

namespace TessoraCore::RuntimeTypeCache::Serialized {

struct SerializedType {
    // Adds the type to `store` when it is new there, so the resulting index means something only
    // together with that same store.
    static SerializedType Serialize(TypeId type, TypeStore& store) { return {store.AddOrGet(type)}; }
    std::optional<TypeId> Deserialize(const TypeStore& store) const { return store[TypeStoreIndex]; }

    int TypeStoreIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedType, (), (TypeStoreIndex))

template <MemberKind Kind>
struct SerializedMember {
    static SerializedMember Serialize(const MemberInfo& member, TypeStore& store) {
        return {SerializedType::Serialize(member.DeclaringType, store), member.Name, member.Flags};
    }

    /// Nothing unless the type still has a member of this name with exactly these flags.
    std::optional<MemberInfo> Deserialize(const TypeStore& store) const {
        // A declaring type that no longer resolves ends the lookup here, as FindMember needs a
        // real TypeId to search with.
        const auto type = DeclaringType.Deserialize(store);
        auto member = type ? TypeRegistry::Current().FindMember(*type, Kind, Name) : std::nullopt;
        // The flags are compared as a whole: a method stored as Public and Instance (16 + 4 = 20)
        // that is now NonPublic and Instance (32 + 4 = 36) gives nothing.
        return member && member->Flags == BindingFlags ? member : std::nullopt;
    }

    SerializedType DeclaringType;
    std::string Name;
    // Written with its namespace because the member takes the enum's own name and hides it inside
    // this struct.
    RuntimeTypeCache::BindingFlags BindingFlags{};

    // Indexed by the number of the kind, so the order has to follow MemberKind: Field 0, Method 1,
    // Property 2.
    static constexpr std::array StoredNames = {"FieldName", "MethodName", "PropertyName"};
    static constexpr FieldNote FieldNotes[] = {{.Member = "Name", .Name = StoredNames[static_cast<int>(Kind)]}};
    BOOST_DESCRIBE_CLASS(SerializedMember, (), (DeclaringType, Name, BindingFlags), (), ())
};

using SerializedField = SerializedMember<MemberKind::Field>;
using SerializedMethod = SerializedMember<MemberKind::Method>;
using SerializedProperty = SerializedMember<MemberKind::Property>;

// Pairs one attribute with what carries it; T is SerializedType for whole types and a
// SerializedMember for members.
template <class T>
struct MemberInfoWithAttribute {
    SerializedType AttributeType;
    std::vector<T> Matches;
    BOOST_DESCRIBE_CLASS(MemberInfoWithAttribute, (), (AttributeType, Matches), (), ())
};

// Parent and children are both indices into the TypeStore of the same cache.
struct TypesDerivedFromType {
    SerializedType ParentType;
    std::vector<SerializedType> DerivedTypes;
};
BOOST_DESCRIBE_STRUCT(TypesDerivedFromType, (), (ParentType, DerivedTypes))

struct SerializedTypeCache {
    std::vector<MemberInfoWithAttribute<SerializedType>> TypesWithAttribute;
    std::vector<MemberInfoWithAttribute<SerializedMethod>> MethodsWithAttribute;
    std::vector<MemberInfoWithAttribute<SerializedProperty>> PropertiesWithAttribute;
    std::vector<MemberInfoWithAttribute<SerializedField>> FieldsWithAttribute;
    std::vector<Serialized::TypesDerivedFromType> TypesDerivedFromType;
    // The records in the lists above hold only indices into this table, so lists and table must be
    // stored and replaced together.
    Serialized::TypeStore TypeStore;
};
BOOST_DESCRIBE_STRUCT(SerializedTypeCache, (),
                      (TypesWithAttribute, MethodsWithAttribute, PropertiesWithAttribute, FieldsWithAttribute,
                       TypesDerivedFromType, TypeStore))

/// The one cache that the running app has.
class SerializedTypeCacheAsset {
public:
    static void Install(SerializedTypeCache cache);
    /// Throws InvalidOperation before one is installed.
    static const SerializedTypeCache& GetInstance();
};

}  // namespace TessoraCore::RuntimeTypeCache::Serialized
