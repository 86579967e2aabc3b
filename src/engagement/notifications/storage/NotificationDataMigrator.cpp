/*
 * Picks the record to start from: the old one if it exists, otherwise the one under the new key,
 * otherwise a default. Read failures end here as default records.
 */
#include "engagement/notifications/storage/NotificationDataMigrator.h"

#include <exception>

#include "core/storage/DataCache.h"
#include "engagement/notifications/storage/OldData.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"

namespace Tessora::Modules::LocalNotifications::Migrators {
namespace {

void LeaveBreadcrumb(std::string_view line) {
    if (auto* reporter = Platform::Find<Platform::ICrashReporter>()) reporter->Log(line);
}

OldData LoadOldData(std::string_view key) {
    try {
        return InvalidDataFixer::FixData(key);
    } catch (const std::exception&) {
        // Reached when the whole record was unreadable. FixData leaves its own line when only
        // parts were skipped.
        LeaveBreadcrumb("LN data fixed after deserializing");
    }
    return {};
}

Data Convert(const OldData& old) {
    Data data{
        .AppOpenedHourCounter = old.AppOpenedHourCounter,
        .TargetMessageId = old.targetMessageId,
        .CountOfOpenAppByNotification = old.countOfOpenAppByNotification,
    };
    // Only the slot and the time of a reminder are carried over, the time in the binary form that
    // Notification::Time decodes.
    for (const NotificationRef& notification : old.scheduledNotifications) {
        data.ScheduledNotifications.push_back({notification.messageId, notification.time.ToBinary()});
    }
    return data;
}

}  // namespace

Data NotificationDataMigrator::LoadData(std::string_view newPrefsKey) {
    if (DataCache::HasData(OldDataSaveId)) {
        Data data = Convert(LoadOldData(OldDataSaveId));
        // Removed even when it was unreadable, so that the next start reads the new key.
        DataCache::RemoveData(OldDataSaveId);
        return data;
    }
    try {
        return DataCache::LoadData<Data>(newPrefsKey).value_or(Data());
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace Tessora::Modules::LocalNotifications::Migrators
