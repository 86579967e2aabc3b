// The client over the desktop's real HTTPS, against a server on loopback.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <numeric>
#include <thread>

#include <httplib.h>

#include "analytics/group/GroupTest.h"
#include "analytics/group/health/WendrixHealthMetricsReporter.h"
#include "base/Files.h"
#include "base/text/Encoding.h"
#include "engine/time/Clock.h"
#include "support/Certificate.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using Packages = std::vector<std::vector<int>>;

/// Checks each package's headers and signature, and then answers as scripted, or else with 200.
class Server {
public:
    /// In place of a status: no answer for as long as the server lives.
    static constexpr int Silence = 0;

    // One PEM file serves as both certificate and private key. The port is bound before the thread
    // starts, so Port is known by the time the constructor ends, and the loop below holds the
    // constructor until the server is running, so a test can connect at once.
    Server(const std::string& certificate, Farrowby::EnvironmentProperties keys, std::deque<int> statuses)
        : _keys(std::move(keys)), _statuses(std::move(statuses)), _server(certificate.c_str(), certificate.c_str()) {
        _server.Post(".*", [this](const auto& request, auto& response) { Answer(request, response); });
        Port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    // The stop request wakes a handler that is holding back its answer; without it that handler
    // would wait forever and the listening thread could not be joined. _thread is the last member,
    // so it is joined first, while the server, the mutex and the script it uses still exist.
    ~Server() {
        _ending.request_stop();
        _server.stop();
    }

    std::vector<std::string> Bodies(const std::string& path = "/") {
        const std::scoped_lock lock(_mutex);
        // Asking for a path that nobody posted to adds an empty list and returns a copy of it, so
        // tests can ask about paths they expect to stay unused.
        return _bodies[path];
    }

    /// Scripted answers then carry a body of that length.
    void AnswerAtLength(std::size_t length) {
        const std::scoped_lock lock(_mutex);
        _answerLength = length;
    }

    // Returns false if no package has come within 20 s of real time.
    bool WaitForPackage() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 20s, [this] { return !_bodies["/"].empty(); });
    }

    int Port = 0;

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        // This has to be a lock that a wait can release: while an answer is held back, Bodies()
        // and WaitForPackage() still get the mutex.
        std::unique_lock lock(_mutex);
        // The body is noted before any status is chosen, so packages that are refused or left
        // without an answer also count as arrived.
        _bodies[request.path].push_back(request.body);
        _changed.notify_all();
        response.set_content("{}", "application/json");
        // Metrics and followed redirects get 200 with "{}" and use up nothing of the script, so
        // the statuses line up with packages alone.
        if (request.path != "/") return;

        EXPECT_THAT(request.get_header_value("Host"), StartsWith(_keys.ApiKey + ".events.localhost:"));
        EXPECT_EQ(request.get_header_value("Accept"), "application/json");
        EXPECT_EQ(request.get_header_value("Content-Type"), "text/plain; charset=utf-8");
        EXPECT_EQ(request.get_header_value("apikey"), _keys.ApiKey);
        // The checksum is worked out from the bytes that arrived, so a body changed between
        // signing and sending fails here.
        EXPECT_EQ(request.get_header_value("checksum"), ToBase64(HmacSha1(_keys.HmacKey, request.body)));
        if (_statuses.empty()) return;

        const int status = _statuses.front();
        _statuses.pop_front();
        // The predicate is constantly false, so notifications for other requests do not end this
        // wait; the destructor's stop request does.
        if (status == Silence) return void(_changed.wait(lock, _ending.get_token(), [] { return false; }));
        response.status = status;
        // Sent with whatever status is scripted; it matters for the redirects, where a client that
        // followed it would leave a body under "/elsewhere".
        response.set_header("Location", "/elsewhere");
        // The default text names the API key on purpose: a client that logs the answer unmasked
        // fails the check in TearDown.
        response.set_content(_answerLength > 0 ? std::string(_answerLength, ' ') : "No luck for " + _keys.ApiKey,
                             "text/plain");
    }

    const Farrowby::EnvironmentProperties _keys;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::stop_source _ending;
    std::deque<int> _statuses;
    std::size_t _answerLength = 0;
    std::map<std::string, std::vector<std::string>> _bodies;
    httplib::SSLServer _server;
    std::jthread _thread;
};

