/*
 * Raises the event count on the debug page, checks that it is saved, and then asks for the rating
 * prompt both with and without force. The stored data is written before Start, so the module
 * begins from it.
 */
#include "app/pages/PagesTest.h"
#include "core/storage/DataCache.h"
#include "engagement/rating/AppRatingModule.h"
#include "support/Shot.h"

namespace {

using namespace testing;
using namespace Tessora::Modules::AppRating;

using AppRatingPage = PagesTest;

TEST_F(AppRatingPage, CountsUpToThePromptAndGetsOutOfItsWay) {
    const std::int64_t longAgo = DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Local).ToBinary();
    // Nine events are stored, so a single tap makes ten.
    DataCache::SaveData(AppRatingModule::DataPrefsKey, StoredData{.EventCount = 9, .DateFirstLaunched = longAgo});
    Start();
    OpenPage("App Rating");
    Tap("Increase Event Count");
    Shot("debug-rating");
    EXPECT_THAT(PageText(),
                AllOf(HasSubstr("Handled Manually False"), HasSubstr("EventCount: 10\nRateClicked: False")));
    EXPECT_EQ(DataCache::LoadData<StoredData>(AppRatingModule::DataPrefsKey)->EventCount, 10);

    Tap("Try Show AppRating");
    RunFor(0.5);
    Tap("CloseRating");
    RunFor(0.5);

    const std::pair<const char*, bool> cases[] = {
        {"Try Show Fake AppRating", false},  // it has just been shown
        {"Force Show Fake AppRating", true},
    };
    for (const auto& [button, isShown] : cases) {
        // The page is opened again for each button, because the menu makes way for the prompt.
        OpenPage("App Rating");
        Tap(button);
        RunFor(0.5);
        // Being able to tap the stars shows that the prompt is up and that nothing covers it.
        EXPECT_EQ(CanTap("FiveStars"), isShown) << button;
    }
}

}  // namespace
