// A named analytics event with its parameters and the services that should receive it.
//
//     bus.Send(AnalyticsEvent("game_end", {{"mode", "classic"}, {"score", 10}}));
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Describe.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace TessoraCore::Analytics {

enum class TargetProviders { None = 0, Firebase = 1, Facebook = 2, AppsFlyer = 4, All = 7 };
BOOST_DESCRIBE_ENUM(TargetProviders, None, Firebase, Facebook, AppsFlyer, All)
DESCRIBE_AS_FLAGS(TargetProviders)

/// Has one of its three values, or none when it is made from an absent text.
struct TsParameter {
    TsParameter(std::string id, std::optional<std::string> value) : Id(std::move(id)), StringValue(std::move(value)) {}
    TsParameter(std::string id, std::integral auto value)
        : Id(std::move(id)), LongValue(static_cast<std::int64_t>(value)) {}
    TsParameter(std::string id, std::floating_point auto value) : Id(std::move(id)), DoubleValue(value) {}

    /// The value alone.
    std::string ToString() const;
    bool operator==(const TsParameter&) const = default;

    std::string Id;
    std::optional<std::string> StringValue;
    std::optional<std::int64_t> LongValue;
    std::optional<double> DoubleValue;
};

struct AnalyticsEvent : IAnalyticsEvent {
    using Targets = Analytics::TargetProviders;

    AnalyticsEvent(std::string eventId, Targets targetProviders, std::vector<TsParameter> parameters = {},
                   bool isSampled = false, std::string groupId = {});
    explicit AnalyticsEvent(std::string eventId, std::vector<TsParameter> parameters = {},
                            Targets targetProviders = Targets::Firebase);
    AnalyticsEvent(std::string eventId, bool isSampled, std::string groupId, std::vector<TsParameter> parameters = {});

    const std::string& CustomName() const { return EventId; }
    std::string Data() const;

    std::string EventId;
    bool IsSampled;
    Targets TargetProviders;
    std::vector<TsParameter> Parameters;
    std::string GroupId;
};

}  // namespace TessoraCore::Analytics
