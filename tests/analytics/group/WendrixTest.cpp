/*
 * Tests the client that queues events, sends them in packages and keeps them in a file until they
 * are answered. Most tests script the answers of a fake service, queue numbered events, move the
 * app's clock by ticks, and compare the numbers in the bodies received, the events left in the
 * file and the log. Requests run away from the main thread, so a test that must act during one
 * holds its answer back with promises. Restart without a Stop stands for a killed app, and Stop
 * for one sent to the background.
 */
#include <algorithm>
#include <future>
#include <iterator>

#include "analytics/group/GroupTest.h"
#include "analytics/group/client/HttpRequestInfo.h"
#include "analytics/group/client/QueueFile.h"
#include "analytics/group/client/Transmission.h"
#include "analytics/group/health/WendrixHealthMetricsReporter.h"
#include "base/Files.h"
#include "base/text/Encoding.h"
#include "engine/tasks/MainThread.h"
#include "support/HeedingPermissions.h"

namespace {

using namespace Farrowby;
using namespace testing;
using Core::EventDispatcher;
using Packages = std::vector<std::vector<int>>;

class GroupClient : public GroupTest {
protected:
    Packages Sent() const { return NumbersIn(Service->Bodies()); }
    // Reads what is on disk at this moment, not the client's queue in memory; the two can differ
    // until a write is done.
    std::size_t CountInFile() const {
        return QueueFile::Deserialize(ReadFile(AppFile("Wendrix.data")), Keys).events.size();
    }

    /// Runs the action while the next package is on its way, and then answers it, by default with a failure. The
    /// package leaves on a tick unless `send` sends it.
    void WhileInFlight(const std::function<void()>& action, int status = 503,
                       const std::function<void()>& send = nullptr) {
        // Shared, and the future below made a shared_future, because the scripted answer is kept
        // as a copyable function, while promises and plain futures can only be moved.
        const auto arrived = std::make_shared<std::promise<void>>();
        std::promise<void> release;
        // From here Tick returns with the request still open. Otherwise it would wait for an
        // answer that is released only further down.
        Worker::HoldClockForRequests(false);
        Service->Then([arrived, released = release.get_future().share(), status] {
            const Worker::Request inFlight;
            arrived->set_value();
            released.wait();
            return Platform::HttpsResponse{status, "{}"};
        });
        send ? send() : Tick();
        // Ensures that the action runs during the request and not before it has left.
        arrived->get_future().wait();
        action();
        // The clock is held again before the answer is let go, so that the frames after it see the
        // request through.
        Worker::HoldClockForRequests(true);
        release.set_value();
        RunFrames();
    }

    void Transmit(std::string_view json = R"({"n":0})") {
        Client().TransmitWithResponse("match", json, [this](const TransmitResponse& outcome) {
            // The outcome is told on the main thread, whichever thread made the request, and it
            // carries a response exactly when there is no error.
            EXPECT_TRUE(MainThread::IsCurrent());
            EXPECT_EQ(outcome.response.has_value(), outcome.error == TransmitResponseError::None);
            Outcomes.push_back(outcome.error);
        });
        RunFrames();
    }

