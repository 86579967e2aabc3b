// Moves the older iOS app's statistics, and the names of the events that it sent, into the activity record.
#pragma once

#include <string>
#include <string_view>

#include "analytics/customevents/CustomEventLib.h"
#include "analytics/customevents/ios/ABaseIosMigrator.h"

// Feeds the older preferences into an activity library that it borrows, through a single instance
// held globally. `Initialize` must come first, then callers use `Instance` and `Migrate`; the base
// class calls the private hooks back with each value it reads.
class CustomEventsIosMigrator final : public iOSNativeMigration::ABaseIosMigrator {
public:
    static constexpr std::string_view PrefsKey = "customEvents_ios_conversion";

    // The older app's keys.
    static constexpr const char* NUM_OPENS_KEY = "TKApStNOK";
    static constexpr const char* NUM_DAYS_PLAYED_KEY = "TKApStNdpK";
    static constexpr const char* MINUTES_PLAYED_KEY = "TKApStmpk";
    static constexpr const char* NUM_GAMES_STARTED_KEY = "TKApStNGSK";
    static constexpr const char* NUM_GAMES_ENDED_KEY = "TKApStNGFK";
    // Seconds since 1970, read as a double.
    static constexpr const char* INSTALATION_DATE_KEY = "TKApStIDk";
    // A day as text, such as 20190918.
    static constexpr const char* LAST_DAY_OPENED_KEY = "TKApStLDOk";
    static constexpr const char* DISPATCHED_CUSTOM_EVENTS = "TKCEsDE";

    /// Makes the instance; later calls do nothing.
    static void Initialize(Tessora::CustomEvents::CustomEventLib& library);
    /// Null until `Initialize`.
    static CustomEventsIosMigrator* Instance();

    std::string_view MigrationKey() const override { return PrefsKey; }
    bool HasData() const override;
    // Counts are added to the record while dates replace its own. A forced second run with the
    // keys still present therefore adds the counts again: 24 opens become 48.
    void Migrate(bool deleteKey, bool force) override;
    void ClearMigrationKey() override;
    std::string GetStateString() const override;

private:
    explicit CustomEventsIosMigrator(Tessora::CustomEvents::CustomEventLib& library) : CustomEventsInstance(library) {}

    void MigrateDispatchedEvents();
    void OnMigrateDoubleKey(std::string_view key, double value) override;
    void OnMigrateIntKey(std::string_view key, int value) override;
    void OnMigrateStringKey(std::string_view key, const std::string& value) override;

    // Borrowed, so the library must outlive the global instance.
    Tessora::CustomEvents::CustomEventLib& CustomEventsInstance;
};
