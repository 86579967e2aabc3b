// The stored record of the player's activity.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Counts.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "engine/time/Clock.h"

namespace TessoraCore::CustomEventsLib {

enum class CustomEventTrigger { StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed };
BOOST_DESCRIBE_ENUM(CustomEventTrigger, StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed)

/// On reading, a counter whose name this version does not know (one that a later version added, say) is left out, and
/// the others are kept.
struct Counters : OrderedMap<CustomEventTrigger, std::int64_t> {
    /// A count that cannot be is left out, as one that cannot be read.
    struct Named : OrderedMap<std::string, std::int64_t> {
        static bool Accepts(const std::string& /*name*/, std::int64_t count) { return IsSoundCount(count); }
    };

    Named ToStored() const {
        Named named;
        for (const auto& [trigger, count] : *this) named.emplace(EnumName(trigger), count);
        return named;
    }

    static Counters FromStored(const Named& named) {
        Counters counters;
        for (const auto& [name, count] : named) {
            if (const auto trigger = ParseEnum<CustomEventTrigger>(name)) counters.insert_or_assign(*trigger, count);
        }
        return counters;
    }
};

struct Data {
    Data() { InitializeDefaults(); }

    /// The day of installation is the first day with a session.
    void InitializeDefaults() { Events.emplace(CustomEventTrigger::DailySession, 1); }

    std::vector<std::string> WaitingToBeSentEvents;
    std::vector<std::string> TriggeredConditions;
    Counters Events;
    DateTime InstalationDate = Clock::UtcNow();
    DateTime DailySessionTimeStamp = Clock::UtcNow();
};
BOOST_DESCRIBE_STRUCT(Data, (),
                      (WaitingToBeSentEvents, TriggeredConditions, Events, InstalationDate, DailySessionTimeStamp))

}  // namespace TessoraCore::CustomEventsLib