    std::vector<TransmitResponseError> Outcomes;
};

TEST_F(GroupClient, SendsOnePackageATickAndEndsItWhereTheSessionChanges) {
    StartClient();
    QueueNumbered(2);
    Client().SetSessionId("s2");
    QueueNumbered(1, 2);
    // The interval is 5000 ms: nothing goes at 4999, and the first package goes 1 ms later.
    Running().Step(TimeSpan::FromMilliseconds(4999));
    EXPECT_THAT(Sent(), IsEmpty());
    Running().Step(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(Sent(), (Packages{{0, 1}}));
    Tick(2);
    // Event 2 has another session id and so needs a package of its own, which has to wait for the
    // next tick.
    EXPECT_EQ(Sent(), (Packages{{0, 1}, {2}}));
}

TEST_F(GroupClient, EventsWaitForTheUserIdAndThenGoUnderIt) {
    StartClient(IWendrix::PendingUserIdTag);
    Client().Queue("init", "{}");
    Transmit();
    Tick(2);
    EXPECT_THAT(Sent(), IsEmpty());
    // The caller is told of a failure, yet the event stays queued and goes once the id is known.
    EXPECT_THAT(Outcomes, ElementsAre(TransmitResponseError::FailedToTransmitPendingUserId));

    // The events were created under s1 and keep that session, though the client has moved on to
    // s2; only the pending user id is replaced.
    Client().SetSessionId("s2");
    Client().SetUserId("real");
    Tick();
    EXPECT_THAT(Service->Bodies(), ElementsAre(AllOf(HasSubstr(R"("user_id":"real","session_id":"s1"})"),
                                                     HasSubstr(R"("init":)"), HasSubstr(R"("match":)"))));
}

// Runs one transmission by hand on a queue of its own, as the client would not send while the id
// is pending. The package must come back out of the queue just as it went in, and the log must
// quote it.
TEST_F(GroupClient, APackageFromBeforeTheUserIdGoesBackWhileItIsPendingAndTheLogShowsIt) {
    StartClient(IWendrix::PendingUserIdTag);
    EventQueue queue(AppFile("other.data"), Client().Logger());
    const Package package{{.globalParametersJson = R"({"user_id":"PendingWendrixUserId"})",
                           .type = "match",
                           .json = R"({"n":0})",
                           .keys = Keys}};
    ServiceReach reach;
    Transmission(Client(), queue, reach, package, nullptr, Keys).Run();
    EXPECT_THAT(Logged(LogLevel::Info), Contains(EndsWith(R"(because userId is pending: ["match" "{\"n\":0}"])")));
    EXPECT_EQ(queue.Extract(20), package);
}

// Three damaged texts lie between two good events in the file, and the same three are then queued.
// Those in the file are dropped together with one count, those queued are refused one by one, and
// 0, 1 and 2 still go in one package.
TEST_F(GroupClient, AnEventThatIsNotOneObjectCostsOnlyItselfWhetherStoredOrQueued) {
    const auto element = [](std::string_view json) {
        return Json{{"globalParametersJson", R"({"user_id":"u1","session_id":"s1"})"},
                    {"type", "match"},
                    {"json", json},
                    {"timeCreated", 1}}
            .dump();
    };
    // The body takes an event's members as they stand: these would leave it unreadable, or end it early.
    const std::string_view damaged[] = {"x{", R"({"a":1}]}}junk)", R"({"a":x})"};
    std::string file = "[" + element(R"({"n":0})");
    for (const std::string_view json : damaged) file += "," + element(json);
    WriteFile(AppFile("Wendrix.data"), file + "," + element(R"({"n":1})") + "]");
    StartClient();
    for (const std::string_view json : damaged) EXPECT_FALSE(Client().Queue("match", json)) << json;
    QueueNumbered(1, 2);
    Tick();
    EXPECT_EQ(Sent(), (Packages{{0, 1, 2}}));
    EXPECT_THAT(
        Logged(LogLevel::Error),
        AllOf(Contains("Wendrix: 3 stored events cannot be sent and have been dropped"),
              Contains(R"(Wendrix: Failed to create event "match". The event does not contain a JSON object)")));
}

TEST_F(GroupClient, AnEventCreatedWithoutAnHmacKeyIsSignedWithTheOneSetUpSince) {
    StartClient();
    // The event is created while the HMAC key is missing. It must not be sent unsigned or signed
    // with nothing, so the key is taken from the later Setup.
    Client().Setup({Keys.ApiKey, ""});
    QueueNumbered(1);
    Client().Setup(Keys);
    Tick();
    const auto requests = Service->Requests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].Headers.at("checksum"), ToBase64(HmacSha1(Keys.HmacKey, requests[0].Body)));
}

// For each answer the table gives the outcome told to the caller and the number of times the
// package was sent. A 204, a 200 whose body is no object, and a 500 are tried again. A 200 whose
// body was cut is not, since the service has taken the package, and a 302 or 404 is final, cut or
// not.
TEST_F(GroupClient, TheAnswerDecidesWhatIsReportedAndWhetherThePackageGoesAgain) {
    using enum TransmitResponseError;
    const struct {
        Platform::HttpsResponse answer;
        TransmitResponseError outcome;
        std::size_t attempts;
    } cases[] = {
        {{200, "{}"}, None, 1},
        {{204, ""}, FailedToTransmit, 2},
        {{200, "[]"}, FailedToTransmit, 2},
        {{200, R"({"content": [)", /*IsBodyCut=*/true}, FailedToParseResponseFromServer, 1},
        {{302, "{}"}, FailedToTransmit, 1},
        {{404, "{}"}, InvalidRequest, 1},
        {{404, "{", /*IsBodyCut=*/true}, InvalidRequest, 1},
        {{500, "{}"}, FailedToTransmit, 2},
    };
    StartClient();
    for (const auto& c : cases) {
        // The service keeps its requests over all cases, so attempts are counted as a difference.
        // One answer is scripted per case, so a second attempt gets the service's default.
        const std::size_t before = Sent().size();
        Service->Then([answer = c.answer] { return answer; });
        Transmit();
        // Gives a repeat the time to happen, or to show that there is none.
        Tick(2);
        EXPECT_THAT(std::exchange(Outcomes, {}), ElementsAre(c.outcome)) << c.answer.Status;
        EXPECT_EQ(Sent().size() - before, c.attempts) << c.answer.Status;
    }
    // Text that is no object fails before anything is sent, with an outcome of its own.
    Transmit("no object");
    EXPECT_THAT(Outcomes, ElementsAre(FailedToCreateEventBeforeTransmitting));
}

// Never returns; the return type is there so that it can be scripted like an answer. TransferLimit
// is where the 30 s in the expected lines come from.
Platform::HttpsResponse RunsOut() {
    throw Platform::AnswerTooLate("Timeout was reached", Platform::IHttpsClient::TransferLimit);
}

TEST_F(GroupClient, ATransferThatRunsOutIsLoggedOnceAndAPackageGoesAgain) {
    StartClient();
    Service->Then(RunsOut);
    // Two metrics and one package run out of time, yet there is one warning for each service: they
    // are told of separately, and once.
    for (int metric = 0; metric < 2; ++metric) {
        Service->Then(RunsOut, "group_metrics");
        WendrixHealthMetricsReporter::SendCounterMetric("any", SampleRate::HundredPercent);
    }
    QueueNumbered(1);
    Tick(3);  // the second try waits twice as long
    EXPECT_EQ(Sent(), (Packages{{0}, {0}}));
    EXPECT_THAT(Logged(LogLevel::Warning),
                AllOf(Contains("The group events service, sent a package, did not answer within 30 s; going on without "
                               "it.")
                          .Times(1),
                      Contains("The group's health metrics service, sent a metric, did not answer within 30 s; going "
                               "on without it.")
                          .Times(1)));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

// The wait doubles with each failure: tries come at 5, 15, 35, 75 and 155 s, which is 10, 20, 40
// and 80 s apart. Four tries fail and the fifth is answered. This holds for silence and for an
// unreachable host alike, though they are logged at different levels.
TEST_F(GroupClient, AServiceOutOfReachIsToldOnceUntilItAnswersAndTriedEverFurtherApart) {
    const struct {
        const char* what;
        Platform::HttpsResponse (*fails)();
        LogLevel level;
        std::string_view line;
    } cases[] = {
        {"silent", RunsOut, LogLevel::Warning, "The group events service, sent a package, did not answer within 30 s"},
        {"unreachable", []() -> Platform::HttpsResponse { throw Platform::HostUnreachable("Could not resolve host"); },
         LogLevel::Info, "Unable to reach Wendrix server"},
    };
    for (const auto& c : cases) {
        // Each case gets a new service and a new launch, so no wait is carried over. The log does
        // carry over, so lines are counted from toldBefore.
        Service = std::make_shared<ScriptedService>();
        Restart();
        const auto told = [&] {
            return std::ranges::count_if(Logged(c.level),
                                         [&](const std::string& line) { return line.find(c.line) != line.npos; });
        };
        const auto toldBefore = told();
        StartClient();
        for (int attempt = 0; attempt < 4; ++attempt) Service->Then(c.fails);
        QueueNumbered(1);
        std::vector<int> triedAt;  // in seconds since the start
        // Steps of 1 s show the second at which the number of requests grows; 160 of them reach
        // just past the last try at 155 s.
        for (int second = 1; second <= 160; ++second) {
            Running().Step(TimeSpan::FromSeconds(1));
            if (Service->Requests().size() > triedAt.size()) triedAt.push_back(second);
        }
        EXPECT_THAT(triedAt, ElementsAre(5, 15, 35, 75, 155)) << c.what;
        EXPECT_EQ(told() - toldBefore, 1) << c.what;

        // Once answered, the service is tried at the interval again, and a new failure is told again.
        Service->Then(c.fails);
        QueueNumbered(1, 1);
        Tick();
        // The sixth request comes at the very next tick, so the answer has put the wait back to
        // one interval.
        EXPECT_EQ(Service->Requests().size(), 6u) << c.what;
        EXPECT_EQ(told() - toldBefore, 2) << c.what;
    }
}

TEST_F(GroupClient, TheServersAnswerReachesTheLogQuotedSoThatItCannotForgeALine) {
    StartClient();
    for (const int status : {200, 404}) {
        // The body holds a real line break. It must show up in the log as a backslash and an n, so
        // that no line of the log starts with the server's text.
        Service->Then([status] { return Platform::HttpsResponse{status, "{}\n01:00:00.000 error FORGED LINE"}; });
        Transmit();
        Tick(2);
    }
    std::vector<std::string> lines = Logged(LogLevel::Info);
    std::ranges::copy(Logged(LogLevel::Error), std::back_inserter(lines));
    EXPECT_THAT(lines, Contains(EndsWith(R"(success: "{}\n01:00:00.000 error FORGED LINE")")));
    EXPECT_THAT(lines, Contains(EndsWith(R"(from server: "{}\n01:00:00.000 error FORGED LINE".)")));
    EXPECT_THAT(lines, Each(Not(HasSubstr("\n"))));
}

TEST_F(GroupClient, AnEventsTypeAndTheServersContentsReachTheLogQuotedSoThatTheyCannotForgeALine) {
    const std::string forged = "x\n01:00:00.000 error FORGED LINE";
    StartClient();
    Service->Then(200, Json{{"content", Json::array({{{"type", forged}}})}}.dump());
    // A line break between members is valid JSON, so the event is accepted as it is and the log
    // has to do the quoting.
    Client().Queue(forged, "{\"n\":0,\n\"x\":1}");
    Tick();
    std::vector<std::string> lines = Logged(LogLevel::Info);
    std::ranges::copy(Logged(LogLevel::Warning), std::back_inserter(lines));
    EXPECT_THAT(lines,
                Contains(HasSubstr(R"(Posting event "x\n01:00:00.000 error FORGED LINE" "{\"n\":0,\n\"x\":1}")")));
    EXPECT_THAT(lines, Contains(EndsWith(R"(content type: "x\n01:00:00.000 error FORGED LINE")")));
    EXPECT_THAT(lines, Each(Not(HasSubstr("\n"))));
}

// This event comes from the file and so never passes through Queue. The 503 makes its body appear
// in the log twice over, once when it is posted and once when it is put back.
TEST_F(GroupClient, AStoredEventReachesTheLogQuotedInTheBodyThatCarriesIt) {
    WriteFile(AppFile("Wendrix.data"), Json::array({{{"globalParametersJson", R"({"user_id":"u1"})"},
                                                     {"type", "match"},
                                                     {"json", "{\"n\":0,\n\"x\":\"01:00:00.000 error FORGED LINE\"}"},
                                                     {"timeCreated", 1}}})
                                           .dump());
    Service->Then(503);
    StartClient();
    Tick(2);
    EXPECT_THAT(Sent(), (Packages{{0}, {0}}));
    std::vector<std::string> lines = Logged(LogLevel::Info);
    std::ranges::copy(Logged(LogLevel::Warning), std::back_inserter(lines));
    EXPECT_THAT(lines, Contains(HasSubstr(R"(Event package is "{)")));
    EXPECT_THAT(
        lines, Contains(HasSubstr(R"(Unable to reach Wendrix server, going to requeue events from request body: "{)")));
    EXPECT_THAT(lines, Each(Not(HasSubstr("\n"))));
}

// Start logs one error; Queue logs two, one for the missing key and one for the failed call, and
// returns false.
TEST_F(GroupClient, RefusesEventsUntilItIsSetUp) {
    Client().Start();
    EXPECT_FALSE(Client().Queue("match", "{}"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Wendrix: Wendrix not initialized, cannot start",
                                                     R"(Wendrix: Failed to create event "match". Api key was not set)",
                                                     R"(Wendrix: Failed to create event "match" "{}"! Queue failed)"));
}

// Events 0 and 1 are on their way when 2 is queued, the client stops and 3 is queued; then the 503
// sends the package back. All four must be in the file.
TEST_F(GroupClient, WhatFailsOrArrivesAfterStopIsInTheFile) {
    StartClient();
    QueueNumbered(2);
    WhileInFlight([] {
        QueueNumbered(1, 2);
        Client().Stop();
        QueueNumbered(1, 3);
    });
    EXPECT_EQ(CountInFile(), 4u);

    Restart();
    StartClient();
    // Stopping and starting again must not read the stored events in twice: they arrive once, with
    // the returned ones in front.
    Client().Stop();
    Client().Start();
    Tick(2);
    EXPECT_EQ(Sent(), (Packages{{0, 1}, {0, 1, 2, 3}}));
}

TEST_F(GroupClient, APackageLeavesTheFileOnlyOnceItIsAnswered) {
    StartClient();
    QueueNumbered(2);
    WhileInFlight(
        [this] {
            Client().Stop();
            // The package has left but has no answer yet, so a kill at this point must still find
            // both events on disk.
            EXPECT_EQ(CountInFile(), 2u);
        },
        200);
    WhileInFlight([this] { EXPECT_EQ(CountInFile(), 1u); }, 400,
                  [this] {
                      // An init goes within a few frames, with no tick, even though the client was
                      // stopped above. The 400 then drops it, and the file is left empty.
                      Client().Queue("init", "{}");
                      RunFrames();
                  });
    EXPECT_EQ(CountInFile(), 0u);

    QueueNumbered(1, 2);
    Client().Start();
    Tick();
    Restart();  // as a kill: the file is not written again
    StartClient();
    Tick(2);
    // The empty list in the middle is the init, which has no number. Event 2 arrives once: it left
    // the file when it was answered, so the launch after the kill does not send it again.
    EXPECT_EQ(Sent(), (Packages{{0, 1}, {}, {2}}));
}

TEST_F(GroupClient, AStopLeavesOnDiskWhatItKeepsBeforeItReturns) {
    StartClient();
    // Lets the work of the start finish first, so that what is found below was written by Stop.
    RunFrames();
    QueueNumbered(2);
    Client().Stop();  // a phone may end the app now, and run nothing of it again
    // Read with no frame run in between, so Stop must have finished writing before it returned.
    EXPECT_EQ(CountInFile(), 2u);
    QueueNumbered(1, 2);  // while it is stopped, and so at a stop that finds it stopped already
    Client().Stop();
    EXPECT_EQ(CountInFile(), 3u);
}

TEST_F(GroupClient, AKillInTheForegroundLosesNoEventThatWasQueued) {
    StartClient();
    QueueNumbered(2);
    // No Stop comes before this, so the events can only have reached the file through the write
    // that follows queueing.
    Restart();  // before any of them has gone
    StartClient();
    Tick();
    EXPECT_EQ(Sent(), (Packages{{0, 1}}));
}

TEST_F(GroupClient, TheFileIsWrittenSoonAfterAChangeButNotByItsCaller) {
    StartClient();
    RunFrames();
    // A write that fails tells where it was made.
    std::filesystem::remove(AppFile("Wendrix.data"));
    // A folder under the file's name makes the write fail, and the error is reported on the thread
    // that tried it. A single false means one write for three events, and not on the main thread.
    std::filesystem::create_directory(AppFile("Wendrix.data"));
    std::vector<bool> onMainThread;
    const auto listener = Client().Logger().OnLogErrorReceived.Add(
        [&](std::string_view) { onMainThread.push_back(MainThread::IsCurrent()); });
    QueueNumbered(3);
    RunFrames();
    // The listener refers to a local vector, so it has to go before the test ends.
    Client().Logger().OnLogErrorReceived.Remove(listener);
    EXPECT_THAT(onMainThread, ElementsAre(false));

    std::filesystem::remove(AppFile("Wendrix.data"));
    QueueNumbered(1, 3);
    RunFrames();
    // The failed write lost nothing: the next one brings all four events to disk.
    EXPECT_EQ(CountInFile(), 4u);
}

TEST_F(GroupClient, AQueueAtItsBoundDropsItsOldestEventsAndSaysSoOnce) {
    const auto event = [](int n) { return QueuedEvent{"{}", "match", Json{{"n", n}}.dump(), Keys, n}; };
    const auto numbers = [](const Package& package) {
        std::vector<int> numbers;
        for (const QueuedEvent& event : package) numbers.push_back(Json::parse(event.json).at("n"));
        return numbers;
    };
    // The opening bracket is 1 byte, and each element brings one more, a comma or the closing
    // bracket. All numbers used have one digit, so all elements are equally long and exactly three
    // fit.
    const std::size_t threeEvents = 1 + 3 * (QueueFile::SerializeElement(event(0)).size() + 1);
    const std::filesystem::path file = AppFile("bounded.data");
    {
        EventQueue queue(file, Client().Logger(), threeEvents);
        queue.Restore(Keys, /*mayBeMissing=*/true);
        for (int n = 0; n < 6; ++n) {
            queue.Append(event(n));
            // Frames run after each event, so the bound is met again and again: 0, 1 and 2 are
            // dropped in turn, but one warning covers them.
            RunFrames();
        }
        EXPECT_EQ(ReadFile(file).size(), threeEvents);
        EXPECT_THAT(numbers(queue.Extract(20)), ElementsAre(3, 4, 5));
    }
    // A file from before the bound, at the launch.
    std::vector<QueuedEvent> events;
    for (int n = 0; n < 6; ++n) events.push_back(event(n));
    // Six events where three fit, as an unbounded queue would have left them. Restore must drop
    // the oldest three, and the new queue logs its own warning, the second one.
    WriteFile(file, QueueFile::Serialize(events));
    EventQueue queue(file, Client().Logger(), threeEvents);
    queue.Restore(Keys, /*mayBeMissing=*/false);
    EXPECT_THAT(numbers(queue.Extract(20)), ElementsAre(3, 4, 5));
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre(HasSubstr("its oldest events are dropped"), HasSubstr("its oldest events are dropped")));
}

TEST_F(GroupClient, AFileThatCannotBeWrittenCostsNoEventOfThisRun) {
    StartClient();
    std::filesystem::remove(AppFile("Wendrix.data"));
    std::filesystem::create_directory(AppFile("Wendrix.data"));
    QueueNumbered(1);
    Client().Stop();
    Client().Start();
    // Stop could not write, so Start has to go on with what is in memory; reading back from the
    // file would lose the event.
    Tick();
    EXPECT_EQ(Sent(), (Packages{{0}}));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("Failed to serialize events")));
}

TEST_F(GroupClient, AFileThatCannotBeReadIsLeftAloneAndTheEventsStillGo) {
    namespace fs = std::filesystem;
    // Notes type, permissions and, for a regular file, the text, so that the comparison at the end
    // shows whether the client touched it in any way.
    const auto lying = [](const fs::path& path) {  // as the test's own user sees it
        const fs::file_status status = fs::status(path);
        return std::tuple(status.type(), status.permissions(), fs::is_regular_file(status) ? ReadFile(path) : "");
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> put;
    } cases[] = {
        {"with no permission to read it",
         [](const fs::path& path) {
             // Holds an event 9 that must not turn up among the packages, with the right to write
             // but not to read: the client could overwrite it and must not.
             WriteFile(path, R"([{"globalParametersJson":"{}","type":"match","json":"{\"n\":9}","timeCreated":1}])");
             fs::permissions(path, fs::perms::owner_write);
         }},
        {"a folder in its place", [](const fs::path& path) { fs::create_directory(path); }},
    };
    for (const auto& c : cases) {
        Service = std::make_shared<ScriptedService>();
        Restart();
        const fs::path file = AppFile("Wendrix.data");
        fs::remove_all(file);
        c.put(file);
        const auto before = lying(file);
        {
            // Lives for the start of the client alone, so both calls of lying() read the file
            // outside it.
            const HeedingPermissions heeding;
            StartClient();
        }
        QueueNumbered(2);
        Tick();
        Client().Stop();  // to the background, and back
        QueueNumbered(1, 2);
        Client().Start();
        Tick();
        // Nothing can be stored in this run, so 0, 1 and 2 come through the stop and the start in
        // memory.
        EXPECT_EQ(Sent(), (Packages{{0, 1}, {2}})) << c.what;
        EXPECT_EQ(lying(file), before) << c.what;
        EXPECT_THAT(Logged(LogLevel::Error), IsEmpty()) << c.what;
    }
}

TEST_F(GroupClient, AFileTooLargeEverToBeReadIsSetAsideAndTheQueueHasAFileOfItsOwnAgain) {
    const std::filesystem::path file = AppFile("Wendrix.data");
    // One byte over the limit, so it can never be loaded. It is moved aside whole rather than
    // deleted, and the name is free again for a new file.
    WriteFile(file, std::string(MaxFileBytes + 1, ' '));
    StartClient();
    QueueNumbered(1);
    Client().Stop();
    RunFrames();
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged-1"), MaxFileBytes + 1);
    EXPECT_EQ(CountInFile(), 1u);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("has been set aside as")));
}

TEST_F(GroupClient, AFileWithDamagedTextIsSetAsideAndWhatCanBeReadOfItGoes) {
    std::vector<QueuedEvent> events;
    for (int n = 0; n < 3; ++n) {
        events.push_back({R"({"user_id":"u1","session_id":"s1"})", "match", Json{{"n", n}}.dump(), Keys, n});
    }
    std::string text = QueueFile::Serialize(events);
    // The cut reaches into the third element, so events 0 and 1 can still be read. The damaged
    // text is kept unchanged under another name, while the new file holds those two.
    text.resize(text.size() - 10);  // cut in the last element
    WriteFile(AppFile("Wendrix.data"), text);
    StartClient();
    RunFrames();
    EXPECT_EQ(ReadFile(AppFile("Wendrix.data.damaged-1")), text);
    EXPECT_EQ(CountInFile(), 2u);
    Tick();
    EXPECT_EQ(Sent(), (Packages{{0, 1}}));
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(HasSubstr("The events' file is damaged: the events that could be read are kept, and it "
                                      "has been set aside as"),
                            EndsWith("1 stored events cannot be sent and have been dropped")));
}

TEST_F(GroupClient, OnceClosedItSendsAndWritesNothing) {
    StartClient();
    QueueNumbered(1);
    // The package of event 0 is on its way and event 1 is waiting when the client closes. The 503
    // that follows must not put the package back, and no file may appear again.
    WhileInFlight([this] {
        QueueNumbered(1, 1);
        Client().Close();
        // Removed by the test itself, so that the folder is empty at the end unless something
        // writes after Close.
        std::filesystem::remove(AppFile("SCP.data"));
    });
    // Metrics sent before the close are allowed, so the later list is compared with this one and
    // not with an empty list.
    const auto metrics = Service->Bodies("group_metrics");
    Client().Queue("init", "{}");
    WendrixHealthMetricsReporter::SendCounterMetric("any", SampleRate::HundredPercent);
    Transmit();
    Client().SetUserId("u2");
    Client().Stop();
    Client().Start();
    QueueNumbered(1);
    Tick(2);
    EXPECT_EQ(Sent(), (Packages{{0}}));
    EXPECT_EQ(Service->Bodies("group_metrics"), metrics);
    EXPECT_TRUE(std::filesystem::is_empty(Options.App.PersistentDataPath));
}

TEST_F(GroupClient, QueuesWhatIsPublishedAndCanTellOfItsRequests) {
    auto& hub = EventDispatcher::GlobalInstance();
    // The subscriber stays on the global dispatcher after the test, so it shares ownership of the
    // number instead of referring to a local.
    const auto status = std::make_shared<std::atomic<int>>();
    hub.AddSubscriber("NetworkRequestEnd", [status](std::string_view, const EventDispatcher::Arguments& arguments) {
        *status = std::any_cast<HttpRequestResponse>(arguments.at(0)).responseMessage->Status;
    });
    StartClient();
    Client().SetShouldPublishHttpRequestInfo(true);
    hub.Publish("analytics_event", Json{{"event_name", "match"}, {"payload", {{"n", 4}}}});
    // The name is not a text, which gives the first error; the publish without arguments below
    // gives the second.
    hub.Publish("analytics_event", Json{{"event_name", 3}});
    hub.Publish("analytics_event");
    Tick();
    EXPECT_EQ(Sent(), (Packages{{4}}));
    EXPECT_EQ(*status, 200);
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(EndsWith("The event type is null or empty!"), EndsWith("The analytics payload is null!")));
}

TEST_F(GroupClient, HealthMetricsAreSampledAndCarryTheClientsIdentity) {
    Random draws;
    // At one percent a draw has to be below 0.01: 0.015 skips the first metric and 0 lets the
    // second through.
    draws.Script({0.015, 0});
    // The version is split at its dots into major 6 and minor 5, and the missing patch is sent as
    // an empty tag.
    WendrixHealthMetrics metrics(WendrixHealthMetricsReporter::Identity("6.5"), draws);
    metrics.SendEvent("skipped", MetricType::Counter, {}, SampleRate::OnePercent, 1);
    metrics.SendEvent("tech_init", MetricType::Counter, {}, SampleRate::OnePercent, 1);
    // The tag's 120 characters are cut to 99, and a histogram goes out under the type "sample".
    metrics.SendEvent("h", MetricType::Histogram, {Tag("name", std::string(120, 'v'))}, SampleRate::HundredPercent, 7);
    RunFrames();
    EXPECT_THAT(
        Service->Bodies("group_metrics"),
        ElementsAre(R"({"global":{"appId":"zrwendrix","appVersion":"6.5.","environment":"production","platform":)"
                    R"("android","extraTags":[{"tagVal":"com.example.euchre","tagName":"bundleId"},{"tagVal":"6",)"
                    R"("tagName":"major"},{"tagVal":"5","tagName":"minor"},{"tagVal":"","tagName":"patch"}]},)"
                    R"("events":[{"name":"zrwendrix.tech_init","type":"counter","instances":[{"value":1}]}]})",
                    EndsWith(R"("type":"sample","instances":[{"value":7,"tags":[{"tagVal":")" + std::string(99, 'v') +
                             R"(","tagName":"name"}]}]}]})")));
}

}  // namespace
