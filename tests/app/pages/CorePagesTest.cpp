/*
 * Drives pages of the developer menu with taps and typed keys, then checks the text they show or
 * the state they leave in the app. The device and any stored data are set before Start, since
 * Start launches the app; live values are changed after it. OpenPage selects a page by its title
 * and PageText reads back what its labels say. Search and the later tests call Refresh where the
 * page has to be drawn anew before it is read.
 */
#include "app/pages/PagesTest.h"
#include "core/inventory/Inventory.h"
#include "core/localization/LocalizationController.h"
#include "core/localization/LocalizationSettings.h"
#include "core/native/Native.h"
#include "core/storage/DataCache.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "debug/profiler/ProfilerOverlay.h"
#include "engine/app/Screen.h"
#include "engine/window/Clipboard.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/facebook/FacebookConfiguration.h"
#include "framework/modules/Services.h"
#include "support/Shot.h"

using namespace TessoraCore;
using SafeArea::Notch::DeviceNotchUtility;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

class CorePages : public PagesTest {
protected:
    void StartWithNotch() {
        UseDevice("phone-notch");
        Profile.IsDebugBuild = true;
        Restart();
        Start();
    }

    // Filters the open page: the tap gives the field the keys, Enter submits, and Refresh redraws
    // the rows. The text stays in the field afterwards, so a later search has to delete it first.
    void Search(std::string text) {
        Tap("Field");
        Type(std::move(text));
        PressKey(Key::Enter);
        Refresh();
    }
};

TEST_F(CorePages, InfoIsTheOnlyPageOfAnOrdinaryDevice) {
    UseDevice("phone");
    Restart();
    Start();
    // Start has already asked for the menu once. The loop makes the full number of requests by
    // itself, so the menu opens however that first one was counted.
    for (int request = 0; request < DebugMenuSystem::ProductionBuildAttemptsCount; ++request) Menu().OpenMenu();
    EXPECT_THAT(Menu().PageTitles(), testing::ElementsAre("Info"));
    EXPECT_THAT(PageText(), HasSubstr("Product Name : Euchre"));
}

TEST_F(CorePages, InfoCopiesTheDeviceIdAndItsProfilerSitsBelowTheNotch) {
    StartWithNotch();
    OpenPage("Info");
    EXPECT_THAT(PageText(), ContainsRegex("BuildGUID: [0-9a-f]{16}"));
    Tap("Copy");
    EXPECT_EQ(Clipboard::Text(), Application::Device().Id);

    Tap("Profiler");
    RunFor(1.1);
    Shot("profiler");
    Label& readout = *Scenes::Find<DebugSystem::ProfilerOverlay>()->Readout;
    // At 60 frames a second a frame takes 1000 / 60 = 16.7 ms, so the two figures must agree. The
    // memory figure may not begin with a zero, which rules out a reading of 0 MB.
    EXPECT_THAT(readout.PlainText(), ContainsRegex("^60 fps +16.7 ms .* [1-9][0-9]* MB"));
    EXPECT_NEAR(Canvas::ScreenRect(readout.Object()).Max().Y,
                Screen::Size().Y - DeviceNotchUtility::TopNotchHeight() - 1, 0.5);

    Tap("Profiler");
    RunFrames();
    EXPECT_FALSE(Scenes::Find<DebugSystem::ProfilerOverlay>());
}

TEST_F(CorePages, SafeAreaMarkersClearWhatIsIncluded) {
    StartWithNotch();
    OpenPage("Safe Area");
    // The Include rows are tapped ahead of the Add rows they belong to, so each inset has been
    // switched before its rect is placed.
    for (const auto* row :
         {"Toggle Safe Area", "Include Top Notch", "Add Rect on top", "Include Bottom Footer", "Add Rect on bottom"}) {
        Tap(row);
    }
    Shot("safe-area");
    // The parent holds both rects in the order they were added: child 0 is the top one, child 1
    // the bottom one. As a Handle it reads as empty once the object is gone, which the last check
    // relies on.
    const Handle<SceneObject> markers = Scenes::FindObject("Test Rect")->Parent();
    EXPECT_EQ(Canvas::ScreenRect(markers->Child(0)).Max().Y, Screen::Size().Y - DeviceNotchUtility::TopNotchHeight());
    EXPECT_EQ(Canvas::ScreenRect(markers->Child(1)).Y, std::trunc(Utilities::Native::AdDefaultHeightInPx()));

    Tap("Remove all Rects");
    RunFrames();
    EXPECT_FALSE(markers);
}

