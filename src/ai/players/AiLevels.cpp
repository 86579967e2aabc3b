/*
 * Turns a seat's view of the game into decisions through one of three constant tables of
 * functions, so that the levels differ in nothing but the table their constructor binds. The two
 * bidding methods pass a fresh BidStateAnalysis to the table and return its answer as it is. The
 * two card methods get a Card by value instead, and look it up in the hand by suit and rank to
 * return the hand's pointer.
 */
#include "ai/players/AiLevels.h"

#include <ranges>

#include "ai/bidding/AiEasyBid.h"
#include "ai/bidding/AiHardBid.h"
#include "ai/bidding/AiNormalBid.h"
#include "ai/play/AiPlay.h"
#include "base/Log.h"
#include "base/text/Format.h"

namespace EuchreGame::Ai {

// The entries are references to functions, so a table that leaves one out does not compile, and
// neither does one whose signature differs.
struct AiLevel::Rulebook {
    AiBiddingDecisionInfo (&Bid)(const BidStateAnalysis&, const CardGroup& hand);
    AiTrumpDecisionInfo (&CallTrump)(const BidStateAnalysis&, const CardGroup& hand);
    Card (&Discard)(const CardGroup& hand, const Card& upCard);
    Card (&Play)(const PlayStateAnalysis&);
};

namespace {

// AiLevel keeps a reference to its table, not a copy, so the tables need static storage to outlive
// the players.
constexpr AiLevel::Rulebook HardRules{AiHardBid::GetBidDecision, AiHardBid::GetTrumpDecision,
                                      AiHardBid::GetDealerDiscardCard, AiHardPlay::GetCardToPlay};
constexpr AiLevel::Rulebook NormalRules{AiNormalBid::GetBidDecision, AiNormalBid::GetTrumpDecision,
                                        AiNormalBid::GetDealerDiscardCard, AiNormalPlay::GetCardToPlay};
constexpr AiLevel::Rulebook EasyRules{AiEasyBid::GetBidDecision, AiEasyBid::GetTrumpDecision,
                                      AiEasyBid::GetDealerDiscardCard, AiEasyPlay::GetCardToPlay};

void LogPlayableCards(const Hand& hand) {
    // Comes first so that the list and its text are not built when nobody hears them.
    if (!Log::IsHeard(LogLevel::Info)) return;
    const ConstCardList playable = hand.GetPlayableCardsForThisTurn();
    Log::Info("[{0}]", Join(",", playable | std::views::transform(&Card::ToString)));
}

}  // namespace

AiBiddingDecisionInfo AiLevel::AnaliseBidToChoose() const {
    // The flag is false for a bid and true for the choice of trump.
    return _rules.Bid(BidStateAnalysis(Game(), MyPlayerController(), false), CardGroup(MyHand().Cards()));
}

AiTrumpDecisionInfo AiLevel::AnaliseTrumpToChoose() const {
    return _rules.CallTrump(BidStateAnalysis(Game(), MyPlayerController(), true), CardGroup(MyHand().Cards()));
}

ConstCardPtr AiLevel::AnaliseCardToPlay() const {
    const Hand& hand = MyHand();
    LogPlayableCards(hand);
    const PlayStateAnalysis analysis(Game(), MyPlayerController());
    LogPlayableCards(hand);
    const Card card = _rules.Play(analysis);
    return hand.GetCard(card.Suit, card.Rank);
}

ConstCardPtr AiLevel::AnaliseCardToDiscard() const {
    const Card card = _rules.Discard(CardGroup(MyHand().Cards()), UpCard());
    return MyHand().GetCard(card.Suit, card.Rank);
}

AiHard::AiHard(const IGame& game, const IPlayerController& controller) : AiLevel(game, controller, HardRules) {}

AiNormal::AiNormal(const IGame& game, const IPlayerController& controller) : AiLevel(game, controller, NormalRules) {}

AiEasy::AiEasy(const IGame& game, const IPlayerController& controller) : AiLevel(game, controller, EasyRules) {}

}  // namespace EuchreGame::Ai
