// The module that starts the social network's SDK, and keeps its tracking in step with the player's answers.
#pragma once

#include <optional>
#include <stdexcept>

#include "analytics/filtering/GroupAndSampleFilter.h"
#include "analytics/social/FacebookProvider.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/contracts/facebook/IFacebookManager.h"
#include "framework/contracts/tracking/IAtt.h"
#include "platform/ISocialService.h"

namespace Tessora::Modules::Facebook {

class FacebookInitFailureException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class FacebookManager final : public TessoraCore::Facebook::IFacebookManager, public Trackable {
public:
    FacebookManager(TessoraCore::Consent::IConsent& consent, TessoraCore::Mediator::IMediator& mediator,
                    TessoraCore::DebugSystem::IDebugMenuController& testDevice,
                    TessoraCore::Analytics::GroupAndSampleFilter& filter, TessoraCore::Att::IAtt& att);

    /// Nothing reaches the service before this, which waits for the privacy answers and the tracking authorization;
    /// and nothing before the service has been told them. Its start has the shared limit.
    void PostInit();

    /// Whether the SDK's start has ended, well or badly.
    bool IsReady() const { return _isReady; }

private:
    void OnInitComplete();
    void FinalizeInitialization();
    void FollowAnswersAndOpen();
    /// Each time the start ends or runs out: the service is told the answers now, not only at a change.
    void TellAnswers();
    /// Once, after the answers: the service follows each change, and the events held for it go.
    void Open();
    void UpdateConsentStatus();

    const TessoraCore::Consent::IConsent& _consent;
    const TessoraCore::Att::IAtt& _att;
    const TessoraCore::DebugSystem::IDebugMenuController& _testDevice;
    TessoraCore::Mediator::IMediator& _mediator;
    Platform::ISocialService& _service;
    Analytics::FacebookProvider _facebookProvider;
    std::optional<OutsideWait::Request<>> _start;
    bool _isReady = false;
};

}  // namespace Tessora::Modules::Facebook
