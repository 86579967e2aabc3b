/*
 * The caller's thread draws whether a call is sampled and builds the JSON body; the object's own
 * worker then posts it to the configured endpoint, unless the client has been closed by then. The
 * random generator changes with use and needs the mutex, while the configuration is constant and
 * is read without it. A failed post ends in a log line at most and is not queued again here.
 */
#include "analytics/group/health/WendrixHealthMetrics.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "analytics/group/client/HttpRequestInfo.h"
#include "analytics/group/client/Wendrix.h"
#include "analytics/group/core/Json.h"
#include "base/Log.h"
#include "base/text/Unicode.h"
#include "engine/tasks/OutsideWait.h"
#include "platform/IHttpsClient.h"

namespace Farrowby {
namespace {

constexpr std::size_t LongestTagText = 99;

Json ToList(const std::vector<Tag>& tags) {
    Json list = Json::array();
    for (const Tag& tag : tags) list.push_back({{"tagVal", tag.tagVal}, {"tagName", tag.tagName}});
    return list;
}

}  // namespace

// At 100 no random number is drawn. Below that, a draw under the percentage passes: at 5, a 4 is
// sent and a 5 is not.
bool IsSampled(int percentage, Random& randomGenerator) {
    return percentage == 100 || randomGenerator.Range(0, 100) < percentage;
}

// Cutting here lets ToList copy the texts as they are. A value assigned to a field later is not
// cut.
Tag::Tag(std::string_view name, std::string_view value)
    : tagName(TruncateUtf16(name, LongestTagText)), tagVal(TruncateUtf16(value, LongestTagText)) {}

WendrixHealthMetrics::WendrixHealthMetrics(Configuration configuration, Random randomGenerator)
    : _configuration(std::move(configuration)), _randomGenerator(std::move(randomGenerator)) {}

void WendrixHealthMetrics::SendEvent(std::string_view eventName, MetricType metricType,
                                     const std::vector<Tag>& eventTags, SampleRate sampleRate, int value) {
    if (!Draw(sampleRate)) return;
    // The body is built now, on the caller's thread, because the name is a view and the tags a
    // reference, which may be gone when the worker runs.
    _worker.Post([this, &client = Wendrix::Instance(), payload = Payload(eventName, metricType, eventTags, value)] {
        // Asked when the task runs, not when it is posted, so metrics still waiting at the close
        // are dropped.
        if (client.IsClosed()) return;
        try {
            PostAndPublish({.Service = "group_metrics", .Url = _configuration.endpoint, .Body = payload});
            _silence.Succeed();
        } catch (const Platform::AnswerTooLate& error) {
            // Only a late answer touches the latch; other errors are logged below each time, at
            // verbose level.
            if (_silence.Fail()) {
                OutsideWait::LogSilence("The group's health metrics service, sent a metric,", error.Limit);
            }
        } catch (const std::exception& error) {
            client.Logger().Verbose(fmt::format("A health metric was lost: {}", Log::Quote(error.what())));
        }
    });
}

bool WendrixHealthMetrics::Draw(SampleRate sampleRate) {
    const std::scoped_lock lock(_mutex);
    return IsSampled(static_cast<int>(sampleRate), _randomGenerator);
}

std::string WendrixHealthMetrics::Payload(std::string_view eventName, MetricType metricType,
                                          const std::vector<Tag>& eventTags, int value) const {
    const Json header = {
        {"appId", _configuration.appId},
        {"appVersion", _configuration.appVersion},
        {"environment", _configuration.environment},
        {"platform", _configuration.platform},
        {"extraTags", ToList(_configuration.extraGlobalTags)},
    };
    Json instance = {{"value", value}};
    // Without event tags the "tags" key is left out, whereas "extraTags" above is written even
    // when its list is empty.
    if (!eventTags.empty()) instance["tags"] = ToList(eventTags);
    const Json event = {
        {"name", fmt::format("{}.{}", _configuration.appId, eventName)},
        {"type", metricType == MetricType::Counter ? "counter" : "sample"},
        {"instances", Json::array({instance})},
    };
    return Core::Json::Serialize({{"global", header}, {"events", Json::array({event})}});
}

}  // namespace Farrowby
