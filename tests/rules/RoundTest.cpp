/*
 * Plays scripted tricks on a QuietTable to check winners, scores, who sits out and the order of
 * turns, and checks at compile time that what the game's interface hands out is read-only. The
 * static assertions use small templates that look at the constness of a type, of what a pointer
 * leads to and of what a list holds, then at copying and at the listeners an event accepts. If one
 * fails, the build stops before a test can run.
 */
#include <type_traits>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/EuchreGameEvents.h"
#include "rules/Exceptions.h"
#include "support/QuietTable.h"

namespace EuchreGame {
namespace {

TEST(Trick, WinnerFollowsBowersThenTrumpThenLedSuit) {
    const struct {
        Suit trump;
        std::string_view cards;
        Seat winner;
    } cases[] = {
        {Suit::Hearts, "9S AS JD AH", Seat::Top},     // the left bower beats the ace of trump
        {Suit::Hearts, "JD JH AH KH", Seat::Left},    // the right bower beats the left
        {Suit::Hearts, "AS 9H KS TH", Seat::Right},   // the higher of two ruffs
        {Suit::Hearts, "KS AC QS 9D", Seat::Bottom},  // an ace off the led suit is nothing
        {Suit::Clubs, "9D KD", Seat::Left},           // a trick in progress
    };
    // The cards fall in the order Bottom, Left, Top, Right. In the first case the third card, JD,
    // is therefore Top's, and as left bower it beats Right's AH.
    for (const auto& c : cases) {
        EXPECT_EQ(QuietTable().PlayTrick(Seat::Bottom, c.cards).EvaluateWinnerSeat(c.trump), c.winner) << c.cards;
    }
}

TEST(Trick, RefusesAFifthCardAndHasNoWinnerWhileEmpty) {
    QuietTable table;
    EXPECT_THROW(table.PlayTrick(Seat::Top, "9S TS JS QS KS"), Exceptions::IncorrectNumberOfTurns);
    // The four cards played before the refusal stay, and make a complete trick.
    EXPECT_TRUE(table.Game.CurrentRound().CurrentTrick().IsComplete(false));
    EXPECT_ANY_THROW(Trick().EvaluateWinnerSeat(Suit::Clubs));
}

TEST(Round, ScoresByTheMakersTricks) {
    const struct {
        int tricks;
        bool isAlone;
        int makers, defenders;
    } cases[] = {
        {0, false, 0, 2}, {2, true, 0, 2}, {3, false, 1, 0}, {4, true, 1, 0}, {5, false, 2, 0}, {5, true, 4, 0},
    };
    // Playing alone pays only with all five tricks: 4 alone still give 1 point, while 5 give 4 in
    // place of 2. With fewer than 3, the defenders get 2.
    for (const auto& c : cases) {
        QuietTable table;
        table.MakeTrump(Suit::Clubs, Seat::Right, c.isAlone);
        // The tricks need no cards, as each is given its winner directly. With 3 tricks, Right
        // takes the first three for Them and Top the other two for Us. A new table for each case
        // keeps the score to this one round.
        for (int i = 0; i < 5; ++i) table.PlayTrick(Seat::Top, "").SetWinner(i < c.tricks ? Seat::Right : Seat::Top);
        table.Game.MutableCurrentRound().DecideRoundWinner();

        EXPECT_EQ(table.Game.GetScore(TeamType::Them), c.makers) << c.tricks;
        EXPECT_EQ(table.Game.GetScore(TeamType::Us), c.defenders) << c.tricks;
        EXPECT_EQ(table.Game.CurrentRound().Winner, c.tricks >= 3 ? TeamType::Them : TeamType::Us);
    }
}

TEST(Round, OnlyTheLonePlayersPartnerSitsOut) {
    const struct {
        Seat caller;
        bool isAlone;
        std::vector<Seat> out;
    } cases[] = {
        {Seat::Right, true, {Seat::Left}},
        {Seat::Bottom, true, {Seat::Top}},
        {Seat::Bottom, false, {}},
    };
    for (const auto& c : cases) {
        QuietTable table;
        table.MakeTrump(Suit::Clubs, c.caller, c.isAlone);
        std::vector<Seat> out;
        for (const Seat seat : EnumValues<Seat>) {
            if (table.Game.CurrentRound().SitsOut(seat)) out.push_back(seat);
        }
        EXPECT_EQ(out, c.out) << EnumName(c.caller);
    }
}

TEST(DealerLogic, NumbersAStarterWhoSitsOutLast) {
    const struct {
        Seat caller;
        bool isAlone;
        std::vector<int> order;
    } cases[] = {
        {Seat::Top, false, {1, 2, 3, 4}},
        {Seat::Top, true, {4, 1, 2, 3}},
        {Seat::Right, true, {1, 2, 3, 4}},  // Left sits out, and keeps its number
    };
    // The numbers stand for Bottom, Left, Top and Right in turn. When Top plays alone, Bottom, who
    // would have started, sits out: Left becomes 1 and Bottom gets 4. When Right plays alone, the
    // one who sits out is not the starter, so no number moves.
    for (const auto& c : cases) {
        QuietTable table(Seat::Right);
        table.MakeTrump(Suit::Clubs, c.caller, c.isAlone);
        std::vector<int> order;
        for (const QuietSeat& seat : table.Seats) order.push_back(seat.OrderOfPlayerInThisTurn());
        EXPECT_EQ(order, c.order);
    }
}

// The seats, the computer players and the views read the game through its interface, and change nothing by it.
template <class T>
constexpr bool IsReadOnly = std::is_const_v<std::remove_reference_t<T>>;
// The reference has to come off first: std::is_const is false for a type such as `const Hand&`,
// because a reference itself is not const.
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().GetHand(Seat::Left))>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().GetBid(Seat::Left))>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().CurrentRound())>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().CurrentRound().CurrentTrick())>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().Configs())>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().GetPlayer(Seat::Left))>);
// Dereferenced, because what counts is the player that the list's pointer leads to, not the
// pointer.
static_assert(IsReadOnly<decltype(*std::declval<const IGame&>().Players().front())>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().GetPartner(std::declval<const IPlayerController&>()))>);
static_assert(IsReadOnly<decltype(*std::declval<const IGame&>().GetTeam(TeamType::Us).Members().front())>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().GetTeam(TeamType::Us).GetPartner(Seat::Left))>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().DealerLogic().GetPlayer(Seat::Left))>);
static_assert(IsReadOnly<decltype(std::declval<const IGame&>().DealerLogic().GetDealer())>);
// Its progress is set only by the game's own code, through `Game`.
template <class AnyGame>
constexpr bool SetsGame = requires(AnyGame& game) { game.SetIsGameInProgress(false); };
template <class AnyGame>
constexpr bool SetsRound = requires(AnyGame& game) { game.SetIsRoundInProgress(false); };
template <class AnyGame>
constexpr bool SetsTrick = requires(AnyGame& game) { game.SetIsTrickInProgress(false); };
// A call that does not exist makes the requires-expression false, not an error. The check on Game
// therefore guards the one on IGame: were a setter renamed, `!SetsGame<IGame>` would hold for the
// wrong reason, but this line would fail.
static_assert(SetsGame<Game> && SetsRound<Game> && SetsTrick<Game>);
static_assert(!SetsGame<IGame> && !SetsRound<IGame> && !SetsTrick<IGame>);
// Nor by what its shared parts point to.
template <class Pointer>
constexpr bool PointsToReadOnly = std::is_const_v<typename std::remove_cvref_t<Pointer>::element_type>;
// A const smart pointer still lets its object be changed, so the check is on `element_type`, after
// reference and const are taken off the pointer.
static_assert(PointsToReadOnly<decltype(std::declval<const IGame&>().Hands().front())>);
static_assert(PointsToReadOnly<decltype(std::declval<const IGame&>().History().Rounds().front())>);
static_assert(PointsToReadOnly<decltype(std::declval<const IGame&>().History().GetCurrentRound())>);
static_assert(PointsToReadOnly<decltype(std::declval<const IGame&>().History().GetPreviousRound())>);
static_assert(PointsToReadOnly<decltype(std::declval<const IGame&>().CurrentRound().Tricks().front())>);
static_assert(PointsToReadOnly<decltype(std::declval<const IGame&>().CurrentRound().GetCurrentTrick())>);
// Nor can a card be marked through them: only the game's own code does that, on its own hands.
template <class List>
constexpr bool HoldsReadOnly = PointsToReadOnly<typename List::value_type>;
// `List::value_type` cannot be named on a reference type, so these calls must return their lists
// by value. Returning a reference would stop the build even if the cards were const.
static_assert(HoldsReadOnly<decltype(std::declval<const Hand&>().Cards())>);
static_assert(HoldsReadOnly<decltype(std::declval<const Hand&>().GetPlayableCardsForThisTurn())>);
static_assert(
    HoldsReadOnly<decltype(HandHelper::GetPlayableCards(std::declval<const Hand&>(), std::declval<const IGame&>()))>);
