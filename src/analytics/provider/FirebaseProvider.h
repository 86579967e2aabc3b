// Takes events, user properties and ad revenue from the bus to the analytics service, within that service's rules.
#pragma once

#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/MediationManager.h"
#include "ads/statistics/AdsStats.h"
#include "analytics/ServiceHold.h"
#include "analytics/filtering/GroupAndSampleFilter.h"
#include "analytics/provider/FirebaseDataTruncator.h"
#include "analytics/provider/FirebaseDataValidator.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/ads/AdMessages.h"
#include "platform/IAnalyticsService.h"

namespace Tessora::Modules::Firebase::Analytics::Provider {

// Not to be copied or moved once built, because its callbacks hold a pointer to it. The objects
// passed by reference must outlive it.
class FirebaseProvider : public Trackable {
public:
    static constexpr std::string_view SignUpMethod = "Google";

    /// Begins with the messages that the bus still has, and hands nothing on before `Start`.
    FirebaseProvider(TessoraCore::Mediator::IMediator& mediator, std::string_view deviceId,
                     const Advertisement::Mediation::MediationManager& mediationManager,
                     const Advertisement::AdsStats& stats, const TessoraCore::Analytics::GroupAndSampleFilter& filter,
                     std::string_view signUpMethodProperty);

    // Opens the hold, which lets the subscriptions and the first settings from the constructor
    // reach the service.
    void Start() { _hold.Open(); }

    std::string_view AdPlatform() const;

private:
    using TsParameter = TessoraCore::Analytics::TsParameter;

    // Fits both texts first, and sends nothing if the pair is still refused.
    void SetUserProperty(std::string_view name, std::string_view value);
    void OnAnalyticsEventReceived(const TessoraCore::Analytics::AnalyticsEvent& event);
    void SendEvent(const std::string& eventId, std::span<const TsParameter> parameters);
    // Empty when the name is refused, the value cannot be converted or its text is still too long;
    // each case is reported. `eventName` is used only in those reports.
    std::optional<Platform::EventParameter> ConvertToFirebaseParameter(std::string_view eventName,
                                                                       TsParameter parameter);
    void OnAdPaid(const TessoraCore::Ads::AdPaid& paid);
    // Builds the part that both revenue events share.
    std::vector<Platform::EventParameter> CreateCommonAroParameters(const TessoraCore::Ads::AdPaid& paid) const;
    void LogException(std::string_view text, const std::exception& error);

    const Advertisement::AdsStats& _stats;
    TessoraCore::Mediator::IMediator& _mediator;
    const TessoraCore::Analytics::GroupAndSampleFilter& _filter;
    const Advertisement::Mediation::MediationManager& _mediationManager;
    Platform::IAnalyticsService& _service;
    // This and the validator report through LogException, which uses `_mediator`, declared above
    // and so ready before them.
    FirebaseDataTruncator _firebaseDataTruncator;
    FirebaseDataValidator _firebaseDataValidator;
    // Declared last, so it is built after the members that its handlers use and destroyed before
    // them.
    TessoraCore::Analytics::ServiceHold _hold;
};

}  // namespace Tessora::Modules::Firebase::Analytics::Provider
