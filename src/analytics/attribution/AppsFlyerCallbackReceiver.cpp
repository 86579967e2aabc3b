/*
 * Receives the attribution service's callbacks and turns conversion data into messages on the
 * mediator. On a first launch the attribution goes out ahead of the general data event; on later
 * launches the data event goes alone. Failures are logged, and a generated store link is opened at
 * once.
 */
#include "analytics/attribution/AppsFlyerCallbackReceiver.h"

#include <exception>
#include <utility>

#include "analytics/attribution/Analytics.h"
#include "base/HandledException.h"
#include "base/Log.h"
#include "base/json/Json.h"
#include "platform/ICrashReporter.h"
#include "platform/IUrlOpener.h"
#include "platform/Platform.h"

namespace Tessora::Modules::AppsFlyer {

void AppsFlyerCallbackReceiver::onConversionDataSuccess(std::string_view json) {
    AppsFlyerConversionData data;
    try {
        data = AppsFlyerConversionData::Read(json);
    } catch (const JsonError& error) {
        // Unreadable data takes the failure path and returns, so no message is sent with a
        // half-filled or empty record.
        onConversionDataFail(error.what());
        return;
    }
    // Must stay ahead of the Send below, which moves the data away.
    if (data.is_first_launch) ReportAttribution(data);
    _mediator.Send(AppsFlyerDataReceivedEvent(std::move(data)));
}

void AppsFlyerCallbackReceiver::onConversionDataFail(std::string_view error) {
    Log::Error("AppsFlyerManager: got conversion data error = {}", Log::Quote(error));
}

void AppsFlyerCallbackReceiver::onAppOpenAttributionFailure(std::string_view error) {
    Log::Error("AppsFlyerManager: got onAppOpenAttributionFailure error = {}", Log::Quote(error));
}

void AppsFlyerCallbackReceiver::onInviteLinkGeneratedFailure(std::string_view error) {
    Log::Error("AppsFlyerManager: invite link generated failure {}", Log::Quote(error));
}

void AppsFlyerCallbackReceiver::onOpenStoreLinkGenerated(std::string_view link) {
    Platform::Get<Platform::IUrlOpener>().Open(link);
}

void AppsFlyerCallbackReceiver::ReportAttribution(const AppsFlyerConversionData& data) {
    // Catches here so that a failed attribution does not keep the caller from sending its data
    // event. An unknown status throws in ToEventParameters, before either message below is sent.
    try {
        const auto attribution = data.ToEventParameters();
        _mediator.Send(TessoraCore::AppsFlyer::AttributionEvent(attribution.SourceId, attribution.Campaign));
        Analytics::SendAppsFlyerCampaignEvent(attribution.Parameters);
    } catch (const std::exception& error) {
        Platform::Get<Platform::ICrashReporter>().LogException(std::make_exception_ptr(
            HandledException(error, TypeId::Of<AppsFlyerCallbackReceiver>(), "Appsflyer conversion data error")));
    }
}

}  // namespace Tessora::Modules::AppsFlyer
