/*
 * Checks the questions that the game puts to the user: bid, trump, discard and card to play. Most
 * tests deal the same scripted hand with a chosen dealer, go to the prompt through one of the
 * Asked methods, tap an answer, and then read both the screen and the round's data. Since each
 * deal starts a new game, a test can go through several situations in one session. Timings are
 * counted in frames of game time, so they do not depend on the speed of the machine.
 */
#include <string>
#include <vector>

#include "app/PlayTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/TapArea.h"
#include "screens/prompts/AskBidPopup.h"
#include "support/CardCorner.h"
#include "support/CardText.h"
#include "support/Shot.h"
#include "table/cards/CardViewRegistry.h"
#include "table/themes/CardsFrontTheme.h"

using namespace EuchreGame;
using testing::ElementsAre;

namespace {

class Prompts : public PlayTest {
protected:
    // The dealer decides when the user is asked. Bidding starts at the dealer's left, so with
    // Right dealing the user speaks first, and with Bottom dealing the user speaks last.
    void AskedToBid(Seat dealer) {
        DealHearts(dealer);
        WaitFor("OrderUp");
    }
    // The user's pass alone is not enough: the wait also covers the passes of the other seats,
    // whose scripted hands are too weak to order up.
    void AskedForTrump(Seat dealer) {
        AskedToBid(dealer);
        Tap("PassBid");
        WaitFor("Choose trump");
    }
    // Taps by position, because a card that cannot be tapped has no tap point to aim at. It does
    // not check that the tap had no effect; the caller does so by looking at the hand or the trick
    // afterwards.
    void TapInVain(std::string_view card) {
        EXPECT_FALSE(CanTap(View(CardOf(card)).Object().Name()));
        TapAt(IndexCornerOf(View(CardOf(card))));
    }

    // The user deals and so picks up the nine of hearts, which makes a hand of six until one card
    // is discarded.
    void AskedToDiscard() {
        AskedToBid(Seat::Bottom);
        Tap("OrderUp");
        WaitFor("DiscardHint");
    }

    /// Game seconds from now.
    double SecondsUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 600; ++frames) RunFrames();
        return frames / 60.0;
    }

    static const BidInfo& UsersBid() { return CurrentGame().GetBid(Seat::Bottom); }
    static const Hand& UsersHand() { return CurrentGame().GetHand(Seat::Bottom); }
    static CardView& View(const ConstCardPtr& card) { return *CardViewRegistry::Instance()->GetCard(card); }

    // Keeps the order of the names it was given, which lets the callers compare the result with
    // ElementsAre.
    static std::vector<std::string> Tappable(std::vector<std::string> names) {
        std::erase_if(names, [](const std::string& name) { return !CanTap(name); });
        return names;
    }
    static std::vector<std::string> TrumpAnswers() {
        return Tappable({"Spades", "Hearts", "Clubs", "Diamonds", "PassTrump"});
    }
    // Looks at the five dealt cards and not at the current hand, so a card picked up later does
    // not show in the result.
    static std::string Highlighted() {
        CardList cards = CardsOf("JD AD JH AH KH");
        std::erase_if(cards, [](const CardPtr& card) { return !View(card).IsHighlighted(); });
        return TextOf(cards);
    }
};

// Runs the prompts on several shapes of screen and compares rectangles in screen coordinates.
class PromptsOnDevice : public Prompts, public testing::WithParamInterface<const char*> {
protected:
    /// The panel or plate that holds `part` is on the screen, and clear of the user's hand and of `others`.
    void ExpectClear(std::string_view part, const ConstCardList& others = {}) {
        SCOPED_TRACE(part);
        Shot(fmt::format("{}-{}", GetParam(), part));
        // A part may be a button deep inside its panel. The climb stops at the object directly
        // under Content, so the whole panel is measured. A part that is not on the screen makes
        // value() throw, which fails the test.
        SceneObject* surface = Inspection::Find(part).value().Object.Get();
        while (surface->Parent()->Name() != "Content") surface = surface->Parent();
        const Rect area = Canvas::ScreenRect(*surface);
        // With both opposite corners inside the safe area, the whole rectangle is inside.
        EXPECT_TRUE(Screen::SafeArea().Contains(area.Min()) && Screen::SafeArea().Contains(area.Max()));
        for (const ConstCardList& cards : {UsersHand().Cards(), others}) {
            for (const ConstCardPtr& card : cards) {
                EXPECT_FALSE(area.Overlaps(View(card).Object().Get<TapArea>().ScreenRect())) << TextOf(card);
            }
        }
    }
};

}  // namespace

