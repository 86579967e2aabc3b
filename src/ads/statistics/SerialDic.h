// A map in the form that older versions stored: two parallel lists.
#pragma once

#include <cstddef>
#include <vector>

#include "base/Describe.h"
#include "base/Errors.h"
#include "base/OrderedMap.h"
#include "base/text/Format.h"

namespace Tessora::Advertisement {

/// The keys are enumerators, stored as their numbers.
template <class Key, class Value>
struct SerialDic : OrderedMap<Key, Value> {
    // Entry i of `keys` belongs to entry i of `values`, so neither list may be sorted or trimmed
    // alone.
    struct Lists {
        std::vector<int> keys;
        std::vector<Value> values;

        BOOST_DESCRIBE_CLASS(Lists, (), (keys, values), (), ())
    };

    Lists ToStored() const {
        Lists lists;
        for (const auto& [key, value] : *this) {
            lists.keys.push_back(static_cast<int>(key));
            lists.values.push_back(value);
        }
        return lists;
    }

    // Pairs the lists by index: keys [2, 0] with values [5, 7] give 2 -> 5 and 0 -> 7. Lists of
    // unequal length throw before anything is paired.
    static SerialDic FromStored(const Lists& lists) {
        if (lists.keys.size() != lists.values.size()) {
            throw FormatError(
                Format("There are {0} keys and {1} values after deserialization. Make sure that both key and value "
                       "types are serializable.",
                       lists.keys.size(), lists.values.size()));
        }
        SerialDic map;
        for (std::size_t i = 0; i < lists.keys.size(); ++i) {
            // `emplace` keeps the first entry and reports false for a repeated key, which
            // therefore throws instead of silently losing a value. The cast does not check that
            // the number names an enumerator; `ToAdType` rejects such keys later.
            if (!map.emplace(static_cast<Key>(lists.keys[i]), lists.values[i]).second) {
                throw FormatError(Format("Duplicate key: {0}", lists.keys[i]));
            }
        }
        return map;
    }
};

}  // namespace Tessora::Advertisement
