/*
 * Judges hands for bidding and decides whether a fresh deal is kept. For deals, two checks each
 * use a countdown in `Game`: while it runs they reject an unkind deal, otherwise such a deal
 * starts it. The countdowns fall only when a deal is kept, so they measure kept deals, not
 * attempts.
 */
#include "ai/AiSanityCheck.h"

#include "ai/cards/AiUtils.h"
#include "base/Log.h"
#include "rules/match/Game.h"

namespace EuchreGame::Ai::AiSanityCheck {

using namespace AiUtils;

namespace {

/// This many Nines and Tens in the user's hand start a protection period.
constexpr int NINES_AND_TEN_CHECK = 3;
/// The most that the user is dealt during one.
constexpr int NINES_AND_TEN_LIMIT = 1;
/// Its length in kept deals, the one that starts it included.
constexpr int COOLDOWN_TURNS = 3;

// Two low cards pass outside a protection period without starting one, but fail during it, when
// the limit is one.
bool PassesWeakHandCheck(Game& game) {
    const int count = NumberOfNinesAndTensOnPlayerHand(CardGroup(game.GetHand(Seat::Bottom).Cards()));
    if (game.GoingUnderCount > 0) {
        if (count <= NINES_AND_TEN_LIMIT) return true;
        Log::Info("Sanity: FAIL. Nine/Tens on Hand: {0} (limit: {1})", count, NINES_AND_TEN_LIMIT);
        return false;
    }
    if (count >= NINES_AND_TEN_CHECK) {
        // If this deal is kept, `MustDealAgain` cuts the 3 to 2 at once, which leaves two further
        // deals protected.
        game.GoingUnderCount = COOLDOWN_TURNS;
        Log::Info("Sanity: START COOLDOWN. Nine/Tens on Hand: {0} (limit: {1})", count, NINES_AND_TEN_CHECK);
    }
    return true;
}

bool PassesBowersCheck(Game& game) {
    // Only the up card's suit is tried as trump. The candidate is dereferenced, so the up card
    // must be on the table by now.
    if (!HasAnyOpponentBothBowers(game, game.CurrentRound().TrumpInfo.Candidate()->Suit)) return true;
    if (game.OpponentDoubleJackCount > 0) {
        Log::Info("Sanity: FAIL. One of the Opponents have both Bowers");
        return false;
    }
    game.OpponentDoubleJackCount = COOLDOWN_TURNS;
    Log::Info("Sanity: START COOLDOWN. One of the Opponents have both Bowers");
    return true;
}

}  // namespace

bool CanGoAlone(const CardGroup& playerHand, Suit trumpSuit) {
    return HasBothBowers(playerHand, trumpSuit) && GetTrumpCards(playerHand, trumpSuit).Size() >= 3;
}

// Three trumps with two low ones fail (2 * 2 >= 3), while three with one low pass. Two trumps need
// a bower, no low card and a side ace. No trumps fail at once (0 >= 0).
bool CanOrderUp(const CardGroup& playerHand, Suit trumpSuit) {
    const int trumps = GetTrumpCards(playerHand, trumpSuit).Size();
    if (trumps <= 3 && 2 * GetLowTrumpCards(playerHand, trumpSuit).Size() >= trumps) return false;
    if (trumps <= 2 && !HasEitherBower(playerHand, trumpSuit)) return false;
    return trumps + GetNonTrumpAceCards(playerHand, trumpSuit).Size() >= 3;
}

bool MustDealAgain(Game& game) {
    // A hand that fails the first check skips the second, so that deal cannot start the bowers
    // countdown. Returning here also leaves both countdowns as they are.
    if (!PassesWeakHandCheck(game) || !PassesBowersCheck(game)) return true;

    if (game.GoingUnderCount > 0) --game.GoingUnderCount;
    if (game.OpponentDoubleJackCount > 0) --game.OpponentDoubleJackCount;
    return false;
}

int NumberOfNinesAndTensOnPlayerHand(const CardGroup& hand) {
    return hand.Where([](const Card& card) { return card.Rank <= Rank::Ten; }).Size();
}

bool HasAnyOpponentBothBowers(const IGame& game, Suit candidateTrumpSuit) {
    const auto hasBoth = [&](Seat seat) {
        return HasBothBowers(CardGroup(game.GetHand(seat).Cards()), candidateTrumpSuit);
    };
    return hasBoth(Seat::Left) || hasBoth(Seat::Right);
}

}  // namespace EuchreGame::Ai::AiSanityCheck
