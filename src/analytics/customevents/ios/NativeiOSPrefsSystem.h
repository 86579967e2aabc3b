// The bridge to the device's store of the older iOS app's preferences. This build has no such store, so it is empty.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/customevents/ios/IiOSNativeSystemPreferences.h"
#include "engine/app/Application.h"

namespace iOSNativeMigration {

class NativeiOSPrefsSystem final : public IiOSNativeSystemPreferences {
public:
    bool HasKey(std::string_view) const override { return false; }
    void RemoveKey(std::string_view) override {}
    std::optional<double> GetPreferenceDouble(std::string_view) const override { return std::nullopt; }
    std::optional<int> GetPreferenceInt(std::string_view) const override { return std::nullopt; }
    std::optional<bool> GetPreferenceBool(std::string_view) const override { return std::nullopt; }
    std::optional<std::string> GetPreferenceString(std::string_view) const override { return std::nullopt; }
    std::optional<std::vector<std::string>> GetDispatchedCustomEvents() const override { return std::nullopt; }
};

class FactoryPrefsIosSystem {
public:
    /// Null anywhere but on an iOS device.
    static std::shared_ptr<IiOSNativeSystemPreferences> CreatePrefsSystemForThisPlatform() {
        const AppFacts& app = Application::Facts();
        if (app.IsEditor || app.Platform != RuntimePlatform::IPhone) return nullptr;
        return std::make_shared<NativeiOSPrefsSystem>();
    }
};

}  // namespace iOSNativeMigration
