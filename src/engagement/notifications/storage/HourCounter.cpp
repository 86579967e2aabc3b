#include "engagement/notifications/storage/HourCounter.h"

#include "base/json/Serialization.h"

namespace Tessora::Modules::LocalNotifications {

Json HourCounter::ToStored() const {
    return empty() ? Json::object() : ToJson<OrderedMap>(*this);
}

HourCounter HourCounter::FromStored(const Json& stored) {
    if (stored.empty()) return {};
    return {FromJson<OrderedMap>(stored)};
}

}  // namespace Tessora::Modules::LocalNotifications
