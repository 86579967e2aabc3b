// The bus messages that become group events, and the interface of their listener.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "base/Describe.h"
#include "framework/bus/MessageType.h"

namespace Tessora::Modules::Wendrix::General {

// The common base of the messages below. Each of them has one handler in IGeneralWendrix, so a new
// message needs a handler there too.
struct IWendrixEvent : TessoraCore::Mediator::MessageFamily<IWendrixEvent> {};

// The event bridge sends this for a paid ad in addition to the rewarded or interstitial message,
// so the same revenue travels in two messages and must not be added up across them.
struct WendrixGeneralAdRevenue : IWendrixEvent {
    WendrixGeneralAdRevenue(std::string adType, std::string localCurrency, std::int64_t microsValue,
                            std::string network, std::string mediation, std::int64_t userEngagementTimeMs)
        : AdType(std::move(adType)),
          LocalCurrency(std::move(localCurrency)),
          MicrosValue(microsValue),
          Network(std::move(network)),
          Mediation(std::move(mediation)),
          UserEngagementTimeMs(userEngagementTimeMs) {}

    std::string AdType;
    std::string LocalCurrency;
    // Whole millionths of the currency unit: 2500000 stands for 2.50. The two ad messages carry
    // the same figure as a double.
    std::int64_t MicrosValue;
    std::string Network;
    std::string Mediation;
    // The time since the bridge last took a reading, not a running total. Match starts, match ends
    // and ad revenue share that one timer, so their values can be summed without counting a
    // stretch twice.
    std::int64_t UserEngagementTimeMs;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to the list as
// well. The base list is left empty.
BOOST_DESCRIBE_STRUCT(WendrixGeneralAdRevenue, (),
                      (AdType, LocalCurrency, MicrosValue, Network, Mediation, UserEngagementTimeMs))

struct WendrixGeneralClientInitExtended : IWendrixEvent {
    WendrixGeneralClientInitExtended(std::string abTestName, std::string abTestGroup)
        : AbTestName(std::move(abTestName)), AbTestGroup(std::move(abTestGroup)) {}

    std::string AbTestName;
    std::string AbTestGroup;
};
BOOST_DESCRIBE_STRUCT(WendrixGeneralClientInitExtended, (), (AbTestName, AbTestGroup))

struct WendrixGeneralMatchStart : IWendrixEvent {
    WendrixGeneralMatchStart(std::string gameMode, std::int64_t userEngagementTimeMs)
        : GameMode(std::move(gameMode)), UserEngagementTimeMs(userEngagementTimeMs) {}

    std::string GameMode;
    std::int64_t UserEngagementTimeMs;
};
BOOST_DESCRIBE_STRUCT(WendrixGeneralMatchStart, (), (GameMode, UserEngagementTimeMs))

struct WendrixGeneralMatchEnd : IWendrixEvent {
    WendrixGeneralMatchEnd(std::string gameMode, int score, std::int64_t userEngagementTimeMs)
        : GameMode(std::move(gameMode)), Score(score), UserEngagementTimeMs(userEngagementTimeMs) {}

    std::string GameMode;
    int Score;
    std::int64_t UserEngagementTimeMs;
};
BOOST_DESCRIBE_STRUCT(WendrixGeneralMatchEnd, (), (GameMode, Score, UserEngagementTimeMs))

struct WendrixGeneralInterstitial : IWendrixEvent {
    // Type and network are both strings, so swapping them at a call still compiles.
    WendrixGeneralInterstitial(std::string type, std::string network, double value)
        : Type(std::move(type)), Network(std::move(network)), Value(value) {}

    std::string Type;
    std::string Network;
    // The bridge fills this with millionths, not whole units: an ad that paid 0.01 arrives as
    // 10000.0.
    double Value;
};
BOOST_DESCRIBE_STRUCT(WendrixGeneralInterstitial, (), (Type, Network, Value))

struct WendrixGeneralRewardedVideo : IWendrixEvent {
    // The parameters are not in the order of the fields: the placement comes last here but is
    // declared first. Both names are strings, so the compiler does not notice a swap.
    WendrixGeneralRewardedVideo(std::string network, double value, std::string placementName)
        : PlacementName(std::move(placementName)), Network(std::move(network)), Value(value) {}

    std::string PlacementName;
    std::string Network;
    double Value;
};
BOOST_DESCRIBE_STRUCT(WendrixGeneralRewardedVideo, (), (PlacementName, Network, Value))

struct WendrixGeneralAttribution : IWendrixEvent {
    // The network comes first; the adapter records it as the media source.
    WendrixGeneralAttribution(std::string network, std::string campaign)
        : Network(std::move(network)), Campaign(std::move(campaign)) {}

    std::string Network;
    std::string Campaign;
};
BOOST_DESCRIBE_STRUCT(WendrixGeneralAttribution, (), (Network, Campaign))

class IGeneralWendrix {
public:
    virtual ~IGeneralWendrix() = default;

    virtual void HandleClientInitExtended(const WendrixGeneralClientInitExtended& message) = 0;
    virtual void HandleRewardedVideo(const WendrixGeneralRewardedVideo& message) = 0;
    virtual void HandleInterstitial(const WendrixGeneralInterstitial& message) = 0;
    virtual void HandleAttribution(const WendrixGeneralAttribution& message) = 0;
    virtual void HandleAdRevenue(const WendrixGeneralAdRevenue& message) = 0;
    virtual void HandleMatchStart(const WendrixGeneralMatchStart& message) = 0;
    virtual void HandleMatchEnd(const WendrixGeneralMatchEnd& message) = 0;

    // Lists the handlers as member pointers, whose types also tell which message each one takes.
    // Since the handlers are virtual, a call through a pointer reaches the override in the
    // adapter. The compiler does not check that the list is complete, so a handler added above
    // must be added here by hand.
    static auto Handlers() {
        return std::tuple(&IGeneralWendrix::HandleClientInitExtended, &IGeneralWendrix::HandleRewardedVideo,
                          &IGeneralWendrix::HandleInterstitial, &IGeneralWendrix::HandleAttribution,
                          &IGeneralWendrix::HandleAdRevenue, &IGeneralWendrix::HandleMatchStart,
                          &IGeneralWendrix::HandleMatchEnd);
    }
};

}  // namespace Tessora::Modules::Wendrix::General
