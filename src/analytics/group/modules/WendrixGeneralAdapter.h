// Starts the session layer, and turns the bus's group-event messages into queued records.
#pragma once

#include <string>

#include "analytics/group/modules/GeneralMessages.h"
#include "analytics/group/modules/IWendrixAdapter.h"
#include "base/Handle.h"

namespace Tessora::Modules::Wendrix::General {

/// Serves any game that brings no adapter of its own.
class WendrixGeneralAdapter final : public IWendrixAdapter, public IGeneralWendrix, public Trackable {
public:
    void Initialize(TessoraCore::Mediator::IMediator& mediator, LevelIndexGetter levelIndex, std::string apiKey,
                    std::string hmacKey) override;

    void HandleClientInitExtended(const WendrixGeneralClientInitExtended& message) override;
    void HandleRewardedVideo(const WendrixGeneralRewardedVideo& message) override;
    void HandleInterstitial(const WendrixGeneralInterstitial& message) override;
    void HandleAttribution(const WendrixGeneralAttribution& message) override;
    void HandleAdRevenue(const WendrixGeneralAdRevenue& message) override;
    void HandleMatchStart(const WendrixGeneralMatchStart& message) override;
    void HandleMatchEnd(const WendrixGeneralMatchEnd& message) override;

private:
    LevelIndexGetter _levelIndex;
};

}  // namespace Tessora::Modules::Wendrix::General
