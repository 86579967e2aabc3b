// Loads the reminders' record, converting that of an earlier version when there is one.
#pragma once

#include <string_view>

#include "engagement/notifications/storage/Data.h"

namespace Tessora::Modules::LocalNotifications::Migrators {

class NotificationDataMigrator {
public:
    static constexpr std::string_view OldDataSaveId = "local_notofications";

    /// An old record wins, and is deleted: the caller saves the result. What cannot be read gives a new record.
    static Data LoadData(std::string_view newPrefsKey);
};

}  // namespace Tessora::Modules::LocalNotifications::Migrators
