// A count for each hour of the day, in the order in which the hours were first counted.
#pragma once

#include "base/OrderedMap.h"
#include "base/json/JsonFwd.h"

namespace Tessora::Modules::LocalNotifications {

/// Stored as a list of pairs like any map with number keys, but as an empty object while it is empty. It is read as
/// any such map, so that an hour that cannot be read loses only itself.
struct HourCounter : OrderedMap<int, int> {
    Json ToStored() const;

    /// An hour of the day, counted at least once.
    static bool Accepts(int hour, int count) { return hour >= 0 && hour < 24 && count > 0; }
};

}  // namespace Tessora::Modules::LocalNotifications
