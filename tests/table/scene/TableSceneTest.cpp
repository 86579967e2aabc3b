/*
 * Plays scripted and computer games on a full table scene and checks what a user would see: cards,
 * glows, stars, labels and themes. Most tests bring the game to a moment, let simulated time pass
 * until the animations are over, and then compare the views with the game's state. The resume
 * tests take a picture of the table as sorted text, restart the engine and expect the same text
 * again. Waiting times matter throughout, because the views lag behind the rules.
 */
#include "engine/audio/Audio.h"
#include "support/CardCorner.h"
#include "support/TableTest.h"
#include "table/cards/CardSelector.h"
#include "table/indicators/TrickScoreView.h"
#include "table/themes/BackgroundTheme.h"

namespace EuchreGame {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class TableSceneTest : public TableTest {
protected:
    /// Bottom orders hearts up, and is to lead.
    void StartTricks() {
        StartBidding();
        OrderUp();
        RunFor(1.6);
        // The dealer, Right, took up the turned card and has to drop one before Bottom can lead.
        Discard("9C");
    }

    /// Every sprite in sight, with its place and tint. The pulsing glows are left out.
    static std::vector<std::string> Picture() {
        // Places and widths are rounded to a 21st of a unit, so a centre at X = 2 reads as 42.
        // Tiny float differences between two runs then rarely change a line.
        std::vector<std::string> lines;
        for (const SpriteRenderer* sprite : Scenes::FindAll<SpriteRenderer>()) {
            const std::string& name = sprite->GetSprite().Name();
            // Sprites turned away from the viewer are skipped too, so a card adds its front or its
            // back.
            if (!IsInSight(*sprite) || !IsFaceUp(*sprite) || name == "table/name-glow") continue;
            const Vec2 centre = sprite->Bounds().Center();
            lines.push_back(Format("{0} at {1} {2}, {3} wide, {4} bright", name, RoundToInt(centre.X * 21),
                                   RoundToInt(centre.Y * 21), RoundToInt(sprite->Bounds().Width * 21),
                                   RoundToInt(sprite->Tint().R * 21)));
        }
        // Sorting makes two pictures comparable even if the scene lists its sprites in another
        // order after a restart.
        std::ranges::sort(lines);
        return lines;
    }

    // Counts cards by where their face sprite is, not by which way it is turned. The hidden hands
    // count too, which is how a clean deal comes to 4 x 5 + 1 = 21.
    static int CardsInSight() {
        const auto isInSight = [](const Handle<CardView>& view) { return IsInSight(FaceOf(*view)); };
        return static_cast<int>(std::ranges::count_if(CardViewRegistry::Instance()->Cards(), isInSight));
    }

    /// Four hands of five, evenly spaced and white, and the up card.
    static void ExpectCleanDeal() {
        EXPECT_EQ(CardsInSight(), 21);
        for (const Seat seat : EnumValues<Seat>) {
            const HandView& hand = HandAt(seat);
            // This has to be an ASSERT: the lines below index five places and five cards, and a
            // shorter hand would be read past its end.
            ASSERT_EQ(hand.Object().ChildCount(), 5) << ToText(seat);
            const std::vector<Vec3> places = hand.HandCardPositions();
            for (int i = 0; i < 5; ++i) {
                const CardView& view = *hand.Cards()[i];
                // The views must be in the same order as the cards in the game's hand, not just
                // show the same five.
                EXPECT_EQ(view.Shown(), *CurrentGame().GetHand(seat).Cards()[i]);
                // Card i belongs i/4 of the way from the first card to the last, so card 1 lies at
                // a quarter and card 2 in the middle.
                EXPECT_LT((places[i] - Lerp(places[0], places[4], static_cast<float>(i) / 4)).Length(), 0.001f);
                EXPECT_EQ(FaceOf(view).Tint(), Color::White());
                EXPECT_EQ(IsFaceUp(view), seat == Seat::Bottom);
            }
        }
    }

