// Invites a player who declined tracking to allow it in the system settings.
#pragma once

#include <functional>

#include "base/Event.h"

namespace TessoraCore::PersonalizedAdsReminder::Module {

class IPersonalizedAdsReminder {
public:
    virtual ~IPersonalizedAdsReminder() = default;

    /// Whether the settings entry carries a notification dot.
    virtual bool ShouldShowIndicator() const = 0;
    virtual bool ShouldShowSettingButton() const = 0;
    virtual Event<>& OnPopupShown() = 0;
    virtual void OpenOsSettings() = 0;
    virtual void ExecuteWhenInitialized(std::function<void()> action) = 0;
};

}  // namespace TessoraCore::PersonalizedAdsReminder::Module
