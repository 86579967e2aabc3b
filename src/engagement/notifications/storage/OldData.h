// The reminders' record as earlier versions of the app stored it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/time/DateTime.h"
#include "engagement/notifications/storage/HourCounter.h"

namespace Tessora::Modules::LocalNotifications {

struct NotificationRef {
    int requestId = 0;
    int messageId = 0;
    std::string largeIconId;
    std::string iconId;
    DateTime time;
};
BOOST_DESCRIBE_STRUCT(NotificationRef, (), (requestId, messageId, largeIconId, iconId, time))

/// All of the record but its list.
struct PartialData {
    HourCounter AppOpenedHourCounter;
    int targetMessageId = -1;
    int roundsPlayed = 0;
    int countOfOpenAppByNotification = 0;
    bool wasConfirmationAsked = false;
};
BOOST_DESCRIBE_STRUCT(PartialData, (),
                      (AppOpenedHourCounter, targetMessageId, roundsPlayed, countOfOpenAppByNotification,
                       wasConfirmationAsked))

struct OldData : PartialData {
    std::vector<NotificationRef> scheduledNotifications;
};
BOOST_DESCRIBE_STRUCT(OldData, (PartialData), (scheduledNotifications))

class InvalidDataFixer {
public:
    /// Reads the record member by member, so that a list that cannot be read leaves the counters, and an entry of it
    /// that cannot be read leaves the others. A record that had to be fixed is told to the crash reporter. Throws
    /// FormatError when the record cannot be read at all.
    static OldData FixData(std::string_view dataKey);
};

}  // namespace Tessora::Modules::LocalNotifications
