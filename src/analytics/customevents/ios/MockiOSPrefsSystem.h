// The older iOS app's preferences in memory, for trying a migration without a device.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/customevents/ios/CustomEventsIosMigrator.h"
#include "analytics/customevents/ios/IiOSNativeSystemPreferences.h"
#include "analytics/customevents/ios/IosMigrationUtility.h"

namespace iOSNativeMigration {

/// Starts with the sample values.
class MockiOSPrefsSystem final : public IiOSNativeSystemPreferences {
public:
    // Replaces the whole set instead of merging, so sample keys that `data` lacks are gone
    // afterwards.
    void InjectData(IosMigrationUtility::Preferences data) { _data = std::move(data); }

    bool HasKey(std::string_view key) const override { return _data.contains(key); }
    void RemoveKey(std::string_view key) override { _data.erase(std::string(key)); }
    // No conversion takes place: a count stored as an int gives nothing when asked for as a
    // double, though `HasKey` still reports it.
    std::optional<double> GetPreferenceDouble(std::string_view key) const override { return Find<double>(key); }
    std::optional<int> GetPreferenceInt(std::string_view key) const override { return Find<int>(key); }
    std::optional<bool> GetPreferenceBool(std::string_view key) const override { return Find<bool>(key); }
    std::optional<std::string> GetPreferenceString(std::string_view key) const override {
        return Find<std::string>(key);
    }
    std::optional<std::vector<std::string>> GetDispatchedCustomEvents() const override {
        // Uses the same key that the migrator tests with `HasKey`, so removing that key empties
        // this answer as well.
        return Find<std::vector<std::string>>(CustomEventsIosMigrator::DISPATCHED_CUSTOM_EVENTS);
    }

private:
    // `get_if` gives null when the variant holds another type, so a missing key and a wrong kind
    // both end as nothing. The result is a copy, and stays valid after the key is removed.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto found = _data.find(key);
        const T* value = found == _data.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    IosMigrationUtility::Preferences _data = IosMigrationUtility::GetData();
};

}  // namespace iOSNativeMigration
