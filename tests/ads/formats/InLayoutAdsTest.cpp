/*
 * Tests the footer and the rectangle, which give way to each other: a requested rectangle keeps
 * the footer hidden until it is withdrawn. Bans, requests made before initialization, positions
 * and refreshes are covered. Positions are checked in the plug-in's journal, in pixels from the
 * top left, and on the visible object, whose y counts from the bottom.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "support/Shot.h"

namespace {

using namespace TessoraCore::Ads;
using TessoraCore::Mediator::FooterToggled;
using testing::ElementsAre;
using Types::AdType;
using Visibility::AdVisibilityBan;

using InLayoutAds = AdsTest;

// Rounded to whole pixels, so that tests can compare with ==. The object has to exist.
Vec2 CentreOf(std::string_view name) {
    const Vec2 centre = Canvas::ScreenRect(*Scenes::FindObject(name)).Center();
    return {std::round(centre.X), std::round(centre.Y)};
}

TEST_F(InLayoutAds, TheFooterReturnsWithTheLastBanAndCountsAgain) {
    Start();
    Shot("banner");
    EXPECT_EQ(CentreOf("TestBanner"), (Vec2{540, 75}));
    const auto& toggles = Record<FooterToggled>();
    // Equal names do not make equal bans: removing the first has to leave the second in force.
    const AdVisibilityBan first("same");
    const AdVisibilityBan second("same");
    Bans->AddBan(AdType::Footer, first);
    Bans->AddBan(AdType::Footer, second);
    EXPECT_FALSE(Ads->ShowFooter());
    Bans->RemoveBan(AdType::Footer, first);
    EXPECT_FALSE(IsVisible("TestBanner"));
    // The footer is still wanted under its bans, so lifting the last one opens it without another
    // request.
    Bans->RemoveBan(AdType::Footer, second);
    EXPECT_THAT(TakeStory(), ElementsAre("opened Footer"));
    EXPECT_TRUE(toggles.empty());

    // The footer already shows, so the call returns false, but it moves to the opposite edge and
    // one toggle is sent.
    EXPECT_FALSE(Ads->ShowFooter(true));
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_EQ(toggles[0].State, FooterToggled::FooterState::Hide);
    RunFrames(2);
    EXPECT_EQ(CentreOf("TestBanner"), (Vec2{540, 1920 - 75}));
}

TEST_F(InLayoutAds, ARectangleHiddenUnderABanFreesTheFooter) {
    Start();
    const AdVisibilityBan ban("window");
    EXPECT_TRUE(Ads->ShowMrec());
    Bans->AddBan(AdType::Mrec, ban);
    // A banned rectangle is still requested and keeps the footer away. HideMrec withdraws the
    // request, so the end of the ban brings back the footer and not the rectangle.
    EXPECT_FALSE(Ads->IsFooterVisible());
    Ads->HideMrec();
    Bans->RemoveBan(AdType::Mrec, ban);
    EXPECT_TRUE(Ads->IsFooterVisible());
    EXPECT_FALSE(Ads->IsMrecVisible());
}

TEST_F(InLayoutAds, EarlyRequestsAreCarriedOutAtInitialization) {
    // Too early to show anything, hence false, but this request and the next are kept until Start
    // carries them out.
    EXPECT_FALSE(Ads->ShowMrec(540, 960, true));
    Ads->HideFooter();
    Start();
    Shot("rectangle");
    // At density 3 the rectangle is 900 by 750: x is 540 - 450 = 90 and y is 1920 - 960 - 375 =
    // 585.
    EXPECT_EQ(LastCall("SetMrecPositionFromTopLeft"), (Json{{"x", 90}, {"y", 585}}));
    EXPECT_EQ(CentreOf("TestRectangle"), (Vec2{540, 960}));
    Ads->HideMrec();
    EXPECT_FALSE(Ads->IsFooterVisible());
}

TEST_F(InLayoutAds, TheRectanglesPositionReachesThePluginFromTheTopLeft) {
    Profile.Screen.Dpi = 320;
    Restart();
    Start();
    const auto corner = [this] {
        const Json call = LastCall("SetMrecPositionFromTopLeft");
        return std::pair<int, int>(call.at("x"), call.at("y"));
    };
    Ads->ShowMrec(540, 960, true);
    // At density 2 it is 600 by 500, which gives 540 - 300 = 240 and 1920 - 960 - 250 = 710.
    EXPECT_EQ(corner(), std::pair(240, 710));
    Ads->ShowMrec(Vec2{12.5f, 13.5f}, false);
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Without centring, the
    // size plays no part.
    EXPECT_EQ(corner(), std::pair(12, 1920 - 14));
    Mediation->Mrec().SetPositionBasedOnPercentage(0.5f, 1);
    // The shares scale the corner of a centred rectangle, (240, 710): half of 240 is 120, and 710
    // stays whole.
    EXPECT_EQ(corner(), std::pair(120, 710));

    SceneObject& element = SceneObject::Create("Place");
    element.Pose().SetPosition({400.9f, 1000.9f});
    Ads->ShowMrec(element, true);
    // An element's position loses its fraction first: 400 - 300 = 100 and 1920 - 1000 - 250 = 670.
    // Rounding would give 101 and 669.
    EXPECT_EQ(corner(), std::pair(100, 670));
    EXPECT_THROW(Ads->ShowMrec(Handle<SceneObject>(), true), std::invalid_argument);
}

TEST_F(InLayoutAds, OnlyAnAdThatShowsIsRefreshedAndPaid) {
    const auto& paid = Record<AdPaid>();
    Start();
    Ads->HideFooter();
    Ads->ShowFooter();
    RunFor(32);
    // Recording began before Start, so the two payments are the first banner's and that of the one
    // refresh that 32 s allow at 30 s each. Hiding and showing adds none.
    EXPECT_THAT(paid, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Field(&AdPaid::AdUnitId, "f"))));
    EXPECT_TRUE(IsVisible("test-banner-2"));
}

}  // namespace
