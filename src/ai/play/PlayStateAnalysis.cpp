/*
 * Collects what one seat can tell from the game into a flat record, filled once by the
 * constructor. The order of reading matters: trump must be known before the tricks are walked,
 * because it decides who followed suit, and the finished tricks must be in the discards before the
 * seat's own cards are tested for bosses. The queries afterwards combine these fields with the
 * current trick. That trick is held by pointer into the round, so the record must not outlive it.
 */
#include "ai/play/PlayStateAnalysis.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/Errors.h"
#include "base/Log.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"
#include "rules/match/IGame.h"

namespace EuchreGame::Ai {

using namespace AiUtils;

namespace {

// When no card is marked playable, the whole hand counts, so the group is empty only for an empty
// hand.
CardGroup PlayableCardsOf(const Hand& hand) {
    const CardGroup all(hand.Cards());
    const auto marked = all.Where([](const Card& card) { return card.IsPlayableThisTurn; });
    return marked.IsEmpty() ? all : marked;
}

/// If so, gives the seat of the partner who sits out.
std::optional<Seat> SomeoneWentAlone(const Round& round) {
    const auto out = std::ranges::find_if(EnumValues<Seat>, [&round](Seat seat) { return round.SitsOut(seat); });
    if (out == EnumValues<Seat>.end()) return std::nullopt;
    return *out;
}

bool HasOrderedUp(const BidInfo& bid) {
    // A decision counts only once its question has been asked; until then the value of the field
    // is ignored.
    return bid.HasAskedOrderedUpChoice && bid.BidDecision != BidDecisionType::Pass;
}

bool HasMadeTrump(const BidInfo& bid) {
    return HasOrderedUp(bid) || (bid.HasAskedTrumpChoice && bid.TrumpDecision != TrumpDecisionType::Pass);
}

// The error is logged and reported but not thrown, so the analysis is completed with no position
// flag set.
void ReportBadPosition(int position) {
    const InvalidOperation error(Format("Table position should be between 1-4 but was : {0}", position));
    Log::Exception(error);
    if (auto* reporter = Platform::Find<Platform::ICrashReporter>()) {
        reporter->LogException(std::make_exception_ptr(error));
    }
}

}  // namespace

PlayStateAnalysis::PlayStateAnalysis(const IGame& game, const IPlayerController& playerController)
    : PlayableCards(PlayableCardsOf(game.GetHand(playerController.Seat()))),
      TablePosition(playerController.OrderOfPlayerInThisTurn()) {
    const Round& round = game.CurrentRound();
    // Needed twice below: for the seat's place in the trick, and to tell when a trick is complete.
    const auto playerWhoIsNotPlaying = SomeoneWentAlone(round);
    ReadSeats(game, playerController);
    ReadPosition(game, playerWhoIsNotPlaying);
    ReadBidding(round);

    CurrentTrick = &round.CurrentTrick();
    for (const Turn& turn : CurrentTrick->Turns) CurrentTrickCards.Add(*turn.PlayedCard);
    TrickLeadingSuit = CurrentTrick->GetLeadingSuit().value_or(Suit::Diamonds);
    TrickCount = round.TrickCount();
    for (const ConstTrickPtr& trick : round.Tricks()) ReadTrick(*trick, playerWhoIsNotPlaying.has_value());
    ReadOwnCards();
}

bool PlayStateAnalysis::IsKnownVoid(Seat seat, Suit suit) const {
    const auto& voids = VoidedSuitsBySeat[seat];
    return std::ranges::find(voids, suit) != voids.end();
}

bool PlayStateAnalysis::IsAnyRivalWithTrumpVoidOfSuit(Suit suit) const {
    return MayRuff(NextRivalSeat, suit) || MayRuff(PreviousRivalSeat, suit);
}

const Card& PlayStateAnalysis::WinningCard() const {
    // Played cards are kept in playing order, so the winner's last one is its card in this trick.
    // This relies on the current trick having been read after the earlier ones.
    return PlayedCardsBySeat[CurrentTrick->EvaluateWinnerSeat(TrumpSuit)].Last();
}

bool PlayStateAnalysis::IsPartnerWinning() const {
    return CurrentTrick->EvaluateWinnerSeat(TrumpSuit) == PartnerSeat;
}

bool PlayStateAnalysis::IsVoidOfLead() const {
    return IsPlayerVoidOfLeadingCardSuit(PlayableCards, LeadingCard(), TrumpSuit);
}

void PlayStateAnalysis::ReadSeats(const IGame& game, const IPlayerController& playerController) {
    MySeat = playerController.Seat();
    PartnerSeat = TeamTypeHelper::GetOppositeSeat(MySeat);
    NextRivalSeat = game.DealerLogic().PredictNextPlayerSeatClockwise(MySeat);
    // The rivals sit opposite each other, so one prediction gives both.
    PreviousRivalSeat = TeamTypeHelper::GetOppositeSeat(NextRivalSeat);
    DealerSeat = game.DealerLogic().DealerSeat;
    IsHumanPartner = MySeat == Seat::Top;
    MyTeam = playerController.Team();
    MyTeamScore = game.GetScore(MyTeam);
    RivalTeamScore = game.GetScore(TeamTypeHelper::GetOppositeTeam(MyTeam));
}

void PlayStateAnalysis::ReadPosition(const IGame& game, std::optional<Seat> playerWhoIsNotPlaying) {
    // An absent seat keeps its number. If it is the fourth, the third seat closes the trick and
    // must play as last; if it is the second, the third seat still has the fourth behind it.
    const bool isFourthAbsent =
        playerWhoIsNotPlaying && game.GetPlayer(*playerWhoIsNotPlaying).OrderOfPlayerInThisTurn() == 4;
    switch (TablePosition) {
        case 1: IsFirstPlayer = true; break;
        case 2: IsSecondPlayer = true; break;
        case 3: (isFourthAbsent ? IsLastPlayer : IsThirdPlayer) = true; break;
        case 4: IsLastPlayer = true; break;
        default: ReportBadPosition(TablePosition);
    }
}

void PlayStateAnalysis::ReadBidding(const Round& round) {
    TrumpSuit = round.TrumpInfo.Trump;
    NextSuit = GetNextSuit(TrumpSuit);
    CandidateTrumpCard = *round.TrumpInfo.Candidate();
    // Throws when no team has bid, so an analysis can be made only after the bidding.
    BiddingTeam = round.Bidders.value();

    // The first bid that made trump names the bidder. If there is none, the default seat stands
    // and nobody is alone.
    const auto bid = std::ranges::find_if(round.Bids, HasMadeTrump);
    if (bid == round.Bids.end()) return;
    BiddingPlayerSeat = bid->Seat;
    IsBidderAlone = bid->IsAlone;
    // An up card that was ordered up was not turned down, so it must not join the discards.
    if (HasOrderedUp(*bid)) return;

    DiscardedCards.Add(CandidateTrumpCard);
    // If a heart was turned down and diamonds were named, the next suit of diamonds is hearts, so
    // this is true. With clubs named, the next suit is spades and the bid counts as reverse.
    BidderCalledNext = CandidateTrumpCard.Suit == NextSuit;
    BidderCalledReverseNext = !BidderCalledNext;
}

void PlayStateAnalysis::ReadTrick(const Trick& trick, bool someoneWentAlone) {
    if (trick.Turns.empty()) return;

    const Card& lead = *trick.Turns.front().PlayedCard;
    // The effective suit makes a left bower a trump, both when it is led and when it is played to
    // a lead.
    const Suit ledSuit = lead.EffectiveSuit(TrumpSuit);
    CardsUsedToLeadTricks.Add(lead);
    for (const Turn& turn : trick.Turns) {
        const Card& card = *turn.PlayedCard;
        PlayedCardsBySeat[turn.Seat].Add(card);
        if (card.EffectiveSuit(TrumpSuit) == ledSuit) continue;
        // A seat can fail to follow the same suit in several tricks; the test keeps each suit in
        // its list once.
        if (!IsKnownVoid(turn.Seat, ledSuit)) VoidedSuitsBySeat[turn.Seat].push_back(ledSuit);
        // With spades as trump and hearts led, a club is a slough, while a spade is a ruff and
        // shows only the void.
        if (!card.IsTrump(TrumpSuit)) SloughedCardsBySeat[turn.Seat].Add(card);
    }
    // An unfinished trick has given its voids and played cards, but it has no winner to count, and
    // its cards stay out of the discards that the boss tests use.
    if (!trick.IsComplete(someoneWentAlone)) return;

    ++TricksBySeat[trick.WinnerSeat.value()];
    ++TricksByTeam[trick.GetWinnerTeam().value()];
    for (const Turn& turn : trick.Turns) DiscardedCards.Add(*turn.PlayedCard);
}

void PlayStateAnalysis::ReadOwnCards() {
    // Must come first: the trumps and the sorting of the side cards below both read these groups.
    CardsBySuit = GetCardsBySuit(PlayableCards, TrumpSuit);
    TrumpCards = CardsBySuit[TrumpSuit];
    SortTrumpCards(TrumpCards, TrumpSuit);
    TrumpBosses = GetTrumpBossCards(PlayableCards, TrumpSuit, DiscardedCards);

    OffSuitCards = GetNonTrumpCards(PlayableCards, TrumpSuit);
    for (const Card& card : OffSuitCards) ClassifyOffSuitCard(card);

    // The seat's own cards are accounted for along with those that are gone, since no rival can
    // play them.
    const auto accountedFor = DiscardedCards + PlayableCards;
    BossCardsNotTrump =
        OffSuitCards.Where([&](const Card& card) { return IsNormalCardBoss(card, TrumpSuit, accountedFor); });
    // Makes the order independent of the hand: by suit, with the lowest rank first in each.
    BossCardsNotTrump.SortBy([](const Card& card) { return std::pair(card.Suit, card.Rank); });
}

void PlayStateAnalysis::ClassifyOffSuitCard(const Card& card) {
    const auto& suit = CardsBySuit[card.Suit];
    if (card.Rank == Rank::Ace) OffSuitAces.Add(card);
    if (suit.Size() == 1) {
        OffSuitSingletonCards.Add(card);
        if (card.Rank == Rank::Ace) OffSuitSingletonAces.Add(card);
    } else if (suit.Size() == 2 && card.Rank < Rank::King) {
        if (suit.HasRank(Rank::King)) OffSuitKingXCombinations.Add(card);
        if (suit.HasRank(Rank::Ace)) OffSuitAceXCombinations.Add(card);
    }
}

}  // namespace EuchreGame::Ai
