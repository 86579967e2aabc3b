// The social network's SDK, as far as it measures the app's use and its advertising.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Decimal.h"
#include "platform/EventParameter.h"

namespace Platform {

/// What the SDK has been set up with, outside the app's code.
struct SocialSettings {
    std::string AppId;
    std::string ClientToken;  ///< Never log it.
    bool Cookie = true;
    bool Status = true;
    bool Xfbml = false;
    bool FrictionlessRequests = true;
};

/// Main thread only.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual SocialSettings Settings() const = 0;
    virtual bool IsInitialized() const = 0;
    /// `onComplete` is called after a failure too; `IsInitialized` tells which it was.
    virtual void Init(const SocialSettings& settings, bool isLogging, std::string_view locale,
                      std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;

    virtual void SetAutoLogAppEventsEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool isEnabled) = 0;

    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             std::span<const EventParameter> parameters) = 0;
    virtual void LogPurchase(const Decimal& amount, std::string_view currency,
                             std::span<const EventParameter> parameters) = 0;
};

}  // namespace Platform
