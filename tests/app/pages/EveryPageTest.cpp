/*
 * Opens and refreshes every page under several consent and platform situations, then presses its
 * buttons and flips its toggles, expecting no uncaught error and an unchanged consent.
 * PressEverything asks NextButton for one button at a time and searches the page anew after each
 * press, because a press may have replaced the buttons. The native crash buttons would end the
 * test process, so IsHarmful keeps them out and a separate test presses them in a child process.
 */
#include <algorithm>
#include <csignal>
#include <map>
#include <set>

#include <sys/resource.h>

#include "app/pages/PagesTest.h"
#include "base/Files.h"
#include "base/text/Strings.h"
#include "engine/app/ForcedCrash.h"
#include "engine/ui/Inspection.h"
#include "framework/contracts/consent/IConsent.h"
#include "support/ChildProcess.h"
#include "support/Shot.h"

namespace {

using namespace testing;

// Name becomes part of the test's name and of the screenshots' file names, so it must hold only
// letters, digits or underscores and be unique.
struct Situation {
    const char* Name;
    bool HasConsented;
    RuntimePlatform Platform = RuntimePlatform::Android;
};

class EveryPage : public PagesTest, public WithParamInterface<Situation> {
protected:
    /// Those that fail or hang on purpose, and those that would end the situation under test.
    static bool IsHarmful(std::string_view caption) {
        // Matched against the start of the caption, with case. "Accept Terms" thus also covers
        // "Accept Terms And Targeted Ads"; pressing either would spoil the check at the end that
        // consent is as it was.
        constexpr std::string_view beginnings[] = {"Crash ", "Throw ", "Array Out Of Bounds", "Accept Terms"};
        return std::ranges::any_of(beginnings, [caption](auto start) { return caption.starts_with(start); });
    }

    /// The first button, folded away or not, that has not had its turn. A press may rebuild the page, so a button is
    /// known by its caption and by how many before it have the same.
    static Button* NextButton(std::set<std::pair<std::string, int>>& done) {
        // Counts afresh in each call, while done lasts for the page. With two buttons "Show", the
        // first call adds ("Show", 0); the second finds that pair taken, counts on, and returns
        // the button for ("Show", 1).
        std::map<std::string, int> seen;
        for (Button* button : Page().FindAllBelow<Button>(Inactive::Include)) {
            const auto* row = button->Object().FindAbove<TessoraCore::DebugSystem::Controls::Control>();
            // Looks at the row's own switch, not at its parents': a row in a folded section still
            // counts, a row that is itself switched off does not.
            if (!row || !row->Object().IsActiveSelf()) continue;
            const std::string caption = CaptionOf(*button);
            if (!IsHarmful(caption) && done.emplace(caption, seen[caption]++).second) return button;
        }
        return nullptr;
    }

    static std::string CaptionOf(const Button& button) {
        const Label* label = button.Object().FindBelow<Label>(Inactive::Include);
        return label ? label->Text() : button.Object().Name();
    }

    void PressEverything() {
        std::set<std::pair<std::string, int>> done;
        while (Button* button = NextButton(done)) {
            SCOPED_TRACE(CaptionOf(*button));
            // Raised directly, since a button in a folded section cannot be reached by a tap.
            EXPECT_NO_THROW(button->OnClick.Raise());
            RunFrames(2);
            DismissDialogs();
            EXPECT_THAT(TakeUncaught(), IsEmpty());
            // Some buttons close the menu, and the next one is to be pressed with it open.
            if (!Menu().IsOpened()) Menu().OpenMenu();
        }
        for (const Handle<Toggle> toggle : Page().FindAllBelow<Toggle>(Inactive::Include)) {
            // Two flips bring the toggle back to its first state. A flip may rebuild the page, so
            // the handle is tested before each one.
            for (int flips = 0; flips < 2 && toggle; ++flips) toggle->SetOn(!toggle->IsOn());
        }
    }

