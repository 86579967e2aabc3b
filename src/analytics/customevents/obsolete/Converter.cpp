/*
 * Turns the old component's two JSON files and its preferences into one Record, and its stored
 * rules into ComposedRule objects. GetVersion decides whether there is anything to convert, and
 * ConvertToTheLatestVersion then loads, converts and returns the result without storing it.
 * Conversion leaves the old data in place, so it can be repeated until ClearObsoletData is called.
 * The helpers in the unnamed namespace do the reading, and those that convert rules serve
 * ConvertConditions alone.
 */
#include "analytics/customevents/obsolete/Converter.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/customevents/CustomEventLib.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/json/Serialization.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"

namespace Tessora::CustomEvents {

using namespace OldTKCustomEvents;
using PrefsPath = Converter::TKCustomPrefsPaths;

namespace {

std::filesystem::path ConditionsFile() {
    return Application::Facts().PersistentDataPath / "conditions.et";
}

std::filesystem::path EventsFile() {
    return Application::Facts().PersistentDataPath / "events.et";
}

// Only errors while reading or parsing are swallowed here; they are logged with the given text,
// and the caller goes on with an empty dictionary.
template <class Dictionary>
Dictionary Load(const std::filesystem::path& file, std::string_view failure) {
    if (!IsThere(file)) return {};
    try {
        return DeserializeJson<Dictionary>(ReadFile(file));
    } catch (const std::exception&) {
        Log::Error(failure);
        return {};
    }
}

DictionaryOfTKComposedRulesBoolean LoadConditions() {
    return Load<DictionaryOfTKComposedRulesBoolean>(ConditionsFile(), "Could not load Conditions File");
}

DictionaryOfTKCustomEventTriggerTypeLong LoadEvents() {
    return Load<DictionaryOfTKCustomEventTriggerTypeLong>(EventsFile(), "Could not load Event File");
}

// A missing preference gives the present time. Text that cannot be parsed is not handled here:
// what Parse throws is left to the caller.
DateTime LoadDate(PrefsPath path) {
    const std::string key = EnumName(path);
    if (!PreferenceStore::HasKey(key)) return Clock::UtcNow();
    return DateTime::Parse(PreferenceStore::GetString(key)).ToUniversalTime();
}

// Keeps the names of fired rules in stored order. A name that comes out of validation empty is
// skipped, and so is one already listed.
std::vector<std::string> FiredNames(const DictionaryOfTKComposedRulesBoolean& conditions) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < conditions.keys.size(); ++i) {
        const std::string name = CustomEventLib::ValidateConditionName(conditions.keys[i].name);
        if (conditions.values[i] && !name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

// ConvertMetric casts by number, so the first seven values of Metric must keep the order of
// TKMetric: DAYS_AFTER_INSTALL, 6, becomes DaysAfterInstall, also 6.
Rule ConvertRule(const TKRule& rule) {
    return {Converter::ConvertMetric(rule.metric), rule.minValue, rule.maxValue};
}

// Each old list becomes one list of the new rule, even when it is empty. The limit is set in every
// case: one left at -1 and -1 passes for any metric of at least -1, such as 0 launches.
ComposedRule ConvertComposedRule(const TKComposedRule& old) {
    ComposedRule rule{.Name = CustomEventLib::ValidateConditionName(old.name), .Limit = ConvertRule(old.limit)};
    for (const ListOfTKRule& tests : old.conditions) {
        std::ranges::transform(tests.values, std::back_inserter(rule.Conditions.emplace_back()), ConvertRule);
    }
    return rule;
}

}  // namespace

// The installation day alone is the mark of old data; the two files are not looked at.
bool Converter::HasObsoleteData() {
    return PreferenceStore::HasKey(EnumName(PrefsPath::PrefsTimeDayInstallationCustomEvents));
}

// A stored version takes precedence, even when old preferences are still there.
std::optional<int> Converter::GetVersion() {
    if (const auto version = CustomEventLib::GetStoredVersion()) return version;
    return HasObsoleteData() ? std::optional(ObsoletFormatVersion) : std::nullopt;
}

bool Converter::HasToBeConverted() {
    const auto version = GetVersion();
    return version && *version <= ObsoletFormatVersion;
}

std::optional<Converter::Record> Converter::ConvertToTheLatestVersion() {
    return GetVersion() == ObsoletFormatVersion ? ConvertFromObsoletDataToLatest() : std::nullopt;
}

std::optional<Converter::Record> Converter::ConvertFromObsoletDataToLatest() {
    try {
        Record record;
        record.TriggeredConditions = FiredNames(LoadConditions());
        // Whatever a new Record starts with is removed, so that only triggers found in the file
        // remain.
        record.Events.clear();
        const auto events = LoadEvents();
        for (std::size_t i = 0; i < events.keys.size(); ++i) {
            // If a trigger is stored twice, the later value wins. An unknown trigger throws, which
            // gives up the whole record and not just this entry.
            record.Events.insert_or_assign(ConvertCustomEventTrigger(events.keys[i]), events.values[i]);
        }
        record.InstalationDate = LoadDate(PrefsPath::PrefsTimeDayInstallationCustomEvents);
        record.DailySessionTimeStamp = LoadDate(PrefsPath::PrefsDailySessionTimeStamp);
        return record;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return std::nullopt;
    }
}

// The files go first: if removing one throws, the preferences remain and HasObsoleteData still
// finds them.
void Converter::ClearObsoletData() {
    RemoveFile(ConditionsFile());
    RemoveFile(EventsFile());
    for (const auto& path : Enumerators<PrefsPath>) PreferenceStore::DeleteKey(path.Name);
}

Converter::RuleStates Converter::ConvertConditions() {
    return ConvertConditions(LoadConditions());
}

Converter::RuleStates Converter::ConvertConditions(const DictionaryOfTKComposedRulesBoolean& conditions) {
    RuleStates states;
    for (std::size_t i = 0; i < conditions.keys.size(); ++i) {
        // Rules whose names differ only in case share one entry. It counts as fired if any of them
        // has: "Win" with false and "win" with true give a single true.
        bool& hasFired = states[ConvertComposedRule(conditions.keys[i])];
        hasFired = hasFired || conditions.values.at(i);
    }
    return states;
}

CustomEventTrigger Converter::ConvertCustomEventTrigger(TKCustomEventTriggerType kind) {
    switch (kind) {
        case TKCustomEventTriggerType::ENDGAME: return CustomEventTrigger::EndGame;
        case TKCustomEventTriggerType::INTERSTITIAL: return CustomEventTrigger::Interstitial;
        case TKCustomEventTriggerType::STARTSESSION: return CustomEventTrigger::StartSession;
        case TKCustomEventTriggerType::DAILYSESSION: return CustomEventTrigger::DailySession;
        case TKCustomEventTriggerType::SECONDSPLAYED: return CustomEventTrigger::SecondsPlayed;
    }
    // Reached when a number read from the file matches none of the enumerators.
    throw std::out_of_range("Unknown trigger kind " + EnumName(kind));
}

}  // namespace Tessora::CustomEvents
