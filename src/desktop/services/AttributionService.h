// Stands in for the attribution service: the journal gets what it would have sent, and the profile says how the
// installation came about.
#pragma once

#include <string>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/services/Reply.h"
#include "platform/IAttributionService.h"

namespace Desktop {

// InitSdk comes first, since it brings the listener that the result of StartSdk goes to.
// AttributeAndOpenStore answers a listener of its own, and the remaining calls only leave an entry
// in the journal. No switch holds the entries back.
class AttributionService final : public Platform::IAttributionService {
public:
    using Listener = Handle<Platform::IAttributionListener>;
    using Parameters = Platform::AttributionParameters;

    static constexpr std::string_view Section = "Attribution";

    struct Behaviour {
        // Decides whether the conversion data arrives or fails, and so which of the listener's two
        // methods is called.
        Reply Conversion;
        /// Whether it is the first launch is added to these.
        Parameters ConversionData = {{"af_status", "Organic"}};

        BOOST_DESCRIBE_CLASS(Behaviour, (), (Conversion, ConversionData), (), ())
    };

    AttributionService(const Device& device, Behaviour behaviour);

    void InitSdk(std::string_view devKey, std::string_view appId, Listener listener) override;
    void EnableTcfDataCollection(bool isEnabled) override;
    void WaitForTrackingAuthorization(int timeoutSeconds) override;
    void SetCustomerUserId(std::string_view id) override;
    void StartSdk() override;
    void SetIsDebug(bool isDebug) override;

    void SendEvent(std::string_view name, const Parameters& parameters) override;
    void LogAdRevenue(const Platform::AdRevenue& revenue, const Parameters& parameters) override;
    void RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                      const Parameters& parameters) override;
    void AttributeAndOpenStore(std::string_view appId, std::string_view campaign, const Parameters& parameters,
                               Listener listener) override;

private:
    // Calls the listener at most once for each StartSdk, with the data or with the failure's text.
    Task<> DeliverConversionData();
    // Const only for this object: it marks the installation as attributed in the saved state, so a
    // second call gives a different answer.
    std::string TakeConversionData() const;
    void Record(std::string_view call, const Json& details) { _device.Journal.Record("attribution", call, details); }

    const Device& _device;
    const Behaviour _behaviour;
    // A second InitSdk replaces it, also for a delivery that is still waiting.
    Listener _listener;
};

}  // namespace Desktop
