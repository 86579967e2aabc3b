/*
 * Once the session layer is set up, the adapter subscribes to the bus, and from then on a message
 * is copied field by field into a fresh record, which is queued at the end of its handler. Most
 * values come from the message itself; the level index of the two match records is asked from the
 * getter that was handed over at the start. Wiping the local data closes the client.
 */
#include "analytics/group/modules/WendrixGeneralAdapter.h"

#include <memory>
#include <utility>

#include "analytics/group/client/Wendrix.h"
#include "analytics/group/records/Records.h"
#include "analytics/group/session/WendrixBusinessLayerDelegate.h"
#include "core/native/Native.h"
#include "engine/app/Application.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"

namespace Tessora::Modules::Wendrix::General {

using namespace Farrowby::WendrixEvents;
using Farrowby::WendrixGeneral::WendrixBusinessLayerDelegate;
using TessoraCore::DeleteAccount::LocalDataWiped;
using TessoraCore::Utilities::Native;

void WendrixGeneralAdapter::Initialize(TessoraCore::Mediator::IMediator& mediator, LevelIndexGetter levelIndex,
                                       std::string apiKey, std::string hmacKey) {
    // Stored before anything else, because the delegate below is given the member; the parameter
    // can no longer be relied on after the move.
    _levelIndex = std::move(levelIndex);
    Farrowby::WendrixBusinessLayer::Instance().Setup(
        {std::move(apiKey), std::move(hmacKey)},
        std::make_unique<WendrixBusinessLayerDelegate>(_levelIndex, Native::CountryCode()), Application::Device().Id);
    // Subscribing comes after the setup, so that a handler finds the session layer ready and the
    // getter filled. Calling an empty std::function would throw.
    mediator.ListenFrom<IGeneralWendrix>(*this);
    // The lambda uses nothing of the adapter; `this` only names the listener. Closing the client
    // also makes the health metrics drop what they have not yet posted.
    mediator.Listen(this, [](const LocalDataWiped&) { Farrowby::Wendrix::Instance().Close(); });
}

void WendrixGeneralAdapter::HandleClientInitExtended(const WendrixGeneralClientInitExtended& message) {
    ClientInitExtended record;
    record.AbTest.Set(message.AbTestName);
    record.AbTestGroup.Set(message.AbTestGroup);
    record.Queue();
}

void WendrixGeneralAdapter::HandleRewardedVideo(const WendrixGeneralRewardedVideo& message) {
    RewardedVideo record;
    record.PlacementName.Set(message.PlacementName);
    record.Network.Set(message.Network);
    record.Value.Set(message.Value);
    record.Queue();
}

void WendrixGeneralAdapter::HandleInterstitial(const WendrixGeneralInterstitial& message) {
    Interstitial record;
    record.Type.Set(message.Type);
    record.Network.Set(message.Network);
    record.Value.Set(message.Value);
    record.Queue();
}

void WendrixGeneralAdapter::HandleAttribution(const WendrixGeneralAttribution& message) {
    Attribution record;
    record.Campaign.Set(message.Campaign);
    // The message's network goes by another name in the record.
    record.MediaSource.Set(message.Network);
    record.Queue();
}

void WendrixGeneralAdapter::HandleAdRevenue(const WendrixGeneralAdRevenue& message) {
    AdRevenue record;
    record.AdType.Set(message.AdType);
    record.LocalCurrency.Set(message.LocalCurrency);
    // Stays an integer number of millionths, unlike the double in the two ad records.
    record.MicrosValue.Set(message.MicrosValue);
    record.Network.Set(message.Network);
    record.Mediation.Set(message.Mediation);
    record.UserEngagementTimeMs.Set(message.UserEngagementTimeMs);
    record.Queue();
}

void WendrixGeneralAdapter::HandleMatchStart(const WendrixGeneralMatchStart& message) {
    MatchStart record;
    record.GameMode.Set(message.GameMode);
    // Asked when the message is handled, since the message carries no level. The getter returns a
    // float, hence the conversion.
    record.LevelIndex.Set(ToLevelIndex(_levelIndex()));
    record.UserEngagementTimeMs.Set(message.UserEngagementTimeMs);
    record.Queue();
}

void WendrixGeneralAdapter::HandleMatchEnd(const WendrixGeneralMatchEnd& message) {
    Match record;
    record.GameMode.Set(message.GameMode);
    // Asked anew, not remembered from the start, so the two records of one match differ if the
    // count has moved in between.
    record.LevelIndex.Set(ToLevelIndex(_levelIndex()));
    record.Score.Set(message.Score);
    record.UserEngagementTimeMs.Set(message.UserEngagementTimeMs);
    record.Queue();
}

}  // namespace Tessora::Modules::Wendrix::General