class GroupOverHttps : public GroupTest {
protected:
    GroupOverHttps() {
        // With no scripted service in place, requests leave through the platform's own HTTPS.
        Service = nullptr;
        // By the usual convention "*" turns proxies off for all hosts, so a proxy set in the
        // environment cannot come between the client and the loopback server.
        setenv("no_proxy", "*", 1);
    }

    /// Whatever a test did, no key may have reached the log or the app's or the device's files.
    void TearDown() override {
        GroupTest::TearDown();
        // The journal, the events' file and the log at each level are joined into one text, so a
        // single matcher covers them all. A missing file counts as no text.
        std::string traces = Json(JournalOf()).dump() + TryReadFile(AppFile("Wendrix.data")).value_or("");
        for (const LogLevel level : EnumValues<LogLevel>) traces += Join("\n", Logged(level));
        EXPECT_THAT(traces, Not(AnyOf(HasSubstr(Keys.ApiKey), HasSubstr(Keys.HmacKey))));
    }

    /// Starts a server whose certificate is for those hosts, and the client on a phone that trusts it or does not.
    void Serve(std::deque<int> statuses = {}, const std::string& hosts = "*.events.localhost", bool isTrusted = true) {
        // A test may call this more than once, so the running app ends before its server is
        // replaced. The settings are written between Quit and Restart, for the new launch to find.
        Quit();
        const std::string certificate = MakeCertificate(Folder.Path() / "server.pem", "DNS:" + hosts);
        // This destroys an earlier server and binds a new port, so the suffix below can be built
        // only afterwards.
        Peer.emplace(certificate, Keys, std::move(statuses));
        const std::string suffix = ".events.localhost:" + std::to_string(Peer->Port);
        // The suffix starts with a dot and follows the API key, giving
        // "<key>.events.localhost:<port>". The metrics host becomes
        // "metrics.events.localhost:<port>", which the default wildcard certificate covers as
        // well.
        WriteSettings({{"group_events.host_suffix", suffix},
                       {"group_events.metrics_host", "metrics" + suffix},
                       {"https.ca_file", isTrusted ? certificate : ""}});
        Restart();
        StartClient();
    }

    Packages Arrived() { return NumbersIn(Peer->Bodies()); }

    std::optional<Server> Peer;
};

// Counts up from the first number: Numbers(20, 5) is 20, 21, 22, 23, 24.
std::vector<int> Numbers(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

TEST_F(GroupOverHttps, SendsSignedPackagesOfTwentyAndRepeatsOneAfterAServerError) {
    Serve({503});
    QueueNumbered(25);
    Farrowby::WendrixHealthMetricsReporter::SendCounterMetric("probe", Farrowby::SampleRate::HundredPercent);
    Tick(4);
    // Of the 25 events, 0 to 19 fill the first package, which gets the 503 and goes again
    // unchanged; 20 to 24 follow once it is through.
    EXPECT_EQ(Arrived(), (Packages{Numbers(0, 20), Numbers(0, 20), Numbers(20, 5)}));
    EXPECT_THAT(Peer->Bodies("/client_metrics"), Contains(HasSubstr("zrwendrix.probe")));
    EXPECT_THAT(JournalOf("group_events"), IsEmpty());
}

TEST_F(GroupOverHttps, DropsWhatIsRefusedAndFollowsNoRedirect) {
    // Three statuses for four packages: 0 gets 400, 1 gets 302, 2 gets 307, and 3 finds the script
    // empty and gets 200. As each number arrives once, none of the refused packages was repeated.
    Serve({400, 302, 307});
    for (int n = 0; n < 4; ++n) {
        QueueNumbered(1, n);
        Tick();
    }
    EXPECT_EQ(Arrived(), (Packages{{0}, {1}, {2}, {3}}));
    EXPECT_THAT(Peer->Bodies("/elsewhere"), IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr(R"(response from server: "No luck for ***".)")));
}

TEST_F(GroupOverHttps, AnAnswerTooLongToReadIsStillJudgedByItsStatus) {
    Serve({200, 400});
    // 3 << 20 is 3,145,728 bytes, sent with the 200 as well as with the 400.
    Peer->AnswerAtLength(3 << 20);
    for (int n = 0; n < 2; ++n) {
        QueueNumbered(1, n);
        Tick();
    }
    // Two more ticks give a package that was wrongly kept the time to arrive again.
    Tick(2);
    EXPECT_EQ(Arrived(), (Packages{{0}, {1}}));
}

