/*
 * Passes the request to the tracking service on an iPhone, and on every other platform only logs a
 * warning.
 */
#include "privacy/reminder/OpenSettingsBridge.h"

#include "base/Log.h"
#include "engine/app/Application.h"
#include "platform/ITrackingAuthorization.h"
#include "platform/Platform.h"

namespace Tessora::Modules::PersonalizedAdsReminder::Bridge {

void OpenSettingsBridge::OpenSettings() {
    // Tested at run time, so callers need no platform check.
    if (Application::Facts().Platform == RuntimePlatform::IPhone) {
        Platform::Get<Platform::ITrackingAuthorization>().OpenSettings();
    } else {
        Log::Warning("OpenSettingsBridge: OpenSettings is not implemented for this platform.");
    }
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::Bridge
