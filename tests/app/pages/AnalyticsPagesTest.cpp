/*
 * Opens the debug pages for remote config, analytics, custom events, installations, crash reports
 * and group events, and compares their text with what the modules and the simulated services did.
 * Values are served, and service profiles changed, before Start, so that the first fetch already
 * meets them. A profile is followed by Restart before it is used. What leaves the app is read from
 * the clipboard, the log or the journal of calls.
 */
#include "analytics/customevents/CustomEventLib.h"
#include "analytics/filtering/SampleFiltering.h"
#include "app/pages/PagesTest.h"
#include "engine/app/Application.h"
#include "engine/window/Clipboard.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "support/Shot.h"

namespace {

using namespace testing;
using TessoraCore::Mediator::IMediator;

class AnalyticsPages : public PagesTest {
protected:
    // Holds the fetch back for five seconds, so a page can be opened while it is still pending.
    // Both callers do this before Serve and Start.
    void DelayTheFetch() {
        Profile.Services["RemoteConfig"] = {{"Fetch", {{"DelayMilliseconds", 5000}}}};
        Restart();
    }

    // Waits until the button is there before typing, since the text would otherwise be sent before
    // the dialog has opened.
    void AnswerInput(const std::string& text, const std::string& button) {
        Do("until " + button);
        Type(text);
        Tap(button);
        RunFor(0.3);
    }
};

TEST_F(AnalyticsPages, TheKeysAreListedAgainWhenTheFetchEnds) {
    DelayTheFetch();
    Serve({{"AdsConfig", {{"MinDaysSinceInstall", 2}}}});
    Start();
    OpenPage("Remote Config");
    Tap("AdsConfig");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("LastFetchStatus: Pending"), HasSubstr("Source: DefaultValue")));

    // Together with the time that has already passed since the start, four seconds take the fetch
    // past its delay.
    RunFor(4);
    // The rows are built anew when the fetch ends, so the key has to be opened a second time.
    Tap("AdsConfig");
    Tap("Copy");
    Shot("remote-config");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("LastFetchStatus: Success"), HasSubstr("Source: RemoteValue"),
                                  Not(HasSubstr("DefaultValue"))));
    EXPECT_EQ(Clipboard::Text(), "{\n  \"MinDaysSinceInstall\": 2\n}");
}

TEST_F(AnalyticsPages, RemoteTextIsDrawnAsItIsWritten) {
    // Yields one flag for each label that holds the served or sent text: true if the label draws
    // tags as plain characters.
    const auto drawnPlain = [] {
        std::vector<bool> plain;
        for (const Label* label : Page().FindAllBelow<Label>()) {
            if (label->Text().find("forged") != std::string::npos) plain.push_back(!label->Style().IsRich);
        }
        return plain;
    };
    Serve({{"Note", "<br>forged line<color=red>"}});
    Start();
    Module<IMediator>().Send(TessoraCore::Analytics::AnalyticsEvent("<br>forged<b>"));

    OpenPage("Remote Config");
    Tap("Note");
    EXPECT_THAT(drawnPlain(), ElementsAre(true));
    OpenPage("Analytics");
    // The number of labels is not fixed here. Each would also hold for an empty list, so the list
    // must be shown to have something in it.
    EXPECT_THAT(drawnPlain(), AllOf(Not(IsEmpty()), Each(true)));
}

TEST_F(AnalyticsPages, TheSamplingCanBeOverriddenAndTheEventsSearched) {
    Start();
    Module<IMediator>().Send(TessoraCore::Analytics::AnalyticsEvent("needle"));
    OpenPage("Analytics");
    const auto inputs = Page().FindAllBelow<TessoraCore::DebugSystem::Controls::InputControl>();
    ASSERT_EQ(inputs.size(), 3u);
    // The fields are, in order, the device's threshold, the remote sample rate and the search
    // text. A threshold of 0.5 lies above the rate of 0.25, so the event counts as not sent.
    inputs[0]->SetValue("0.5");
    inputs[1]->SetValue("0.25");
    // The search ignores case. The pattern below runs to the end of the page, so no second event
    // may follow the match.
    inputs[2]->SetValue("NEED");
    Refresh();
    EXPECT_THAT(PageText(), AllOf(HasSubstr("sent? False Device's Sample Threshold 0.5 RC Sample Rate 0.25"),
                                  ContainsRegex("this session needle\n-[0-9:]+\n\n $")));
}

TEST_F(AnalyticsPages, ASamplingFieldReadsWhatIsTypedAsItsCheckDoes) {
    using TessoraCore::DebugSystem::Controls::InputControl;
    const struct {
        std::string typed;
        bool isValid;
        float threshold;
    } cases[] = {
        {"1.5e3", true, 1500}, {"1,5", false, 2}, {"0.5.1", false, 2},    {"0x10", false, 2},
        {"1 000", false, 2},   {"NaN", false, 2}, {"Infinity", false, 2}, {"-Infinity", false, 2},
    };
    Start();
    OpenPage("Analytics");
    InputControl& field = *Page().FindAllBelow<InputControl>().front();
    auto& sampling = Module<TessoraCore::Analytics::SampleFiltering>();
    for (const auto& c : cases) {
        // Sets a known threshold and then empties the field, which leaves the threshold at 2. A
        // refused text must therefore still find 2, and not the 1500 that the first row stored.
        field.SetValue("2");
        field.SetValue("");
        field.Object().FindBelow<TextInput>()->BeginEdit();
        Type(c.typed);
        EXPECT_EQ(field.Value(), c.typed);
        EXPECT_EQ(field.FrameColor(), (c.isValid ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1})) << c.typed;
        EXPECT_EQ(sampling.DeviceSamplingThreshold(), c.threshold) << c.typed;
    }
}

