/*
 * Builds the messages that carry details of the refused action; the errors with fixed texts are
 * complete in the header.
 */
#include "rules/Exceptions.h"

#include "base/text/Format.h"

namespace EuchreGame::Exceptions {

AttemptToPlayCardNotInHandException::AttemptToPlayCardNotInHandException(Suit suit, Rank rank)
    : runtime_error(Format("Player Tried to play a card that is not in his hand {0} {1}", suit, rank)) {}

IncorrectNumberOfTurns::IncorrectNumberOfTurns(int number)
    : runtime_error(Format("Incorrect number of turn inside a trick {0}", number)) {}

}  // namespace EuchreGame::Exceptions
