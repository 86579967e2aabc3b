// The members of one JSON object, added one by one.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/json/Json.h"

/// Adds members to an object at a cost that does not grow with its size, which the library's own lookup, walking every
/// member, does. A name given twice keeps its first place and takes its last value, as there.
class ObjectMembers {
public:
    /// The object must outlive this, and nothing else may add to it meanwhile.
    explicit ObjectMembers(Json& object)
        : _members(&static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>())) {}

    std::size_t Size() const { return _members->size(); }
    bool Contains(const std::string& name) const { return _places.contains(name); }

    /// The member's value; a new name is added at the end, with null.
    Json& Member(std::string name) {
        const auto [place, isNew] = _places.try_emplace(name, _members->size());
        if (!isNew) return (*_members)[place->second].second;
        return _members->emplace_back(std::move(name), nullptr).second;
    }

private:
    Json::object_t::Container* _members;
    std::unordered_map<std::string, std::size_t> _places;
};
