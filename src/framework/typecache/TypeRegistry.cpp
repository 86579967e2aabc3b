/*
 * Records the fields and methods that types describe, and derives properties from the methods as
 * they arrive. All kinds share one vector and are told apart by Kind, and lookups search it from
 * the front with one predicate.
 */
#include "framework/typecache/TypeRegistry.h"

#include <algorithm>

namespace TessoraCore::RuntimeTypeCache {

namespace {

constexpr std::string_view SetterPrefix = "Set";

// Captures `name` as a view, so the characters behind it must outlive the search.
auto IsMember(TypeId type, MemberKind kind, std::string_view name) {
    return [=](const MemberInfo& member) {
        return member.DeclaringType == type && member.Kind == kind && member.Name == name;
    };
}

}  // namespace

std::vector<TypeId> TypeRegistry::Types() const {
    std::vector<TypeId> types;
    for (const auto& [name, type] : _types) types.push_back(type);
    return types;
}

std::optional<TypeId> TypeRegistry::Resolve(std::string_view fullName) const {
    const auto found = _types.find(fullName);
    return found == _types.end() ? std::nullopt : std::optional(found->second);
}

std::optional<MemberInfo> TypeRegistry::FindMember(TypeId type, MemberKind kind, std::string_view name) const {
    const auto found = std::ranges::find_if(_members, IsMember(type, kind, name));
    // Gives a copy of the first match, which stays valid when later additions make the vector
    // grow.
    return found == _members.end() ? std::nullopt : std::optional(*found);
}

void TypeRegistry::AddMember(TypeId type, std::string_view name, unsigned modifiers) {
    namespace describe = boost::describe;
    using enum BindingFlags;
    const bool isPublic = (modifiers & describe::mod_public) != 0;
    const bool isStatic = (modifiers & describe::mod_static) != 0;
    const bool isMethod = (modifiers & describe::mod_function) != 0;
    const BindingFlags flags = (isPublic ? Public : NonPublic) | (isStatic ? Static : Instance);
    _members.push_back({type, isMethod ? MemberKind::Method : MemberKind::Field, std::string(name), flags});
    if (!isMethod) return;

    // Getter and setter meet under one property name: `Score` and `SetScore` both lead to "Score".
    if (name.starts_with(SetterPrefix)) name.remove_prefix(SetterPrefix.size());
    const auto property = std::ranges::find_if(_members, IsMember(type, MemberKind::Property, name));
    if (property == _members.end()) {
        _members.push_back({type, MemberKind::Property, std::string(name), flags});
    } else if (isPublic) {
        // A public accessor replaces the flags of an earlier one, while a later non-public
        // accessor changes nothing. A private `Score` followed by a public `SetScore` thus ends up
        // Public.
        property->Flags = flags;
    }
}

}  // namespace TessoraCore::RuntimeTypeCache