    // Starts the engine anew and opens the table again. What a test then finds of the earlier game
    // has come through storage.
    void Resume() {
        Restart();
        ScriptSuits();
        StartPlaying();
    }
};

TEST_F(TableSceneTest, TheDealShowsTheUsersCardsAndEndsBeforeTheBidding) {
    StartBidding();
    EXPECT_FALSE(Table.Shuffle->Object().IsActive());
    ExpectCleanDeal();
    EXPECT_TRUE(IsFaceUp(View("9H")));

    // With Right dealing, Bottom receives cards 0 to 2 and then 10 and 11. `place` walks through
    // the real hand in step with them, so the dealt sprites must match it in order.
    for (int place = 0; const int index : {0, 1, 2, 10, 11}) {
        const auto& sprite = Table.Shuffle->m_CardObjects[index]->Get<CardView>();
        const CardView& real = *HandAt(Seat::Bottom).Cards()[place++];
        EXPECT_EQ(sprite.GetSprite(), real.GetSprite());
        EXPECT_TRUE(IsFaceUp(sprite));
    }
    for (int index = 0; index < 20; ++index) {
        // A dealt card must land on a place of the right hand, or the cards would jump when the
        // animation gives way to the real hands. Which of the five places it takes is left open.
        const Vec3 landed = Table.Shuffle->m_CardObjects[index]->Pose().Position();
        const auto isThere = [&](Vec3 place) { return (place - landed).Length() < 0.001f; };
        EXPECT_TRUE(
            std::ranges::any_of(HandAt(DealAnimation::SeatOfCard(Seat::Right, index)).HandCardPositions(), isThere))
            << index;
    }
}

TEST(DealAnimation, PacketsOfThreeAndTwoStartLeftOfTheDealer) {
    // The first time round the packets hold 3, 2, 3 and 2 cards, the second time 2, 3, 2 and 3.
    // With Top dealing, Right gets 0 to 2, so Bottom comes second and gets 3 and 4, then 12 to 14.
    const std::pair<Seat, std::vector<int>> cases[] = {{Seat::Bottom, {8, 9, 17, 18, 19}},
                                                       {Seat::Left, {5, 6, 7, 15, 16}},
                                                       {Seat::Top, {3, 4, 12, 13, 14}},
                                                       {Seat::Right, {0, 1, 2, 10, 11}}};
    for (const auto& [dealer, expected] : cases) {
        std::vector<int> users;
        for (int i = 0; i < 20; ++i) {
            if (DealAnimation::SeatOfCard(dealer, i) == Seat::Bottom) users.push_back(i);
        }
        EXPECT_EQ(users, expected) << ToText(dealer);
    }
}

TEST_F(TableSceneTest, AMisdealAndARedealLeaveFourHandsOfFive) {
    StartBidding();
    // Four passes end the first round of bidding and four more the second, which leaves the hand
    // tied.
    Pass(8);
    // Takes the script away, so the next deal no longer depends on the prepared hands.
    Wire<IScriptedDeal>(nullptr);
    Controller().StartNewRoundFromTie();
    RunToBidding();
    ExpectCleanDeal();

    Game& game = CurrentGame();
    game.ShuffleDeckUp();
    // The up card leaves the deck before the hands are filled, or a hand could draw a card that is
    // also lying on the table.
    game.MutableDeck()->RemoveCard(game.CurrentRound().TrumpInfo.Candidate());
    for (const HandPtr& hand : game.MutableHands()) {
        while (hand->Size() < 5) hand->AddCard(game.MutableDeck()->GetRandomCardAndRemove());
        // The hands were changed directly, so the views have to be told of each one before they
        // can show it.
        EuchreGameEvents::Instance()->DistributeHand(game.GetPlayer(hand->Seat), hand);
    }
    Controller().ShowHandCardSprites(true);
    RunFor(0.5);
    ExpectCleanDeal();
}

TEST_F(TableSceneTest, OnlyAPlayableCardTakesATapAndTrumpsAreLit) {
    Arrange = [](auto& settings) { settings.DealerSeat = Seat::Top; };
    Script({"JD 9C TC KH AS", "9S TS QS KS JS", "9D TD QD KD AD", "TH QH AH KC AC"}, "9H");
    StartPlaying();
    RunToBidding();
    OrderUp();
    Discard("9D");
    // Right leads trumps. With hearts as trumps the jack of diamonds counts as a heart, so Bottom
    // may follow with JD or KH but not with 9C or AS.
    Play("TH");
    ASSERT_TRUE(RunUntil([] { return View("JD").IsInteractable(); }));

    std::string tapped;
    const auto note = CardSelector::Instance()->OnSelectCard.Add(
        [&](Rank rank, Suit suit) { tapped += Card(suit, rank).ToString(); });
    // All four cards are tapped, but just the two that follow suit may reach the handler, in the
    // order of the taps.
    for (const char* card : {"9C", "JD", "AS", "KH"}) TapAt(IndexCornerOf(View(card)));
    EXPECT_TRUE(CanTap("CardViewJD"));
    EXPECT_FALSE(CanTap("CardViewAS"));
    EXPECT_FALSE(IsVisible("CardViewAH")) << "face down";
    CardSelector::Instance()->OnSelectCard.Remove(note);
    EXPECT_FALSE(CanTap("CardViewJD")) << "nobody is asking";

    EXPECT_EQ(tapped, "JDKH");
    EXPECT_TRUE(View("JD").IsHighlighted());
    EXPECT_FALSE(View("AS").IsHighlighted());
    EXPECT_EQ(FaceOf(View("AS")).Tint(), Controller().GameplayConfigs.AmountOfBlackWhenCardDisabled);
}

TEST_F(TableSceneTest, ATrickLiesIsGatheredAndGoesFaceDownToItsWinner) {
    StartTricks();
    // The text is shared with the handler because the handler stays registered after the test body
    // has returned.
    const auto sounds = std::make_shared<std::string>();
    Audio::OnPlayed().Add([sounds](const PlayedSound& sound) { *sounds += sound.Clip; });
    const auto placeOf = [](std::string_view card) { return View(card).Pose().Position().Xy(); };
    const auto isAt = [&](std::string_view card, Vec2 place) { return (placeOf(card) - place).Length() < 0.001f; };
    const auto slot = [this](Seat seat) { return Table.Seats[seat].Slot->Pose().Position().Xy(); };
    Play("AH 9S 9D 9H");

    // The trick is checked along one time line: at 0.97 s the cards lie in their own slots, by
    // 1.22 s they are gathered on the winner's slot, and by 2.02 s they are on the winner's pile.
    RunFor(0.97);
    EXPECT_TRUE(isAt("9S", slot(Seat::Left)));
    EXPECT_TRUE(IsFaceUp(View("9S")));
    EXPECT_NEAR(View("9S").Pose().Scale().X, 1, 0.001);
    EXPECT_EQ(FaceOf(View("AH")).Tint(), Color::White());
    // 9H has lost to AH and is shown at half brightness, while the winner stays white.
    EXPECT_EQ(FaceOf(View("9H")).Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));

