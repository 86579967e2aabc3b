/*
 * Journals the calls to the attribution SDK and plays the server's part towards the listeners.
 * InitSdk keeps the listener, StartSdk starts a task in the app's scope, and that task waits for
 * the configured reply and then reports either a failure or the conversion data. Whether the
 * installation was reported before is kept in the device's folder, so it outlives the service.
 */
#include "desktop/services/AttributionService.h"

#include <utility>

#include "base/json/Serialization.h"
#include "base/text/Encoding.h"
#include "desktop/device/SavedState.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/TaskScope.h"
#include "platform/IUrlOpener.h"

namespace Desktop {
namespace {

// False until conversion data has been made for a listener once.
struct Installation {
    bool IsAttributed = false;
};
BOOST_DESCRIBE_STRUCT(Installation, (), (IsAttributed))

Json PromotionDetails(std::string_view appId, std::string_view campaign,
                      const AttributionService::Parameters& parameters) {
    return {{"app_id", appId}, {"campaign", campaign}, {"parameters", ToJson(parameters)}};
}

}  // namespace

AttributionService::AttributionService(const Device& device, Behaviour behaviour)
    : _device(device), _behaviour(std::move(behaviour)) {}

// The key is ignored and stays out of the journal. This belongs before StartSdk: the task reports
// to whatever listener is set when its wait ends, and to nobody if there is none.
void AttributionService::InitSdk(std::string_view /*devKey*/, std::string_view appId, Listener listener) {
    _listener = std::move(listener);
    Record("init", {{"app_id", appId}});
}

void AttributionService::EnableTcfDataCollection(bool isEnabled) {
    Record("enable_tcf_data_collection", {{"enabled", isEnabled}});
}

void AttributionService::WaitForTrackingAuthorization(int timeoutSeconds) {
    Record("wait_for_tracking_authorization", {{"seconds", timeoutSeconds}});
}

void AttributionService::SetCustomerUserId(std::string_view id) {
    Record("set_customer_user_id", {{"id", id}});
}

void AttributionService::StartSdk() {
    Record("start", Json::object());
    TaskScope::App().Start(DeliverConversionData());
}

void AttributionService::SetIsDebug(bool isDebug) {
    Record("set_debug", {{"enabled", isDebug}});
}

void AttributionService::SendEvent(std::string_view name, const Parameters& parameters) {
    Record("log_event", {{"name", name}, {"parameters", ToJson(parameters)}});
}

void AttributionService::LogAdRevenue(const Platform::AdRevenue& revenue, const Parameters& parameters) {
    Record("log_ad_revenue", {{"network", revenue.MonetizationNetwork},
                              {"mediation", EnumName(revenue.Mediation)},
                              {"currency", revenue.Currency},
                              {"revenue", revenue.Revenue},
                              {"parameters", ToJson(parameters)}});
}

void AttributionService::RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                                      const Parameters& parameters) {
    Record("cross_promote_impression", PromotionDetails(appId, campaign, parameters));
}

void AttributionService::AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                               const Parameters& parameters, Listener listener) {
    Record("attribute_and_open_store", PromotionDetails(appId, campaign, parameters));
    // The link is built now, since appId is only a view and may be gone when the posted call runs.
    // Without a listener the link is simply dropped.
    MainThread::Post([listener, link = std::string(Platform::IUrlOpener::StorePages) + EscapeUrl(appId)] {
        if (listener) listener->onOpenStoreLinkGenerated(link);
    });
}

Task<> AttributionService::DeliverConversionData() {
    try {
        co_await AwaitServer(_behaviour.Conversion);
    } catch (const ServiceError& error) {
        // A failure leaves the saved flag alone, so a first launch can still be reported by a
        // later start.
        if (_listener) _listener->onConversionDataFail(error.what());
        co_return;
    }
    // Without a listener the data is not taken, so the installation does not count as attributed
    // yet.
    if (_listener) _listener->onConversionDataSuccess(TakeConversionData());
}

std::string AttributionService::TakeConversionData() const {
    SavedState<Installation> installation(_device.Folder, DataFolder::AttributionFile);
    Json data = ToJson(_behaviour.ConversionData);
    // Set after the configured data is copied, so it replaces an entry of the same name. The flag
    // must be read before the change below: the first call gives true and saves the flag, and
    // later ones give false.
    data["is_first_launch"] = !installation->IsAttributed;
    if (!installation->IsAttributed) installation.Change([](Installation& state) { state.IsAttributed = true; });
    return WriteJson(data);
}

}  // namespace Desktop
