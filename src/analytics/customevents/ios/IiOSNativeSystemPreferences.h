// The preferences that the older, native iOS app left behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace iOSNativeMigration {

/// A key that is missing, or holds another kind of value, gives nothing.
class IiOSNativeSystemPreferences {
public:
    virtual ~IiOSNativeSystemPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void RemoveKey(std::string_view key) = 0;
    virtual std::optional<double> GetPreferenceDouble(std::string_view key) const = 0;
    virtual std::optional<int> GetPreferenceInt(std::string_view key) const = 0;
    virtual std::optional<bool> GetPreferenceBool(std::string_view key) const = 0;
    virtual std::optional<std::string> GetPreferenceString(std::string_view key) const = 0;
    /// The names of the custom events that the older app sent.
    virtual std::optional<std::vector<std::string>> GetDispatchedCustomEvents() const = 0;
};

}  // namespace iOSNativeMigration
