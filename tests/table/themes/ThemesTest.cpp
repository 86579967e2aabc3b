/*
 * Starts the theme services on records prepared in storage and checks what they make of them:
 * chosen looks, player names, warnings and announcements. A test saves its records first and then
 * calls Load, because the services read them as they start. What they repair is written back, so
 * several tests look at the stored text as well as at the running theme. The last test opens
 * pickers that have nothing to show.
 */
#include "core/storage/DataCache.h"
#include "engine/time/Time.h"
#include "support/ServiceTest.h"
#include "table/themes/BackgroundTheme.h"
#include "table/themes/CardsBackTheme.h"
#include "table/themes/CardsFrontTheme.h"
#include "table/themes/PlayerNamesTheme.h"
#include "table/themes/Themes.h"
#include "table/themes/pickers/DynamicChangePopupLayout.h"
#include "table/weekly/ThemeOverrider.h"
#include "table/weekly/WeeklyChangePopupLayout.h"

namespace EuchreGame {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ThemesTest : public PhoneServiceTest {
protected:
    // The frames after the build give the services time to start, so records have to be in storage
    // before this is called.
    void Load() {
        AddThemesAndSounds(SceneObject::Create("Game"), std::make_shared<EuchreGame::Configurations>());
        RunFrames();
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // Names come in the order of the Seat values, which is Bottom, Left, Top, Right.
        for (const Seat seat : EnumValues<Seat>) names.push_back(PlayerNamesTheme::Instance()->GetName(seat));
        return names;
    }
};

TEST_F(ThemesTest, AFirstStartStoresTheThreeLooksButNoNames) {
    Load();
    EXPECT_EQ(DataCache::LoadString("cards-back-theme"), R"({"id":0})");
    EXPECT_EQ(DataCache::LoadString("cards-front-theme"),
              R"({"id":0,"defaultThemeTimesClicked":0,"cardTheme2TimesClicked":0,"cardTheme3TimesClicked":0})");
    EXPECT_TRUE(DataCache::HasData("background-theme"));
    EXPECT_FALSE(DataCache::HasData("players-names"));
    // The default names are in use although no record of them was stored.
    EXPECT_THAT(Names(), ElementsAre("Me", "Michael", "Jerry", "Barbara"));
}

TEST_F(ThemesTest, DamagedRecordsFallBackAndKeepWhatIsSound) {
    // The index is refused and becomes 0, but the count of 7 beside it is kept.
    DataCache::SaveString("background-theme", R"({"id":5,"TimesClicked_RedBackground":7})");
    DataCache::SaveString("cards-back-theme", R"({"id":-1})");
    // This is not JSON at all, so the whole record is replaced and the classic faces are used.
    DataCache::SaveString("cards-front-theme", "{");
    // Names are cut to 11 characters, which turns "Bartholomew III" into "Bartholomew". A null
    // name leaves Left with its default, and entries with an unknown seat or none are dropped.
    DataCache::SaveString("players-names", R"({"entries":[{"seat":"Top","name":"Bartholomew III"},
                                                          {"seat":"Left","name":null},{"seat":9,"name":"X"},
                                                          {"name":"Nobody's"}]})");  // for no seat, not the first
    Load();

    EXPECT_EQ(BackgroundTheme::Instance()->GetIndex(), 0);
    EXPECT_THAT(*DataCache::LoadString("background-theme"), HasSubstr(R"("TimesClicked_RedBackground":7)"));
    EXPECT_EQ(CardsBackTheme::Instance()->GetIndex(), 0);
    EXPECT_EQ(CardsFrontTheme::Instance()->GetCardSet().GetSprite(Rank::Ten, Suit::Clubs).Name(),
              "cards/faces/classic/TC");
    EXPECT_THAT(Names(), ElementsAre("Me", "Michael", "Bartholomew", "Barbara"));
}

TEST_F(ThemesTest, AnIndexOrCountOutOfRangeTakesItsDefaultAndIsToldOnce) {
    DataCache::SaveString("background-theme", R"({"id":99,"TimesClicked_RedBackground":7})");
    DataCache::SaveString("cards-back-theme", R"({"id":-1})");
    DataCache::SaveString("cards-front-theme", R"({"id":1,"cardTheme2TimesClicked":-1,"cardTheme3TimesClicked":4})");
    const auto told = [this] {
        std::vector<std::string> keys;
        // A key is added for each warning that mentions it, so a record complained about twice
        // would appear twice.
        for (const std::string& line : Logged(LogLevel::Warning)) {
            for (const auto* key : {"background-theme", "cards-back-theme", "cards-front-theme"}) {
                if (line.find(key) != std::string::npos) keys.emplace_back(key);
            }
        }
        return keys;
    };
    Load();
    EXPECT_EQ(BackgroundTheme::Instance()->GetIndex(), 0);
    EXPECT_THAT(*DataCache::LoadString("background-theme"), HasSubstr(R"("TimesClicked_RedBackground":7)"));
    // The index 1 and the count 4 are sound and stay. The count of -1 becomes 0, and the missing
    // one is written as 0.
    EXPECT_EQ(DataCache::LoadString("cards-front-theme"),
              R"({"id":1,"defaultThemeTimesClicked":0,"cardTheme2TimesClicked":0,"cardTheme3TimesClicked":4})");
    EXPECT_THAT(told(), testing::UnorderedElementsAre("background-theme", "cards-back-theme", "cards-front-theme"));

    Restart();
    Load();
    // The log still holds the three warnings of the first start. The repaired records were stored
    // then, so the second start has nothing to add.
    EXPECT_EQ(told().size(), 3U) << "nothing more";
}

