// Figures on how much the player has played since installing the app.
#pragma once

#include <cstdint>
#include <string>

namespace TessoraCore::CustomEventsLib {

class ICustomEventLib {
public:
    virtual ~ICustomEventLib() = default;

    virtual int NumDaysSinceInstallation() const = 0;
    virtual std::int64_t TotalDailySessions() const = 0;
    virtual std::int64_t TotalMinutesPlayed() const = 0;
    virtual std::int64_t NumSessionsPlayedSinceInstallation() const = 0;
    virtual std::int64_t TotalStartGame() const = 0;
    virtual std::int64_t TotalEndGame() const = 0;
    virtual float InterstitialRatio() const = 0;
    virtual float AllAdsRatio() const = 0;

    /// All ad revenue so far, in millionths of a dollar.
    virtual std::int64_t CumulativeLtv() const = 0;

    /// The data cache key of the stored `Data`; empty when nothing is stored.
    virtual std::string DataId() const = 0;
};

}  // namespace TessoraCore::CustomEventsLib
