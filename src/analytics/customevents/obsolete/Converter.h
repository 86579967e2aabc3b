// Builds the present activity record, and the present rules, from what the retired custom-events component stored.
#pragma once

#include <optional>

#include "analytics/customevents/obsolete/ObsoleteTypes.h"
#include "analytics/customevents/rules/ComposedRule.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "framework/contracts/customevents/Data.h"

namespace Tessora::CustomEvents {

/// A file that is missing or unreadable counts as empty. Only `ClearObsoletData` changes anything that is stored.
class Converter {
public:
    using Record = TessoraCore::CustomEventsLib::Data;
    /// Whether each rule has fired.
    using RuleStates = OrderedMap<ComposedRule, bool>;

    /// The names are the keys of the preferences.
    enum class TKCustomPrefsPaths {
        PrefsTimeDayInstallationCustomEvents,
        PrefsTotalTimePlayed,
        PrefsStartSessionTimeStamp,
        PrefsDailySessionTimeStamp
    };
    BOOST_DESCRIBE_NESTED_ENUM(TKCustomPrefsPaths, PrefsTimeDayInstallationCustomEvents, PrefsTotalTimePlayed,
                               PrefsStartSessionTimeStamp, PrefsDailySessionTimeStamp)

    static constexpr int ObsoletFormatVersion = 0;

    static bool HasObsoleteData();
    /// Nothing when no format has been stored.
    static std::optional<int> GetVersion();
    static bool HasToBeConverted();
    /// Nothing unless the stored format is the obsolete one.
    static std::optional<Record> ConvertToTheLatestVersion();
    /// Logs a failure and gives nothing.
    static std::optional<Record> ConvertFromObsoletDataToLatest();
    static void ClearObsoletData();

    static RuleStates ConvertConditions();
    static RuleStates ConvertConditions(const OldTKCustomEvents::DictionaryOfTKComposedRulesBoolean& conditions);
    /// Throws std::out_of_range for an unknown kind.
    static TessoraCore::CustomEventsLib::CustomEventTrigger ConvertCustomEventTrigger(
        OldTKCustomEvents::TKCustomEventTriggerType kind);
    static Metric ConvertMetric(OldTKCustomEvents::TKMetric metric) { return static_cast<Metric>(metric); }
};

}  // namespace Tessora::CustomEvents
