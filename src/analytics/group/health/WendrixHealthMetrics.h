// Figures on how the client itself is doing, each posted alone to the group's metrics endpoint.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "engine/app/FailureLatch.h"
#include "engine/tasks/Worker.h"

namespace Farrowby {

/// The value is the percentage of the calls that are sent.
enum class SampleRate {
    OnePercent = 1,
    TwoPercent = 2,
    FourPercent = 4,
    FivePercent = 5,
    TenPercent = 10,
    TwentyPercent = 20,
    TwentyFivePercent = 25,
    FiftyPercent = 50,
    HundredPercent = 100,
};

bool IsSampled(int percentage, Random& randomGenerator);

enum class MetricType { Counter, Histogram };

struct Tag {
    /// Cuts both to the length that the endpoint takes.
    Tag(std::string_view name, std::string_view value);

    std::string tagName;
    std::string tagVal;
};

/// Usable from any thread. Nobody waits for a metric, and one that does not arrive is lost.
class WendrixHealthMetrics {
public:
    struct Configuration {
        std::string appId;
        /// Empty while there is no metrics host.
        std::string endpoint;
        std::string appVersion;
        std::string environment;
        std::string platform;
        std::vector<Tag> extraGlobalTags;
    };

    explicit WendrixHealthMetrics(Configuration configuration, Random randomGenerator = {});

    void SendEvent(std::string_view eventName, MetricType metricType, const std::vector<Tag>& eventTags,
                   SampleRate sampleRate, int value);

private:
    bool Draw(SampleRate sampleRate);
    std::string Payload(std::string_view eventName, MetricType metricType, const std::vector<Tag>& eventTags,
                        int value) const;

    const Configuration _configuration;
    std::mutex _mutex;      // guards the generator
    FailureLatch _silence;  // told once until a metric is answered
    Random _randomGenerator;
    Worker _worker;  // its own, so that a slow metrics host holds up nothing else
};

}  // namespace Farrowby
