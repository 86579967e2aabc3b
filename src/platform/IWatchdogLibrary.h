// The native half of the watchdog that notices when the app stops responding. Its other half is a Java class.
#pragma once

#include <functional>
#include <string_view>

namespace Platform {

/// How the watchdog reaches into the process that it watches.
struct WatchdogHandlers {
    void (*PostToMainThread)(std::function<void()> action);
};

class IWatchdogLibrary {
public:
    static constexpr std::string_view JavaPackage = "com.trelvok.android.watchdog";
    static constexpr std::string_view JavaClassName = "com.trelvok.android.watchdog.AnrWatchCat";

    virtual ~IWatchdogLibrary() = default;

    virtual const WatchdogHandlers& ANRCallbacks() const = 0;
    /// Comes before any call to the Java class.
    virtual void InitANR(const WatchdogHandlers& handlers) = 0;
};

}  // namespace Platform
