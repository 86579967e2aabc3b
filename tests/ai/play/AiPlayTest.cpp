#include <initializer_list>

#include <gtest/gtest.h>

#include "ai/Position.h"
#include "ai/play/AiPlay.h"

namespace EuchreGame::Ai {
namespace {

constexpr Contract ByBottom{Seat::Bottom}, ByLeft{Seat::Left}, ByTop{Seat::Top};
constexpr Contract BottomAlone{Seat::Bottom, true}, LeftAlone{Seat::Left, true};
constexpr Contract BottomCallsNext{.Bidder = Seat::Bottom, .UpCard = "9D"};
constexpr Contract LeftAfterClubs{.Bidder = Seat::Left, .UpCard = "9C"};

struct PlayCase {
    Contract Bid;
    std::string_view Played;
    std::string_view Hand;
    std::string_view Expected;
};

void ExpectPlays(AiType level, std::initializer_list<PlayCase> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(Position(c.Bid, c.Played, c.Hand).Choice(level), c.Expected) << c.Hand << " after " << c.Played;
    }
}

TEST(HardPlay, OpensForItsOwnTeam) {
    ExpectPlays(AiType::AiHard,
                {
                    {ByTop, "", "AC 9S TS JD JH", "JH"},  // a bower for the partner's call
                    {ByTop, "", "9D QC TS KS QH", "TS"},  // beside a King, the Ten ties with a singleton and is lower
                    {ByTop, "", "9D QC 9S KS QH", "QC"},  // but the Nine does not
                    {ByBottom, "", "AC 9S TS JD JH", "JD"},         // with a singleton Ace, the first boss in the hand
                    {ByBottom, "", "KC 9S TS JD JH", "JH"},         // two bosses
                    {ByBottom, "", "AC KS TH QH KH", "KS"},         // three small trumps keep the side boss
                    {ByBottom, "", "9C AC TS QH KH", "AC"},         // two trumps cash it
                    {ByBottom, "", "QC 9S TH QH JH", "9S"},         // three with the right: the lowest singleton
                    {BottomCallsNext, "", "9C AC TS QH KH", "QH"},  // a call of next leads a low trump
                    {BottomCallsNext, "", "9C AC TS QH JD", "AC"},  // unless it guards the left
                    {BottomCallsNext, "", "9C AC TS QH JH", "JH"},
                    {BottomCallsNext, "", "9C KC TS QH JH", "9C"},
                    {BottomAlone, "", "AC TH KH AH JD", "AH"},  // the Ace forces out the right bower
                    {BottomAlone, "", "9C AC TS QH KH", "KH"},
                });
}

TEST(HardPlay, LeadsLaterTricksOnAttack) {
    constexpr auto wonOneOfThree = "9C AC TC QC AS 9S TS QS KD 9D TD AD";
    ExpectPlays(AiType::AiHard,
                {
                    {ByBottom, "AC 9C TC QC", "AS 9D JD JH", "JH"},
                    {ByBottom, "AC 9C TC QC", "KS AS 9D QH", "KS"},  // the King of Ace-King
                    {ByBottom, "AC 9C TC QC", "AS TH QH KH", "TH"},  // three trumps in the second trick
                    {ByBottom, "AC 9C TC QC", "9D AD QS QH", "QS"},  // the next suit's doubleton Ace waits
                    {ByBottom, "AC 9C QS QC", "9D TS KS QH", "TS"},  // the suit that the partner threw away
                    {ByBottom, "JH 9C 9H 9S", "TC AS KD QH", "AS"},  // the rivals are out of trump
                    {ByTop, "JH 9H TH QH", "AS 9C TC JD", "JD"},     // a boss outweighs holding back the second bower
                    {ByTop, wonOneOfThree, "KC QH", "QH"},
                    {ByBottom, wonOneOfThree, "KC QH", "KC"},
                });
}

TEST(HardPlay, LeadsInDefence) {
    ExpectPlays(AiType::AiHard,
                {
                    {ByLeft, "", "AC 9S TS JD JH", "JH"},
                    {ByLeft, "", "KC 9S TS JD JH", "KC"},
                    {ByLeft, "", "AC AS TS AH JD", "JD"},
                    {ByLeft, "", "AC AS TS QH JH", "TS"},          // the right bower is kept, and the lowest rank goes
                    {LeftAfterClubs, "", "9D TD AC AS QH", "AS"},  // not the Ace of the suit turned down
                    {ByLeft, "", "AD 9C AC TS QS", "9C"},          // nor that of the next suit
                    {ByLeft, "AC 9C TC QC", "AS 9S 9D JH", "JH"},
                    {ByLeft, "AC 9C TC QC AD 9D TD QD", "KC AS QH", "AS"},
                    {LeftAlone, "", "9C TS QS KS AS", "TS"},
                });
}

TEST(HardPlay, FollowsAsSecondAndLast) {
    ExpectPlays(AiType::AiHard,
                {
                    {ByLeft, "QS", "9S KS AS TC QH", "AS"},
                    {ByLeft, "TS", "9S QS KS TC QH", "QS"},
                    {ByLeft, "QS", "9C TC 9D QH KH", "QH"},
                    {ByLeft, "QS", "AC AD QH KH JH", "KH"},  // with winners to spare, the highest trump that is no boss
                    {ByLeft, "QH", "9C TC KS AD 9D", "KS"},  // a slough makes a void
                    {ByLeft, "TS 9S JS", "QS KS TC 9D QH", "KS"},
                    {ByLeft, "9S QS TS", "JS AS TC 9D QH", "AS"},  // overtakes the partner's Queen
                    {ByLeft, "9S KS TS", "JS AS TC 9D QH", "JS"},
                    {ByLeft, "9S TS QH", "TC 9D TH KH JH", "KH"},
                    {ByLeft, "9S TS JH", "TC 9D TD QH KH", "TC"},
                    {ByLeft, "QH TH KH", "TC 9D AH JD JH", "AH"},
                });
}

TEST(HardPlay, FollowsAsThird) {
    constexpr auto rightIsOutOfClubs = "AC 9C TC 9S KC 9H";
    constexpr auto twoSpadesUnseen = "AS 9S TS 9C KS 9D";
    ExpectPlays(AiType::AiHard,
                {
                    {ByBottom, "AS 9S", "9C TC KD QH KH", "KD"},  // never trumps the partner's Ace
                    {ByBottom, "KS 9S", "9C TC KD QH KH", "QH"},
                    {ByBottom, twoSpadesUnseen, "TC TD QH KH", "KH"},
                    {ByLeft, twoSpadesUnseen, "TC TD QH KH", "QH"},
                    {ByBottom, rightIsOutOfClubs, "TS TD QH JH", "JH"},
                    {ByLeft, rightIsOutOfClubs, "TS TD QH JH", "QH"},
                    {ByBottom, "QH 9H", "9C TC KD TH JD", "JD"},  // the left bower on the partner's opening trump
                    {ByLeft, "QH 9H", "9C TC KD TH JD", "TH"},
                    {ByBottom, "9H KH", "9C TC KD TH JD", "TH"},  // but it is not spent on a rival's
                    {ByBottom, "9S JS", "TS QS KS 9C QH", "KS"},
                    {ByBottom, "AS 9S", "TS KS 9C TC QH", "TS"},
                });
}

TEST(HardPlay, GoesForAMarchOnThePlayableCards) {
    const struct {
        std::string_view Played, Hand;
        float Score;
    } cases[] = {
        {"", "AC AS AH JD JH", 4},    {"", "9H TH QH KH JD", 4}, {"", "AC KH AH JD JH", 4.5f},
        {"", "9C AC KH AH JD", 1.5f}, {"", "9C KC AH JD JH", 0}, {"QS", "9S AS AH JD JH", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AiHardPlay::GetWinAllChanceScore(Position(ByBottom, c.Played, c.Hand).Analysis()), c.Score) << c.Hand;
    }
}

TEST(NormalPlay, FollowsItsHabits) {
    ExpectPlays(AiType::AiNormal, {
                                      {ByTop, "", "AC 9S TS QH JH", "JH"},
                                      {BottomAlone, "", "AC 9S TS AH JH", "JH"},
                                      {BottomAlone, "", "AC 9S TS QH KH", "KH"},
                                      {ByLeft, "", "KC AS 9D TD JH", "AS"},
                                      {ByLeft, "QS", "9C TC KD QD JH", "9C"},  // a bare right bower is not spent
                                      {ByLeft, "QS", "9C TC KD QH JH", "QH"},
                                      {ByLeft, "KS 9S", "TS AS 9C TC QH", "TS"},
                                      {ByLeft, "QS 9S", "TS AS 9C TC QH", "AS"},
                                      {ByLeft, "JD 9H", "TS AS 9C TH JH", "TH"},
                                      {ByLeft, "QS QH", "9C TC TH KH JH", "KH"},
                                      {ByLeft, "TS 9S JS", "QS KS TC 9D QH", "KS"},
                                  });
}

TEST(EasyPlay, LeadsHighAndFollowsLow) {
    ExpectPlays(AiType::AiEasy, {
                                    {ByBottom, "", "9C AS TS QH JH", "AS"},
                                    {ByBottom, "", "AC AS TS QH JH", "AC"},
                                    {ByBottom, "AS 9S", "9C TC KD QH KH", "KH"},  // trumps the partner's Ace
                                    {ByBottom, "TS", "9S KS 9C TC QH", "9S"},
                                    {ByBottom, "9S AS TS", "TC QC KD 9H JH", "9H"},  // the lowest rank, trump or not
                                    {ByBottom, "AS 9S TS", "9C QC KD QH JH", "JH"},
                                    {ByBottom, "AS 9S TS", "9C QC KD QH KH", "9C"},
                                });
}

}  // namespace
}  // namespace EuchreGame::Ai
