// All that a seat may know when it has to play a card. It never looks into another hand.
#pragma once

#include <optional>

#include "ai/cards/AiUtils.h"
#include "ai/cards/CardGroup.h"
#include "rules/Seat.h"

namespace EuchreGame {

class IGame;
class IPlayerController;
struct Round;
struct Trick;

namespace Ai {

/// Made for one decision, on the seat's turn. "The seat's cards" are only those that it may play to this trick.
struct PlayStateAnalysis {
    PlayStateAnalysis(const IGame& game, const IPlayerController& playerController);

    bool IsAttacking() const { return MyTeam == BiddingTeam; }
    bool IsPartnerBidder() const { return BiddingPlayerSeat == PartnerSeat; }

    bool IsKnownVoid(Seat seat, Suit suit) const;
    bool IsKnownVoidOfTrump(Seat seat) const { return IsKnownVoid(seat, TrumpSuit); }
    /// The seat has shown that it lacks the suit, and may still hold a trump.
    bool MayRuff(Seat seat, Suit suit) const { return IsKnownVoid(seat, suit) && !IsKnownVoidOfTrump(seat); }
    bool IsAnyRivalWithTrumpVoidOfSuit(Suit suit) const;

    /// These six throw while the trick is empty.
    const Card& LeadingCard() const { return CurrentTrickCards.First(); }
    const Card& WinningCard() const;
    bool IsPartnerWinning() const;
    bool IsTrumpLed() const { return LeadingCard().IsTrump(TrumpSuit); }
    bool IsVoidOfLead() const;
    /// The seat cannot follow, and holds a trump.
    bool CanRuff() const { return IsVoidOfLead() && !TrumpCards.IsEmpty(); }

    /// In hand order.
    CardGroup PlayableCards;
    /// From 1, for the leader, to 4. A seat that sits out keeps its number.
    int TablePosition = 0;
    bool IsFirstPlayer = false;
    bool IsSecondPlayer = false;
    bool IsThirdPlayer = false;
    bool IsLastPlayer = false;
    bool IsHumanPartner = false;
    int MyTeamScore = 0;
    int RivalTeamScore = 0;

    Suit TrumpSuit = Suit::Diamonds;
    Suit NextSuit = Suit::Hearts;
    Card CandidateTrumpCard;
    TeamType MyTeam = TeamType::Us;
    TeamType BiddingTeam = TeamType::Us;
    Seat BiddingPlayerSeat = Seat::Bottom;
    bool IsBidderAlone = false;
    /// In the second bidding round: the other suit of the up card's colour, or one of the other colour.
    bool BidderCalledNext = false;
    bool BidderCalledReverseNext = false;

    Seat MySeat = Seat::Bottom;
    Seat PartnerSeat = Seat::Top;
    Seat NextRivalSeat = Seat::Left;
    Seat PreviousRivalSeat = Seat::Right;
    Seat DealerSeat = Seat::Bottom;

    const Trick* CurrentTrick = nullptr;
    CardGroup CurrentTrickCards;
    /// The printed suit; it means nothing before the lead.
    Suit TrickLeadingSuit = Suit::Diamonds;
    /// 1 during the first trick.
    int TrickCount = 0;
    EnumMap<Seat, int> TricksBySeat;
    EnumMap<TeamType, int> TricksByTeam;

    /// An up card that was turned down, and the finished tricks. Not the dealer's discard, not even for the dealer.
    CardGroup DiscardedCards;
    CardGroup CardsUsedToLeadTricks;
    EnumMap<Seat, SuitList> VoidedSuitsBySeat;
    EnumMap<Seat, CardGroup> PlayedCardsBySeat;
    /// The side cards that each seat threw on a suit that it could not follow.
    EnumMap<Seat, CardGroup> SloughedCardsBySeat;

    /// Lowest first.
    CardGroup TrumpCards;
    /// Highest first.
    CardGroup TrumpBosses;
    CardGroup OffSuitCards;
    CardGroup OffSuitSingletonCards;
    CardGroup OffSuitAces;
    CardGroup OffSuitSingletonAces;
    /// The small card of each such doubleton.
    CardGroup OffSuitKingXCombinations;
    CardGroup OffSuitAceXCombinations;
    CardGroup BossCardsNotTrump;
    /// The left bower is filed under trump.
    EnumMap<Suit, CardGroup> CardsBySuit;

private:
    void ReadSeats(const IGame& game, const IPlayerController& playerController);
    void ReadPosition(const IGame& game, std::optional<Seat> playerWhoIsNotPlaying);
    void ReadBidding(const Round& round);
    void ReadTrick(const Trick& trick, bool someoneWentAlone);
    void ReadOwnCards();
    void ClassifyOffSuitCard(const Card& card);
};

}  // namespace Ai
}  // namespace EuchreGame
