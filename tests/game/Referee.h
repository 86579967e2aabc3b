// Replays the records of self-play by the rules of Euchre. It shares no code with the game.
#pragma once

#include <array>
#include <optional>

#include "base/json/Json.h"

class Referee {
public:
    /// Takes the records of a run in order. Throws std::runtime_error, naming the rule, for one that breaks a rule.
    void Check(const Json& record);

    std::array<int, 2> Wins{};
    int Hands = 0;

private:
    std::array<int, 2> _score{};
    std::optional<int> _nextDealer;
};
