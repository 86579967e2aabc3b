/*
 * Runs the hard, normal and easy bidding rules on hands written as text, then the dealer's
 * discard. A Situation supplies the seat, up card and score, and ExpectBids turns it into the
 * analysis a rule reads and compares the answer as text. The hard rule may draw a random number,
 * so draws are scripted. Neighbouring rows often share a hand and differ in one condition, which
 * shows what tips the decision.
 */
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "ai/Position.h"
#include "ai/bidding/AiBidScore.h"
#include "ai/bidding/AiEasyBid.h"
#include "ai/bidding/AiHardBid.h"
#include "ai/bidding/AiNormalBid.h"
#include "base/Random.h"

namespace EuchreGame::Ai {
namespace {

struct Situation {
    // Counted from the dealer's left: 1 bids first and 4 is the dealer, with 2 as the dealer's
    // partner.
    int Position;
    // In the second round this is the card that was turned down, so its suit can no longer be
    // named.
    std::string_view UpCard;
    int Own = 0;
    int Rival = 0;
    bool IsCanadianLoner = false;
    bool IsHumanPartner = false;

    BidStateAnalysis Analysis(bool isTrumpDecision) const {
        BidStateAnalysis analysis;
        analysis.TablePosition = Position;
        analysis.CandidateTrump = *CardOf(UpCard);
        analysis.MyTeamScore = Own;
        analysis.RivalTeamScore = Rival;
        analysis.IsCanadianLonerRuleActive = IsCanadianLoner;
        analysis.IsHumanPartner = IsHumanPartner;
        analysis.IsTrumpDecision = isTrumpDecision;
        return analysis;
    }
};

struct BidCase {
    Situation At;
    std::string_view Hand;
    std::string_view Expected;
};

/// The default draw is one that skips the hard level's sanity check.
template <class Decision>
void ExpectBids(AiDecisionInfo<Decision> (&rule)(const BidStateAnalysis&, const CardGroup&),
                std::initializer_list<BidCase> cases, double draw = 0.9) {
    for (const auto& c : cases) {
        // Scripted anew for each case, so a case that draws nothing leaves no number behind for
        // the next.
        Random::Shared().Script({draw});
        // The rule's own decision type tells the round: a rule answering with TrumpDecisionType is
        // asked as in the second.
        const auto answer = rule(c.At.Analysis(std::same_as<Decision, TrumpDecisionType>), GroupOf(c.Hand));
        EXPECT_EQ(ToText(answer.DecisionType) + (answer.IsGoingAlone ? " alone" : ""), c.Expected)
            << c.Hand << " at " << c.At.Position;
    }
    // Clears the script so that a leftover draw cannot reach later tests.
    Random::Shared().Script({});
}

TEST(HardBid, ScoresCardsAndCombinations) {
    const struct {
        std::string_view Hand;
        float Basic, Combinations;
    } cases[] = {
        {"JH JD AH AS KS", 4, 1},         {"9H TH QH KH AD", 3.25f, 0.75f}, {"9H QH KH 9C TS", 1.5f, 0.5f},
        {"JH 9H AC AS 9D", 2.75f, 0.75f}, {"QH KH AC 9S 9D", 1.75f, 0.75f}, {"JD AD 9C TC 9S", 1.25f, -0.5f},
    };
    // These scores are multiples of a quarter, which a float holds exactly, so plain equality
    // works. The table below has 5.4 and needs EXPECT_FLOAT_EQ.
    for (const auto& c : cases) {
        EXPECT_EQ(AiBidScore::GetBasicScore(GroupOf(c.Hand), Suit::Hearts), c.Basic) << c.Hand;
        EXPECT_EQ(AiBidScore::GetCardsCombinationsScore(GroupOf(c.Hand), Suit::Hearts), c.Combinations) << c.Hand;
    }
}

TEST(HardBid, WeighsALoneHandByScoreAndSeat) {
    // In the second seat at 0 to 0 the hand scores 5, the sum of the 4 and 1 it gets in the table
    // above. The first seat gives half a point more and the third two less. A big lead makes going
    // alone less attractive, with 1 at 8 to 0, and a big deficit more so, with 7 at 0 to 9.
    const struct {
        Situation At;
        float Score;
    } cases[] = {
        {{2, "9H"}, 5},       {{1, "9H"}, 5.5f},        {{3, "9H"}, 3},          {{2, "9H", 8, 0}, 1},
        {{2, "9H", 7, 8}, 4}, {{2, "9H", 3, 8}, 6.25f}, {{2, "9H", 0, 9}, 7},    {{2, "9H", 2, 6}, 5.4f},
        {{2, "9H", 0, 7}, 6}, {{2, "9H", 6, 3}, 3.25f}, {{2, "9H", 7, 0}, 2.5f}, {{2, "9H", 5, 4}, 4},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(AiBidScore::GetGoAloneScore(c.At.Analysis(false), GroupOf("JH JD AH AS KS"), Suit::Hearts),
                        c.Score)
            << c.At.Own << " to " << c.At.Rival;
    }
}

TEST(HardBid, FirstRound) {
    // In the first row ordering up would hand the right bower to a rival dealer, so even four
    // trumps pass. In the second, JH in the place of 9C makes the hand that scored 5 above. Under
    // the Canadian loner rule, ordering up one's partner means playing alone, so the second seat
    // calls only with a hand fit for that.
    ExpectBids(AiHardBid::GetBidDecision,
               {
                   {{1, "JH"}, "JD AH KH QH AS", "Pass"},
                   {{4, "JH"}, "JD AH 9C AS KS", "OrderUp alone"},  // the dealer counts the up card
                   {{4, "JH", 8, 0}, "JD AH 9C AS KS", "OrderUp"},
                   {{3, "9H"}, "JH AH KH QH 9S", "OrderUp"},  // alone takes both bowers
                   {{3, "9H", 5, 5}, "JH JD AH AS KS", "OrderUp"},
                   {{2, "9H"}, "JH KH QH 9C TS", "OrderUp"},
                   {{2, "9H", 0, 0, true}, "JH KH QH 9C TS", "Pass"},
                   {{2, "9H", 0, 0, true}, "JH JD QH AC TS", "OrderUp alone"},
                   {{1, "9H"}, "JH JD AD KD AS", "Pass"},  // waits to call next
                   {{1, "9H"}, "JH JD AH KH AS", "OrderUp alone"},
               });
}

TEST(HardBid, SecondRound) {
    // Diamonds are turned down, so JD serves only as the left bower of hearts. The thin heart hand
    // is good enough in the first seat, while the third seat passes a similar one without the Ace.
    ExpectBids(AiHardBid::GetTrumpDecision,
               {
                   {{1, "9D"}, "QH KH AC 9S TS", "Hearts"},
                   {{3, "9D"}, "QH KH 9C 9S TS", "Pass"},
                   {{2, "9D"}, "QC KC QS KS AH", "Clubs"},  // the first of two level green suits
                   {{1, "9D"}, "JS AS KS 9C 9H", "Spades"},
                   {{1, "9D", 5, 5}, "JS AS KS 9C 9H", "Pass"},  // careful in a close game
                   {{4, "9D"}, "JH JD AH KH 9C", "Hearts alone"},
               });
}

TEST(HardBid, OnlyTheUsersPartnerAlwaysChecksAThinCall) {
    const Situation rival{.Position = 1, .UpCard = "9D"};
    const Situation partner{.Position = 1, .UpCard = "9D", .IsHumanPartner = true};
    // This hand called hearts in the test above at a draw of 0.9. At 0.5 the check is made and
    // turns it into a pass; for the user's partner it is made at 0.9 as well.
    ExpectBids(AiHardBid::GetTrumpDecision, {{rival, "QH KH AC 9S TS", "Pass"}}, 0.5);
    ExpectBids(AiHardBid::GetTrumpDecision, {{partner, "QH KH AC 9S TS", "Pass"}}, 0.9);

    const auto draws = [](const Situation& at) {
        // A copy of the generator differs from the original afterwards only if the rule drew a
        // number.
        const Random before = Random::Shared();
        AiHardBid::GetBidDecision(at.Analysis(false), GroupOf("9C TC 9S TS 9H"));
        return Random::Shared() != before;
    };
    EXPECT_TRUE(draws(rival));
    // The partner's check is certain, so there is nothing to draw for. With a Jack turned up
    // before the first seat no draw happens either.
    EXPECT_FALSE(draws(partner));
    EXPECT_FALSE(draws({1, "JD"}));
}

TEST(NormalBid, FirstRound) {
    // The first two rows hold the same cards: a rival score of 9 turns the pass into a call.
    ExpectBids(AiNormalBid::GetBidDecision,
               {
                   {{1, "9H"}, "JH JD AD 9C TS", "Pass"},  // 17: the next suit's Ace is worth nothing
                   {{1, "9H", 0, 9}, "JH JD AD 9C TS", "OrderUp"},
                   {{2, "9H"}, "JH AC AS KC KS", "Pass"},  // one trump
                   {{2, "9H"}, "JH QH 9C TC TS", "OrderUp"},
                   {{1, "9H", 0, 8}, "JH QH TH 9C TS", "OrderUp"},
                   {{2, "9H", 0, 8}, "JD AH KH 9C TS", "Pass"},
                   {{1, "9H"}, "JH JD AH KC TS", "OrderUp alone"},
                   {{2, "JH", 9, 0}, "JD AH KH QH AS", "Pass"},
               });
}

TEST(NormalBid, SecondRound) {
    // JH QH JS JC AS holds two hearts but three spades, as JC is their left bower. The first seat
    // still prefers hearts, the suit of the same colour as the one turned down. The last two rows
    // show a close score stopping a call that two bowers would otherwise carry.
    ExpectBids(AiNormalBid::GetTrumpDecision,
               {
                   {{1, "9D"}, "JH QH JS JC AS", "Hearts"},  // next comes first, though spades count more
                   {{2, "9D"}, "JH QH JS JC AS", "Spades"},
                   {{2, "9D", 0, 0, true}, "JH QH JS JC AS", "Pass"},
                   {{3, "9D"}, "JH JD 9C TC 9S", "Hearts"},
                   {{3, "9D", 5, 6}, "JH JD 9C TC 9S", "Pass"},
               });
}

TEST(EasyBid, CallsOnAnyBower) {
    // Length does not count here: TH QH KH AH passes for want of a Jack, while a lone JD is
    // enough. In the fourth row the dealer's bower is the up card itself.
    ExpectBids(AiEasyBid::GetBidDecision, {
                                              {{1, "9H"}, "JD 9C TC 9S TS", "OrderUp"},
                                              {{1, "9H"}, "TH QH KH AH AS", "Pass"},
                                              {{2, "JH"}, "JD QH KH AH AS", "Pass"},
                                              {{4, "JH"}, "9D 9C TC 9S TS", "OrderUp"},
                                              {{4, "9H"}, "JH QH KH AH AS", "Pass"},  // it would discard its bower
                                          });
    // JS is a bower for both black suits, and clubs are found before spades although the hand is
    // all spades. In the same way JD leads to hearts ahead of the black suits. Five spades without
    // a Jack pass, even for the dealer.
    ExpectBids(AiEasyBid::GetTrumpDecision, {
                                                {{1, "9D"}, "JS AS KS QS TS", "Clubs"},
                                                {{1, "9D"}, "JD JS KS QS TS", "Hearts"},
                                                {{4, "9D"}, "9S AS KS QS TS", "Pass"},
                                            });
}

TEST(Discard, HardAndNormalShortenASuitWhileEasyDropsItsLowestCard) {
    // Six cards, as the dealer holds them after taking up 9H. JD belongs to trump, so in the
    // second row QD is a singleton and goes. In the last row everything is trump and the lowest
    // one has to go at each level.
    const struct {
        std::string_view Hand, Thoughtful, Easy;
    } cases[] = {
        {"9D TC QH KH JH 9H", "TC", "9D"},  // a green singleton before a lower one of the next suit
        {"AC QD JD KH JH 9H", "QD", "9H"}, {"AC TS KS KH JH 9H", "TS", "9H"},  // a doubleton before a singleton Ace
        {"AC TS QS KS JH 9H", "TS", "9H"}, {"AC QH KH AH JH 9H", "AC", "9H"}, {"JD QH KH AH JH 9H", "9H", "9H"},
    };
    for (const auto& c : cases) {
        QuietTable table(Seat::Right, "9H");
        table.Give(Seat::Right, c.Hand);
        const auto discard = [&](AiType level) {
            // A new player is made for each question, and the table is new for each row, so no
            // answer depends on an earlier one.
            return AiFactory::Create(level, table.Game, table.Game.GetPlayer(Seat::Right))
                ->AnaliseCardToDiscard()
                ->ToString();
        };
        EXPECT_EQ(discard(AiType::AiHard), c.Thoughtful) << c.Hand;
        EXPECT_EQ(discard(AiType::AiNormal), c.Thoughtful) << c.Hand;
        EXPECT_EQ(discard(AiType::AiEasy), c.Easy) << c.Hand;
    }
}

}  // namespace
}  // namespace EuchreGame::Ai
