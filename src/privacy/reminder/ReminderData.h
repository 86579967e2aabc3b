// The reminder's schedule, and its record of what it has shown.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/time/DateTime.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::Modules::PersonalizedAdsReminder::Data {

struct PersonalizedAdsData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view Key = "PersonalizedAdsReminderData";

    bool IsEnabled = false;
    /// The days from the installation to the first showing, and then from each showing to the next.
    std::vector<int> ReminderDaysIndexes = {5, 5, 15, 20, 50, 50, 50, 50, 50, 50};
};
BOOST_DESCRIBE_STRUCT(PersonalizedAdsData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (IsEnabled, ReminderDaysIndexes))

struct PopupTrackingInfo {
    struct Stored {
        int PopupShownCount = 0;
        std::int64_t LastPopupShownTime = 0;  ///< Seconds since 1970.

        BOOST_DESCRIBE_CLASS(Stored, (), (PopupShownCount, LastPopupShownTime), (), ())
    };

    Stored ToStored() const { return {PopupShownCount, LastPopupShownTime.ToUnixSeconds()}; }
    /// Throws for a count or a time that cannot be.
    static PopupTrackingInfo FromStored(const Stored& stored);

    int PopupShownCount = 0;
    /// A local midnight: the day of the last showing, or before any that of the installation.
    DateTime LastPopupShownTime;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Data
