/*
 * Puts a known record into the data cache, sits down, opens the statistics and compares the label
 * texts with what the record should give. The percentage and time formatters are also called
 * directly, with no game running. Another test measures the layout on several devices, and the
 * last one reads the same record through a separate window.
 */
#include <cmath>
#include <limits>

#include "app/menus/MenusTest.h"
#include "base/text/Format.h"
#include "core/storage/DataCache.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/statistics/StatisticsEuchre.h"
#include "screens/menus/statistics/StatisticsMainPanel.h"
#include "screens/menus/statistics/StatisticsWindow.h"
#include "support/Shot.h"

namespace EuchreGame::UI {
namespace {

class StatisticsPageTest : public MenusTest {
protected:
    // The record is saved before the table is set, so that the game finds it. Two wins and one
    // loss make 66.6%, three rounds out of five make 60%.
    void SitWithRecord() {
        DataCache::SaveData(Statistics::StatisticsEuchre::DataCacheKey,
                            Statistics::StatisticsData{.gamesWin = 2,
                                                       .gamesLoss = 1,
                                                       .streakCurrentWin = 2,
                                                       .roundsWin = 3,
                                                       .roundsLoss = 2,
                                                       .tricks4Win = 6});
        SitAtTable();
    }

    // Looks below one named object, so the page and the plain window are read apart. Both that
    // object and the label must exist by then.
    static std::string Value(std::string_view name, std::string_view within = "StatisticsPanel") {
        return Scenes::FindObject(within)->FindDescendant(name)->Get<Label>().Text();
    }
};

TEST(StatisticsTexts, PercentagesAreCutAndMinutesRunOn) {
    // Three digits are shown and the rest is cut off: 66.666 becomes 66.6 and not 66.7, while 6.25
    // fits. NaN, the result of dividing 0 by 0, reads as 0%.
    const std::pair<float, std::string_view> fractions[] = {
        {2.0f / 3, "(66.6%)"}, {3.0f / 5, "(60%)"}, {1.0f / 16, "(6.25%)"},
        {1, "(100%)"},         {0, "(0%)"},         {std::numeric_limits<float>::quiet_NaN(), "(0%)"}};
    for (const auto& [fraction, text] : fractions) EXPECT_EQ(StatisticsMainPanel::GetPercentage(fraction), text);
    EXPECT_EQ(StatisticsMainPanel::FormatTime(125), "02:05");
    // Minutes do not roll over into hours: 7325 is 122 times 60 plus 5.
    EXPECT_EQ(StatisticsMainPanel::FormatTime(7325), "122:05");
}

TEST_F(StatisticsPageTest, ShowsTheRecordAndClearsItOnlyOnYes) {
    SitWithRecord();
    Follow({"Stats", "Clear", "No"});
    EXPECT_FALSE(IsFooterAllowed());
    EXPECT_EQ(Value("gamesWinValue"), "2 (66.6%)");
    EXPECT_EQ(Value("handsWinValue"), "3 (60%)");
    EXPECT_EQ(Value("handsTotalValue"), "5");
    EXPECT_TRUE(IsVisible("Current Winning Streak"));
    EXPECT_FALSE(IsVisible("Current Losing Streak"));

    Follow({"Clear", "Yes"});
    EXPECT_EQ(Value("gamesWinValue"), "0 (0%)");
    // A streak of zero hides its row.
    EXPECT_FALSE(IsVisible("Current Winning Streak"));
}

TEST_F(StatisticsPageTest, OnATabletTheFiguresKeepAWideMarginOnTheirLeft) {
    const std::pair<const char*, bool> devices[] = {{"phone", false}, {"tablet", true}, {"tablet-small", true}};
    for (const auto& [device, isTablet] : devices) {
        SCOPED_TRACE(device);
        SitAtTable(device);
        Follow({"Stats"});
        Shot(Format("statistics-{0}", device));
        SceneObject& value = *Scenes::FindObject("StatisticsPanel")->FindDescendant("gamesWinValue");
        SceneObject& row = *value.Parent();
        const Rect rowOnScreen = Canvas::ScreenRect(row);
        // Turns the gap from screen pixels into the row's own units. If a row 500 units wide
        // covers 1000 pixels, a gap of 100 pixels is a margin of 50.
        const float margin =
            (Canvas::ScreenRect(value).Min().X - rowOnScreen.Min().X) * row.Box().Size().X / rowOnScreen.Width;
        // The comparison works both ways: tablets must have the margin, to within half a unit, and
        // the phone must not.
        EXPECT_EQ(std::abs(margin - UiLabelText::TabletTextMarginLeft) < 0.5f, isTablet) << margin;
        EXPECT_EQ(value.Get<Label>().Lines().LineCount(), 1);
    }
}

TEST_F(StatisticsPageTest, ThePlainWindowAlsoShowsTheFiguresThatThePageLeavesOut) {
    SitWithRecord();
    StatisticsWindow& window = StatisticsWindow::AddTo(*Scenes::FindObject("PlayerNames"));
    RunFor(0.3);
    window.Show();
    RunFor(0.3);
    EXPECT_EQ(Value("tricks4TotalValue", "StatisticsWindow"), "6");
    Follow({"Close"});
    EXPECT_FALSE(window.IsOpened());
}

}  // namespace
}  // namespace EuchreGame::UI
