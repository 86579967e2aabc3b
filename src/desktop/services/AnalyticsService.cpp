/*
 * Writes user ids, properties, session time-outs and events to the journal through Record, which
 * drops them while collection is off. The instance id takes another path: it comes back after the
 * configured reply, whether or not collection is on, and is not journalled.
 */
#include "desktop/services/AnalyticsService.h"

#include "desktop/services/JournalParameters.h"

namespace Desktop {

void AnalyticsService::SetUserId(std::string_view id) {
    Record("set_user_id", {{"id", id}});
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    Record("set_user_property", {{"name", name}, {"value", value}});
}

void AnalyticsService::SetSessionTimeoutDuration(TimeSpan duration) {
    Record("set_session_timeout", {{"seconds", duration.TotalSeconds()}});
}

void AnalyticsService::LogEvent(std::string_view name, std::span<const Platform::EventParameter> parameters) {
    Record("log_event", {{"name", name}, {"parameters", JournalParameters(parameters)}});
}

Task<std::string> AnalyticsService::GetInstanceIdAsync() {
    try {
        co_await Await(_behaviour.InstanceId);
    } catch (const ServiceError& error) {
        throw Platform::AnalyticsError(error.what());
    }
    co_return "instance-" + _device.Folder.AppId();
}

void AnalyticsService::Record(std::string_view call, const Json& details) {
    if (_isCollecting) _device.Journal.Record("analytics", call, details);
}

}  // namespace Desktop
