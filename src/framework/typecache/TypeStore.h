// The table of types that the records of one type cache refer to by index.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/TypeId.h"

namespace TessoraCore::RuntimeTypeCache::Serialized {

class TypeStore {
public:
    struct Stored {
        std::vector<std::string> SerializedTypeAqns;
        BOOST_DESCRIBE_CLASS(Stored, (), (SerializedTypeAqns), (), ())
    };

    int AddOrGet(TypeId type);

    /// Nothing for a stored name that no longer resolves. Throws std::out_of_range for an index beyond the table.
    std::optional<TypeId> operator[](int index) const { return _types.at(index); }

    Stored ToStored() const;
    static TypeStore FromStored(const Stored& stored);

private:
    std::vector<std::optional<TypeId>> _types;
};

}  // namespace TessoraCore::RuntimeTypeCache::Serialized
