// What the app tells the analytics, attribution and crash-report modules, besides `AnalyticsEvent`.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "base/Describe.h"
#include "framework/bus/MessageType.h"

namespace TessoraCore::Analytics {

struct IAnalyticsEvent : Mediator::MessageFamily<IAnalyticsEvent> {};

/// Base of the messages that are always subject to the sampling filter.
struct ISampledEvent {};

/// A message that the group filter can judge.
template <class T>
concept IGroupedEvent = requires(const T& message) {
    { message.GroupId } -> std::convertible_to<std::string>;
};

struct RoundStarted : ISampledEvent {
    explicit RoundStarted(std::string mode) : Mode(std::move(mode)) {}

    std::string Mode;
};

struct RoundFinished : ISampledEvent {
    RoundFinished(std::string mode, int score) : Mode(std::move(mode)), Score(score) {}

    std::string Mode;
    int Score;
};

struct UserId : IAnalyticsEvent {
    explicit UserId(std::string id) : Id(std::move(id)) {}

    std::string Id;
};
BOOST_DESCRIBE_STRUCT(UserId, (), (Id))

struct UserProperty : IAnalyticsEvent {
    UserProperty(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}

    std::string Name;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(UserProperty, (), (Name, Value))

}  // namespace TessoraCore::Analytics

namespace TessoraCore::AppsFlyer {

struct AttributionEvent : Analytics::IAnalyticsEvent {
    AttributionEvent(std::string sourceId, std::string campaign)
        : SourceId(std::move(sourceId)), Campaign(std::move(campaign)) {}

    std::string SourceId;  ///< The media source.
    std::string Campaign;
};
BOOST_DESCRIBE_STRUCT(AttributionEvent, (), (SourceId, Campaign))

}  // namespace TessoraCore::AppsFlyer

namespace TessoraCore::Firebase::Crashlytics {

/// A value that goes with every crash report from now on.
struct CustomKey : TessoraCore::Analytics::IAnalyticsEvent {
    CustomKey(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(CustomKey, (), (Key, Value))

}  // namespace TessoraCore::Firebase::Crashlytics

namespace TessoraCore::Consent {

struct ConsentAcceptedEvent : Mediator::IHistoryTracked {
    explicit ConsentAcceptedEvent(bool acceptTargetedAds) : AcceptTargetedAds(acceptTargetedAds) {}

    bool AcceptTargetedAds;
};
BOOST_DESCRIBE_STRUCT(ConsentAcceptedEvent, (), (AcceptTargetedAds))

}  // namespace TessoraCore::Consent
