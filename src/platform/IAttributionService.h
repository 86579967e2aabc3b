// The outside service that tells which advertising brought an installation about.
#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Handle.h"
#include "base/OrderedMap.h"

namespace Platform {

using AttributionParameters = OrderedMap<std::string, std::string>;

enum class MediationNetwork { GoogleAdMob = 1, ApplovinMax = 3 };
BOOST_DESCRIBE_ENUM(MediationNetwork, GoogleAdMob, ApplovinMax)

struct AdRevenue {
    std::string MonetizationNetwork;
    MediationNetwork Mediation;
    std::string Currency;
    double Revenue;
};

/// The service's answers, on the main thread.
class IAttributionListener {
public:
    virtual ~IAttributionListener() = default;

    virtual void onConversionDataSuccess(std::string_view json) = 0;
    virtual void onConversionDataFail(std::string_view error) = 0;
    virtual void onAppOpenAttribution(std::string_view json) = 0;
    virtual void onAppOpenAttributionFailure(std::string_view error) = 0;
    virtual void onInviteLinkGenerated(std::string_view link) = 0;
    virtual void onInviteLinkGeneratedFailure(std::string_view error) = 0;
    virtual void onOpenStoreLinkGenerated(std::string_view link) = 0;
};

/// Main thread only.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    /// Sends nothing yet. Never log the key.
    virtual void InitSdk(std::string_view devKey, std::string_view appId, Handle<IAttributionListener> listener) = 0;
    /// Whether the SDK reads the consent platform's answers by itself.
    virtual void EnableTcfDataCollection(bool isEnabled) = 0;
    virtual void WaitForTrackingAuthorization(int timeoutSeconds) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    /// The conversion data follows.
    virtual void StartSdk() = 0;
    virtual void SetIsDebug(bool isDebug) = 0;

    virtual void SendEvent(std::string_view name, const AttributionParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const AttributionParameters& parameters) = 0;
    virtual void RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                              const AttributionParameters& parameters) = 0;
    /// The listener is given the link to open.
    virtual void AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                       const AttributionParameters& parameters,
                                       Handle<IAttributionListener> listener) = 0;
};

}  // namespace Platform
