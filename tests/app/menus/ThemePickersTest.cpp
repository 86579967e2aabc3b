/*
 * Picks card backs, fronts and backgrounds through the settings and checks that the choice reaches
 * the sprites on the table, the theme indexes and the analytics events. A second SitAtTable shows
 * what was stored. The weekly offer is tested by moving the clock and accepting it from the same
 * menu.
 */
#include "app/menus/MenusTest.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "table/themes/BackgroundTheme.h"
#include "table/themes/CardsBackTheme.h"
#include "table/themes/CardsFrontTheme.h"

namespace EuchreGame {
namespace {

using testing::ElementsAre;

class ThemePickersTest : public MenusTest {
protected:
    // The prefix and suffix keep other analytics events out of Changes, which is later compared in
    // full.
    void RecordThemeEvents() {
        TessoraCore::Services::Mediator()->Listen([this](const TessoraCore::Analytics::AnalyticsEvent& event) {
            if (event.EventId.starts_with("tk_screen_") && event.EventId.ends_with("_change")) {
                Changes.push_back(event.EventId);
            }
        });
    }

    // Inactive renderers count too, so a card that is hidden at the moment still has to wear the
    // right back.
    static int SpritesShowing(const Sprite& sprite) {
        const auto renderers = Scenes::FindAll<SpriteRenderer>(Inactive::Include);
        return static_cast<int>(std::ranges::count(renderers, sprite, &SpriteRenderer::GetSprite));
    }

    static const CardsBackDatabase& Backs() { return CardsBackTheme::Instance()->GetDatabase(); }

    std::vector<std::string> Changes;
};

TEST_F(ThemePickersTest, AChoiceReachesTheTableBeforeOkAndSurvivesARestart) {
    SitAtTable();
    RecordThemeEvents();
    Follow({"Settings", "Cards Back", "Thumbnail 0", "Thumbnail 41"});
    // OK has not been tapped yet. A euchre deck has 24 cards, so more than 24 means the drawn deck
    // has changed as well.
    EXPECT_GT(SpritesShowing(Backs().GetCardBack(41)), 24) << "every card and the deck";
    EXPECT_EQ(SpritesShowing(Backs().GetCardBack(0)), 0);

    Follow({"OK", "Settings", "Cards Front", "Thumbnail 2", "OK", "Settings", "Backgrounds", "Thumbnail 4", "OK"});
    EXPECT_THAT(Changes,
                ElementsAre("tk_screen_card_back_change", "tk_screen_card_face_change", "tk_screen_background_change"))
        << "the marked thumbnail takes no tap, and a closed picker hears nothing";

    SitAtTable();
    EXPECT_GT(SpritesShowing(Backs().GetCardBack(41)), 24);
    EXPECT_EQ(CardsFrontTheme::Instance()->GetIndex(), 2);
    EXPECT_EQ(BackgroundTheme::Instance()->GetIndex(), 4);
    Follow({"Settings", "Cards Back"});
    EXPECT_TRUE(CanTap("Thumbnail 41")) << "the chooser opens at the mark";
}

TEST_F(ThemePickersTest, TheWeeklyOfferFollowsTheCalendarAndIsNotMadeTwice) {
    SitAtTable();
    const int defaults = Backs().GetDefaultSpritesCount();
    // The offers come after the default backs. Thursday 1 January still gets the one at offset 51,
    // and Monday 5 January starts again at offset 0. The second round also shows that a new week
    // is offered while the weekly theme is in use.
    for (const auto& [day, index] : {std::pair{1, defaults + 51}, std::pair{5, defaults}}) {
        Clock::SetNow(DateTime(2026, 1, day, 12, 0, 0, DateTimeKind::Local));
        Follow({"Settings", "Weekly Event", "OK"});
        EXPECT_EQ(CardsBackTheme::Instance()->GetIndex(), index);
        EXPECT_TRUE(Settings().IsUsingWeeklyTheme);
        ExpectBackAtTheTable();
    }

    Follow({"Settings", "Weekly Event"});
    EXPECT_TRUE(IsVisible("The weekly event is already activated"));
    // Choosing a back by hand ends the weekly theme.
    Follow({"OK", "Cards Back", "Thumbnail 1"});
    EXPECT_FALSE(Settings().IsUsingWeeklyTheme);
}

}  // namespace
}  // namespace EuchreGame
