// Sends health counters under the client's own identity, to the host of the setting "group_events.metrics_host".
#pragma once

#include <string_view>
#include <vector>

#include "analytics/group/health/WendrixHealthMetrics.h"

/// Usable from any thread.
namespace Farrowby::WendrixHealthMetricsReporter {

WendrixHealthMetrics::Configuration Identity(std::string_view clientModuleVersion);

void SendCounterMetric(std::string_view eventName, SampleRate sampleRate, const std::vector<Tag>& eventTags = {},
                       int value = 1);

/// An event was created or sent without that value.
void CountMissingKey(std::string_view key);

}  // namespace Farrowby::WendrixHealthMetricsReporter