static_assert(PointsToReadOnly<decltype(std::declval<const Hand&>().GetCard(Suit::Clubs, Rank::Nine))>);
static_assert(PointsToReadOnly<decltype(std::declval<const IGame&>().Deck()->GetCardAt(0))>);
static_assert(PointsToReadOnly<decltype(std::declval<const Trick&>().Turns.front().PlayedCard)>);
static_assert(HoldsReadOnly<decltype(std::declval<const Trick&>().GetCards())>);
// Here decltype gives the member's declared type, so the const Round lends it nothing: the field
// itself must hold read-only cards.
static_assert(HoldsReadOnly<decltype(std::declval<const Round&>().Discard)>);
static_assert(PointsToReadOnly<decltype(std::declval<const Round&>().TrumpInfo.Candidate())>);
// Nor through a copy of them, which would share their cards and hand those out changeable: none can be made.
template <class Part>
constexpr bool CopiesRead = std::is_constructible_v<Part, const Part&> || std::is_assignable_v<Part&, const Part&>;
// Construction and assignment are tried separately, as a type may allow one without the other.
static_assert(!CopiesRead<Pile> && !CopiesRead<Hand> && !CopiesRead<std::optional<Pile>>);
static_assert(!CopiesRead<TrumpInfo> && !CopiesRead<Round>);
// Its events hand the listeners, the views among them, read-only seats, cards, tricks and hands.
template <class Event, class... Parts>
constexpr bool CanListenFor = std::is_constructible_v<typename Event::HandlerType, void (*)(Parts...)>;
// This one must be accepted, which shows that the two refusals below come from constness and not
// from a wrong number of parameters.
static_assert(CanListenFor<decltype(IGameEvents::OnPlayCard), const IPlayerController&, const ConstCardPtr&>);
static_assert(!CanListenFor<decltype(IGameEvents::OnPlayCard), IPlayerController&, const ConstCardPtr&>);
static_assert(!CanListenFor<decltype(IGameEvents::OnPlayCard), const IPlayerController&, const CardPtr&>);
static_assert(!CanListenFor<decltype(IGameEvents::OnDiscardCard), const CardPtr&, bool>);
static_assert(!CanListenFor<decltype(IGameEvents::OnDecideTrumpCandidate), const CardPtr&>);
static_assert(!CanListenFor<decltype(IGameEvents::OnFinishTrick), const IGame&, const TrickPtr&>);
static_assert(!CanListenFor<decltype(IGameEvents::OnDistributeHand), const IPlayerController&, const HandPtr&>);
static_assert(!CanListenFor<decltype(IGameEvents::OnStartTurn), IPlayerController&>);

TEST(Game, NeedsFourPlayersAndTeamsOfTwoSeats) {
    QuietSeat seat;
    EXPECT_THROW(Game(std::make_shared<Configurations>(), {&seat, &seat, &seat}), std::invalid_argument);
    // Two pointers, but to the same seat: the count is right, and the repeat is what gets refused.
    EXPECT_THROW(Team(TeamType::Us, {&seat, &seat}), std::invalid_argument);
}

}  // namespace
}  // namespace EuchreGame
