/*
 * Plays seeded games between computer players at each AI level and has a referee judge the records
 * while play is still going on, then compares the tallies of both sides. A second test joins the
 * records of whole runs to compare equal and different seeds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Referee.h"
#include "game/data/GameData.h"
#include "selfplay/SelfPlay.h"

namespace EuchreGame {
namespace {

/// Once a hand is over, each card of the deck has been played or set aside, once.
void ExpectAllCardsAccountedFor(const Round& round) {
    // Works on a copy, so the round stays as it is. The matcher ignores order but fails on a
    // missing or doubled card.
    ConstCardList cards = round.GetCards();
    cards.insert(cards.end(), round.Discard.begin(), round.Discard.end());
    EXPECT_THAT(cards, testing::UnorderedElementsAreArray(PileHelper::GetAllCards()));
}

class SelfPlayAtLevel : public testing::TestWithParam<AiType> {};

TEST_P(SelfPlayAtLevel, KeepsToTheRulesInEveryVariant) {
    // The low bits pick the rules: variant 2, binary 10, has StickTheDealer off and CanadianLoner
    // on. It is the seed too.
    for (int variant = 0; variant < 4; ++variant) {
        Referee referee;
        const auto check = [&](const Json& record) {
            EXPECT_NO_THROW(referee.Check(record)) << record;
            const Round& round = GameData::Instance()->CurrentGame().CurrentRound();
            if (!round.IsTie) ExpectAllCardsAccountedFor(round);
        };
        const SelfPlay::Result result = SelfPlay::Play({
            .Games = 6,
            .Seed = static_cast<std::uint64_t>(variant),
            .Levels = {GetParam(), GetParam(), GetParam(), GetParam()},
            .StickTheDealer = (variant & 1) != 0,
            .CanadianLoner = (variant & 2) != 0,
            .OnRecord = check,
        });
        EXPECT_EQ(result.Wins, referee.Wins);
        EXPECT_EQ(result.Hands, referee.Hands);
    }
}

INSTANTIATE_TEST_SUITE_P(, SelfPlayAtLevel, testing::ValuesIn(EnumValues<AiType>),
                         [](const auto& level) { return EnumName(level.param); });

TEST(SelfPlay, ASeedReplaysItsGames) {
    const auto play = [](std::uint64_t seed) {
        std::string records;
        SelfPlay::Play({.Seed = seed, .OnRecord = [&](const Json& record) { records += record.dump(); }});
        return records;
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

}  // namespace
}  // namespace EuchreGame
