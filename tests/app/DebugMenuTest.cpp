/*
 * Builds the debug menu from small pages made for the purpose, some of which fail in their
 * constructor, their build or their dependencies. A launch puts these pages into the template from
 * which the menu module makes the menu; the tests then open it by request or gesture and look at
 * titles, texts and the log. The recurring rule is that a page's failure costs that page, while a
 * fault in the menu's set-up costs the whole menu.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "app/AppTest.h"
#include "debug/menu/DebugMenuLayout.h"
#include "debug/menu/DebugMenuModule.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/pages/MainPage.h"
#include "engine/tasks/MainThread.h"
#include "engine/time/Time.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/modules/InitializerModule.h"
#include "framework/modules/Module.h"
#include "framework/modules/Services.h"
#include "privacy/tracking/Att.h"
#include "support/Shot.h"

using namespace TessoraCore;
using namespace TessoraCore::DebugSystem;
using Pages::DebugMenuPage;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Makes refreshes countable: the first text goes up by one whenever it is evaluated, so "3 reads"
// on the screen means three evaluations.
class CounterDebugPage final : public DebugMenuPage {
public:
    CounterDebugPage(DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {}

private:
    void BuildPage() override {
        AddText("Reads", [this] { return fmt::format("{} reads", ++_reads); });
        AddText("Number", [this] { return fmt::format("number {}", _number); });
        AddState("Lamp", Color::Hex(0x61FF72));
        AddTextWithInput<int>("Type", DebugSystem::Utilities::InputValidations::Int, [this](int n) { _number = n; });
        // Collapsed at first. The button inside it destroys itself by clearing the page from its
        // own handler; the page object stays, so the number entered survives the rebuild.
        AddCollapsible({}, false, {AddButton("Start over", [this] {
                           ClearPage();
                           BuildPage();
                       })});
    }

    int _reads = 0;
    int _number = 0;
};

// Can be constructed, but fails when it is built, unlike the page that throws in its constructor.
class BrokenDebugPage final : public DebugMenuPage {
public:
    BrokenDebugPage(DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {}

private:
    void BuildPage() override { throw std::runtime_error("broken"); }
};

// Stands for a type that no module provides.
struct Absent {};

class NeedyDebugPage final : public DebugMenuPage {
public:
    NeedyDebugPage(Absent&, DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {}
};

class UnbuildableDebugPage final : public DebugMenuPage {
public:
    UnbuildableDebugPage(DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {
        throw std::runtime_error("unbuildable");
    }
};

// As a module it throws while starting, so it is in the module map but has no instance.
struct Failing {
    Failing() { throw std::runtime_error("failing"); }
};

class UnluckyDebugPage final : public DebugMenuPage {
public:
    UnluckyDebugPage(Failing&, DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {}
};

class LucklessDebugPage final : public DebugMenuPage {
public:
    LucklessDebugPage(Failing&, DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {}

    // Used as the page's title in place of the one derived from the class name.
    static constexpr std::string_view Title = "Out of Luck";
};

class DebugMenu : public AppTest {
protected:
    // The orders put Counter before Main, and the pages without one follow. Counter alone is
    // marked for production, so an ordinary device shows nothing else. The second Broken page
    // depends on a module that the tester's device lacks, and is left out.
    static DebugPageCatalogue Pages() {
        return {DebugPage<BrokenDebugPage>(), DebugPage<NeedyDebugPage>(),
                DebugPage<BrokenDebugPage>().DependsOn<Tessora::Modules::ATT::Att>(),
                DebugPage<Pages::MainPage>().Order(2), DebugPage<CounterDebugPage>().Order(1).Production()};
    }

    void LaunchOn(const std::string& device, DebugPageCatalogue pages = Pages(),
                  App::Catalogues catalogues = App::ShippedCatalogues()) {
        StartOn(device, std::move(pages), std::move(catalogues));
        // Waits for the menu to exist; tests that expect it not to appear use `StartOn` instead.
        ASSERT_TRUE(RunUntil([] { return Scenes::Find<DebugMenuSystem>() != nullptr; }));
    }

    void StartOn(const std::string& device, DebugPageCatalogue pages, App::Catalogues catalogues) {
        UseDevice(device);
        Restart();
        // Registered between the restart and the launch, so that the menu module finds this
        // template. The pages are captured by copy because the template is built later.
        Scenes::AddTemplate(std::string(DebugMenuModule::TemplatePath),
                            [pages](SceneObject& root) { BuildDebugMenu(root, pages); });
        Launch(std::move(catalogues));
    }

    void Open() {
        // Goes through the controller, so on an ordinary device each call counts towards the
        // requests needed.
        Menu().FindModule<IDebugMenuController>()->Open();
        RunFrames();
    }

    /// Pulls the page down by so many layout units, and lets go.
    void Pull(float units) {
        auto& pull = *Menu().PagesRoot->FindBelow<Pages::PullToRefresh>();
        // Layout units are divided by the units per dp to get the position, and downwards is
        // negative. The drag events then make the control notice the offset and act on the
        // release.
        pull.content->Box().SetAnchoredPosition({0, -units / Controls::UnitsPerDp});
        pull.OnDrag({});
        pull.OnEndDrag({});
    }

    static DebugMenuSystem& Menu() { return *Scenes::Find<DebugMenuSystem>(); }
};

// Twenty requests do nothing visible and the next one opens the menu.
TEST_F(DebugMenu, AnOrdinaryDeviceOpensTheProductionPagesAtTheTwentyFirstRequest) {
    LaunchOn("phone");
    for (int i = 0; i < 20; ++i) Open();
    EXPECT_FALSE(Menu().IsOpened());

    Open();
    EXPECT_TRUE(Menu().IsOpened());
    EXPECT_THAT(Menu().PageTitles(), ElementsAre("Counter"));
}

TEST_F(DebugMenu, TheGestureNeedsThreeQuickLowTapsAndAHold) {
    LaunchOn("tester");
    // In turn: too long a pause before the press, too short a hold, taps in the wrong place, and
    // the right gesture. The one that opens the menu stands last, so the others start with it
    // closed.
    const struct {
        std::string_view gesture;
        bool opens;
    } cases[] = {
        {"tap-at 5 700\ntap-at 5 700\nwait 0.6\npress 5 700\nwait 1.2\nrelease", false},
        {"tap-at 5 700\ntap-at 5 700\npress 5 700\nwait 0.8\nrelease", false},
        {"tap-at 5 1500\ntap-at 5 1500\npress 5 1500\nwait 1.2\nrelease", false},
        {"tap-at 5 700\ntap-at 5 700\npress 5 700\nwait 1.1\nrelease", true},
    };
    for (const auto& c : cases) {
        // Longer than the pause that breaks the gesture, so taps of the previous case do not count
        // towards this one.
        Do("wait 1");
        Do(c.gesture);
        EXPECT_EQ(Menu().IsOpened(), c.opens) << c.gesture;
    }
}

TEST_F(DebugMenu, APageThatFailsOrLacksAModuleCostsOnlyItself) {
    LaunchOn("tester");
    EXPECT_THAT(Menu().PageTitles(), ElementsAre("Counter", "Main", "Broken", "Needy"));

    Open();
    Tap("DebugTabs");
    Shot("debug-tabs");
    Tap("Broken");
    EXPECT_EQ(Menu().Title->Text(), "Broken");
    EXPECT_TRUE(IsVisible("broken"));
    Tap("DebugTabs");
    Tap("Main");
    Tap("Display Options");
    RunFor(0.3);
    Tap("Include wait times");
    Shot("debug-main");

    EXPECT_EQ(Menu().Title->Text(), "Main");
}

TEST_F(DebugMenu, APageWhoseBuildFailsSaysSoAsOneWhoseModuleHasNotStarted) {
    // Order 0 puts the broken page first, so it is the one shown on opening.
    LaunchOn("tester", {DebugPage<BrokenDebugPage>().Order(0), DebugPage<CounterDebugPage>().Order(1)});
    MainThread::Post([] { Services::TestDevice()->Open(); });  // as the gesture does, inside a frame
    RunFrames();
    EXPECT_TRUE(Menu().IsOpened());
    EXPECT_EQ(Menu().Title->Text(), "Broken");
    EXPECT_TRUE(IsVisible("Unavailable"));
    EXPECT_TRUE(IsVisible("broken"));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Error while creating page BrokenDebugPage. broken"));
    Shot("debug-unavailable");

    Tap("DebugTabs");
    Tap("Counter");
    EXPECT_TRUE(IsVisible("1 reads"));
    EXPECT_EQ(Menu().Title->Text(), "Counter");
}

TEST_F(DebugMenu, AMenuWhoseSetUpFailedIsGoneWithItsPages) {
    const struct {
        DebugPageDeclaration page;
        std::string_view error;
    } cases[] = {
        {DebugPage<CounterDebugPage>().DependsOn<Absent>(), "Absent must be marked with the Module attribute."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        StartOn("tester", {DebugPage<CounterDebugPage>().Order(0), c.page}, App::ShippedCatalogues());
        ASSERT_TRUE(RunUntil([this, &c] {
            const auto logged = Logged(LogLevel::Exception);
            return std::ranges::any_of(logged, [&c](const auto& line) { return line.find(c.error) != line.npos; });
        }));
        RunFrames();
        Services::TestDevice()->Open();
        RunFrames();
        // Inactive objects are included, so a menu that was merely hidden would be found.
        EXPECT_EQ(Scenes::Find<DebugMenuSystem>(Inactive::Include), nullptr);
        EXPECT_FALSE(IsVisible("1 reads"));
    }
}

TEST_F(DebugMenu, EqualKeysKeepTheCatalogueOrderAndTheTabColourGoesToItsToggle) {
    DebugPageCatalogue pages;
    // No order is given, so all 40 keys are equal. The colour runs from 0 to 39 and tells
    // otherwise identical pages apart: tab 5 must have colour 5.
    for (std::uint32_t i = 0; i < 40; ++i) pages.push_back(DebugPage<CounterDebugPage>().TabColor(Color::Hex(i)));
    LaunchOn("tester", pages);
    Open();
    Tap("DebugTabs");
    RunFrames();

    const auto tabs = Menu().TabsRoot->FindAllBelow<DebugMenuTab>(Inactive::Include);
    ASSERT_EQ(tabs.size(), pages.size());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i]->Object().Get<Image>().Shade(), pages[i].TabColor) << i;
    }
}

TEST_F(DebugMenu, APageThatCannotBeMadeIsUnavailableWithOneLineInTheLog) {
    const struct {
        const char* device;
        DebugPageDeclaration page;
        std::string_view reason;
    } cases[] = {
        {"tester", DebugPage<UnbuildableDebugPage>().Order(1).Production(), "unbuildable"},
        {"phone", DebugPage<UnbuildableDebugPage>().Order(1).Production(), "unbuildable"},  // made at the 20th opening
        {"tester", DebugPage<NeedyDebugPage>().Order(1), "One of its arguments does not exist in the module map."},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.device) + " " + std::string(c.page.Type.Name());
        // The log goes on through the cases, so the errors already there are cut off before this
        // case's single line is compared.
        const std::size_t earlier = Logged(LogLevel::Error).size();
        LaunchOn(c.device, {DebugPage<CounterDebugPage>().Order(0).Production(), c.page});
        // The assertion in `LaunchOn` ends that helper but not this test, so the menu is checked
        // again before it is used.
        if (!Scenes::Find<DebugMenuSystem>()) {
            ADD_FAILURE() << name << ": the menu is gone";
            continue;
        }
        // One request more than the attempts count, which is what an ordinary device needs to open
        // the menu.
        for (int i = 0; i <= DebugMenuSystem::ProductionBuildAttemptsCount; ++i) Open();
        EXPECT_TRUE(Menu().IsOpened()) << name;
        Tap("DebugTabs");
        Tap(Menu().PageTitles().back());
        EXPECT_TRUE(IsVisible("Unavailable")) << name;
        EXPECT_TRUE(IsVisible(std::string(c.reason))) << name;

        std::vector<std::string> errors = Logged(LogLevel::Error);
        errors.erase(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(earlier));
        EXPECT_THAT(errors, ElementsAre(fmt::format("Error while creating page {}. {}", c.page.Type.Name(), c.reason)))
            << name;
    }
}

TEST_F(DebugMenu, APageWhoseModuleHasNotStartedSaysSo) {
    auto catalogues = App::ShippedCatalogues();
    // The launch goes on although this module throws; the page that asks for it is replaced by the
    // reason.
    catalogues.Modules.push_back(Initialization::Module<Failing>());
    LaunchOn("tester", {DebugPage<UnluckyDebugPage>().Order(0), DebugPage<LucklessDebugPage>().Order(1)},
             std::move(catalogues));
    EXPECT_THAT(Logged(LogLevel::Error),
                Contains("Error while creating page UnluckyDebugPage. Failing has not started."));
    // The first title comes from the class name without its ending, the second from the `Title`
    // constant.
    EXPECT_THAT(Menu().PageTitles(), ElementsAre("Unlucky", "Out of Luck"));  // as the pages would be named

    Open();
    EXPECT_EQ(Menu().Title->Text(), "Unlucky");
    EXPECT_TRUE(IsVisible("Failing has not started."));
}

TEST_F(DebugMenu, ABusThatIsMissingOrHasNotStartedFailsTheSetUpAndLeavesNoMenu) {
    LaunchOn("tester");
    auto& testDevice = *Menu().FindModule<IDebugMenuController>();
    const Initialization::ModuleMap modules = Menu().ModuleMap();
    const TypeId bus = TypeId::Of<Mediator::IMediator>();
    // A copy of the record, so that clearing the instance leaves the running app's own bus alone.
    auto unstarted = std::make_shared<Initialization::ModuleInitInfo>(*modules.at(bus));
    unstarted->Instance = nullptr;

    const struct {
        std::shared_ptr<Initialization::ModuleInitInfo> record;  // none: the map has no bus
        std::string_view error;
    } cases[] = {
        {nullptr, "is not in the module map."},
        {unstarted, "Mediator has not started."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Each case starts from the full map and spoils just the bus.
        Initialization::ModuleMap map = modules;
        if (c.record) {
            map.insert_or_assign(bus, c.record);
        } else {
            map.erase(bus);
        }
        Initialization::InitializerModule initializer;
        initializer.SetModuleMap(std::move(map));
        // Constructs a second menu module by hand; the set-up happens in the constructor, which
        // has to throw and clean up what it began.
        EXPECT_THAT([&] { DebugMenuModule(testDevice, initializer); },
                    testing::ThrowsMessage<InvalidOperation>(testing::HasSubstr(c.error)));
        RunFrames();
        EXPECT_EQ(Scenes::FindAll<DebugMenuSystem>(Inactive::Include).size(), 1u);  // the app's own
    }
}

TEST_F(DebugMenu, APageRefreshesByItsTimerAndByAPullUntilALongPress) {
    LaunchOn("tester");
    // Stops the scaled clock, so the refresh has to run on real time.
    Time::SetScale(0);
    Open();
    RunFor(3.1);
    // One read at the opening and one by the timer within the 3.1 s.
    EXPECT_TRUE(IsVisible("2 reads"));

    // A pull of exactly 150 units is not enough; it has to go beyond.
    Pull(150);
    EXPECT_TRUE(IsVisible("2 reads"));
    Pull(151);
    EXPECT_TRUE(IsVisible("3 reads"));

    const Vec2 title = Canvas::ScreenRect(Menu().Title->Object()).Center();
    // The long press on the title stops the timer: the 4 s that follow are longer than the wait
    // above, which brought a refresh, and the count stays.
    Do(fmt::format("press {} {}\nwait 1.1\nrelease\nwait 4", title.X, title.Y));
    EXPECT_TRUE(IsVisible("3 reads"));
}

TEST_F(DebugMenu, OnlyValidInputCountsAndAButtonMayRebuildItsOwnPage) {
    LaunchOn("tester");
    Open();
    Tap("Field");
    Type("7");
    // The letter turns the frame red and does not reach the callback, so the number stays at 7.
    Type("x");
    EXPECT_EQ(Menu().PagesRoot->FindBelow<Controls::InputControl>()->FrameColor(), (Color{1, 0, 0, 1}));
    Tap("Expand");
    RunFor(0.3);
    Shot("debug-controls");

    Tap("Start over");

    EXPECT_TRUE(IsVisible("number 7"));
    // The rebuilt section is collapsed again, which shows that the button made a new page and did
    // not just refresh the old one.
    EXPECT_FALSE(IsVisible("Start over"));
}

TEST_F(DebugMenu, FitsTheFooterThatWasJustAnnounced) {
    LaunchOn("tester");
    Open();
    // The menu is already open when the footer's height is announced, so it has to move its lower
    // edge to 300 pixels while it is shown.
    Menu().FindModule<Mediator::IMediator>()->Send(Mediator::FooterHeightChanged(300));
    RunFrames(2);
    EXPECT_NEAR(Canvas::ScreenRect(*Menu().Content).Y, 300, 1);
}

}  // namespace
