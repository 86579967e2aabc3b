// The constants of the analytics system.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/time/TimeSpan.h"
#include "engine/app/Application.h"

namespace Tessora::AnalyticsSystem {

// Names where the analytics data is kept and sets the time limits of a session.
class Config {
public:
    static constexpr std::string_view DataPrefsName = "analytics_data";
    static constexpr std::string_view DataFileName = "analytics-data.json";

    // Joined at each call, because the folder comes from the running app's facts and so cannot be
    // a compile-time constant like the file's name.
    static std::filesystem::path DataSavingPath() { return Application::Facts().PersistentDataPath / DataFileName; }
    static TimeSpan MinimumSessionDuration() { return TimeSpan::FromSeconds(10); }
    static TimeSpan SessionTimeoutDuration() { return TimeSpan::FromMinutes(30); }
};

}  // namespace Tessora::AnalyticsSystem
