// The stored record of the player's activity.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "engine/time/Clock.h"

namespace TessoraCore::CustomEventsLib {

enum class CustomEventTrigger { StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed };
BOOST_DESCRIBE_ENUM(CustomEventTrigger, StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed)

struct Data {
    Data() { InitializeDefaults(); }

    /// The day of installation is the first day with a session.
    void InitializeDefaults() { Events.emplace(CustomEventTrigger::DailySession, 1); }

    std::vector<std::string> WaitingToBeSentEvents;
    std::vector<std::string> TriggeredConditions;
    OrderedMap<CustomEventTrigger, std::int64_t> Events;
    DateTime InstalationDate = Clock::UtcNow();
    DateTime DailySessionTimeStamp = Clock::UtcNow();
};
BOOST_DESCRIBE_STRUCT(Data, (),
                      (WaitingToBeSentEvents, TriggeredConditions, Events, InstalationDate, DailySessionTimeStamp))

}  // namespace TessoraCore::CustomEventsLib
