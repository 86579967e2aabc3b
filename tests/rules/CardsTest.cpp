/*
 * Checks how cards are written, parsed and compared, how a pile removes and sorts them, and which
 * cards a hand may play. The left bower, the jack of the other suit of trump's colour, needs the
 * most care: it counts as trump both in sorting and in following suit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "support/QuietTable.h"

namespace EuchreGame {
namespace {

TEST(Card, IsWrittenRankFirstAndParsedSuitFirst) {
    EXPECT_EQ(CardHelper::HT.ToString(), "TH");
    for (const CardPtr& card : PileHelper::GetAllCards()) {
        EXPECT_EQ(CardHelper::StringToCard(CardHelper::CardToString(*card)), card);
    }
    // Suits must be upper case, and no rank is written 1.
    EXPECT_THROW(CardHelper::StringToCard("dJ"), FormatError);
    EXPECT_THROW(CardHelper::StringToCard("D1"), FormatError);
}

TEST(Card, EqualsAnotherObjectOfItsSuitAndRank) {
    EXPECT_TRUE(CardOf("JS") == CardOf("JS"));
    EXPECT_TRUE(ConstCardPtr(CardOf("JS")) == CardOf("JS"));  // a read-only card too, not by its address
    EXPECT_TRUE(CardOf("JS") != CardOf("JC"));
    EXPECT_TRUE(CardOf("JS") != CardPtr());
    EXPECT_TRUE(CardPtr() == CardPtr());
}

TEST(Pile, LosesItsFirstCardWhenAskedForOneThatItLacks) {
    Pile pile(CardsOf("9D TH AS"));
    pile.RemoveCard(CardOf("TH"));
    EXPECT_EQ(pile.ToString(), "[9D,AS]");
    pile.RemoveCard(CardOf("KC"));
    EXPECT_EQ(pile.ToString(), "[AS]");
    pile.RemoveCards(pile.Cards());
    EXPECT_EQ(pile.ToString(), "[EmptyPile]");
    EXPECT_THROW(pile.GetRandomCardAndRemove(), InvalidOperation);
}

TEST(Pile, SortsTrumpsLastWithTheBowersOnTop) {
    Pile pile(CardsOf("JH 9S AH JD AD QH AC 9H"));
    // With hearts as trump, JD leaves the diamonds and ranks just below JH. GroupAndSort, further
    // down, is given no trump and puts it back below AD.
    pile.SortAndMoveTrumpToEnd(Suit::Hearts);
    EXPECT_EQ(TextOf(pile.Cards()), "AD AC 9S 9H QH AH JD JH");
    pile.GroupAndSort();
    EXPECT_EQ(TextOf(pile.Cards()), "JD AD 9H JH QH AH AC 9S");
}

TEST(Hand, MustFollowSuitWithTheLeftBowerCountedAsTrump) {
    const struct {
        std::string_view led, hand, playable;
    } cases[] = {
        {"", "9C JC AH", "9C JC AH"},    // the leader is free
        {"AC", "9C JC AH", "9C"},        // the left bower is no club
        {"AC", "JC AH", "JC AH"},        // so this hand is void
        {"AS", "JC 9H", "JC"},           // it must follow trump
        {"AS", "9S JC JS", "9S JS JC"},  // and comes last among the followers
        {"JC", "9S AC", "9S"},           // led, it calls for trump
        {"JC", "9H AC", "9H AC"},
    };
    for (const auto& c : cases) {
        QuietTable table;
        table.MakeTrump(Suit::Spades, Seat::Bottom);
        // An empty `led` plays no card, which leaves this hand to lead.
        table.PlayTrick(Seat::Right, c.led);
        EXPECT_EQ(TextOf(HandHelper::GetPlayableCards(HandOf(c.hand), table.Game)), c.playable) << c.led;
    }
}

}  // namespace
}  // namespace EuchreGame
