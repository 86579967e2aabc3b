/*
 * Serializes the counter through its base map type, with a case apart for an empty one.
 */
#include "engagement/notifications/storage/HourCounter.h"

#include "base/json/Serialization.h"

namespace Tessora::Modules::LocalNotifications {

Json HourCounter::ToStored() const {
    return empty() ? Json::object() : ToJson<OrderedMap>(*this);
}

}  // namespace Tessora::Modules::LocalNotifications