TEST_F(Prompts, APassArrivesAfterTheBounceAndShowsABubbleAtItsSeat) {
    SitDown();
    AskedToBid(Seat::Right);
    // With hearts turned up the jack of diamonds is the left bower and counts as trump, so it is
    // highlighted and the ace of diamonds is not.
    EXPECT_EQ(Highlighted(), "JD JH AH KH");

    Tap("PassBid");
    // The buttons stop answering at once, while the bid itself is recorded about 0.2 s later. No
    // second answer can slip into that gap.
    EXPECT_THAT(Tappable({"PassBid", "OrderUp", "GoAlone"}), testing::IsEmpty());
    EXPECT_NEAR(SecondsUntil([] { return UsersBid().BidDecision.has_value(); }), 0.2, 0.05);
    EXPECT_EQ(UsersBid().BidDecision, BidDecisionType::Pass);
    EXPECT_EQ(Highlighted(), "");

    RunFor(0.3);
    EXPECT_TRUE(IsVisible("PassBottom"));
    EXPECT_FALSE(IsVisible("PassLeft"));
    // With the 0.3 s already run, the bubble stays for about 0.6 s after the bid.
    EXPECT_NEAR(SecondsUntil([] { return !IsVisible("PassBottom"); }), 0.3, 0.05);
}

TEST_F(Prompts, AnOrderUpArrivesTwoSecondsLaterAndIsAnnouncedUntilTheDiscard) {
    SitDown();
    AskedToBid(Seat::Right);
    Do("tap GoAlone\ntap Order up trump");
    // A pass takes 0.2 s to arrive, so 2.2 s means two further seconds for an order up.
    EXPECT_NEAR(SecondsUntil([] { return UsersBid().BidDecision.has_value(); }), 2.2, 0.06);
    EXPECT_TRUE(UsersBid().IsAlone);

    RunFor(0.2);
    EXPECT_TRUE(IsVisible("Player Bottom has ordered up!"));
    EXPECT_NEAR(SecondsUntil([] { return !IsVisible("OrderUpNotice"); }), 1.5, 0.1);
}

TEST_F(Prompts, ANewGameCancelsAnAnswerThatIsOnItsWay) {
    SitDown();
    const struct {
        const char* button;
        // Each delay is shorter than the time its answer needs: 1 s and 0.05 s against 2.2 s for
        // an order up, and 0.05 s against 0.2 s for a pass. The answer is therefore still pending
        // when the new game starts.
        double secondsBeforeNewGame;
    } cases[] = {{"OrderUp", 1}, {"OrderUp", 0.05}, {"PassBid", 0.05}};
    AskedToBid(Seat::Right);
    for (const auto& c : cases) {
        Tap(c.button);
        RunFor(c.secondsBeforeNewGame);
        // This is the new game that must cancel the answer, and it also brings up the prompt for
        // the next case.
        AskedToBid(Seat::Right);
        EXPECT_EQ(UsersBid().BidDecision, std::nullopt) << c.button;
    }
}

TEST_F(Prompts, TheCanadianLonerRuleBindsOnlyTheDealersPartnerInTheFirstRound) {
    SitDown();
    Settings().ApplyCanadianLonerNextRound = true;
    AskedToBid(Seat::Right);
    // Right is an opponent, so the user may choose between an ordinary order up and going alone.
    // With the partner Top dealing, going alone is the only way to order up.
    EXPECT_THAT(Tappable({"GoAlone", "Order up trump", "Order up alone"}), ElementsAre("GoAlone", "Order up trump"));

    AskedToBid(Seat::Top);
    EXPECT_THAT(Tappable({"GoAlone", "Order up trump", "Order up alone"}), ElementsAre("Order up alone"));

    Tap("PassBid");
    WaitFor("Choose trump");
    Do("tap Diamonds\nwait 0.3");
    EXPECT_EQ(UsersBid().TrumpDecision, TrumpDecisionType::Diamonds);
    EXPECT_FALSE(UsersBid().IsAlone);
}

