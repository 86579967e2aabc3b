/*
 * Plays scripted games on seven screen shapes and checks at chosen moments that the table still
 * fits. The fixture's constructor sets the device, a test drives the game by commands and spans of
 * time, and ExpectTidy takes a picture and measures the labels, tokens and visible cards. Some
 * tests change the screen in mid-game, when things that have left the table must not come back.
 */
#include "core/native/Native.h"
#include "core/utilities/screen/OrientationManager.h"
#include "engine/ui/Canvas.h"
#include "screens/adaptation/GameViewDeviceTypeAdjuster.h"
#include "support/Shot.h"
#include "support/TableTest.h"

namespace EuchreGame {
namespace {

struct DeviceShape {
    std::string Name;
    std::string Profile;
    /// In place of the profile's.
    std::optional<ScreenShape> Screen = {};
};

void PrintTo(const DeviceShape& shape, std::ostream* out) {
    *out << shape.Name;
}

class TableOnDevices : public TableTest, public testing::WithParamInterface<DeviceShape> {
protected:
    TableOnDevices() {
        // The device comes first, as its own screen is the fallback when the parameter has none.
        UseDevice(GetParam().Profile);
        Profile.Screen = GetParam().Screen.value_or(Profile.Screen);
    }

    void AddToScene(SceneObject& game) override { AddGameViewAdjusters(game, Table); }

    /// The screen without the footer's strip and the top bar's, in the world.
    Rect Room() const {
        // The footer is counted in density-independent units and the bar in canvas units, so each
        // has its own factor to pixels: at density 2, a phone's footer takes 100.
        const float footer = (TessoraCore::Utilities::Native::IsPhone() ? 50 : 90) * Screen::Density();
        const float bar = (Screen::Cutouts().empty() ? 120 : 205) * Table.GameCanvas->Get<Canvas>().ScaleFactor();
        return Rect::Between(Camera::Main()->ScreenToWorld({0, footer}).Xy(),
                             Camera::Main()->ScreenToWorld(Screen::Size() - Vec2{0, bar}).Xy());
    }

