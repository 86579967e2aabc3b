#include "analytics/group/client/Transmission.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "analytics/group/client/HttpRequestInfo.h"
#include "analytics/group/core/EventDispatcher.h"
#include "analytics/group/core/Json.h"
#include "analytics/group/core/MainThreadDispatcher.h"
#include "analytics/group/health/WendrixHealthMetricsReporter.h"
#include "base/Errors.h"
#include "base/Log.h"
#include "base/text/Encoding.h"
#include "base/text/Strings.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/time/Clock.h"
#include "platform/Settings.h"

namespace Farrowby {

using Core::MainThreadDispatcher;
using enum TransmitResponseError;

namespace {

std::string UnreachableMessage(std::string_view body) {
    return fmt::format("Unable to reach Wendrix server, going to requeue events from request body: {}",
                       Log::Quote(body));
}

std::string DescribeHeaders(const Platform::HttpsRequest& request) {
    std::string text;
    for (const auto& [name, value] : request.Headers) {
        text += fmt::format(" {{{}: {} }}", name, name == "apikey" ? "" : value);
    }
    return text;
}

/// The first event's, where it has them.
EnvironmentProperties KeysOf(const Package& package, EnvironmentProperties keys) {
    if (package.empty()) return keys;
    const auto& [apiKey, hmacKey] = package.front().keys;
    if (!apiKey.empty()) keys.ApiKey = apiKey;
    if (!hmacKey.empty()) keys.HmacKey = hmacKey;
    return keys;
}

}  // namespace

std::string ServiceAddress(std::string_view apiKey) {
    // The dot is put in here, so that the key cannot run into the domain's own name.
    const std::string domain = TrimStart(Platform::Setting("group_events.host_suffix"), ".");
    return domain.empty() ? "" : fmt::format("https://{}.{}", apiKey, domain);
}

TimeSpan ServiceReach::NextGap(TimeSpan interval) const {
    TimeSpan gap = interval;
    for (int miss = 0; miss < _misses && gap < LongestGap; ++miss) gap = gap + gap;
    return std::min(gap, LongestGap);
}

bool ServiceReach::Miss() {
    ++_misses;
    return _latch.Fail();
}

void ServiceReach::Answer() {
    _misses = 0;
    _latch.Succeed();
}

Transmission::Transmission(const IWendrix& client, EventQueue& queue, ServiceReach& reach, Package package,
                           TransmitResponseCallback callback, const EnvironmentProperties& currentKeys)
    : _client(client),
      _logger(client.Logger()),
      _queue(queue),
      _reach(reach),
      _package(std::move(package)),
      _callback(std::move(callback)),
      _keys(KeysOf(_package, currentKeys)) {}

void Transmission::Run() {
    _logger.Verbose("Transmitting events");
    if (_package.empty()) return _logger.Error("Failed to transmit events, event package is empty.");
    if (!Prepare()) {
        _logger.Info(fmt::format("Requeueing events instead of transmitting, because userId is pending: {}",
                                 Describe(_package)));
        return _queue.PutBack(_package);
    }
    // Out of reach, the service is told of once until it answers, however often a package goes again meanwhile.
    try {
        const Platform::HttpsResponse answer = Post();
        _reach.Answer();
        if (HandleResponse(answer)) _queue.Settle(_package);
    } catch (const Platform::HostUnreachable&) {
        if (_reach.Miss()) _logger.Info(UnreachableMessage(_body));
        Requeue();
    } catch (const Platform::AnswerTooLate& error) {
        if (_reach.Miss()) OutsideWait::LogSilence("The group events service, sent a package,", error.Limit);
        Requeue();
    } catch (const Platform::HttpsError& error) {
        if (_reach.Miss()) LogFailure(error);
        Requeue();
    } catch (const std::exception& error) {
        LogFailure(error);
        Requeue();
    }
}

void Transmission::LogFailure(const std::exception& error) const {
    _logger.Error(
        fmt::format("Exception caught during event transmission, going to requeue events from request body: {}. "
                    "For more information check exception: {}",
                    Log::Quote(_body), Log::Quote(WithoutKeys(error.what()))));
}

bool Transmission::Prepare() {
    const std::string currentUserId = _client.UserId();
    const Json globalParameters = Core::Json::Deserialize(_package.front().globalParametersJson);
    const std::string* storedUserId = Core::Json::FindText(globalParameters, "user_id");
    _userId = storedUserId && !storedUserId->empty() ? *storedUserId : currentUserId;

    std::optional<std::string> replacement;
    if (_userId == IWendrix::PendingUserIdTag) {
        if (_client.IsPendingUserId()) return false;
        replacement = _userId = _client.UserId();
    }
    if (_userId.empty()) WendrixHealthMetricsReporter::CountMissingKey("user_id");
    _body = BuildBody(_package, replacement, Clock::UtcNow(), _logger);
    return true;
}

Platform::HttpsResponse Transmission::Post() const {
    const auto& [apiKey, hmacKey] = _keys;
    const Platform::HttpsRequest request{
        .Service = "group_events",
        .Url = ServiceAddress(apiKey),
        .Headers = {{"Accept", "application/json"},
                    {"apikey", apiKey},
                    {"checksum", ToBase64(HmacSha1(hmacKey, _body))}},
        .Body = _body,
    };
    _logger.Info(fmt::format("Event package is {}", Log::Quote(_body)));
    _logger.Info(fmt::format("Added headers to the request:{}", DescribeHeaders(request)));
    _logger.Info("Making HTTP request");

    Platform::HttpsResponse answer = PostAndPublish(request);
    WendrixHealthMetricsReporter::SendCounterMetric("evt_http_req_status", SampleRate::OnePercent,
                                                    {Tag("status_code", std::to_string(answer.Status))});
    return answer;
}

bool Transmission::HandleResponse(const Platform::HttpsResponse& answer) {
    switch (answer.Status / 100) {
        case 2: HandleSuccess(answer); return true;
        case 4:
            _logger.Error(
                fmt::format("Http request was rejected by the server, resulting in the error status code:{}, going to "
                            "skip response processing, and discard the events. Request body: with body {}",
                            answer.Status, Log::Quote(_body)));
            if (!answer.Body.empty()) {
                _logger.Error(
                    fmt::format("Request rejection response from server: {}.", Log::Quote(WithoutKeys(answer.Body))));
            }
            Report(InvalidRequest);
            return true;
        case 5:
            _logger.Warning(UnreachableMessage(_body));
            Requeue();
            return false;
        default:
            _logger.Error(
                fmt::format("Http request response with unexpected status code:{}, going to skip response processing "
                            "for server contents.",
                            answer.Status));
            Report(FailedToTransmit);
            return true;
    }
}

void Transmission::HandleSuccess(const Platform::HttpsResponse& answer) const {
    if (answer.IsBodyCut) {
        // The package has arrived, so it is not sent again; only what the server sent back is lost.
        _logger.Warning("Server response received with success, but too long to read; skipping its server contents.");
        return Report(FailedToParseResponseFromServer);
    }
    _logger.Info(fmt::format("Server response received with success: {}", Log::Quote(WithoutKeys(answer.Body))));
    auto contents = ReadResponseContents(answer.Body, _logger);
    if (!contents) throw FormatError("The answer is not a JSON object.");

    ServerResponse response{.userId = _userId, .contents = *std::move(contents)};
    for (const QueuedEvent& event : _package) response.originClientEvents.insert(event.type);

    const auto deliver = [&logger = _logger, callback = _callback, response] {
        if (callback) callback({None, response});
        Core::EventDispatcher::GlobalInstance().Publish(ServerResponse::EventDispatcherEventName, response);
        logger.Info(fmt::format("Dispatched wendrix response for {} client events with {} server contents",
                                response.originClientEvents.size(), response.contents.size()));
    };
    MainThreadDispatcher::Invoke(deliver, MainThreadDispatcher::Immediate::Allowed);
}

void Transmission::Requeue() {
    Report(FailedToTransmit);
    _queue.PutBack(_package);
}

void Transmission::Report(TransmitResponseError error) const {
    if (!_callback) return;
    MainThreadDispatcher::Invoke([callback = _callback, error] { callback({.error = error}); },
                                 MainThreadDispatcher::Immediate::Allowed);
}

std::string Transmission::WithoutKeys(std::string_view text) const {
    const auto& [apiKey, hmacKey] = _keys;
    return Replace(ReplaceIgnoreCase(text, apiKey, KeyMask), hmacKey, KeyMask);  // a host name may change its case
}

}  // namespace Farrowby