    for (const double pause : {0.25, 0.35}) {  // until 1.22 s and 1.57 s
        RunFor(pause);
        for (const char* card : {"AH", "9S", "9D", "9H"}) EXPECT_TRUE(isAt(card, slot(Seat::Bottom))) << card;
    }
    // The sound belongs to the move to the pile, so it must not be heard while the trick still
    // waits on the slot.
    EXPECT_THAT(*sounds, Not(HasSubstr("trick-to-player")));

    RunFor(0.45);
    EXPECT_THAT(*sounds, HasSubstr("trick-to-player"));
    for (const char* card : {"AH", "9S", "9D", "9H"}) {
        EXPECT_TRUE(isAt(card, Scenes::FindObject("TricksBottom")->Pose().Position().Xy())) << card;
        // The sprite of the first child faces the viewer now, which means that the card itself
        // lies face down.
        EXPECT_TRUE(IsFaceUp(View(card).Object().Child(0).Get<SpriteRenderer>())) << card;
    }
    for (const auto& [seat, parts] : Table.Seats) {
        EXPECT_EQ(parts.Label->Object().FindBelow<TrickScoreView>()->GetStar(1)->IsActive(), seat == Seat::Bottom);
    }
    TrickScoreView& stars = *Table.Seats[Seat::Bottom].Label->Object().FindBelow<TrickScoreView>();
    stars.ResetCounter();
    EXPECT_FALSE(stars.GetStar(1)->IsActive());
}