TEST_F(Prompts, OnlyAStuckDealerHasNoPassAndMayNameTheTurnedDownSuit) {
    SitDown();
    AskedForTrump(Seat::Bottom);
    // Hearts is missing because the nine of hearts was turned down. The rule is still off here, so
    // even the dealer may pass.
    EXPECT_THAT(TrumpAnswers(), ElementsAre("Spades", "Clubs", "Diamonds", "PassTrump"));

    Settings().ApplyStickToTheDealerNextRound = true;
    AskedForTrump(Seat::Right);
    EXPECT_THAT(TrumpAnswers(), ElementsAre("Spades", "Clubs", "Diamonds", "PassTrump"));

    AskedForTrump(Seat::Bottom);
    // For the stuck dealer the pass is gone and the turned-down suit takes its place among the
    // answers.
    EXPECT_THAT(TrumpAnswers(), ElementsAre("Spades", "Hearts", "Clubs", "Diamonds"));
    Do("tap GoAlone\ntap Hearts\nwait 0.3");
    EXPECT_EQ(UsersBid().TrumpDecision, TrumpDecisionType::Hearts);
    EXPECT_TRUE(UsersBid().IsAlone);
    EXPECT_NEAR(SecondsUntil([] { return !IsVisible("Player Bottom has ordered up!"); }), 2.1, 0.1);
}

TEST_F(Prompts, APlainCardIsDiscardedWithoutAQuestion) {
    SitDown();
    AskedToDiscard();
    // The ace of diamonds is not trump when hearts is, so no question follows. The tap on the jack
    // falls into the 0.15 s before the discard is carried out and must not change the choice.
    Tap("CardViewAD");
    TapInVain("JD");
    EXPECT_NEAR(SecondsUntil([] { return UsersHand().Size() == 5; }), 0.15, 0.05);
    EXPECT_EQ(TextOf(CurrentRound().Discard.back()), "AD");
    RunFor(0.5);
    EXPECT_FALSE(IsVisible("DiscardTrump"));
}

TEST_F(Prompts, ATrumpIsDiscardedOnlyWhenConfirmedAndDoubleTapsCountOnce) {
    SitDown();
    AskedToDiscard();
    const auto tapTwice = [this](const char* button) {
        WaitFor(button);
        // The point is looked up once, because the first tap may close the question and a second
        // search for the button would then find nothing.
        const Vec2 point = Inspection::Find(button).value().TapPoint.value();
        TapAt(point);
        TapAt(point);
    };

    Tap("CardViewKH");
    tapTwice("KeepTrump");
    WaitFor("DiscardHint");
    // Keeping the trump discards nothing: all six cards remain and the hint asks again.
    EXPECT_EQ(UsersHand().Size(), 6);

    // The jack of diamonds needs confirming too, as it is a trump here in spite of its printed
    // suit.
    Tap("CardViewJD");
    tapTwice("DiscardTrump");
    EXPECT_EQ(UsersHand().Size(), 5);
    EXPECT_EQ(TextOf(CurrentRound().Discard.back()), "JD");

    // A listener that was left over would take the first trump that is played for another discard.
    WaitFor("PlayHint");
    Do("tap CardViewAD\nwait 1");
    EXPECT_FALSE(IsVisible("DiscardTrump"));
    Do("play-hands 1");
}

