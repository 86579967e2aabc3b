// The base of the one-time moves of data out of the older iOS app's preferences.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/customevents/ios/IiOSNativeSystemPreferences.h"

namespace iOSNativeMigration {

class ABaseIosMigrator {
public:
    ABaseIosMigrator(const ABaseIosMigrator&) = delete;
    ABaseIosMigrator& operator=(const ABaseIosMigrator&) = delete;
    virtual ~ABaseIosMigrator() = default;

    /// The source that all migrators read; null where there is none. Making a migrator resets it to the platform's.
    static IiOSNativeSystemPreferences* PreferencesSystem();
    static void SetPreferencesSystem(std::shared_ptr<IiOSNativeSystemPreferences> source);

    /// The data cache's key that marks the migration as done.
    virtual std::string_view MigrationKey() const = 0;
    virtual bool HasData() const = 0;
    /// With `deleteKey` the values leave the source. With `force` it runs even when done, or with nothing to move.
    virtual void Migrate(bool deleteKey, bool force) = 0;
    virtual void ClearMigrationKey() = 0;
    virtual std::string GetStateString() const = 0;
    bool HasMigrated() const;

protected:
    ABaseIosMigrator();

    static bool HasKey(std::string_view key);
    static std::optional<double> GetDoubleKey(std::string_view key);
    static std::optional<int> GetIntKey(std::string_view key);
    static std::optional<bool> GetBoolKey(std::string_view key);
    static std::optional<std::string> GetStringKey(std::string_view key);
    static void RemoveKey(std::string_view key);

    // Each hands the value to its hook. One of another kind is logged and left where it is.
    void MigrateDoubleKey(std::string_view key, bool deleteKey);
    void MigrateIntKey(std::string_view key, bool deleteKey);
    void MigrateBoolKey(std::string_view key, bool deleteKey);
    void MigrateStringKey(std::string_view key, bool deleteKey);

    virtual void OnMigrateDoubleKey(std::string_view /*key*/, double /*value*/) {}
    virtual void OnMigrateIntKey(std::string_view /*key*/, int /*value*/) {}
    virtual void OnMigrateBoolKey(std::string_view /*key*/, bool /*value*/) {}
    virtual void OnMigrateStringKey(std::string_view /*key*/, const std::string& /*value*/) {}

private:
    template <class Value, class Hook>
    void MigrateKey(std::string_view key, const std::optional<Value>& value, Hook hook, bool deleteKey);
};

}  // namespace iOSNativeMigration
