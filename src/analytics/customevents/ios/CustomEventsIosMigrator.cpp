/*
 * Carries the older app's counts, dates and event names into the library's record. `Migrate`
 * merges the names directly, while counts and dates pass through the base class's typed methods
 * and return to the hooks below, which change the record. A table ties each counter key to its
 * trigger and unit conversion. Once everything is moved, the record is saved and the done mark is
 * set, which stops later runs that are not forced.
 */
#include "analytics/customevents/ios/CustomEventsIosMigrator.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "analytics/customevents/ios/IosMigrationUtility.h"
#include "base/Global.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "base/text/Format.h"
#include "core/storage/DataCache.h"

using Tessora::CustomEvents::CustomEventLib;
using Tessora::CustomEvents::CustomEventTrigger;

namespace {

using Migrator = CustomEventsIosMigrator;

struct MigratorSlot {
    std::unique_ptr<Migrator> Instance;
};

// The record's count grows by the stored value times `Scale` plus `Offset`. `Constant` serves only
// as a label in the state text.
struct Counter {
    std::string_view Constant;
    std::string_view Key;
    CustomEventTrigger Trigger;
    double Scale = 1;
    double Offset = 0;
};

// The older app kept minutes and the record keeps seconds, so 30 minutes add 30 * 60 = 1800. Ten
// days played add 10 - 1 = 9, which makes 10 with the day already counted.
constexpr Counter Counters[] = {
    {"NUM_OPENS_KEY", Migrator::NUM_OPENS_KEY, CustomEventTrigger::StartSession},
    // A fresh record has counted one day already.
    {"NUM_DAYS_PLAYED_KEY", Migrator::NUM_DAYS_PLAYED_KEY, CustomEventTrigger::DailySession, 1, -1},
    {"MINUTES_PLAYED_KEY", Migrator::MINUTES_PLAYED_KEY, CustomEventTrigger::SecondsPlayed, 60},
    {"NUM_GAMES_STARTED_KEY", Migrator::NUM_GAMES_STARTED_KEY, CustomEventTrigger::StartGame},
    {"NUM_GAMES_ENDED_KEY", Migrator::NUM_GAMES_ENDED_KEY, CustomEventTrigger::EndGame},
};

std::optional<std::vector<std::string>> DispatchedEvents() {
    const auto* source = Migrator::PreferencesSystem();
    return source ? source->GetDispatchedCustomEvents() : std::nullopt;
}

// A value that could not be parsed leaves the record's own date in place.
void ReplaceDate(DateTime& date, std::optional<DateTime> stored, std::string_view key) {
    if (stored) {
        date = *stored;
    } else {
        Log::Warning("{} holds no date", key);
    }
}

}  // namespace

void CustomEventsIosMigrator::Initialize(CustomEventLib& library) {
    if (!Instance()) Global<MigratorSlot>::Get().Instance.reset(new CustomEventsIosMigrator(library));
}

CustomEventsIosMigrator* CustomEventsIosMigrator::Instance() {
    return Global<MigratorSlot>::Get().Instance.get();
}

bool CustomEventsIosMigrator::HasData() const {
    // One key of any kind is enough, so a partly filled source still migrates.
    return std::ranges::any_of(Counters, HasKey, &Counter::Key) ||
           std::ranges::any_of(std::array{INSTALATION_DATE_KEY, LAST_DAY_OPENED_KEY, DISPATCHED_CUSTOM_EVENTS}, HasKey);
}

void CustomEventsIosMigrator::Migrate(bool deleteKey, bool force) {
    if (!force && (!HasData() || HasMigrated())) return;

    if (HasKey(DISPATCHED_CUSTOM_EVENTS)) MigrateDispatchedEvents();
    // Absent counters are passed over, and their counts in the record stay as they are.
    for (const Counter& counter : Counters) {
        if (HasKey(counter.Key)) MigrateIntKey(counter.Key, deleteKey);
    }
    if (HasKey(INSTALATION_DATE_KEY)) MigrateDoubleKey(INSTALATION_DATE_KEY, deleteKey);
    if (HasKey(LAST_DAY_OPENED_KEY)) MigrateStringKey(LAST_DAY_OPENED_KEY, deleteKey);

    // The dates and names have so far changed only in memory, and this write stores them. The mark
    // comes after it, so that it is not set ahead of the record it vouches for.
    CustomEventsInstance.Save();
    DataCache::SaveInt(PrefsKey, 1);
}

void CustomEventsIosMigrator::ClearMigrationKey() {
    DataCache::RemoveData(PrefsKey);
}

std::string CustomEventsIosMigrator::GetStateString() const {
    std::string state = Format("HasData: {0}\nHasMigrated: {1}\n", HasData(), HasMigrated());
    const auto addLine = [&state](std::string_view constant, std::string_view key, const auto& value) {
        state += Format("{0} ({1}): {2}\n", constant, key, HasKey(key) ? "present, " + ToText(value) : "absent");
    };
    // These are the values as the source holds them, before scale and offset: minutes, not
    // seconds.
    for (const Counter& counter : Counters) addLine(counter.Constant, counter.Key, GetIntKey(counter.Key));
    const auto installed = GetDoubleKey(INSTALATION_DATE_KEY);
    addLine("INSTALATION_DATE_KEY", INSTALATION_DATE_KEY,
            installed ? IosMigrationUtility::ParseFrom1970(*installed) : std::nullopt);
    addLine("LAST_DAY_OPENED_KEY", LAST_DAY_OPENED_KEY,
            IosMigrationUtility::ParseFromYyyyMmDd(GetStringKey(LAST_DAY_OPENED_KEY).value_or("")));

    const auto events = DispatchedEvents();
    return state + "Old System Triggered Events:\n" + (events ? Join("\n", *events) : "No events dispatched");
}

void CustomEventsIosMigrator::MigrateDispatchedEvents() {
    auto& triggered = CustomEventsInstance.Data().TriggeredConditions;
    for (const std::string& name : DispatchedEvents().value_or(std::vector<std::string>())) {
        // A name already in the list is not added again, so repeating the migration leaves this
        // list unchanged.
        if (std::ranges::find(triggered, name) == triggered.end()) triggered.push_back(name);
    }
}

void CustomEventsIosMigrator::OnMigrateDoubleKey(std::string_view key, double value) {
    if (key != INSTALATION_DATE_KEY) return;
    ReplaceDate(CustomEventsInstance.Data().InstalationDate, IosMigrationUtility::ParseFrom1970(value), key);
}

void CustomEventsIosMigrator::OnMigrateIntKey(std::string_view key, int value) {
    const auto* counter = std::ranges::find(Counters, key, &Counter::Key);
    if (counter == std::end(Counters)) return;
    // The product is formed as a double, so multiplying a large count of minutes by 60 does not
    // overflow an int before the conversion.
    const int amount = TruncateToInt(value * counter->Scale + counter->Offset);
    // The rules are not checked here, because the record is only partly moved: further counts and
    // the dates may still follow.
    CustomEventsInstance.IncreaseEventInternal(counter->Trigger, amount, false);
}

void CustomEventsIosMigrator::OnMigrateStringKey(std::string_view key, const std::string& value) {
    // Empty text is passed over without the warning that unparsable text gets.
    if (key != LAST_DAY_OPENED_KEY || value.empty()) return;
    ReplaceDate(CustomEventsInstance.Data().DailySessionTimeStamp, IosMigrationUtility::ParseFromYyyyMmDd(value), key);
}
