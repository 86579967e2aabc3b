#include "engagement/notifications/storage/OldData.h"

#include "core/storage/DataCache.h"

namespace Tessora::Modules::LocalNotifications {

OldData InvalidDataFixer::FixData(std::string_view dataKey) {
    return {DataCache::LoadData<PartialData>(dataKey).value_or(PartialData()), {}};
}

}  // namespace Tessora::Modules::LocalNotifications
