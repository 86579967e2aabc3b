// The reminder's popup and its schedule.
#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::PersonalizedAdsReminder {

struct PersonalizedAdsReminderConfiguration : Configuration::AConfigurationScriptable {
    std::string reminderTemplate;
    /// The days to wait before each showing. With none, the module's own schedule holds.
    std::vector<int> reminderDays;
};
BOOST_DESCRIBE_STRUCT(PersonalizedAdsReminderConfiguration, (Configuration::AConfigurationScriptable),
                      (reminderTemplate, reminderDays))

}  // namespace TessoraCore::PersonalizedAdsReminder
