/*
 * Loads an old record while gathering the parts that had to be skipped, and leaves one line with
 * the crash reporter, if there is one. A missing record gives the defaults.
 */
#include "engagement/notifications/storage/OldData.h"

#include "core/storage/DataCache.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"

namespace Tessora::Modules::LocalNotifications {

OldData InvalidDataFixer::FixData(std::string_view dataKey) {
    JsonSkipped skipped;
    OldData data = DataCache::LoadData<OldData>(dataKey, OldData(), &skipped).value_or(OldData());
    auto* reporter = Platform::Find<Platform::ICrashReporter>();
    if (!skipped.empty() && reporter) reporter->Log("LN data fixed when deserializing");
    return data;
}

}  // namespace Tessora::Modules::LocalNotifications
