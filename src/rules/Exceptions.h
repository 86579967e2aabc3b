// The errors with which the game refuses an action.
#pragma once

#include <stdexcept>

#include "rules/cards/Suit.h"

namespace EuchreGame::Exceptions {

// Each error derives directly from `std::runtime_error` and from none of the others, so a handler
// can pick out one kind, or catch the base to get them all. Three carry a fixed text, while the
// last two put the offending card or number into the message.
class GameNotInProgressException : public std::runtime_error {
public:
    GameNotInProgressException() : runtime_error("Can't start a non initialized game.") {}
};

class TurnNotInProgressException : public std::runtime_error {
public:
    TurnNotInProgressException() : runtime_error("Can't execute action. Turn not in progress.") {}
};

class TurnAlreadyInProgressException : public std::runtime_error {
public:
    TurnAlreadyInProgressException() : runtime_error("Can't start turn already in progress.") {}
};

class AttemptToPlayCardNotInHandException : public std::runtime_error {
public:
    AttemptToPlayCardNotInHandException(Suit suit, Rank rank);
};

class IncorrectNumberOfTurns : public std::runtime_error {
public:
    explicit IncorrectNumberOfTurns(int number);
};

}  // namespace EuchreGame::Exceptions
