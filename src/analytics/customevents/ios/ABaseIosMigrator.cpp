/*
 * Reads the older preferences through one source shared by all migrators, and moves single values
 * out of it. A typed migrate method reads the value, then the common template passes it to the
 * derived class's hook and erases the key if asked. The done mark lives in the data cache, not in
 * that source, and writing it is left to the derived class.
 */
#include "analytics/customevents/ios/ABaseIosMigrator.h"

#include <utility>

#include "analytics/customevents/ios/NativeiOSPrefsSystem.h"
#include "base/Global.h"
#include "base/Log.h"
#include "core/storage/DataCache.h"

namespace iOSNativeMigration {
namespace {

struct SourceSlot {
    std::shared_ptr<IiOSNativeSystemPreferences> Source;
};

}  // namespace

// A source that is to replace the platform's must be set after the last migrator is made, or this
// overwrites it.
ABaseIosMigrator::ABaseIosMigrator() {
    SetPreferencesSystem(FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform());
}

IiOSNativeSystemPreferences* ABaseIosMigrator::PreferencesSystem() {
    return Global<SourceSlot>::Get().Source.get();
}

void ABaseIosMigrator::SetPreferencesSystem(std::shared_ptr<IiOSNativeSystemPreferences> source) {
    Global<SourceSlot>::Get().Source = std::move(source);
}

bool ABaseIosMigrator::HasMigrated() const {
    // The mark's presence alone counts, not its value.
    return DataCache::HasData(MigrationKey());
}

bool ABaseIosMigrator::HasKey(std::string_view key) {
    return PreferencesSystem() && PreferencesSystem()->HasKey(key);
}

std::optional<double> ABaseIosMigrator::GetDoubleKey(std::string_view key) {
    return PreferencesSystem() ? PreferencesSystem()->GetPreferenceDouble(key) : std::nullopt;
}

std::optional<int> ABaseIosMigrator::GetIntKey(std::string_view key) {
    return PreferencesSystem() ? PreferencesSystem()->GetPreferenceInt(key) : std::nullopt;
}

std::optional<bool> ABaseIosMigrator::GetBoolKey(std::string_view key) {
    return PreferencesSystem() ? PreferencesSystem()->GetPreferenceBool(key) : std::nullopt;
}

std::optional<std::string> ABaseIosMigrator::GetStringKey(std::string_view key) {
    // With no source this gives empty text, where the other getters give nothing.
    return PreferencesSystem() ? PreferencesSystem()->GetPreferenceString(key) : std::string();
}

void ABaseIosMigrator::RemoveKey(std::string_view key) {
    if (!PreferencesSystem()) return;
    PreferencesSystem()->RemoveKey(key);
    Log::Info("{} has been erased successfully", key);
}

template <class Value, class Hook>
void ABaseIosMigrator::MigrateKey(std::string_view key, const std::optional<Value>& value, Hook hook, bool deleteKey) {
    // A missing key ends here too, so callers test `HasKey` first to avoid a misleading warning.
    if (!value) {
        Log::Warning("{} holds another kind of value and is not migrated", key);
        return;
    }
    (this->*hook)(key, *value);
    // Erasing comes after the hook, so a hook that throws leaves the value in the source.
    if (deleteKey) RemoveKey(key);
    Log::Info("{} has been migrated successfully", key);
}

void ABaseIosMigrator::MigrateDoubleKey(std::string_view key, bool deleteKey) {
    MigrateKey(key, GetDoubleKey(key), &ABaseIosMigrator::OnMigrateDoubleKey, deleteKey);
}

void ABaseIosMigrator::MigrateIntKey(std::string_view key, bool deleteKey) {
    MigrateKey(key, GetIntKey(key), &ABaseIosMigrator::OnMigrateIntKey, deleteKey);
}

void ABaseIosMigrator::MigrateBoolKey(std::string_view key, bool deleteKey) {
    MigrateKey(key, GetBoolKey(key), &ABaseIosMigrator::OnMigrateBoolKey, deleteKey);
}

void ABaseIosMigrator::MigrateStringKey(std::string_view key, bool deleteKey) {
    MigrateKey(key, GetStringKey(key), &ABaseIosMigrator::OnMigrateStringKey, deleteKey);
}

}  // namespace iOSNativeMigration
