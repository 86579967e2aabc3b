// Whole games between four computer players, through the real game flow, with no window and no real waits.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "base/json/JsonFwd.h"
#include "rules/Seat.h"

namespace SelfPlay {

struct Options {
    int Games = 1;
    std::uint64_t Seed = 1;
    /// In seat order.
    std::array<EuchreGame::AiType, 4> Levels{};
    bool StickTheDealer = false;
    bool CanadianLoner = false;
    /// Gets the record of each deal that was kept. Without it no records are made.
    std::function<void(const Json&)> OnRecord;
};

struct Result {
    int Games = 0;
    /// Misdeals included.
    std::int64_t Hands = 0;
    /// Us, then Them.
    std::array<int, 2> Wins{};
};

/// Runs an engine of its own. The same options give the same games. Throws when a game meets an error or stalls.
Result Play(const Options& options);

}  // namespace SelfPlay