TEST_F(TableSceneTest, ANewGameDuringATricksCollectionLeavesCleanHands) {
    StartTricks();
    Play("AH 9S 9D 9H");
    // At 1.1 s the trick is on its way from the slots to the winner, so the new game has to take
    // over cards that are still moving.
    RunFor(1.1);
    Controller().StartNewGame(true);
    RunToBidding();
    ExpectCleanDeal();
}

TEST_F(TableSceneTest, AResumedGameLooksAsItDid) {
    // The steps build on one another: each goes on from the game that the step before has resumed,
    // so a loss in one would also upset the next.
    const struct {
        const char* Moment;
        std::function<void()> Reach;
        const char* Shows;
    } steps[] = {
        {"first round", [] { Pass(2); }, "classic/9H"},
        {"discard", [] { OrderUp(); }, "badges/hearts"},
        {"mid-trick",
         [this] {
             Discard("9C");
             Play("AH 9S 9D 9H");
             RunFor(2.5);
             Play("TH TS");
         },
         "star-won"},
    };
    StartBidding();
    for (const auto& step : steps) {
        step.Reach();
        // Both pictures are taken after the same wait, long enough for the moves to end. Otherwise
        // two stages of an animation would be compared.
        RunFor(4);
        const std::vector<std::string> before = Picture();
        // Makes sure that the picture holds the thing this step is about. Two pictures that both
        // lack it would be equal as well.
        EXPECT_THAT(before, Contains(HasSubstr(step.Shows))) << step.Moment;
        Resume();
        RunFor(4);
        EXPECT_EQ(Picture(), before) << step.Moment;
    }
}

TEST_F(TableSceneTest, AGameResumedInTheSecondRoundShowsNoUpCardAndNoBadge) {
    StartBidding();
    // The fifth pass is Bottom's in the second round, where the turned card is no longer on offer.
    // That leaves 20 cards in sight instead of 21.
    Pass(5);
    RunFor(2);
    const std::vector<std::string> before = Picture();
    Resume();
    RunFor(2);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(CardsInSight(), 20);
    EXPECT_THAT(before, Not(Contains(HasSubstr("badges"))));
}

TEST_F(TableSceneTest, AGameResumedBetweenHandsDealsOnACleanTable) {
    Arrange = SeatComputers;
    StartPlaying();
    // A tied hand has no tricks to clear away, so hands are dealt until one has been played out.
    do {
        if (!CurrentGame().IsRoundInProgress()) Controller().StartNewRoundFromTie();
        SkipToBidding();
        SkipToEndOfHand();
    } while (CurrentGame().CurrentRound().IsTie);

    Resume();
    // Nothing of the finished hand may come back, and the next deal has not begun yet.
    EXPECT_EQ(CardsInSight(), 0);
    RunToBidding();
    ExpectCleanDeal();
    EXPECT_THAT(Picture(), Not(Contains(testing::ContainsRegex("badges|star-won|bidder-flag"))));
}

TEST_F(TableSceneTest, TheTurnLabelShowsOnlyWhileTheUsersTurnLasts) {
    StartBidding();
    RunFor(1.3);
    EXPECT_FALSE(IsVisible("Your turn"));
    // The label comes with a delay: it is still hidden at 1.3 s and shown at 1.5 s.
    RunFor(0.2);
    EXPECT_TRUE(IsVisible("Your turn"));

    Pass(5);  // the user's second turn is over at once
    // Two seconds go past that delay, so a label still waiting from the turn that has ended would
    // show up here.
    RunFor(2);
    EXPECT_FALSE(IsVisible("Your turn"));

    Controller().StartNewGame(false);
    RunToBidding();
    // Half a second is inside the delay, so the hand ends while the label is still pending.
    RunFor(0.5);
    Controller().FinishGame(true);  // the hand ends during the user's turn
    RunFor(2);
    EXPECT_FALSE(IsVisible("Your turn"));
}

