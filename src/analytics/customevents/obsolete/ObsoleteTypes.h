// The stored forms of the retired custom-events component, whose files hold enumerations as numbers, and lists and
// maps as objects of plain arrays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Errors.h"

namespace OldTKCustomEvents {

enum class TKMetric {
    LAUNCH_DAYS,
    MINUTES_PLAYED,
    LAUNCHES,
    END_GAME_SCREEN,
    INTERSTITIAL_RATIO,
    ALL_ADS_RATIO,
    DAYS_AFTER_INSTALL
};
BOOST_DESCRIBE_ENUM(TKMetric, LAUNCH_DAYS, MINUTES_PLAYED, LAUNCHES, END_GAME_SCREEN, INTERSTITIAL_RATIO, ALL_ADS_RATIO,
                    DAYS_AFTER_INSTALL)

enum class TKCustomEventTriggerType { ENDGAME, INTERSTITIAL, STARTSESSION, DAILYSESSION, SECONDSPLAYED };
BOOST_DESCRIBE_ENUM(TKCustomEventTriggerType, ENDGAME, INTERSTITIAL, STARTSESSION, DAILYSESSION, SECONDSPLAYED)

template <class T>
struct SerializableList {
    std::vector<T> values;

    BOOST_DESCRIBE_CLASS(SerializableList, (), (values), (), ())
};

/// Each key goes with the value in the same place.
template <class Key, class Value>
struct SerializableDictionary {
    void OnAfterRead() const {
        if (keys.size() != values.size()) throw FormatError("There are not as many values as keys.");
    }

    std::vector<Key> keys;
    std::vector<Value> values;

    BOOST_DESCRIBE_CLASS(SerializableDictionary, (), (keys, values), (), ())
};

struct TKRule {
    TKMetric metric = TKMetric::LAUNCH_DAYS;
    float minValue = -1;
    float maxValue = -1;
};
BOOST_DESCRIBE_STRUCT(TKRule, (), (metric, minValue, maxValue))

using ListOfTKRule = SerializableList<TKRule>;

struct TKComposedRule {
    std::string name;
    std::vector<ListOfTKRule> conditions;
    TKRule limit;
};
BOOST_DESCRIBE_STRUCT(TKComposedRule, (), (name, conditions, limit))

/// Whether each rule has fired.
using DictionaryOfTKComposedRulesBoolean = SerializableDictionary<TKComposedRule, bool>;
using DictionaryOfTKCustomEventTriggerTypeLong = SerializableDictionary<TKCustomEventTriggerType, std::int64_t>;

}  // namespace OldTKCustomEvents
