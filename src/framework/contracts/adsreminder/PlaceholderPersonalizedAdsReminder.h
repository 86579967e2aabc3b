// The reminder on a platform that has no tracking question: it never shows, and never becomes initialized.
#pragma once

#include "base/Log.h"
#include "framework/contracts/adsreminder/IPersonalizedAdsReminder.h"

namespace TessoraCore::PersonalizedAdsReminder::Module {

class PlaceholderPersonalizedAdsReminder final : public IPersonalizedAdsReminder {
public:
    bool ShouldShowIndicator() const override { return false; }
    bool ShouldShowSettingButton() const override { return false; }
    Event<>& OnPopupShown() override { return _onPopupShown; }

    void OpenOsSettings() override { Log::Warning("PlaceholderPersonalizedAds: OpenOsSettings called"); }

    void ExecuteWhenInitialized(std::function<void()>) override {
        Log::Warning("PlaceholderPersonalizedAds: ExecuteWhenInitialized called");
    }

private:
    Event<> _onPopupShown;
};

}  // namespace TessoraCore::PersonalizedAdsReminder::Module