TEST_F(TableSceneTest, OnlyTheSeatThatIsToActGlows) {
    const auto glowing = [this] {
        std::string seats;
        for (const auto& [seat, parts] : Table.Seats) {
            if (parts.Label->Object().FindDescendant("Glow")->IsActive()) seats += ToText(seat);
        }
        return seats;
    };
    StartBidding();
    EXPECT_EQ(glowing(), "Bottom");
    OrderUp();
    EXPECT_EQ(glowing(), "Right") << "the dealer discards";
    Resume();
    RunToBidding();
    EXPECT_EQ(glowing(), "Right") << "also in a resumed game";

    Discard("9C");
    EXPECT_EQ(glowing(), "Bottom");
    // JD is a trump here and beats 9H, so Bottom wins and leads again.
    Play("JD 9S 9D 9H");
    EXPECT_EQ(glowing(), "Bottom") << "the winner leads";
    // These fifteen cards and the four before them make nineteen, which leaves Right's AC as the
    // last of the hand.
    Play("AH TS TD TC KH QS QD QC QH KS KD KC TH AS AD");
    EXPECT_EQ(glowing(), "Right");
    Play("AC");
    EXPECT_EQ(glowing(), "") << "the hand is over";
    RunFor(3);
    EXPECT_EQ(glowing(), "");

    Controller().StartNewRoundFromFinishRound();
    RunToBidding();
    EXPECT_EQ(glowing(), "Bottom");
    Pass(8);
    EXPECT_EQ(glowing(), "") << "a misdeal ends the hand";
}

TEST_F(TableSceneTest, AChosenBackAndBackgroundReachEverySpriteAndSurviveARestart) {
    LoadScene();
    CardsBackTheme::Instance()->SetCardBack(3);
    BackgroundTheme::Instance()->SetBackground(2);
    // The first pass checks the sprites of the running scene, the second those of a scene built
    // from the stored choice.
    for (int launch = 0; launch < 2; ++launch) {
        const std::string back = CardsBackTheme::Instance()->GetDatabase().GetCardBack(3).Name();
        int backs = 0;
        // Hidden sprites are included, since one that missed the change would show the wrong back
        // once it is switched on.
        for (const SpriteRenderer* sprite : Scenes::FindAll<SpriteRenderer>(Inactive::Include)) {
            if (sprite->Object().Name() != "Back") continue;
            EXPECT_EQ(sprite->GetSprite().Name(), back);
            ++backs;
        }
        // Without a count the loop would also pass if no sprite were called "Back".
        EXPECT_GT(backs, 24);
        EXPECT_EQ(Scenes::FindObject("Cloth")->Get<SpriteRenderer>().GetSprite().Name(), "backgrounds/green");
        Restart();
        LoadScene();
    }
}

TEST_F(TableSceneTest, FourComputersPlayAWholeGame) {
    Arrange = [](auto& settings) {
        SeatComputers(settings);
        settings.HasDesiredDealer = false;
    };
    StartPlaying();
    const auto runUntil = [this](const std::function<bool()>& condition) {
        // Gives up after 1000 steps of a quarter second, 250 s of game time, so a stuck game fails
        // instead of hanging.
        for (int frames = 0; frames < 1000 && !condition(); ++frames) Running().Step(TimeSpan::FromSeconds(0.25));
        ASSERT_TRUE(condition());
    };
    // A failed ASSERT leaves just the lambda above, so the loop has to look for the failure itself
    // or it would never end.
    while (!HasFailure()) {
        runUntil([] { return CurrentGame().CurrentStateId() == "BiddingState"; });
        runUntil([] { return !CurrentGame().IsRoundInProgress(); });
        RunFor(2.1);
        // After a tie the four hands are still lying there, 4 x 5 = 20 cards. After a played hand
        // the table is empty.
        EXPECT_EQ(CardsInSight(), CurrentGame().CurrentRound().IsTie ? 20 : 0);
        if (CurrentGame().IsComplete()) break;
        Controller().StartNewRoundFromFinishRound();
    }
}

}  // namespace
}  // namespace EuchreGame
