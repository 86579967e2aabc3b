#include "app/AppTest.h"
#include "debug/menu/DebugMenuLayout.h"
#include "debug/menu/DebugMenuModule.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/pages/MainPage.h"
#include "engine/time/Time.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/Shot.h"

using namespace TessoraCore;
using namespace TessoraCore::DebugSystem;
using Pages::DebugMenuPage;
using testing::Contains;
using testing::ElementsAre;

namespace {

class CounterDebugPage final : public DebugMenuPage {
public:
    CounterDebugPage(DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {}

private:
    void BuildPage() override {
        AddText("Reads", [this] { return fmt::format("{} reads", ++_reads); });
        AddText("Number", [this] { return fmt::format("number {}", _number); });
        AddState("Lamp", Color::Hex(0x61FF72));
        AddTextWithInput<int>("Type", DebugSystem::Utilities::InputValidations::Int, [this](int n) { _number = n; });
        AddCollapsible({}, false, {AddButton("Start over", [this] {
                           ClearPage();
                           BuildPage();
                       })});
    }

    int _reads = 0;
    int _number = 0;
};

class BrokenDebugPage final : public DebugMenuPage {
public:
    BrokenDebugPage(DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {}

private:
    void BuildPage() override { throw std::runtime_error("broken"); }
};

struct Absent {};

class NeedyDebugPage final : public DebugMenuPage {
public:
    NeedyDebugPage(Absent&, DebugMenuSystem& menu, Pages::DebugPageRefs& refs) : DebugMenuPage(menu, refs) {}
};

class DebugMenu : public AppTest {
protected:
    void LaunchOn(const std::string& device) {
        UseDevice(device);
        Restart();
        Scenes::AddTemplate(std::string(DebugMenuModule::TemplatePath), [](SceneObject& root) {
            BuildDebugMenu(root,
                           {DebugPage<BrokenDebugPage>(), DebugPage<NeedyDebugPage>(),
                            DebugPage<BrokenDebugPage>().DependsOn<Absent>(), DebugPage<Pages::MainPage>().Order(2),
                            DebugPage<CounterDebugPage>().Order(1).Production()});
        });
        Launch();
        ASSERT_TRUE(RunUntil([] { return Scenes::Find<DebugMenuSystem>() != nullptr; }));
    }

    void Open() {
        Menu().FindModule<IDebugMenuController>()->Open();
        RunFrames();
    }

    /// Pulls the page down by so many layout units, and lets go.
    void Pull(float units) {
        auto& pull = *Menu().PagesRoot->FindBelow<Pages::PullToRefresh>();
        pull.content->Box().SetAnchoredPosition({0, -units / Controls::UnitsPerDp});
        pull.OnDrag({});
        pull.OnEndDrag({});
    }

    static DebugMenuSystem& Menu() { return *Scenes::Find<DebugMenuSystem>(); }
};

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
        Do("wait 1");
        Do(c.gesture);
        EXPECT_EQ(Menu().IsOpened(), c.opens) << c.gesture;
    }
}

TEST_F(DebugMenu, APageThatFailsOrLacksAModuleCostsOnlyItself) {
    LaunchOn("tester");
    EXPECT_THAT(Menu().PageTitles(), ElementsAre("Counter", "Main", "Broken"));
    EXPECT_THAT(Logged(LogLevel::Error), Contains(testing::StartsWith("Error while creating page NeedyDebugPage.")));

    Open();
    Tap("DebugTabs");
    Tap("Broken");
    EXPECT_THAT(TakeUncaught(), ElementsAre("broken"));
    EXPECT_TRUE(IsVisible("Reads"));
    Shot("debug-tabs");
    Tap("Main");
    Tap("Display Options");
    RunFor(0.3);
    Tap("Include wait times");
    Shot("debug-main");

    EXPECT_EQ(Menu().Title->Text(), "Main");
}

TEST_F(DebugMenu, APageRefreshesByItsTimerAndByAPullUntilALongPress) {
    LaunchOn("tester");
    Time::SetScale(0);
    Open();
    RunFor(3.1);
    EXPECT_TRUE(IsVisible("2 reads"));

    Pull(150);
    EXPECT_TRUE(IsVisible("2 reads"));
    Pull(151);
    EXPECT_TRUE(IsVisible("3 reads"));

    const Vec2 title = Canvas::ScreenRect(Menu().Title->Object()).Center();
    Do(fmt::format("press {} {}\nwait 1.1\nrelease\nwait 4", title.X, title.Y));
    EXPECT_TRUE(IsVisible("3 reads"));
}

TEST_F(DebugMenu, OnlyValidInputCountsAndAButtonMayRebuildItsOwnPage) {
    LaunchOn("tester");
    Open();
    Tap("Field");
    Type("7");
    Type("x");
    EXPECT_EQ(Menu().PagesRoot->FindBelow<Controls::InputControl>()->FrameColor(), (Color{1, 0, 0, 1}));
    Tap("Expand");
    RunFor(0.3);
    Shot("debug-controls");

    Tap("Start over");

    EXPECT_TRUE(IsVisible("number 7"));
    EXPECT_FALSE(IsVisible("Start over"));
}

TEST_F(DebugMenu, FitsTheFooterThatWasJustAnnounced) {
    LaunchOn("tester");
    Open();
    Menu().FindModule<Mediator::IMediator>()->Send(Mediator::FooterHeightChanged(300));
    RunFrames(2);
    EXPECT_NEAR(Canvas::ScreenRect(*Menu().Content).Y, 300, 1);
}

}  // namespace
