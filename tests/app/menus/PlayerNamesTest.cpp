/*
 * Renames the players through taps and typed keys, then reads the outcome from the name plates on
 * the table. Each test sits down first and opens the window from the settings or by tapping a
 * plate. Plates gathers the names as a whole set, so a change to the wrong player shows up too.
 */
#include <set>

#include "app/menus/MenusTest.h"
#include "core/storage/DataCache.h"
#include "engine/scene/Scenes.h"
#include "screens/menus/names/ChangeNameView.h"

namespace EuchreGame::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerNamesTest : public MenusTest {
protected:
    // Eleven backspaces from the end clear the field, because a stored name is at most eleven
    // characters long.
    void Replace(std::string_view field, std::string text) {
        Tap(field);
        PressKey(Key::End);
        for (int i = 0; i < 11; ++i) PressKey(Key::Backspace);
        if (!text.empty()) Type(std::move(text));
    }

    // The multiset sorts the names, so expectations are in sorted order, whatever the order of the
    // seats, and duplicates still count.
    static std::multiset<std::string> Plates() {
        std::multiset<std::string> names;
        for (const auto* view : Scenes::FindAll<ChangeNameView>()) names.insert(view->Object().Get<WorldText>().Text());
        return names;
    }
};

TEST_F(PlayerNamesTest, OkStoresWhatWasTypedCutToElevenAndKeepsANameLeftEmpty) {
    SitAtTable();
    Follow({"Settings", "Players Names"});
    // Michael must outlast this empty field, while Barbara and Jerry are replaced.
    Replace("LeftNameField", "");
    Replace("RightNameField", "<b>Al</b>");
    Replace("TopNameField", "Bartholomew III");
    Follow({"OK"});

    EXPECT_THAT(Plates(), ElementsAre("<b>Al</b>", "Bartholomew", "Me", "Michael"));
    EXPECT_TRUE(IsVisible("<b>Al</b>")) << "tags are not obeyed";
    EXPECT_THAT(*DataCache::LoadString("players-names"), HasSubstr(R"("Bartholomew")"));
    SitDown();
    EXPECT_THAT(Plates(), ElementsAre("<b>Al</b>", "Bartholomew", "Me", "Michael"));
}

TEST_F(PlayerNamesTest, APlateOpensTheWindowAndCancelForgetsTheEdit) {
    SitAtTable();
    Follow({"Jerry"});
    Replace("TopNameField", "Ann");
    // The second OK would store Ann if the cancelled edit were still in the field.
    Follow({"Cancel", "Jerry", "OK"});
    EXPECT_THAT(Plates(), ElementsAre("Barbara", "Jerry", "Me", "Michael"));
}

TEST_F(PlayerNamesTest, BackEndsTheEditAndThenCancels) {
    SitAtTable();
    Follow({"Jerry"});
    Replace("TopNameField", "Ann");
    PressKey(Key::Back);
    RunFor(1);
    EXPECT_TRUE(IsVisible("TopNameField"));
    PressKey(Key::Back);
    RunFor(1);
    EXPECT_FALSE(IsVisible("TopNameField"));
    EXPECT_THAT(Plates(), ElementsAre("Barbara", "Jerry", "Me", "Michael"));
}

}  // namespace
}  // namespace EuchreGame::UI
