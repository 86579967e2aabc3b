// The life of an ad, as it is told on the bus.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/Describe.h"
#include "framework/bus/MessageType.h"
#include "framework/contracts/ads/AdTypes.h"

namespace TessoraCore::Ads {

struct AdLoaded {
    Types::AdType AdType;
    std::string AdapterClassName;
    std::string CreativeId;
};

struct AdOpened {
    Types::AdType AdType;
};

/// The app wanted to show a full-screen ad, whether or not one was ready.
struct DesiredImpression {
    Types::AdType AdType;
};

/// Follows the callback of the request.
struct AdClosed {
    Types::AdType AdType;
};

struct AdClicked {
    Types::AdType AdType;
};

/// The revenue of one impression.
struct AdPaid : Mediator::IHistoryTracked {
    AdPaid(Types::AdType adType, std::int64_t microDollars, std::string adapterName, std::string adUnitId,
           std::string currency)
        : AdType(adType),
          MicroDollars(microDollars),
          Currency(std::move(currency)),
          AdapterName(std::move(adapterName)),
          AdUnitId(std::move(adUnitId)) {}

    Types::AdType AdType;
    std::int64_t MicroDollars;  ///< Millionths of the currency's unit.
    std::string Currency;
    std::string AdapterName;
    std::string AdUnitId;
};
BOOST_DESCRIBE_STRUCT(AdPaid, (), (AdType, MicroDollars, Currency, AdapterName, AdUnitId))

struct RewardedAdClosed {
    bool WasUserRewarded;
};

/// The audio system has been reset after a full-screen ad, and its listener put back as it was.
struct AudioSettingsReset : Mediator::IHistoryTracked {
    AudioSettingsReset(float volume, bool pause) : Volume(volume), Pause(pause) {}

    float Volume;
    bool Pause;
};
BOOST_DESCRIBE_STRUCT(AudioSettingsReset, (), (Volume, Pause))

}  // namespace TessoraCore::Ads
