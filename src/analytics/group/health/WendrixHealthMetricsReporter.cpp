/*
 * Counters go through one shared metrics object, whose configuration is put together from the
 * settings and the client's version when that object is built. The configuration is constant from
 * then on, so a later change of the host setting does not reach it.
 */
#include "analytics/group/health/WendrixHealthMetricsReporter.h"

#include <string>

#include <fmt/format.h>

#include "analytics/group/records/WendrixDefaults.h"
#include "base/Global.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "platform/Settings.h"

namespace Farrowby::WendrixHealthMetricsReporter {

using WendrixEvents::WendrixDefaults;

namespace {

struct LazyInstance {
    // The initializer supplies the configuration, which makes the struct default-constructible
    // although the metrics class is not.
    WendrixHealthMetrics Metrics{Identity(WendrixDefaults::ClientModuleVersion())};
};

}  // namespace

WendrixHealthMetrics::Configuration Identity(std::string_view clientModuleVersion) {
    const std::string host = Platform::Setting("group_events.metrics_host");
    std::vector<std::string> version = Split(clientModuleVersion, '.');
    version.resize(3);
    return {
        .appId = "zrwendrix",
        .endpoint = host.empty() ? "" : fmt::format("https://{}/client_metrics", host),
        .appVersion = Join(".", version),
        .environment = "production",
        .platform = WendrixDefaults::Platform(),
        .extraGlobalTags = {Tag("bundleId", WendrixDefaults::BundleId()), Tag("major", version[0]),
                            Tag("minor", version[1]), Tag("patch", version[2])},
    };
}

void SendCounterMetric(std::string_view eventName, SampleRate sampleRate, const std::vector<Tag>& eventTags,
                       int value) {
    Global<LazyInstance>::Get().Metrics.SendEvent(eventName, MetricType::Counter, eventTags, sampleRate, value);
}

// At one percent, a counter that arrives stands for about a hundred missing keys.
void CountMissingKey(std::string_view key) {
    SendCounterMetric("invalid_event_key", SampleRate::OnePercent, {Tag("missing_key", key)});
}

}  // namespace Farrowby::WendrixHealthMetricsReporter