TEST_F(ThemesTest, AMemberThatCannotBeReadLosesOnlyItself) {
    // The count is text where a number belongs, and that must not cost the record its index of 2.
    DataCache::SaveString("background-theme", R"({"id":2,"TimesClicked_RedBackground":"7"})");
    // An unknown seat, a number as a name and an entry that is no object are each skipped. The
    // good entries between them still count, and Left keeps its default.
    DataCache::SaveString("players-names", R"({"entries":[{"seat":"Nowhere","name":"Zed"},{"seat":"Top","name":"Ann"},
                                                          {"seat":"Left","name":5},{"seat":"Right","name":"Bob"},
                                                          {"seat":"Bottom","name":"Cy"},7]})");
    Load();
    EXPECT_EQ(BackgroundTheme::Instance()->GetIndex(), 2);
    EXPECT_THAT(Names(), ElementsAre("Cy", "Michael", "Ann", "Bob"));
}

TEST_F(ThemesTest, AnIndexOutsideTheCatalogueIsNeitherStoredNorAnnounced) {
    Load();
    std::vector<int> announced;
    CardsBackTheme::OnChangeCardBack().Add([&](const Sprite&, int index) { announced.push_back(index); });

    // Index 4 exists, 1000 and -1 do not. The refused ones come last, so the record checked below
    // would show if they had overwritten the 4.
    for (const int index : {4, 1000, -1}) CardsBackTheme::Instance()->SetCardBack(index);
    EXPECT_THAT(announced, ElementsAre(4));
    EXPECT_EQ(DataCache::LoadString("cards-back-theme"), R"({"id":4})");
}

TEST_F(ThemesTest, ARenameAnnouncesEverySeatInStoredOrderAndAnEmptyOneNone) {
    Load();
    std::vector<std::string> announced;
    PlayerNamesTheme::OnChangeName().Add([&](Seat, const std::string& name) { announced.push_back(name); });

    // An empty name is refused without any announcement, so the list below comes from the second
    // call alone.
    PlayerNamesTheme::Instance()->SetName(Seat::Left, "");
    PlayerNamesTheme::Instance()->SetName(Seat::Left, "Twelve chars");
    // One rename announces four names. They follow the stored order, in which Top comes before
    // Left, unlike the order of the Seat values. The twelve characters are cut to eleven.
    EXPECT_THAT(announced, ElementsAre("Me", "Jerry", "Twelve char", "Barbara"));
    EXPECT_THAT(*DataCache::LoadString("players-names"), HasSubstr(R"({"seat":"Left","name":"Twelve char"})"));
}

TEST_F(ThemesTest, APickerThatCannotBeFilledLetsTheGameRunAgain) {
    Scenes::AddTemplate("DynamicPopup", BuildDynamicChangePopup);
    Scenes::AddTemplate("WeeklyPopup", BuildWeeklyChangePopup);
    ThemeOverrider::InitialiseWeeklyEvents();
    ThemeCatalogues catalogues = ThemeCatalogues::Load();
    // The empty catalogue must be in place before the controller is built with it. Both selections
    // below then find no backs to offer.
    catalogues.CardBacks = std::make_shared<CardsBackDatabase>();
    auto& controller =
        SceneObject::Create("Themes").Add<ThemeController>(catalogues, std::make_shared<EuchreGame::Configurations>());

    for (const ThemeSelection selection : {ThemeSelection::BACK, ThemeSelection::WEEKLY}) {
        // Stands for the paused game behind a picker. It is set anew for each selection because
        // the one before has put the scale back to 1.
        Time::SetScale(0);
        controller.Show(selection);
        RunFor(0.5);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(IsVisible("OK"));
    }
    // The failure ends up in the log and does not reach the caller of Show.
    EXPECT_THAT(Logged(LogLevel::Exception), Contains(HasSubstr("No thumbnails found for selection.")));
}

}  // namespace
}  // namespace EuchreGame