    /// All that lies on the table is within the room, and no card covers a seat's label or its tokens.
    void ExpectTidy(const std::string& moment) {
        Shot(GetParam().Name + "-" + moment);
        std::vector<const SpriteRenderer*> sprites;
        for (const auto& [seat, parts] : Table.Seats) {
            for (const SpriteRenderer* sprite : parts.Label->Object().FindAllBelow<SpriteRenderer>()) {
                if (sprite->IsLive() && sprite->Object().Name() != "Glow") sprites.push_back(sprite);
            }
        }
        // A copy, taken before the cards are added: cards are measured only against labels and
        // tokens, since in a hand they overlap one another. `sprites` goes on growing for the room
        // check below.
        const std::vector marks = sprites;
        for (const Handle<CardView>& card : CardViewRegistry::Instance()->Cards()) {
            if (!IsInSight(FaceOf(*card))) continue;
            sprites.push_back(&FaceOf(*card));
            for (const SpriteRenderer* mark : marks) {
                EXPECT_FALSE(mark->Bounds().Overlaps(FaceOf(*card).Bounds()))
                    << moment << ": " << card->Object().Name() << " over " << mark->Object().Name();
            }
        }
        const Rect room = Room();
        for (const SpriteRenderer* sprite : sprites) {
            EXPECT_TRUE(room.Contains(sprite->Bounds().Min()) && room.Contains(sprite->Bounds().Max()))
                << moment << ": " << sprite->Object().Name();
        }
    }
};

TEST_P(TableOnDevices, EverythingFitsAndTheUsersCardsCanBeRead) {
    Arrange = [](auto& settings) { settings.DealerSeat = Seat::Bottom; };
    ScriptSuits();
    StartPlaying();
    RunFor(5.15);
    Shot(GetParam().Name + "-shuffle");
    RunFor(1.9);
    Shot(GetParam().Name + "-deal");
    RunToBidding();
    RunFor(0.1);
    ExpectTidy("bidding");

    OrderUp();
    RunFor(2.5);
    ExpectTidy("discard");
    const SceneObject& hand = HandAt(Seat::Bottom).Object();
    // Five cards and the one taken up, until the discard. It has to be an ASSERT, since the
    // children are read by index next.
    ASSERT_EQ(hand.ChildCount(), 6);
    // The large print's index takes 52% of a card's width.
    EXPECT_GE(hand.Child(1).Pose().Position().X - hand.Child(0).Pose().Position().X,
              0.52f * FaceOf(View("9H")).Size().X);

    Discard("JD");
    Play("AS 9D 9C");
    RunFor(0.12);
    Shot(GetParam().Name + "-flight");
    Play("9H");
    RunFor(0.9);
    ExpectTidy("trick");
}

TEST_P(TableOnDevices, ALoneHandsPartnerLeavesTheTable) {
    Arrange = [](auto& settings) { settings.DealerSeat = Seat::Left; };
    StartBidding();
    // Left deals, so Top bids first and passes, and Right orders up alone. Its partner Left sits
    // out, though it is the dealer, and a trick then takes three cards.
    Pass(1);
    OrderUp(true);
    RunFor(2.5);
    Play("9D 9C AH");
    RunFor(2.5);
    Play("KH TD");
    RunFor(1);
    ExpectTidy("alone");
    EXPECT_EQ(HandAt(Seat::Left).Object().ChildCount(), 0);
}

TEST_P(TableOnDevices, EverySeatHasRoomForAllItsTokens) {
    StartPlaying();
    for (const Seat seat : EnumValues<Seat>) {
        Settings().DealerSeat = seat;
        Controller().StartNewGame(true);
        RunToBidding();
        // After three passes it is the dealer who orders up, so one seat is both dealer and maker.
        Pass(3);
        OrderUp();
        RunFor(3);
        ExpectTidy("tokens-" + ToText(seat));
    }
}

TEST_P(TableOnDevices, AnotherScreenLeavesNoTraceEvenDuringTheIntroduction) {
    const ScreenShape own = Profile.Screen;
    ScriptSuits();
    StartPlaying();
    SceneObject::Create("OrientationManager").Add<OrientationManager>();
    // Ends on the original shape, so that anything the 760 by 1200 screen left behind would show.
    for (const ScreenShape& screen : {ScreenShape{760, 1200, own.Dpi, {}}, own}) {
        RunFor(1);
        Screen::SetShape(screen);
    }
    RunToBidding();
    ExpectTidy("resized");
    // ExpectTidy would accept a label drawn in towards the middle, so its place is checked too.
    EXPECT_LT(Table.Seats.at(Seat::Left).Label->Pose().Position().X, -1);
}

TEST_P(TableOnDevices, AWiderScreenDuringTheDiscardBringsBackNothingThatLeftTheTable) {
    Arrange = [](auto& settings) { settings.DealerSeat = Seat::Bottom; };
    const ScreenShape own = Profile.Screen;
    ScriptSuits();
    StartBidding();
    OrderUp();
    RunFor(2.5);  // the undealt cards have left, and the dealer is asked to discard
    SceneObject::Create("OrientationManager").Add<OrientationManager>();
    Screen::SetShape({own.Width * 3 / 2, own.Height, own.Dpi, {}});
    RunFor(1);
    for (const SpriteRenderer* sprite : Table.Deck->Object().FindAllBelow<SpriteRenderer>()) {
        EXPECT_FALSE(IsInSight(*sprite)) << sprite->Object().Name();
    }
    ExpectTidy("discard-wider");

    // So too the discard and a trick once they have gone to their places off the table.
    Discard("JD");
    Play("AS 9D 9C 9H");
    RunFor(3);
    // Twice the first width, not twice the widened one: 1080 went to 1620 and now goes to 2160.
    Screen::SetShape({own.Width * 2, own.Height, own.Dpi, {}});
    RunFor(1);
    ExpectTidy("trick-wider");
}

// The names from PrintTo become the tests' suffixes, so GoogleTest needs them unique and made of
// letters, digits or underscores. The shapes with a screen of their own have no cutouts.
INSTANTIATE_TEST_SUITE_P(, TableOnDevices,
                         testing::Values(DeviceShape{"Phone", "phone"}, DeviceShape{"PhoneNotch", "phone-notch"},
                                         DeviceShape{"Tablet", "tablet"}, DeviceShape{"TabletSmall", "tablet-small"},
                                         DeviceShape{"LongPhone", "phone", ScreenShape{1080, 2400, 440, {}}},
                                         DeviceShape{"SquarishTablet", "tablet", ScreenShape{2048, 1536, 320, {}}},
                                         DeviceShape{"LongTablet", "tablet", ScreenShape{3200, 1600, 320, {}}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace EuchreGame