TEST_F(Prompts, ATurnPlaysOneCardAndIgnoresThoseThatCannotFollow) {
    SitDown();
    AskedToDiscard();
    Do("tap CardViewKH\nwait 0.5\ntap DiscardTrump");
    WaitFor("PlayHint");
    // The tests of the next taps rest on a diamond lead. The jack of diamonds belongs to hearts in
    // this hand, so the ace is the user's only card that follows suit.
    ASSERT_EQ(CurrentRound().GetCards().front()->Suit, Suit::Diamonds);
    TapInVain("JD");
    TapInVain("AH");
    EXPECT_EQ(UsersHand().Size(), 5);

    Tap("CardViewAD");
    // The card is in the trick right after the tap, but leaves the hand a little later. The tap on
    // another card in between must not play a second one.
    EXPECT_EQ(TextOf(CurrentRound().GetCards().back()), "AD");
    TapInVain("AH");
    RunFor(0.25);
    EXPECT_EQ(UsersHand().Size(), 4);
    EXPECT_FALSE(IsVisible("PlayHint"));
}

TEST_F(Prompts, AResumedGameAsksAboutItsOwnUpCardInTheChosenDesign) {
    SitDown();
    AskedToBid(Seat::Right);
    Relaunch();
    WaitFor("Hearts as trump?");
    // The reference is kept across the change of design, so the last check shows that the open
    // prompt itself is updated along with the card on the table.
    const Image& picture = *Scenes::Find<UI::AskBidPopup>()->candidate;
    EXPECT_EQ(picture.GetSprite(), View(CardOf("9H")).GetSprite());
    CardsFrontTheme::Instance()->SetCardFront(1);
    EXPECT_EQ(picture.GetSprite(), View(CardOf("9H")).GetSprite());
}

TEST_F(Prompts, AfterAChangeOfScreenThePromptAndTheTopBarLieAsIfTheGameHadBegunOnIt) {
    // Gives two opposite corners for each of four controls, so eight points are compared, each to
    // within one unit.
    const auto layout = [] {
        std::vector<Vec2> corners;
        for (const auto* name : {"OrderUp", "Settings", "Statistics", "NewGame"}) {
            const Rect rect = Canvas::ScreenRect(*Inspection::Find(name).value().Object);
            corners.insert(corners.end(), {rect.Min(), rect.Max()});
        }
        return corners;
    };
    SitDown("tablet-small");
    AskedToBid(Seat::Right);
    const std::vector<Vec2> expected = layout();

    SitDown("tablet");
    AskedToBid(Seat::Right);
    // The resize happens with the prompt already open. The layout must then match the one of a
    // game that began on the small tablet.
    Do("resize 800 1280\nwait 0.1");
    const std::vector<Vec2> found = layout();
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].X, expected[i].X, 1) << i;
        EXPECT_NEAR(found[i].Y, expected[i].Y, 1) << i;
    }
}

TEST_P(PromptsOnDevice, NoPromptHidesTheCardsThatItAsksAbout) {
    SitDown(GetParam());
    // The two rules bring up other forms of the prompts: Order up alone when the partner deals,
    // and Hearts without a pass when the user does.
    Settings().ApplyCanadianLonerNextRound = Settings().ApplyStickToTheDealerNextRound = true;
    AskedToBid(Seat::Top);
    ExpectClear("Order up alone", {CardOf("9H")});
    Tap("PassBid");
    WaitFor("PassLeft");
    ExpectClear("PassLeft", {CardOf("9H")});
    WaitFor("PassTrump");
    // The up card has been turned down by now, so only the user's hand has to stay clear.
    ExpectClear("PassTrump");

    AskedForTrump(Seat::Bottom);
    ExpectClear("Hearts");

    AskedToBid(Seat::Bottom);
    ExpectClear("OrderUp", {CardOf("9H")});
    Tap("OrderUp");
    WaitFor("DiscardHint");
    ExpectClear("DiscardHint");
    Tap("CardViewJD");
    WaitFor("DiscardTrump");
    ExpectClear("DiscardTrump");
    Tap("DiscardTrump");
    WaitFor("PlayHint");
    RunFor(0.5);
    // The cards already played to the trick must stay in view too, since the user has to follow
    // them.
    ExpectClear("PlayHint", CurrentRound().GetCards());
}

INSTANTIATE_TEST_SUITE_P(, PromptsOnDevice, DeviceShapes(), DeviceTestName);
