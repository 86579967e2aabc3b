// The fixture of the group events tests: the phone, with a service whose answers the test scripts.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "analytics/group/client/Wendrix.h"
#include "analytics/group/core/MainThreadDispatcher.h"
#include "platform/IHttpsClient.h"
#include "platform/Platform.h"
#include "support/ServiceTest.h"

/// Each service has a script of its own. Once it has run out, the service answers 200 "{}".
class ScriptedService final : public Platform::IHttpsClient {
public:
    using Answer = std::function<Platform::HttpsResponse()>;

    void Then(Answer answer, const std::string& service = "group_events") {
        const std::scoped_lock lock(_mutex);
        _scripts[service].push_back(std::move(answer));
    }
    void Then(int status, const std::string& body = "{}") {
        Then([=] { return Platform::HttpsResponse{status, body}; });
    }

    std::vector<Platform::HttpsRequest> Requests(std::string_view service = "group_events") const {
        const std::scoped_lock lock(_mutex);
        std::vector<Platform::HttpsRequest> requests;
        for (const auto& request : _requests) {
            if (request.Service == service) requests.push_back(request);
        }
        return requests;
    }

    std::vector<std::string> Bodies(std::string_view service = "group_events") const {
        std::vector<std::string> bodies;
        for (const auto& request : Requests(service)) bodies.push_back(request.Body);
        return bodies;
    }

    Platform::HttpsResponse Post(const Platform::HttpsRequest& request) override {
        std::unique_lock lock(_mutex);
        _requests.push_back(request);
        std::deque<Answer>& script = _scripts[request.Service];
        if (script.empty()) return {200, "{}"};
        const Answer answer = std::move(script.front());
        script.pop_front();
        lock.unlock();
        return answer();
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::deque<Answer>> _scripts;
    std::vector<Platform::HttpsRequest> _requests;
};

class GroupTest : public PhoneServiceTest {
protected:
    static inline const Farrowby::EnvironmentProperties Keys{"test-api-key", "test-hmac-key"};

    void OnEngineStarted() override {
        PhoneServiceTest::OnEngineStarted();
        Farrowby::Core::MainThreadDispatcherRuntime::Install();
        if (Service) Platform::Install<Platform::IHttpsClient>(Service);
    }

    static Farrowby::Wendrix& Client() { return Farrowby::Wendrix::Instance(); }

    static void StartClient(std::string_view userId = "u1") {
        Client().Setup(Keys);
        Client().SetSessionId("s1");
        Client().SetUserId(std::string(userId));
        Client().Start();
    }

    /// Events of the type "match", with the members "n" from `first` on.
    static void QueueNumbered(int count, int first = 0) {
        for (int n = first; n < first + count; ++n) Client().Queue("match", Json{{"n", n}}.dump());
    }

    /// Lets the send timer fire.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) Running().Step(TimeSpan::FromSeconds(5));
    }

    /// The "n" of each package's numbered events.
    static std::vector<std::vector<int>> NumbersIn(const std::vector<std::string>& bodies) {
        std::vector<std::vector<int>> packages;
        for (const std::string& text : bodies) {
            Json body = Json::parse(text);
            packages.emplace_back();
            for (const Json& event : body["events"]["match"]) packages.back().push_back(event.at("n"));
        }
        return packages;
    }

    /// The events of a type that the service has received, without their two time members.
    std::vector<std::string> Received(const std::string& type) const {
        std::vector<std::string> events;
        for (const std::string& text : Service->Bodies()) {
            Json body = Json::parse(text);
            for (Json& event : body["events"][type]) {
                event.erase("timestamp");
                event.erase("event_age");
                events.push_back(event.dump());
            }
        }
        return events;
    }

    std::filesystem::path AppFile(std::string_view name) const { return Options.App.PersistentDataPath / name; }

    /// Null leaves the desktop's own HTTPS in place.
    std::shared_ptr<ScriptedService> Service = std::make_shared<ScriptedService>();
};
