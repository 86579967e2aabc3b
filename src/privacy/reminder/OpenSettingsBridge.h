// The way to the app's page in the system's settings.
#pragma once

namespace Tessora::Modules::PersonalizedAdsReminder::Bridge {

class OpenSettingsBridge {
public:
    /// Anywhere but on iOS it only logs a warning.
    static void OpenSettings();
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Bridge
