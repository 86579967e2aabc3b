/*
 * Sets the clock to chosen days, opens the weekly offer and checks which card back a tap on OK
 * reports. The backs are numbered by week, but holidays go before the week and a named special
 * event before both.
 */
#include "engine/time/Clock.h"
#include "support/EngineTest.h"
#include "table/themes/catalogues/ThemeCatalogues.h"
#include "table/weekly/WeeklyChangePopup.h"
#include "table/weekly/WeeklyChangePopupLayout.h"

namespace EuchreGame {
namespace {

class WeeklyChangePopupTest : public EngineTest {
protected:
    void OnEngineStarted() override {
        Backs = ThemeCatalogues::Load().CardBacks->GetWeeklySprites();
        Offer = SceneObject::Instantiate("Offer", BuildWeeklyChangePopup).Get<WeeklyChangePopup>();
        Offer->Initialise();
        Offer->onWeeklyEventAccepted.Add([this](const ThumbnailData& data) { _accepted.push_back(data.index); });
    }

    /// What one tap on OK reports.
    std::vector<int> AcceptOn(DateTime day, std::string_view eventId = {}) {
        Clock::SetNow(day.AddHours(12).WithKind(DateTimeKind::Local));
        Offer->SetupView(Backs, {}, eventId);
        RunFor(0.5);
        Tap("OK");
        // Hands over the reports and leaves the list empty, so a case sees just its own.
        return std::exchange(_accepted, {});
    }

    std::vector<Sprite> Backs;
    Handle<WeeklyChangePopup> Offer;

private:
    std::vector<int> _accepted;
};

TEST_F(WeeklyChangePopupTest, OffersTheBackOfTheWeekOrOfItsFirstHoliday) {
    // Each holiday has an id, a day, a month and its back.
    Offer->fixedEvents = {{{"leap", 29, 2, Backs[1]}, {"eve", 24, 12, Backs[7]}, {"day", 25, 12, Backs[8]}}};
    // Weeks count from the year's first Monday. 2025 has its first on 6 January, so 29 December
    // begins week 51, which lasts beyond New Year. 30 December 2024 would be week 52, and with 52
    // backs that wraps to 0.
    const struct {
        DateTime day;
        int position;
    } cases[] = {
        {{2026, 1, 1}, 51},   // still the last week of 2025
        {{2026, 1, 5}, 0},    // the first Monday
        {{2024, 12, 30}, 0},  // a 53rd week
        {{2026, 12, 21}, 7},  // two holidays
        {{2028, 2, 28}, 1},   // only a leap year has this holiday
    };
    for (const auto& c : cases) EXPECT_EQ(AcceptOn(c.day), std::vector{c.position}) << c.day.ToString();
}

TEST_F(WeeklyChangePopupTest, ASpecialEventComesFirstAndMustBeOneOfTheWeeklyBacks) {
    Offer->specialEvents = {
        {{.eventId = "launch", .asset = Backs[20]}, {.eventId = "foreign", .asset = Sprite::Load("table/deck")}}};
    EXPECT_EQ(AcceptOn({2026, 12, 25}, "launch"), std::vector{20});
    RunFor(0.5);

    EXPECT_THROW(Offer->SetupView(Backs, {}, "Launch"), std::invalid_argument);
    // This event exists, but its picture is not among the backs passed in.
    EXPECT_THROW(Offer->SetupView(Backs, {}, "foreign"), std::invalid_argument);
    EXPECT_FALSE(Offer->Object().IsActive());
}

}  // namespace
}  // namespace EuchreGame