TEST_F(GroupOverHttps, SendsNothingUnderAWrongCertificateAndKeepsTheEventsForALaterLaunch) {
    // Taken before the first event is queued, because the body at the end must carry the time of
    // creation and not that of sending.
    const DateTime created = Clock::UtcNow();
    const auto expectRefusal = [this](int n) {
        QueueNumbered(1, n);
        Tick();
        // Stopping puts the event into the file, from which the launch in the next Serve takes it
        // up.
        Client().Stop();
        EXPECT_THAT(Arrived(), IsEmpty());
    };
    // Here the names match but the issuer is not trusted; the second server below is trusted but
    // its certificate names another host. Each must be refused, with one error apiece.
    Serve({}, "*.events.localhost", /*isTrusted=*/false);
    expectRefusal(0);
    Serve({}, "other.localhost");
    expectRefusal(1);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("certificate"), HasSubstr("certificate")));

    Serve();
    Tick();
    EXPECT_EQ(Arrived(), (Packages{{0, 1}}));
    // Three ticks of 5 s have passed since event 0 was queued, one in each refusal and one just
    // above, hence the age of 15000 ms.
    EXPECT_THAT(Peer->Bodies().at(0), HasSubstr(fmt::format(R"("timestamp":{},"event_age":15000,"n":0)",
                                                            created.Ticks() / TimeSpan::TicksPerMillisecond)));
}

TEST_F(GroupOverHttps, TriesAgainEverFurtherApartWhileNobodyAnswersAndTellsItOnce) {
    const auto tries = [this] { return std::ranges::count(Logged(LogLevel::Info), "Wendrix: Making HTTP request"); };
    // The silent server is waited out in real time, so a limit of 1 s keeps the test short. It is
    // set ahead of the restart in Serve.
    Profile.Services["Https"] = {{"TimeoutMilliseconds", 1000}};
    Serve({Server::Silence});
    QueueNumbered(1);
    Tick(3);  // the second try waits twice as long as the first
    EXPECT_EQ(Arrived(), (Packages{{0}, {0}}));
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("did not answer within 1 s")).Times(1));

    // With the server gone the connection itself fails, which is told in other words and at
    // another level than a missing answer.
    Peer.reset();
    QueueNumbered(1);
    const auto triesBefore = tries();
    // Seven ticks are 35 s, with tries at 5, 15 and 35 s: three in all.
    Tick(7);  // at the interval once the service has answered, and then 10 s and 20 s apart
    EXPECT_EQ(tries() - triesBefore, 3);
    EXPECT_THAT(Logged(LogLevel::Info), Contains(HasSubstr("Unable to reach Wendrix server")).Times(1));
}

TEST_F(GroupOverHttps, QuitsPromptlyDuringARequestAndKeepsItsPackage) {
    Serve({Server::Silence});
    QueueNumbered(1);
    // Lets Tick return while the request is still open; the server will not answer it.
    Worker::HoldClockForRequests(false);
    Tick();
    ASSERT_TRUE(Peer->WaitForPackage());
    Client().Stop();

    // Real time is measured, not the app's clock, which moves only when the test steps it.
    const auto start = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // The event's JSON is stored as a string inside the file's JSON, hence the escaped quotes.
    EXPECT_THAT(ReadFile(AppFile("Wendrix.data")), HasSubstr(R"({\"n\":0})"));
}

// Serve is not called, so no host is set. While the network is unreachable the event is held back
// and the journal stays empty; once it is reachable, exactly one post is journalled, with the body
// a service would have received.
TEST_F(GroupOverHttps, WithoutAHostPackagesGoToTheJournal) {
    StartClient();
    QueueNumbered(1);
    Application::SetReachability(NetworkReachability::NotReachable);
    Tick();
    EXPECT_THAT(JournalOf("group_events"), IsEmpty());

    Application::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Tick(2);
    const auto posts = Journalled("group_events", "post");
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(NumbersIn({posts[0]["body"].get<std::string>()}), (Packages{{0}}));
}

}  // namespace