TEST_F(CorePages, FiveNoticesAnsweredInTurnAreASuccess) {
    Start();
    OpenPage("Native Popups");
    Tap("Test 5 Notices");
    // The notices come one after the other with the same OK button. Waiting for the numbered title
    // keeps a tap from landing on the notice before.
    for (int number = 1; number <= 5; ++number) Do(fmt::format("until Notify {} Title\nwait 0.3\ntap OK", number));
    RunFor(0.3);
    Refresh();
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Notify 5 OK"), HasSubstr("SUCCESS")));
}

TEST_F(CorePages, ChoosingALanguageRebuildsTheDictionaryView) {
    using namespace Trelvok::Localization;
    Start();
    auto settings = Core::LocalizationSettings::Load();
    settings.useOnlyEnglish = false;
    settings.supportAllLanguages = true;
    // menu_play and menu_quit are kept apart by "yes" on purpose of the check below: the page has
    // to bring keys with the same beginning together.
    settings.additionalLanguageDictionary = {
        {"German", Language::German, {{"menu_play", "Spielen"}, {"yes", "Ja"}, {"menu_quit", "Ende"}}}};
    Core::LocalizationSettings::Enable(settings);
    OpenPage("Localization");

    Tap("Dropdown");
    Tap("German");

    // PageText puts a blank after each label, hence the blank before "yes". Both menu_ keys stand
    // in one label under the heading "menu", while "yes", which has no underscore, is its own
    // heading.
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Controller language: German"), Not(HasSubstr("app_name")),
                                  HasSubstr("menu menu_play : Spielen\nmenu_quit : Ende\n yes yes : Ja")));
}

TEST_F(CorePages, InventoryRowsFollowTheItems) {
    Start();
    OpenPage("Inventory");
    // No Refresh follows, so the row has to appear through the page's own answer to the change.
    Services::Inventory()->AddItem("item_coin", 7);
    EXPECT_THAT(PageText(), HasSubstr("item_coin 7/2147483647"));

    Tap("Clear Inventory");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Items: 0"), Not(HasSubstr("item_coin"))));
}

TEST_F(CorePages, InventoryShowsAStoredRecordWithEntriesWithoutAnId) {
    // Stored before Start, so that the launched app loads it. The null entry has no id and is left
    // out, which makes the count 1 and not 2.
    DataCache::SaveString(Inventory::Inventory::DataKey, R"({"Items": [null, {"ItemId": "gem", "Count": 2}]})");
    Start();
    OpenPage("Inventory");
    Refresh();
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Items: 1"), HasSubstr("gem 2/2147483647")));
}

TEST_F(CorePages, ConfigManagerShowsLiveValuesAndMasksSecrets) {
    Start();
    OpenPage("Config Manager");
    // A secret without a value is shown as blank, not as a mask, so a missing key can be told from
    // one that is set.
    EXPECT_THAT(PageText(), AllOf(HasSubstr("AdsConfiguration\n"), HasSubstr("  - FacebookClientToken: \n"),
                                  HasSubstr("  - Max\n   -- MediationKey: \n"), HasSubstr("-- [Empty]\n")));

    // This is the configuration the running app uses, so the new values must show after the
    // Refresh in Search, without a restart. "FACE" finds "Facebook", as the search ignores case.
    auto& social = Services::Configurations()->Get<Facebook::FacebookConfiguration>();
    social.FacebookAppId = "4711";
    social.FacebookClientToken = "hunter2";
    Search("FACE");

    EXPECT_THAT(PageText(), AllOf(HasSubstr("FacebookAppId: 4711"), HasSubstr("FacebookClientToken: ********"),
                                  Not(HasSubstr("hunter2")), Not(HasSubstr("AdsConfiguration"))));
}

TEST_F(CorePages, LoadedCodeIsFilteredByItsOrigin) {
    Start();
    OpenPage("Loaded Assemblies");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("0. Engine.base"), HasSubstr("Trelvok.rules"), HasSubstr("libc.so")));
    Tap("Dropdown");
    Tap("Everything Except other filters");
    // The last filter keeps what the other ones leave over: the Engine and Trelvok entries go, and
    // the system library stays.
    EXPECT_THAT(PageText(), AllOf(Not(HasSubstr("Engine.")), Not(HasSubstr("Trelvok.")), HasSubstr("libc.so")));

    OpenPage("Loaded Classes");
    Search("media");
    Shot("loaded-classes");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("TessoraCore.Mediator.IMediator"), Not(HasSubstr("Inventory"))));

    Tap("Field");
    // One Backspace for each of the five letters of "media".
    for (int i = 0; i < 5; ++i) PressKey(Key::Backspace);
    PressKey(Key::Enter);
    Tap("Refresh Page");
    EXPECT_THAT(PageText(), Not(HasSubstr("IMediator"))) << "a cleared search empties the list";
}

}  // namespace