TEST_F(AnalyticsPages, CustomEventsShowTheRulesThatArriveLaterAndCountOnDemand) {
    DelayTheFetch();
    Serve({{"custom_events_config", {{"Conditions", {{{"Name", "late_rule"}}}}}}});
    Start();
    OpenPage("Custom Event Lib");
    EXPECT_THAT(PageText(), HasSubstr("Events 0\n"));

    // The page stays open during the wait; the rule has to show up without opening it again.
    RunFor(4);
    Tap("Add Interstitial");
    Tap("Add 600 SecondsPlayed");
    Tap("Add 600 SecondsPlayed");
    Shot("custom-events");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Interstitial 1\n"), HasSubstr("late_rule Not Triggered")));
    // Two additions of 600 seconds make 1200 seconds, or 20 minutes.
    EXPECT_EQ(Module<Tessora::CustomEvents::CustomEventLib>().TotalMinutesPlayed(), 20);
}

TEST_F(AnalyticsPages, TheTokenAppearsOnceItHasComeAndStaysOutOfTheLog) {
    // Starts offline, so that the page first has to report the failure and later recover from it
    // on the same visit.
    Application::SetReachability(NetworkReachability::NotReachable);
    Start();
    OpenPage("Firebase Installations");
    Refresh();
    EXPECT_THAT(PageText(), HasSubstr("Failed to fetch data."));

    Application::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Do("until Copy Token\ntap Copy Token\ntap Log Tokens");
    // Kept aside at once, because Copy Id overwrites the clipboard. The id must then be in the log
    // exactly once, and the token in none of its lines.
    const std::string token = Clipboard::Text();
    Tap("Copy Id");
    ASSERT_THAT(token, Not(IsEmpty()));
    // The log keeps the entry on one line.
    EXPECT_THAT(Logged(LogLevel::Info), AllOf(Contains(EndsWith(R"(\n\nId:\n)" + Clipboard::Text())).Times(1),
                                              Not(Contains(HasSubstr(token)))));
}

TEST_F(AnalyticsPages, WhatTheServiceCouldNotGiveIsNoDataToShow) {
    // The token is asked for first, ten times at most, and then the id.
    for (const int failures : {10, 20}) {
        SCOPED_TRACE(failures);
        // Ten failures use up the attempts for the token, so the id may still arrive; twenty use
        // up those for the id as well. In both cases the page must show no data at all.
        Profile.Services["Installations"] = {{"FailureCount", failures}};
        Restart();
        Start();
        // Leaves time for the repeated attempts to run out before the page is opened.
        RunFor(15);
        OpenPage("Firebase Installations");
        Refresh();
        EXPECT_THAT(PageText(), AllOf(HasSubstr("Failed to fetch data. Refresh page to try again."),
                                      Not(HasSubstr("EmptyToken")), Not(HasSubstr("EmptyId"))));
        EXPECT_FALSE(IsVisible("Copy Token"));
    }
}

TEST_F(AnalyticsPages, TheCrashReporterHearsOfKeysLinesAndErrors) {
    Start();
    OpenPage("Consent");
    Tap("Enable Targeted Ads");
    OpenPage("Firebase Crashlytics");
    // The name of the button is also typed as the value. The first pass enters "Cancel" and backs
    // out, the second enters "Set" and confirms, so the report must contain the one word and not
    // the other.
    for (const char* lastButton : {"Cancel", "Set"}) {
        Tap("Set custom key");
        AnswerInput("colour", "Next");
        AnswerInput(lastButton, lastButton);
    }
    Do("tap Log TS Version\ntap Log TS Version\ntap Custom Exception\ntap Array Out Of Bounds\ntap Throw New "
       "Exception");

    // Joins the recorded calls into a single string, which lets one pattern check their order as
    // well: log 0 comes before log 1.
    const auto reported = [this](const char* call) { return Json(Journalled("crash_reporter", call)).dump(); };
    EXPECT_THAT(reported("set_custom_key"), AllOf(HasSubstr(R"("colour","value":"Set")"), Not(HasSubstr("Cancel"))));
    EXPECT_THAT(reported("log"), ContainsRegex("Test Log 0 for version 1.*Test Log 1 for version 1"));
    EXPECT_THAT(reported("log_exception"), HasSubstr("Test Exception for version 1"));
    EXPECT_THAT(reported("uncaught_error"), HasSubstr("Test Crash"));
    // The custom exception is missing here because it was handed to the reporter; the other two
    // were really thrown. The first is known by its index, 10.
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("10"), "Test Crash"));
}

TEST_F(AnalyticsPages, TheGroupEventsAskForARestartWhenTheRemoteSwitchesChange) {
    WriteSettings({{"group_events.production.api_key", "a"}, {"group_events.production.hmac_key", "h"}});
    // In the second pass the remote value has turned to False while the environment in use is
    // still Production, and that difference is what asks for a restart.
    for (const bool isProd : {true, false}) {
        Restart();
        Serve({{"WendrixData", {{"ShouldInitialize", true}, {"IsProd", isProd}}}});
        Start();
        OpenPage("Wendrix");
        EXPECT_THAT(PageText(), HasSubstr("Environment Production"));
        EXPECT_THAT(PageText(), Conditional(isProd, Not(HasSubstr("Restart required")),
                                            HasSubstr("RC Data: ShouldInit: True\nIs Prod: False")));
    }
    Shot("group-events");
}

}  // namespace