    void DismissDialogs() {
        constexpr std::string_view ways[] = {"Cancel",         "NO",      "OK",           "Close",
                                             "Do not consent", "CloseAd", "CloseReminder"};
        // Taps at most one item in each call, the first on screen that matches, whatever its place
        // in the list of ways. Items of the menu are passed over, or a page's own button with such
        // a caption would be pressed.
        for (const ScreenItem& item : Inspection::Items()) {
            if (!item.IsControl || !item.TapPoint || !item.Object || item.Object->IsWithin(Menu().Object())) continue;
            if (std::ranges::any_of(ways, [&item](auto way) { return item.Matches(way); }))
                return TapAt(*item.TapPoint);
        }
    }
};

TEST_P(EveryPage, OpensRefreshesAndSurvivesItsButtons) {
    AsksForConsent = !GetParam().HasConsented;
    Profile.Platform = GetParam().Platform;
    Restart();
    Serve({{"ad_revenue_params", {{"EnabledAggregators", {1, 2, 3}}}}});
    Start();
    if (CanTap("Do not track")) Tap("Do not track");
    EXPECT_THAT(Logged(LogLevel::Error), Not(Contains(HasSubstr("Error while creating page"))));
    ASSERT_THAT(Menu().PageTitles(), IsSupersetOf({"Main", "Ads", "Consent", "Analytics"}));

    // All pages are read and pictured before anything is pressed, as the presses change what the
    // pages show.
    for (const std::string& title : Menu().PageTitles()) {
        SCOPED_TRACE(title);
        OpenPage(title);
        Refresh();
        Refresh();
        EXPECT_THAT(PageText(), ContainsRegex("[A-Za-z]"));
        Shot(fmt::format("page-{}-{}", GetParam().Name, Replace(title, " ", "")));
    }
    for (int tab = 0; const std::string& title : Menu().PageTitles()) {
        SCOPED_TRACE(title);
        Menu().OnTabSelected(tab++);
        PressEverything();
        Refresh();
    }
    RunFor(1);
    EXPECT_EQ(Module<TessoraCore::Consent::IConsent>().AreTermsAccepted(), GetParam().HasConsented);
}

INSTANTIATE_TEST_SUITE_P(, EveryPage,
                         Values(Situation{"BeforeConsent", false}, Situation{"AfterConsent", true},
                                Situation{"OnIos", true, RuntimePlatform::IPhone}),
                         [](const auto& info) { return info.param.Name; });

TEST(NativeCrashButtons, EndTheProcessOnceTheCrashIsRecorded) {
    const std::pair<CrashKind, int> cases[] = {
        {CrashKind::AccessViolation, SIGSEGV}, {CrashKind::FatalError, SIGILL},    {CrashKind::Abort, SIGABRT},
        {CrashKind::PureVirtualCall, SIGABRT}, {CrashKind::RuntimeAbort, SIGABRT},
    };
    // Both limits are zero, and child processes inherit them, so the crashes below leave no core
    // files.
    const rlimit noCoreFiles{};
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &noCoreFiles), 0);
    const auto driver = std::filesystem::canonical("/proc/self/exe").parent_path() / "euchre-drive";

    for (const auto& [kind, signal] : cases) {
        SCOPED_TRACE(EnumName(kind));
        const TemporaryFolder data;
        ChildProcess app({driver, "--device", "tester", "--data-dir", data.Path()},
                         fmt::format("until AcceptConsent\ntap AcceptConsent\nwait 1\n"
                                     "tap-at 5 700\ntap-at 5 700\npress 5 700\nwait 1.1\nrelease\n"
                                     "tap DebugTabs\ntap Firebase Crashlytics\ntap Crash with {}\n",
                                     kind));
        // The exit code is 128 plus the signal's number: on Linux an abort, signal 6, gives 134.
        EXPECT_EQ(app.Wait(), 128 + signal) << app.Output();
        // The crash must be the journal's last line and complete with its line break, so it was
        // written before the process ended.
        EXPECT_THAT(ReadFile(data.Path() / "device/journal.jsonl"),
                    EndsWith(fmt::format(R"("native_crash","details":{{"kind":"{}"}}}})", kind) + '\n'));
    }
}

}  // namespace
