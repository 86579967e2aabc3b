/*
 * Records the analytics events that go over the bus and compares each, folded into one line by
 * Summary, with the exact text expected. A change of name, parameter, group or sampling thus shows
 * as a different line. The other tests check that unknown values are refused with nothing sent,
 * and that the ads can ask which screen the player is on.
 */
#include <string>
#include <vector>

#include "framework/bus/messages/AnalyticsEvent.h"
#include "screens/analytics/EuchreAnalytics.h"
#include "support/ServiceTest.h"

using namespace EuchreGame;
using Tessora::Modules::Advertisement::AdsAnalyticsGameData;
using namespace TessoraCore::Analytics;

namespace {

using EuchreAnalyticsTest = ServiceTest;

/// Such as "tk_round event=win score=2 []", with the group in brackets.
std::string Summary(const AnalyticsEvent& event) {
    std::string text = event.EventId;
    for (const TsParameter& parameter : event.Parameters) text += " " + parameter.Id + "=" + parameter.ToString();
    return text + " [" + event.GroupId + "]" + (event.IsSampled ? " sampled" : "");
}

}  // namespace

TEST_F(EuchreAnalyticsTest, EventsHaveTheNamesAndParametersThatTheReportsRelyOn) {
    // A reference, taken before the first call: the list goes on filling as the events are sent.
    const auto& events = Record<AnalyticsEvent>();
    EuchreAnalytics& analytics = EuchreAnalytics::Instance();
    analytics.SendRound(GameEvent::Win, 2);
    analytics.EventScreenChange(AppScreen::EndRound);
    analytics.SendGameMode(GameMode::Default, GameEvent::Start, 0);
    // Each flag that is set sends its own event, so this call adds nothing to the list, the next
    // adds one and the end of the game adds two.
    analytics.SendGameStartInfoEvents(false, false);
    analytics.SendGameStartInfoEvents(false, true);
    analytics.SendGameEndedInfoEvents(true, true);
    analytics.SendGameFinishedWithDifficulty(AiType::AiNormal, false);
    analytics.SendEuchreSettingsEvent(EuchreSettingsPopup::WeeklyTheme);
    // Card back 0 is reported as default while 7 keeps its number; card front 1 becomes face 2,
    // and background 4 goes by its colour.
    analytics.SendCardBackThemeChanged(0, 3);
    analytics.SendCardBackThemeChanged(7, 1);
    analytics.SendCardFrontThemeChanged(1, 1);
    analytics.SendBackgroundThemeChanged(4, 1);

    std::vector<std::string> sent;
    for (const AnalyticsEvent& event : events) {
        sent.push_back(Summary(event));
        EXPECT_EQ(event.TargetProviders, TargetProviders::Firebase);
    }
    EXPECT_THAT(sent, testing::ElementsAreArray({
                          "tk_round event=win score=2 []",
                          "tk_screen_show screen=end_round [game]",
                          "tk_game_mode mode=default event=start score=0 [game] sampled",
                          "tk_game_started_canadian_loner [game]",
                          "tk_game_ended__stick_it_to_dealer [game]",
                          "tk_game_ended_canadian_loner [game]",
                          "tk_game_lose_difficulty difficulty=normal [game]",
                          "tk_screen_weekly_theme_show [game]",
                          "tk_card_back_default times_selected=3 [game]",
                          "tk_card_back_7 times_selected=1 [game]",
                          "tk_card_face_2 times_selected=1 [game]",
                          "tk_background_red times_selected=1 [game]",
                      }));
    // The text above would look the same for a score sent as a string; this holds it to a number.
    EXPECT_EQ(events.front().Parameters.back().LongValue, 2);
}

TEST_F(EuchreAnalyticsTest, WhatDoesNotExistIsRefusedOrNumbered) {
    const auto& events = Record<AnalyticsEvent>();
    EXPECT_THROW(EuchreAnalytics::Instance().SendCardFrontThemeChanged(3, 1), InvalidOperation);
    EXPECT_THROW(EuchreAnalytics::Instance().SendBackgroundThemeChanged(-1, 1), InvalidOperation);
    EXPECT_THROW(EuchreAnalytics::GetDifficultyName(AiType{3}), InvalidOperation);
    EXPECT_THAT(events, testing::IsEmpty());
    // Here an unknown value is let through, and its number serves as its name.
    EXPECT_EQ(GetAnalyticsName(AppScreen{42}), "42");
}

TEST_F(EuchreAnalyticsTest, FromItsFirstUseItTellsTheAdsWhereThePlayerIs) {
    // Nobody answers the request until Instance() is first called, so nothing in this test may
    // touch it sooner.
    EXPECT_FALSE(Bus().TryRequest<AdsAnalyticsGameData>());
    EuchreAnalytics::Instance();
    EXPECT_EQ(Bus().TryRequest<AdsAnalyticsGameData>().value().AppScreen(), "game");

    EuchreAnalytics::Instance().EventScreenChange(AppScreen::EndGame);
    EXPECT_EQ(Bus().TryRequest<AdsAnalyticsGameData>().value().AppScreen(), "end_game");
    // No mode was sent in this test: default is the answer from the start.
    EXPECT_EQ(Bus().TryRequest<AdsAnalyticsGameData>().value().GameMode(), "default");
}
