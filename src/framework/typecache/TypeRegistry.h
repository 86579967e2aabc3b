// Leads from names back to types, and to the members that a type describes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Global.h"
#include "base/TypeId.h"

namespace TessoraCore::RuntimeTypeCache {

enum class BindingFlags { Default = 0, Instance = 4, Static = 8, Public = 16, NonPublic = 32 };
BOOST_DESCRIBE_ENUM(BindingFlags, Default, Instance, Static, Public, NonPublic)
DESCRIBE_AS_FLAGS(BindingFlags)

/// A property is a method `Name()`, a method `SetName(value)`, or both; it is public when either is.
enum class MemberKind { Field, Method, Property };

struct MemberInfo {
    bool operator==(const MemberInfo&) const = default;

    TypeId DeclaringType;
    MemberKind Kind;
    std::string Name;
    BindingFlags Flags;
};

/// Filled on the main thread, before the type cache is first asked.
class TypeRegistry {
public:
    static TypeRegistry& Current() { return Global<TypeRegistry>::Get(); }

    /// A type without members.
    void Add(TypeId type) { _types.emplace(type.FullName(), type); }

    template <Described T>
    void Add() {
        namespace describe = boost::describe;
        Add(TypeId::Of<T>());
        using Members = describe::describe_members<T, describe::mod_any_access | describe::mod_any_member>;
        boost::mp11::mp_for_each<Members>(
            [this](auto member) { AddMember(TypeId::Of<T>(), member.name, member.modifiers); });
    }

    /// In the order of their full names.
    std::vector<TypeId> Types() const;
    std::optional<TypeId> Resolve(std::string_view fullName) const;
    std::optional<MemberInfo> FindMember(TypeId type, MemberKind kind, std::string_view name) const;

private:
    void AddMember(TypeId type, std::string_view name, unsigned modifiers);

    std::map<std::string_view, TypeId> _types;
    std::vector<MemberInfo> _members;
};

}  // namespace TessoraCore::RuntimeTypeCache
